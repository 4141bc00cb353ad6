// Reading what the game did not write itself, as the input grows: a saved record of many keys
// and a world file's pool line of many numbers. Both must grow in proportion to their input (the
// fitted complexity is printed), however strange the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "art/Registry.h"
#include "audio/AudioBackend.h"
#include "runtime/LocalStore.h"
#include "runtime/LocalStoreJson.h"
#include "runtime/Runtime.h"
#include "worlds/World.h"

namespace {

void recordOfManyKeys(benchmark::State& state) {
    std::string text = "{";
    for (int i = 0; i < state.range(0); ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    text += "}";
    for (auto _ : state) benchmark::DoNotOptimize(rt::store::parseRecord(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(recordOfManyKeys)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

void worldPoolLine(benchmark::State& state) {
    art::registerAll();
    rt::LocalStore::setDataDir((std::filesystem::temp_directory_path() / "tt-bench-reader").string());
    rt::Runtime runtime(7, TT_BUILD_DIR);
    audio::installHeadless(runtime);
    std::string text = "type_pool";
    for (int i = 0; i < state.range(0); ++i) text.append(" ").append(std::to_string(i));
    auto world = std::make_shared<worlds::World>(nullptr, "", -1);
    for (auto _ : state) {
        world->generator().setFloorTypePool(std::nullopt);
        world->fileJustRead(text);
    }
    state.SetComplexityN(state.range(0));
    runtime.stage().removeAllChildren();
}
BENCHMARK(worldPoolLine)->RangeMultiplier(8)->Range(1 << 10, 1 << 19)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
