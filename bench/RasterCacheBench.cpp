// What a picture costs on its way out of the raster cache and back: packed as it is let go,
// unpacked into a raster again when it shows. Play turns Tobo's figures and the effects' frames
// over like this all the time, so this is the price of every round of his poses and of every
// burst. The pictures are drawn once, at the window's scale (960 × 720 stage in a 1280 × 800
// window); only the round trip is timed. Run by hand on a release build:
//   tt_bench --benchmark_filter=RasterRoundTrip
// And what the raster cache does in play: two minutes of world 1 played by the built-in player,
// every tick composed as the window composes it, the same ticks on every run. Its counters are
// the pictures drawn after the first thirty seconds and those unpacked, at 960 × 720 and at
// full HD:
//   tt_bench --benchmark_filter=RastersInPlay
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "bot/Autoplay.h"
#include "bot/Session.h"
#include "runtime/Compositor.h"
#include "runtime/Runtime.h"
#include "runtime/PackedRasters.h"
#include "runtime/Raster.h"
#include "runtime/SymbolCatalog.h"

namespace {

// Every frame of a drawing, each in a raster of its own as the compositor draws it.
std::vector<std::unique_ptr<rt::Raster>> framesOf(const std::string& name, double scale) {
    art::registerAll();
    std::vector<std::unique_ptr<rt::Raster>> out;
    const rt::SymbolDef* d = rt::SymbolCatalog::find(name);
    if (!d || !d->draw) return out;
    const int w = static_cast<int>(std::ceil(d->bounds.w * scale)) + 2;
    const int h = static_cast<int>(std::ceil(d->bounds.h * scale)) + 2;
    for (int f = 1; f <= d->frames; ++f) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        cairo_translate(cr, 1, 1);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -d->bounds.x, -d->bounds.y);
        d->draw(cr, d->drawFrame ? d->drawFrame(f) : f);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        out.push_back(std::make_unique<rt::Raster>(s, true));
    }
    return out;
}

void roundTrip(benchmark::State& state, const std::string& name) {
    const double scale = 800.0 / 720.0;
    auto frames = framesOf(name, scale);
    if (frames.empty()) {
        state.SkipWithError("no such drawing");
        return;
    }
    std::size_t packed = 0;
    for (auto _ : state) {
        rt::PackedRasters store(64u << 20);
        for (std::size_t i = 0; i < frames.size(); ++i) store.pack(i, *frames[i]);
        packed = store.bytes();
        for (std::size_t i = 0; i < frames.size(); ++i) {
            std::unique_ptr<rt::Raster> again = store.unpack(i);
            benchmark::DoNotOptimize(again->bytes());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
    std::size_t kept = 0;
    for (auto& f : frames) kept += f->bytes();
    state.counters["packed_of_kept"] = static_cast<double>(packed) / static_cast<double>(kept);
}

void BM_RasterRoundTripTobo(benchmark::State& state) { roundTrip(state, "SymbolHappyToboTopLeftSFigure"); }
void BM_RasterRoundTripBurst(benchmark::State& state) { roundTrip(state, "VisualEffectDestruction"); }
BENCHMARK(BM_RasterRoundTripTobo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterRoundTripBurst)->Unit(benchmark::kMillisecond);

void rastersInPlay(benchmark::State& state, int w, int h) {
    constexpr int SECONDS = 120, EARLY = 30;
    for (auto _ : state) {
        bot::Autoplay player(bot::Skill::Casual, 1);
        bot::Session session(1, TT_BUILD_DIR, [&](rt::Stage& stage) { return player.act(stage); });
        session.start(1);
        rt::Compositor comp;
        cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        std::uint64_t drawnEarly = 0, unpackedEarly = 0;
        for (int t = 1; t <= SECONDS * 24; ++t) {
            session.tick();
            comp.composeChanges(session.runtime().stage(), 960, 720, frame, t == 1);
            if (t == EARLY * 24) {
                drawnEarly = comp.rasterized();
                unpackedEarly = comp.unpacked();
            }
        }
        cairo_surface_destroy(frame);
        const double late = SECONDS - EARLY;
        state.counters["drawn_per_s"] = static_cast<double>(comp.rasterized() - drawnEarly) / late;
        state.counters["unpacked_per_s"] = static_cast<double>(comp.unpacked() - unpackedEarly) / late;
        state.counters["cached_MiB"] = static_cast<double>(comp.cachedBytes()) / (1 << 20);
        state.counters["packed_MiB"] = static_cast<double>(comp.packedBytes()) / (1 << 20);
    }
}
void BM_RastersInPlay(benchmark::State& state) { rastersInPlay(state, 960, 720); }
void BM_RastersInPlayFullHd(benchmark::State& state) { rastersInPlay(state, 1920, 1080); }
BENCHMARK(BM_RastersInPlay)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_RastersInPlayFullHd)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
