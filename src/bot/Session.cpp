/*
 * Sets up a game in a temporary folder, runs it tick by tick and takes it down again. start must
 * come before main(), which dereferences the game it creates. Effects, sound and the data folder
 * setting are shared by the process, so sessions run one after another.
 */
#include "bot/Session.h"

#include <unistd.h>

#include "art/Registry.h"
#include "audio/AudioBackend.h"
#include "effects/Effect.h"
#include "maingame/Main.h"
#include "runtime/LocalStore.h"
#include "sound/SoundManager.h"

namespace bot {

Session::Session(std::uint64_t seed, const std::string& assetDir, Hands hands,
                 const std::function<void(const std::filesystem::path&)>& prepareData)
    : mHands(std::move(hands)) {
    static int count = 0;
    mData = std::filesystem::temp_directory_path() /
            ("tobo-session-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::remove_all(mData);
    std::filesystem::create_directories(mData);
    if (prepareData) prepareData(mData);
    // Set before start, because the game opens its record while it is being constructed.
    rt::LocalStore::setDataDir(mData.string());
    art::registerAll();
    mRuntime = std::make_unique<rt::Runtime>(seed, assetDir);
    if (mHands)
        mHandsConnection = mRuntime->beforeTick.connect([this] {
            for (const rt::InputEvent& ev : mHands(mRuntime->stage())) rt::deliver(mRuntime->stage(), ev);
        });
    audio::installHeadless(*mRuntime);
    effects::Effect::resetForTests();
    sound::SoundManager::resetForTests();
}

Session::~Session() {
    mHandsConnection.disconnect();
    // The stage lets go of the game first, then the session does; the runtime outlives both, as
    // does the folder, where the departing game may still write a pending record.
    mRuntime->stage().removeAllChildren();
    mMain.reset();
    effects::Effect::resetForTests();
    sound::SoundManager::resetForTests();
    audio::shutdown();
    mRuntime.reset();
    // With an error code, a folder that can't be removed doesn't throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(mData, ec);
}

void Session::start(int world) {
    mMain = std::make_shared<maingame::Main>(world > 0 ? world : maingame::Main::STORY_START);
    mRuntime->stage().addChild(mMain);
}

void Session::tick() { mRuntime->runTick(); }

std::int64_t Session::ticks() const { return mRuntime->clock().ticks(); }

}  // namespace bot
