// Mixing one second of a busy world: the five music channels (stereo pieces) and all ten effect
// slots (mono), in device-sized buffers; and one second of a world's four pieces of music as
// the game plays them with a sound card, streamed from the built Ogg files: decoded ahead on
// the ticks and mixed as the device pulls.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/Mixer.h"
#include "audio/Sound.h"

namespace {

constexpr std::size_t BUFFER = 1024;
constexpr std::size_t SECOND = 44100;

// The integer division i / channels gives all samples of one frame the same time: in stereo,
// samples 2 and 3 both belong to frame 1, so left and right are equal. The peak of 4000 stays well
// inside 16 bits.
audio::SoundPtr tone(std::size_t frames, int channels, double hz) {
    std::vector<std::int16_t> s(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::int16_t>(4000 * std::sin(2 * M_PI * hz * static_cast<double>(i / channels) / SECOND));
    return audio::Sound::fromSamples(channels, std::move(s));
}

struct BusyWorld {
    audio::Mixer mixer;
    // Only the music voices are remembered, because the fading run changes their volume while the
    // effects keep theirs.
    std::vector<audio::VoiceId> music;
    BusyWorld() {
        auto piece = tone(SECOND * 30, 2, 220);
        auto effect = tone(SECOND / 2, 1, 880);
        for (int c = 0; c < 5; ++c) music.push_back(mixer.playLooping(piece, 1000.0 * c, 0.8));
        for (int s = 0; s < 10; ++s) mixer.play(effect, 0, 1000, 0.5);
    }
};

// The world is built once, before the timed loop, so building the tones is not measured and its
// voices play on from one pass to the next.
void mixOneSecond(benchmark::State& state, bool fading) {
    BusyWorld world;
    std::vector<float> out(BUFFER * 2);
    double volume = 1;
    for (auto _ : state) {
        // Buffers are rendered whole, so a pass takes 44 of them, 45056 frames for a nominal
        // 44100.
        for (std::size_t done = 0; done < SECOND; done += BUFFER) {
            if (fading) {
                // Each buffer gets a new volume: the first pass goes from 1 down to about 0.56,
                // later ones carry on, and near 0.02 it starts again from 1.
                volume = volume > 0.02 ? volume - 0.01 : 1;
                for (auto v : world.music) world.mixer.setVolume(v, volume);
            }
            world.mixer.render(out.data(), BUFFER);
        }
        benchmark::DoNotOptimize(out.data());
        world.mixer.deliverEnded();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * SECOND));
}

void BM_StreamWorldMusicOneSecond(benchmark::State& state) {
    audio::Mixer mixer;
    for (const char* name : {"GameplayMain", "Pause", "GameplayTobo", "GameplayCloud"}) {
        auto piece = audio::Sound::loadStreamed(std::string(TT_BUILD_DIR) + "/sound/music/" + name + ".ogg");
        if (!piece->streamed()) {
            state.SkipWithError("the music is not built");
            return;
        }
        mixer.playLooping(piece, 0, 0.7);
    }
    std::vector<float> out(BUFFER * 2);
    std::int64_t tick = 0;
    std::size_t due = 0, pulled = 0;
    for (auto _ : state) {
        for (int t = 0; t < 24; ++t, ++tick) {
            const auto frames = static_cast<std::size_t>(audio::framesInTick(tick));
            // Whole buffers are pulled only once enough frames are due, and the rest carries over,
            // even between passes. With ticks of 1837 frames, the first pulls one buffer and
            // leaves 813 due, and the second pulls two.
            for (due += frames; pulled + BUFFER <= due; pulled += BUFFER) mixer.render(out.data(), BUFFER);
            mixer.advance(frames);
        }
        benchmark::DoNotOptimize(out.data());
        mixer.deliverEnded();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * SECOND));
}

void BM_MixOneSecond(benchmark::State& state) { mixOneSecond(state, false); }
void BM_MixOneSecondWhileFading(benchmark::State& state) { mixOneSecond(state, true); }

}  // namespace

BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixOneSecondWhileFading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamWorldMusicOneSecond)->Unit(benchmark::kMillisecond);
// This defines main for the whole benchmark program, so no other file linked into it may do so.
BENCHMARK_MAIN();
