#include "audio/AudioBackend.h"

#include <algorithm>
#include <vector>

#include "audio/Mixer.h"
#include "audio/Sound.h"

namespace audio {
namespace {

constexpr std::size_t CHUNK_FRAMES = 1024;

struct Installed {
    rt::Connection tick;
    std::function<void()> closeDevice;
    std::int64_t ticks = 0;
    std::vector<float> scratch;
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
// audio, then the notices it passed reach the game. Headless, the tick's audio is also mixed
// (and thrown away) first, so what is heard and what the game observes coincide.
void runTick(bool mixToo) {
    Mixer& mixer = Mixer::instance();
    const std::int64_t frames = framesInTick(gInstalled.ticks++);
    if (mixToo) {
        gInstalled.scratch.resize(CHUNK_FRAMES * 2);
        for (std::int64_t left = frames; left > 0;) {
            std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(left, CHUNK_FRAMES));
            mixer.render(gInstalled.scratch.data(), n);
            left -= static_cast<std::int64_t>(n);
        }
    }
    mixer.advance(static_cast<std::size_t>(frames));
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
    gInstalled.tick = runtime.beforeTick.connect([] { runTick(true); });
}

void attachDevice(rt::Runtime& runtime, std::function<void()> closeDevice) {
    closeInstalled();
    gInstalled.closeDevice = std::move(closeDevice);
    gInstalled.ticks = 0;
    // The device renders on its own clock; the game's view of every voice stays on this one.
    gInstalled.tick = runtime.beforeTick.connect([] { runTick(false); });
}

void shutdown() {
    closeInstalled();
    Mixer::instance().reset();
}

}  // namespace audio
