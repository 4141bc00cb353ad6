#include "audio/AudioBackend.h"

#include "audio/Mixer.h"
#include "audio/Sound.h"

namespace audio {
namespace {

struct Installed {
    rt::Connection tick;
    rt::Connection tickDone;
    std::function<void()> closeDevice;
    std::int64_t ticks = 0;
};
Installed gInstalled;

void closeInstalled() {
    gInstalled.tick.disconnect();
    gInstalled.tickDone.disconnect();
    if (gInstalled.closeDevice) {
        auto close = std::move(gInstalled.closeDevice);
        gInstalled.closeDevice = nullptr;
        close();
    }
}

// The tick clock both backends share: every voice's timeline moves on by the tick's share of
// audio, then the notices it passed reach the game. Headless, nobody listens: the heard side of
// every voice moves on by the same frames without a sample being made, so what is heard and what
// the game observes coincide.
void runTick(bool headless) {
    Mixer& mixer = Mixer::instance();
    const auto frames = static_cast<std::size_t>(framesInTick(gInstalled.ticks++));
    if (headless) mixer.skip(frames);
    mixer.advance(frames);
    mixer.deliverEnded();
    // What the notices started (a slot refilled, a piece begun again) sounds at once.
    mixer.release();
}

}  // namespace

std::int64_t framesInTick(std::int64_t tick) {
    const std::int64_t tps = rt::Clock::TICKS_PER_SECOND;
    return (tick + 1) * Sound::SAMPLE_RATE / tps - tick * Sound::SAMPLE_RATE / tps;
}

void installHeadless(rt::Runtime& runtime) {
    closeInstalled();
    gInstalled.ticks = 0;
    Mixer& mixer = Mixer::instance();
    mixer.setListening(false);
    mixer.holdStarts(false);
    mixer.decodeOnThread(false);
    gInstalled.tick = runtime.beforeTick.connect([] { runTick(true); });
}

void attachDevice(rt::Runtime& runtime, std::function<void()> closeDevice) {
    closeInstalled();
    gInstalled.closeDevice = std::move(closeDevice);
    gInstalled.ticks = 0;
    Mixer& mixer = Mixer::instance();
    mixer.setListening(true);
    // The device renders on its own clock; the game's view of every voice stays on this one.
    // What a tick starts begins together once the tick is over, and the music decodes on a
    // thread of its own, so that a slow tick never reaches the sound.
    mixer.holdStarts(true);
    mixer.decodeOnThread(true);
    gInstalled.tick = runtime.beforeTick.connect([] { runTick(false); });
    gInstalled.tickDone = runtime.afterTick.connect([] { Mixer::instance().release(); });
}

void shutdown() {
    closeInstalled();
    Mixer::instance().reset();
}

}  // namespace audio
