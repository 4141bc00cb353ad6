// Start-up as the game does it: the runtime, the art catalog, the game's own start (what
// app::startGame puts on the stage) and the first frames composed with an empty raster cache.
// The first frame may still be empty while the first screen waits to fade in, so the time to
// the first frame that shows a drawing is measured too. Run by hand on a release build:
//   tt_bench --benchmark_filter=Startup
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/Game.h"
#include "art/Registry.h"
#include "audio/AudioBackend.h"
#include "runtime/Compositor.h"
#include "runtime/LocalStore.h"

namespace {

// The first registration is the real one (later calls find the catalog filled): it is timed
// once, on its own.
double registerArtOnceMs() {
    static double ms = [] {
        auto t0 = std::chrono::steady_clock::now();
        art::registerAll();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }();
    return ms;
}

// Starts the game and renders after each tick, as the window does, until a frame shows at
// least one drawing (or a second has passed): `firstFrameOnly` stops after the first frame.
void startup(benchmark::State& state, bool firstFrameOnly) {
    // A scratch save folder: the game may read and write its record while starting.
    auto data = std::filesystem::temp_directory_path() / ("tt-bench-data-" + std::to_string(::getpid()));
    rt::LocalStore::setDataDir(data.string());
    const double registerMs = registerArtOnceMs();
    app::Options options;
    std::size_t rasters = 0;
    int ticks = 0;
    for (auto _ : state) {
        auto runtime = std::make_unique<rt::Runtime>(1, TT_BUILD_DIR);
        art::registerAll();
        audio::installHeadless(*runtime);
        auto root = app::startGame(*runtime, options);
        rt::Compositor comp;
        for (ticks = 1; ticks <= rt::Clock::TICKS_PER_SECOND; ++ticks) {
            runtime->runTick();
            cairo_surface_t* s = comp.renderToSurface(runtime->stage(), 960, 720, 960, 720);
            benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
            cairo_surface_destroy(s);
            if (firstFrameOnly || comp.cachedEntries() > 0) break;
        }

        state.PauseTiming();
        rasters = comp.cachedEntries();
        runtime->stage().removeAllChildren();
        root.reset();
        audio::shutdown();
        runtime.reset();
        state.ResumeTiming();
    }
    state.counters["registerArtMs"] = registerMs;
    state.counters["ticks"] = ticks;
    state.counters["rasters"] = static_cast<double>(rasters);  // drawings in the last frame
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

void BM_StartupToFirstFrame(benchmark::State& state) { startup(state, true); }
void BM_StartupToFirstPicture(benchmark::State& state) { startup(state, false); }
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToFirstPicture)->Unit(benchmark::kMillisecond);

}  // namespace
