// How long a frame of each film takes to compose, played from its first tick to its last the
// way the window shows it, with the raster cache of the game: the mean and the worst frame (a
// scene's first frame draws its backdrop), and the rasters the cache then holds. Run by hand
// on a release build:
//   tt_bench --benchmark_filter=Film
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "art/Registry.h"
#include "audio/AudioBackend.h"
#include "maingame/Main.h"
#include "runtime/Compositor.h"
#include "runtime/LocalStore.h"
#include "runtime/Runtime.h"

namespace {

enum Film { OPENING, INTERMISSION, FINAL, CREDITS };

void BM_FilmFrames(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "tt-film-bench";
    std::filesystem::create_directories(dir);
    rt::LocalStore::setDataDir(dir.string());
    rt::Runtime runtime(3, TT_BUILD_DIR);
    art::registerAll();
    audio::installHeadless(runtime);
    rt::Compositor comp;
    const int w = static_cast<int>(state.range(1)), h = w * 3 / 4;
    double worst = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto main = std::make_shared<maingame::Main>(1);
        main->setState(maingame::Main::STATE_INVALID);
        runtime.stage().addChild(main);
        int length = 0;
        switch (state.range(0)) {
            case OPENING: main->showOpeningScene(true, true), length = 984; break;
            case INTERMISSION: main->showIntermissionScene(true, true), length = 552; break;
            case FINAL: main->showFinalScene(true, true), length = 1200; break;
            default: main->showFinalCredits(true), length = 550; break;
        }
        state.ResumeTiming();
        for (int t = 0; t < length; ++t) {
            runtime.runTick();
            auto start = std::chrono::steady_clock::now();
            cairo_surface_t* s = comp.renderToSurface(runtime.stage(), 960, 720, w, h);
            cairo_surface_destroy(s);
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
        state.PauseTiming();
        runtime.stage().removeAllChildren();
        state.ResumeTiming();
    }
    state.counters["meanMs"] = total / std::max(1, frames);
    state.counters["worstMs"] = worst;
    state.counters["rasters"] = static_cast<double>(comp.cachedEntries());
    state.counters["cacheMB"] = static_cast<double>(comp.cachedBytes()) / (1 << 20);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FilmFrames)
    ->ArgsProduct({{OPENING, INTERMISSION, FINAL, CREDITS}, {960, 1920}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
