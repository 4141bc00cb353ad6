// What the tick that first plays an effect pays for decoding it: the game's longest effect (the
// defeat jingle, 4.2 s) and one of its shortest (a swap), from the built Ogg files, each asked
// for from a set that holds nothing decoded yet.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "audio/SoundSet.h"

namespace {

void firstHeard(benchmark::State& state, const char* name) {
    const std::vector<std::string> paths = {std::string(TT_BUILD_DIR) + "/sound/sfx/" + name + ".ogg"};
    bool decoded = true;
    for (auto _ : state) {
        state.PauseTiming();
        audio::SoundSet set(paths);
        state.ResumeTiming();
        decoded = set.get(0)->decoded();
    }
    if (!decoded) state.SkipWithError("the effect did not decode (are the sounds built?)");
}

void BM_EffectFirstHeardLongest(benchmark::State& state) { firstHeard(state, "SoundDefeat"); }
void BM_EffectFirstHeardShort(benchmark::State& state) { firstHeard(state, "SoundSwap1"); }

}  // namespace

BENCHMARK(BM_EffectFirstHeardLongest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectFirstHeardShort)->Unit(benchmark::kMillisecond);
