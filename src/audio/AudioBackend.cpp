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

void advanceOneTick() {
    Mixer& mixer = Mixer::instance();
    std::int64_t left = framesInTick(gInstalled.ticks++);
    gInstalled.scratch.resize(CHUNK_FRAMES * 2);
    while (left > 0) {
        std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(left, CHUNK_FRAMES));
        mixer.render(gInstalled.scratch.data(), n);
        left -= static_cast<std::int64_t>(n);
    }
}

}  // namespace

std::int64_t framesInTick(std::int64_t tick) {
    const std::int64_t tps = rt::Clock::TICKS_PER_SECOND;
    return (tick + 1) * Sound::SAMPLE_RATE / tps - tick * Sound::SAMPLE_RATE / tps;
}

void installHeadless(rt::Runtime& runtime) {
    closeInstalled();
    gInstalled.ticks = 0;
    gInstalled.tick = runtime.beforeTick.connect([] {
        advanceOneTick();
        Mixer::instance().deliverEnded();
    });
}

void attachDevice(rt::Runtime& runtime, std::function<void()> closeDevice) {
    closeInstalled();
    gInstalled.closeDevice = std::move(closeDevice);
    gInstalled.tick = runtime.beforeTick.connect([] { Mixer::instance().deliverEnded(); });
}

void shutdown() {
    closeInstalled();
    Mixer::instance().reset();
}

}  // namespace audio
