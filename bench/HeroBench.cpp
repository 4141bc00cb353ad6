// What a first look at Tobo costs: every frame of a held pose and of a move, rasterized at the
// window's scale (960 × 720 stage in a 1280 × 800 window) the way the compositor draws it. He
// keeps moving while the game is paused, so each new frame is drawn once there too. Run by hand
// on a release build:
//   tt_bench --benchmark_filter=Hero
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <string>

#include "art/Registry.h"
#include "runtime/SymbolCatalog.h"

namespace {

void heroFrames(benchmark::State& state, const std::string& clip) {
    art::registerAll();
    const rt::SymbolDef* def = rt::SymbolCatalog::find(clip);
    if (!def) {
        state.SkipWithError("no such clip");
        return;
    }
    const double scale = 800.0 / 720.0;
    const int w = static_cast<int>(std::ceil(def->bounds.w * scale)) + 2;
    const int h = static_cast<int>(std::ceil(def->bounds.h * scale)) + 2;
    for (auto _ : state) {
        for (int f = 1; f <= def->frames; ++f) {
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            cairo_t* cr = cairo_create(s);
            cairo_translate(cr, 1, 1);
            cairo_scale(cr, scale, scale);
            cairo_translate(cr, -def->bounds.x, -def->bounds.y);
            def->draw(cr, f);
            cairo_destroy(cr);
            cairo_surface_destroy(s);
        }
    }
    state.SetItemsProcessed(state.iterations() * def->frames);  // frames a second
}

void BM_HeroHeldPose(benchmark::State& state) { heroFrames(state, "SymbolNeutralToboTopLeftS"); }
void BM_HeroHappyHold(benchmark::State& state) { heroFrames(state, "SymbolHappyToboBottomLeftS"); }
void BM_HeroMove(benchmark::State& state) { heroFrames(state, "SymbolNeutralToboTopRightA"); }
BENCHMARK(BM_HeroHeldPose)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeroHappyHold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeroMove)->Unit(benchmark::kMillisecond);

}  // namespace
