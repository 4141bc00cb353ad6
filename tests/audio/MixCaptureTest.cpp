// What the player hears, captured from the real mixer as a sound card pulls it: a scripted run of
// the sound manager's calls as the game makes them, the game's own effects, and music whose
// layers carry marks, rendered by a device thread of its own through the device backend. The
// capture is measured like a listener's meter: copies of one effect heard as one, the order of
// loudness, how little the limiter has to do, the true peak, and every layer on the same sample.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/AudioTestSupport.h"
#include "audio/LoudnessMeter.h"
#include "audio/Mixer.h"
#include "runtime/Log.h"
#include "sound/SoundAssets.h"
#include "sound/SoundManager.h"

using SM = sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;
using namespace audiotest;

namespace {

constexpr std::size_t BLOCK = 1024;
// What a stack may add, with a hair for the meter's own rounding.
constexpr double STACK_LIMIT_DB = audio::Mixer::STACK_MAX_DB + 0.05;
// The world layers' marks: a short burst every half second, the main layer's on the left only,
// the hero's on the right only.
constexpr std::size_t LAYER_FRAMES = 88200;
constexpr std::size_t MARK_EVERY = 22050;
// The channels of a world's layers that sound in play.
constexpr MusicChannel LAYERS[] = {MusicChannel::Main, MusicChannel::GameplayTobo, MusicChannel::GameplayCloud};

std::vector<std::int16_t> markedLayer(int side) {
    std::vector<std::int16_t> s(LAYER_FRAMES * 2, 0);
    for (std::size_t at = 0; at < LAYER_FRAMES; at += MARK_EVERY)
        for (std::size_t i = 0; i < 200; ++i) {
            const double env = std::sin(M_PI * static_cast<double>(i) / 200);
            s[(at + 300 + i) * 2 + static_cast<std::size_t>(side)] =
                static_cast<std::int16_t>(3000 * env * env * std::sin(2 * M_PI * 2500.0 * static_cast<double>(i) / 44100));
        }
    return s;
}

// The sound card: a thread that pulls 1024-frame buffers from the mixer whenever it may, up to
// two buffers ahead of the ticks' clock, so that it also renders while a tick is running.
class CaptureDevice {
public:
    explicit CaptureDevice(rt::Runtime& runtime) {
        audio::attachDevice(runtime, [this] { stopPulling(); });
        mThread = std::thread([this] { pull(); });
    }
    ~CaptureDevice() { stopPulling(); }

    // One tick of the game, then waits until the card has caught up with it.
    void tick(rt::Runtime& runtime) {
        runtime.runTick();
        SM::updateMusicPlayback();
        mDue += static_cast<std::size_t>(audio::framesInTick(mTicks++));
        while (mPulled.load() + BLOCK < mDue.load()) std::this_thread::yield();
    }
    void ticks(rt::Runtime& runtime, int n) {
        for (int i = 0; i < n; ++i) tick(runtime);
    }
    std::size_t heardFrames() const { return mPulled.load(); }
    std::vector<float> captured() {
        std::lock_guard lock(mLock);
        return mCaptured;
    }

private:
    void pull() {
        std::vector<float> buffer(2 * BLOCK);
        while (!mStop.load()) {
            if (mPulled.load() >= mDue.load() + 2 * BLOCK) {
                std::this_thread::yield();
                continue;
            }
            audio::Mixer::instance().render(buffer.data(), BLOCK);
            std::lock_guard lock(mLock);
            mCaptured.insert(mCaptured.end(), buffer.begin(), buffer.end());
            mPulled += BLOCK;
        }
    }
    void stopPulling() {
        mStop = true;
        if (mThread.joinable()) mThread.join();
    }

    std::thread mThread;
    std::atomic<bool> mStop{false};
    std::atomic<std::size_t> mDue{0}, mPulled{0};
    std::int64_t mTicks = 0;
    std::mutex mLock;
    std::vector<float> mCaptured;
};

class MixCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path built = std::filesystem::path(TT_BUILD_DIR) / "sound";
        if (!std::filesystem::exists(built / "sfx")) GTEST_SKIP() << "the sound files are not built in " << built;
        gameDir = freshTempDir();
        std::filesystem::create_directories(gameDir / "sound" / "music");
        std::filesystem::copy(built / "sfx", gameDir / "sound" / "sfx");
        const std::vector<std::int16_t> quiet = constant(LAYER_FRAMES, 2, 0);
        auto music = [&](int code, const std::vector<std::int16_t>& samples) {
            writeBytes(sound::musicPath(gameDir.string(), code), oggBytes(samples, 2, 0.3f));
        };
        music(SM::MUSIC_GAMEPLAY_MAIN, markedLayer(0));
        music(SM::MUSIC_GAMEPLAY_TOBO, markedLayer(1));
        music(SM::MUSIC_GAMEPLAY_CLOUD, quiet);
        music(SM::MUSIC_PAUSE, quiet);
        rt::Log::startCapture();
        runtime = std::make_unique<rt::Runtime>(1, gameDir.string());
        device = std::make_unique<CaptureDevice>(*runtime);
        SM::checkInstance();
    }
    void TearDown() override {
        SM::resetForTests();
        audio::shutdown();
        device.reset();
        runtime.reset();
        rt::Log::stopCapture();
        if (!gameDir.empty()) std::filesystem::remove_all(gameDir);
    }

    // A world's music as a world starts it: every layer set and faded in on the same tick.
    void startWorldMusic() {
        SM::setMusic(SM::MUSIC_GAMEPLAY_MAIN, MusicChannel::Main);
        SM::setMusic(SM::MUSIC_PAUSE, MusicChannel::Pause, 0);
        SM::setMusic(SM::MUSIC_GAMEPLAY_TOBO, MusicChannel::GameplayTobo);
        SM::setMusic(SM::MUSIC_GAMEPLAY_CLOUD, MusicChannel::GameplayCloud, 0);
        for (MusicChannel c : LAYERS) SM::playMusic(Fade::Gradually, Loop::Forever, c);
    }
    void tick(int n = 1) { device->ticks(*runtime, n); }
    // Effects started together on one tick.
    void together(std::initializer_list<int> codes, int loops = 0) {
        for (int code : codes) SM::playSoundEffect(code, loops);
    }

    std::filesystem::path gameDir;
    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<CaptureDevice> device;
};

// How far the right side trails the left around frame `at` (the hero's mark behind the main
// layer's), from the two sides' cross-correlation.
long layerOffset(const std::vector<float>& out, std::size_t at) {
    long best = 0;
    double bestSum = -1;
    for (long lag = -1500; lag <= 1500; ++lag) {
        double sum = 0;
        for (std::size_t i = at; i < at + 1500; ++i) {
            const auto j = static_cast<long>(i) + lag;
            if (j >= 0 && static_cast<std::size_t>(j) * 2 + 1 < out.size()) sum += out[2 * i] * out[2 * static_cast<std::size_t>(j) + 1];
        }
        if (sum > bestSum) bestSum = sum, best = lag;
    }
    return best;
}

// What one side holds over [from, to): the sum of its squares.
double energy(const std::vector<float>& out, std::size_t from, std::size_t to, int side) {
    double sum = 0;
    for (std::size_t i = from; i < to && 2 * i + 1 < out.size(); ++i) sum += out[2 * i + static_cast<std::size_t>(side)] * out[2 * i + static_cast<std::size_t>(side)];
    return sum;
}

// The left side's marks after `from`: where each starts.
std::vector<std::size_t> marks(const std::vector<float>& out, std::size_t from, std::size_t to) {
    std::vector<std::size_t> found;
    float floor = 0;
    for (std::size_t i = from; i < to; ++i) floor = std::max(floor, std::fabs(out[2 * i]));
    for (std::size_t i = from; i < to && i * 2 < out.size(); ++i)
        if (std::fabs(out[2 * i]) > floor / 4) {
            found.push_back(i > 100 ? i - 100 : 0);
            i += MARK_EVERY / 2;
        }
    return found;
}

TEST_F(MixCaptureTest, EveryLayerOfAWorldSoundsOnTheSameSampleThroughStartsPausesAndLoops) {
    std::vector<std::pair<std::size_t, std::size_t>> stretches;  // heard frames to check, from/to
    for (int world = 0; world < 4; ++world) {
        const std::size_t begin = device->heardFrames();
        startWorldMusic();
        tick(60);  // the layers fade in and loop once
        // Away from the window and back: the layers stop where they are and start from there.
        for (MusicChannel c : LAYERS) SM::pauseMusic(Fade::AtOnce, c);
        tick(5);
        for (MusicChannel c : LAYERS) SM::playMusic(Fade::Gradually, Loop::Forever, c);
        tick(50);
        if (world % 2 == 1) {
            // The pause card: the layers sink to silence and play on unheard, then come back.
            for (MusicChannel c : LAYERS) SM::pauseMusic(Fade::Gradually, c);
            tick(130);
            for (MusicChannel c : LAYERS) SM::playMusic(Fade::Gradually, Loop::Forever, c);
            tick(60);
        }
        stretches.emplace_back(begin, device->heardFrames());
    }
    const std::vector<float> out = device->captured();
    std::size_t checked = 0, missed = 0;
    for (const auto& [from, to] : stretches)
        for (std::size_t at : marks(out, from, std::min(to, out.size() / 2 - 3000))) {
            // A decoder starved by a busy machine may leave a layer silent for a moment: it
            // misses its mark rather than coming in late. Silence on the hero's side for the
            // whole half second round the main layer's mark is such a miss; a hero's mark
            // anywhere in it must sit on the main layer's.
            const std::size_t around = at > MARK_EVERY / 2 ? at - MARK_EVERY / 2 : 0;
            if (energy(out, around, at + MARK_EVERY / 2, 1) < energy(out, at, at + 400, 0) / 100) {
                ++missed;
                continue;
            }
            EXPECT_EQ(layerOffset(out, at), 0) << "the hero's layer is out of step at frame " << at;
            ++checked;
        }
    EXPECT_GT(checked + missed, 4u * 6);  // about eight marks a world
    EXPECT_GE(checked, 3 * missed) << "the hero's layer is silent at most of the main layer's marks";
}

TEST_F(MixCaptureTest, StackedEffectsSoundAsOneInTheOrderThatMattersAndThePeaksStayUnderTheCeiling) {
    // Each moment on its own, the music silent, a second apart.
    struct Moment {
        const char* name;
        std::vector<int> codes;
        std::size_t at = 0;
    };
    std::vector<Moment> moments = {
        {"a pick", {SM::SFX_SELECT}},
        {"four floors picked at once", {SM::SFX_SELECT, SM::SFX_SELECT, SM::SFX_SELECT, SM::SFX_SELECT}},
        {"an interface click", {SM::SFX_CLICK}},
        {"a swap", {SM::SFX_SWAP1}},
        {"a match chime", {SM::SFX_MATCH1}},
        {"a bomb", {SM::SFX_BOMB}},
        {"a two-floor bomb", {SM::SFX_BOMB, SM::SFX_BOMB}},
    };
    // The world's own music for the loudest moment, not the marked layers.
    const std::filesystem::path built = std::filesystem::path(TT_BUILD_DIR) / "sound" / "music";
    for (int code : {SM::MUSIC_GAMEPLAY_MAIN, SM::MUSIC_GAMEPLAY_TOBO, SM::MUSIC_GAMEPLAY_CLOUD, SM::MUSIC_PAUSE})
        std::filesystem::copy_file(built / (std::string(sound::MUSIC_ASSETS[static_cast<std::size_t>(code)].name) + ".ogg"),
                                   sound::musicPath(gameDir.string(), code), std::filesystem::copy_options::overwrite_existing);
    tick(2);
    for (Moment& m : moments) {
        m.at = device->heardFrames();
        for (int code : m.codes) SM::playSoundEffect(code);
        tick(24);
    }
    // One tower in danger, then three.
    const std::size_t oneAlarm = device->heardFrames();
    together({SM::SFX_DANGER1}, 1000);
    tick(48);
    const std::size_t threeAlarms = device->heardFrames();
    tick(3);
    together({SM::SFX_DANGER1}, 1000);
    tick(5);
    together({SM::SFX_DANGER1}, 1000);
    tick(48);
    for (int i = 0; i < 3; ++i) SM::stopSoundEffect(SM::SFX_DANGER1);
    tick(12);
    // The loudest moment of play: the world's music at full, a combo's chime, a two-floor bomb
    // and the climbs of new floors together.
    startWorldMusic();
    tick(110);
    (void)audio::Mixer::instance().takeLowestLimiterGain();
    const std::size_t loud = device->heardFrames();
    together({SM::SFX_BOMB, SM::SFX_BOMB, SM::SFX_MATCH3, SM::SFX_CLIMB1, SM::SFX_CLIMB1, SM::SFX_CLIMB2, SM::SFX_CLIMB3});
    tick(30);
    const float lowestGain = audio::Mixer::instance().takeLowestLimiterGain();
    const std::vector<float> out = device->captured();
    const LoudnessMeter meter(out);

    std::vector<double> level;
    for (const Moment& m : moments) level.push_back(meter.loudestWindow(m.at, m.at + 22050, 2205));
    auto named = [&](const char* name) {
        for (std::size_t i = 0; i < moments.size(); ++i)
            if (std::string(moments[i].name) == name) return level[i];
        return -1e9;
    };
    std::string table;
    for (std::size_t i = 0; i < moments.size(); ++i) table += std::string(moments[i].name) + " " + std::to_string(level[i]) + " LUFS\n";
    SCOPED_TRACE(table);
    RecordProperty("loudest50ms", table);
    EXPECT_LE(named("four floors picked at once") - named("a pick"), STACK_LIMIT_DB);
    EXPECT_GE(named("four floors picked at once"), named("a pick"));
    EXPECT_LE(named("a two-floor bomb") - named("a bomb"), STACK_LIMIT_DB);
    // bomb > chimes > swaps > clicks, and a stack of picks under a swap
    EXPECT_GT(named("a bomb"), named("a match chime"));
    EXPECT_GT(named("a match chime"), named("a swap"));
    EXPECT_GT(named("a swap"), named("an interface click"));
    EXPECT_GT(named("a swap"), named("four floors picked at once"));

    const double one = meter.loudness(oneAlarm + 22050, 44100);
    const double three = meter.loudness(threeAlarms + 22050 * 2, 44100);
    EXPECT_LE(three - one, STACK_LIMIT_DB) << "one alarm " << one << " LUFS, three " << three;
    EXPECT_GT(three - one, -1.0);

    const double peak = meter.truePeak(loud, loud + 44100);
    RecordProperty("alarms", std::to_string(one) + " LUFS one, " + std::to_string(three) + " LUFS three");
    RecordProperty("loudestMoment", std::to_string(20 * std::log10(lowestGain)) + " dB limiter gain, " + std::to_string(peak) + " dBTP");
    EXPECT_GE(20 * std::log10(lowestGain), -2.0) << "the limiter cut the loudest moment by that many dB";
    EXPECT_LE(peak, -1.0);
}

}  // namespace
