// One tick of a busy world: world 10 in play with full towers, its effects, clouds and HUD,
// advanced through the game's own frame loop on the headless backend. Headless, the voices move
// on without a sample being mixed, so this measures the world; bench/MixerBench.cpp measures
// the mixing a sound card asks for.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "art/Registry.h"
#include "audio/AudioBackend.h"
#include "maingame/Main.h"
#include "runtime/LocalStore.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "worlds/World.h"

namespace {

void worldTick(benchmark::State& state) {
    art::registerAll();
    auto dir = std::filesystem::temp_directory_path() / "tt-bench-world";
    std::filesystem::create_directories(dir);
    rt::LocalStore::setDataDir(dir.string());
    rt::Runtime runtime(7, TT_BUILD_DIR);
    audio::installHeadless(runtime);
    auto main = std::make_shared<maingame::Main>();
    runtime.stage().addChild(main);
    main->enterGameLevel(10);
    // Let the towers fill up: floors come every 2.6 s and few are cleared without a player.
    for (int i = 0; i < 24 * 40 && main->getState() != maingame::Main::STATE_STAGE_LOSE; ++i) runtime.runTick();
    main->setState(maingame::Main::STATE_STAGE_FLOW);
    if (auto w = main->getCurrentWorld()) w->generator().setFloorTime(1e9);  // no new floor: the board stays as it is
    for (auto _ : state) runtime.runTick();
    // What was measured: a world in play, and how full its towers stood.
    auto w = main->getCurrentWorld();
    state.counters["in_play"] = main->getState() == maingame::Main::STATE_STAGE_FLOW && w ? 1 : 0;
    state.counters["pieces"] =
        w ? static_cast<double>(w->tower(0).size() + w->tower(1).size() + w->tower(2).size()) : 0;
    runtime.stage().removeAllChildren();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(worldTick)->Unit(benchmark::kMicrosecond);
