/*
 * Surrounds each test with its own runtime and resets the process-wide state beside it: log
 * capture, effects, sound and audio. SetUp empties the data folder, points the store at it and
 * starts capture before the runtime exists, so lines logged during construction are kept. TearDown
 * clears the stage first and stops capture only after the runtime is gone.
 */
#include "support/GameFixture.h"

#include <unistd.h>

#include <fstream>

#include "art/Registry.h"
#include "audio/AudioBackend.h"
#include "effects/Effect.h"
#include "runtime/LocalStore.h"
#include "runtime/Log.h"
#include "sound/SoundManager.h"

namespace testing_support {

void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

void GameFixture::SetUp() {
    art::registerAll();
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test programs running side by side apart. A parameterised test has
    // slashes in its names, so this path can be several folders deep.
    mDataDir = std::filesystem::temp_directory_path() /
               ("tt-test-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    // Process ids get reused, so a run that died early may have left this folder behind.
    std::filesystem::remove_all(mDataDir);
    std::filesystem::create_directories(mDataDir);
    rt::LocalStore::setDataDir(mDataDir.string());
    rt::Log::startCapture();
    runtime = std::make_unique<rt::Runtime>(12345, TT_BUILD_DIR);
    audio::installHeadless(*runtime);
    effects::Effect::resetForTests();
    sound::SoundManager::resetForTests();
}

void GameFixture::TearDown() {
    // GoogleTest calls TearDown even after a failed SetUp, when runtime may still be null.
    if (runtime) runtime->stage().removeAllChildren();
    effects::Effect::resetForTests();
    sound::SoundManager::resetForTests();
    audio::shutdown();
    runtime.reset();
    rt::Log::stopCapture();
    std::filesystem::remove_all(mDataDir);
}

void GameFixture::useAssetDir(const std::string& dir) { runtime->loader().setBaseDir(dir); }

void GameFixture::ticks(int n) {
    for (int i = 0; i < n; ++i) runtime->runTick();
}

const std::vector<std::string>& GameFixture::log() const { return rt::Log::captured(); }

std::vector<std::string> GameFixture::linesWith(const std::string& text) const {
    std::vector<std::string> out;
    for (auto& l : rt::Log::captured())
        if (l.find(text) != std::string::npos) out.push_back(l);
    return out;
}

// Matches the whole line, where linesWith accepts a part of one.
bool GameFixture::logged(const std::string& line) const {
    for (auto& l : rt::Log::captured())
        if (l == line) return true;
    return false;
}

}  // namespace testing_support
