// The backends: the tick clock that drives what the game observes of sound, headless or with a
// sound card, and the silent fallback when there is no sound card.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/AudioTestSupport.h"
#include "audio/Mixer.h"
#include "audio/Sound.h"

using audio::Mixer;
using audio::Sound;
using audio::VoiceId;
using namespace audiotest;

namespace {

class AudioBackendTest : public HeadlessAudioTest {};

// A sound card that pulls 512-frame buffers on its own thread, as fast as it likes; closing it
// waits for the thread, as closing the SDL device waits for its callback.
class FakeCard {
public:
    void attach(rt::Runtime& runtime) {
        mThread = std::thread([this] {
            std::vector<float> out(512 * 2);
            while (!mQuit) {
                Mixer::instance().render(out.data(), 512);
                std::this_thread::sleep_for(std::chrono::microseconds(30));
            }
        });
        audio::attachDevice(runtime, [this] {
            mQuit = true;
            mThread.join();
        });
    }

private:
    std::atomic<bool> mQuit{false};
    std::thread mThread;
};

TEST_F(AudioBackendTest, TwentyFourTicksMoveExactlyOneSecondWithOrWithoutASoundCard) {
    std::int64_t sum = 0;
    for (int t = 0; t < 24 * 10; ++t) sum += audio::framesInTick(t);
    EXPECT_EQ(sum, 441000);

    for (bool card : {false, true}) {
        SCOPED_TRACE(card ? "a sound card on its own thread" : "headless");
        FakeCard fake;
        if (card) fake.attach(*runtime);
        runtime->clock().reset();
        Mixer& m = Mixer::instance();
        VoiceId exact = m.play(Sound::fromSamples(1, constant(44100, 1, 1)), 0, 0, 1);
        VoiceId oneMore = m.play(Sound::fromSamples(1, constant(44101, 1, 1)), 0, 0, 1);
        std::map<VoiceId, std::int64_t> endTick;
        std::vector<std::int64_t> gameSawEnd;
        rt::Connection c = m.ended.connect([&](VoiceId id) { endTick[id] = runtime->clock().ticks(); });
        rt::Connection game = runtime->stage().onTick.connect([&] {
            if (endTick.count(exact) && gameSawEnd.empty()) gameSawEnd.push_back(runtime->clock().ticks());
        });
        ticks(23);
        EXPECT_TRUE(endTick.empty());
        EXPECT_DOUBLE_EQ(m.positionMs(exact), (23 * 44100 / 24) * 1000.0 / 44100);
        ticks(2);
        // Tick 24 (index 23) passes the last frame of the second; the game hears it in that same tick.
        EXPECT_EQ(endTick[exact], 23);
        EXPECT_EQ(endTick[oneMore], 24);
        EXPECT_EQ(gameSawEnd, std::vector<std::int64_t>{23});
        audio::shutdown();
        audio::installHeadless(*runtime);
    }
}

TEST_F(AudioBackendTest, ShutdownSilencesEverythingAndStopsTheClock) {
    Mixer& m = Mixer::instance();
    VoiceId v = m.play(Sound::fromSamples(1, constant(44100, 1, 1)), 0, 0, 1);
    audio::shutdown();
    EXPECT_FALSE(m.isPlaying(v));
    VoiceId w = m.play(Sound::fromSamples(1, constant(44100, 1, 1)), 0, 0, 1);
    ticks(5);
    EXPECT_EQ(m.positionMs(w), 0);  // no backend: voices wait
}

TEST_F(AudioBackendTest, NoSoundCardSaysSoOnceAndKeepsTheHeadlessTiming) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    bool opened = audio::installDevice(*runtime);
    std::string err = testing::internal::GetCapturedStderr();
    if (old) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(opened);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("runs silent"), std::string::npos) << err;

    Mixer& m = Mixer::instance();
    VoiceId v = m.play(Sound::fromSamples(1, constant(44100, 1, 1)), 0, 0, 1);
    int ends = 0;
    rt::Connection c = m.ended.connect([&](VoiceId id) { ends += id == v; });
    ticks(24);
    EXPECT_EQ(ends, 1);
}

}  // namespace
