// What a first look at Tobo costs: every frame of a held pose and of a move, rasterized at the
// window's scale (960 × 720 stage in a 1280 × 800 window) the way the compositor draws it, each
// picture once. He keeps moving while the game is paused, so each new frame is drawn once there
// too. Run by hand on a release build:
//   tt_bench --benchmark_filter=Hero
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <set>
#include <string>

#include "art/Registry.h"
#include "runtime/SymbolCatalog.h"

namespace {

// One picture of a drawing in a raster of its own, as the compositor draws it.
void rasterize(const rt::SymbolDef& d, int frame, double scale) {
    const int w = static_cast<int>(std::ceil(d.bounds.w * scale)) + 2;
    const int h = static_cast<int>(std::ceil(d.bounds.h * scale)) + 2;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, 1, 1);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -d.bounds.x, -d.bounds.y);
    d.draw(cr, d.drawFrame ? d.drawFrame(frame) : frame);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// Every frame of a clip seen for the first time: each new picture of the clip itself and of the
// layer that shows its frame (Tobo over his post), drawn once.
void heroFrames(benchmark::State& state, const std::string& clip) {
    art::registerAll();
    const rt::SymbolDef* def = rt::SymbolCatalog::find(clip);
    if (!def) {
        state.SkipWithError("no such clip");
        return;
    }
    const rt::SymbolDef* layer = nullptr;
    for (const rt::ChildPlacement& c : def->children)
        if (c.followsFrame) layer = rt::SymbolCatalog::find(c.className);
    const double scale = 800.0 / 720.0;
    for (auto _ : state) {
        std::set<int> own, layered;
        for (int f = 1; f <= def->frames; ++f) {
            if (own.insert(def->drawFrame ? def->drawFrame(f) : f).second) rasterize(*def, f, scale);
            if (layer && layered.insert(layer->drawFrame ? layer->drawFrame(f) : f).second) rasterize(*layer, f, scale);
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
