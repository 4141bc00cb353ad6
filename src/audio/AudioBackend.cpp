#include "audio/AudioBackend.h"

#include "audio/Mixer.h"
#include "audio/Sound.h"

namespace audio {
namespace {

struct Installed {
    rt::Connection tick;
    std::function<void()> closeDevice;
    std::int64_t ticks = 0;
};
Installed gInstalled;

void closeInstalled() {
    gInstalled.tick.disconnect();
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
}

}  // namespace

std::int64_t framesInTick(std::int64_t tick) {
    const std::int64_t tps = rt::Clock::TICKS_PER_SECOND;
    return (tick + 1) * Sound::SAMPLE_RATE / tps - tick * Sound::SAMPLE_RATE / tps;
}

void installHeadless(rt::Runtime& runtime) {
    closeInstalled();
    gInstalled.ticks = 0;
    Mixer::instance().setListening(false);
    gInstalled.tick = runtime.beforeTick.connect([] { runTick(true); });
}

void attachDevice(rt::Runtime& runtime, std::function<void()> closeDevice) {
    closeInstalled();
    gInstalled.closeDevice = std::move(closeDevice);
    gInstalled.ticks = 0;
    Mixer::instance().setListening(true);
    // The device renders on its own clock; the game's view of every voice stays on this one.
    gInstalled.tick = runtime.beforeTick.connect([] { runTick(false); });
}

void shutdown() {
    closeInstalled();
    Mixer::instance().reset();
}

}  // namespace audio
