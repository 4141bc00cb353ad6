// How long the software compositor takes to compose one frame of a busy stage: a few hundred
// clips, some scaled, some faded, some inside faded groups, all playing, with every raster
// already cached (the steady state of a world in play). And what the window pays on a tick in
// which little or nothing changed: it keeps its frame and composes only what changed. Run by
// hand on a release build:
//   tt_bench --benchmark_filter=Render
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include <random>

#include "art/Registry.h"
#include "art/Style.h"
#include "runtime/Clip.h"
#include "runtime/Compositor.h"
#include "runtime/Runtime.h"
#include "runtime/SymbolCatalog.h"
#include "runtime/TurnedPaint.h"

namespace {

constexpr int TILE_FRAMES = 8;

// Drawings in the house style, so that a raster costs what the game's own ones cost.
void addBenchSymbols() {
    static bool done = false;
    if (done) return;
    done = true;
    rt::SymbolCatalog::add({"BenchGround", {0, 0, 960, 720}, 1,
                            [](cairo_t* cr, int) {
                                art::Pen pen(cr, "BenchGround", 1);
                                cairo_rectangle(cr, 0, 0, 960, 720);
                                pen.fillGradient(art::Color::hex(art::pal::SKY_DEEP), art::Color::hex(art::pal::SKY_DUSK));
                                cairo_new_path(cr);
                                art::paperGrain(cr, 0, 0, 960, 720);
                            },
                            {}, {}, {}});
    rt::SymbolCatalog::add({"BenchTile", {0, 0, 128, 91}, TILE_FRAMES,
                            [](cairo_t* cr, int frame) {
                                art::Pen pen(cr, "BenchTile", frame);
                                pen.roundRect(3, 3, 122, 85, 8);
                                pen.fillAndInk(art::Color::hex(art::pal::SAGE).lighter(frame * 0.04));
                                pen.star(64, 45, 24 + frame, 10);
                                pen.fillAndInk(art::Color::hex(art::pal::WINDOW));
                            },
                            {}, {}, {}});
}

// A stage of `count` tiles over a full-stage ground; every raster drawn once before timing.
struct BusyStage {
    rt::Runtime runtime{7, "."};
    rt::Compositor comp;
    explicit BusyStage(int count) {
        addBenchSymbols();
        rt::Stage& stage = runtime.stage();
        stage.addChild(std::make_shared<rt::Clip>("BenchGround"));
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> px(-40, 900), py(-40, 680), pick(0, 1);
        std::shared_ptr<rt::Container> group;
        for (int i = 0; i < count; ++i) {
            if (i % 50 == 0) {  // screens and overlays fade as groups
                group = std::make_shared<rt::Container>();
                group->alpha = i % 100 == 0 ? 1.0 : 0.8;
                stage.addChild(group);
            }
            auto tile = std::make_shared<rt::Clip>("BenchTile");
            tile->x = px(rng);
            tile->y = py(rng);
            double r = pick(rng);
            if (r < 0.2) tile->scaleX = tile->scaleY = 0.75;  // squashed and small floors
            else if (r < 0.3) tile->scaleY = 0.9;
            if (pick(rng) < 0.1) tile->alpha = 0.6;
            tile->gotoAndPlay(1 + i % TILE_FRAMES);
            group->addChild(tile);
        }
        for (int f = 0; f < TILE_FRAMES; ++f) {
            runtime.runTick();
            frame(960, 720);
        }
    }
    void frame(int w, int h) {
        cairo_surface_t* s = comp.renderToSurface(runtime.stage(), 960, 720, w, h);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
        cairo_surface_destroy(s);
    }
};

void runFrames(benchmark::State& state, int w, int h, bool cold) {
    BusyStage busy(static_cast<int>(state.range(0)));
    if (w != 960) busy.frame(w, h);  // warm the larger rasters too
    for (auto _ : state) {
        state.PauseTiming();
        busy.runtime.runTick();  // the clips move on a frame, as between two presented frames
        if (cold) busy.comp.clearCache();
        state.ResumeTiming();
        busy.frame(w, h);
    }
    state.counters["clips"] = static_cast<double>(state.range(0));
    state.counters["rasters"] = static_cast<double>(busy.comp.cachedEntries());
    state.counters["cacheMB"] = static_cast<double>(busy.comp.cachedBytes()) / (1 << 20);
}

// The window's kept frame, with `playing` of the clips moving on a frame each tick and the rest
// standing still, as in a paused world where only a few things breathe.
void runKeptFrames(benchmark::State& state, int playing) {
    BusyStage busy(static_cast<int>(state.range(0)));
    std::vector<std::shared_ptr<rt::Clip>> clips;
    for (auto& g : busy.runtime.stage().children())
        if (g->isContainer())
            for (auto& c : static_cast<rt::Container&>(*g).children())
                if (auto clip = std::dynamic_pointer_cast<rt::Clip>(c)) clips.push_back(clip);
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (static_cast<int>(i) >= playing) clips[i]->stop();
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 720);
    busy.comp.composeChanges(busy.runtime.stage(), 960, 720, frame, true);
    double drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        busy.runtime.runTick();
        state.ResumeTiming();
        const rt::DamageRegion& d = busy.comp.composeChanges(busy.runtime.stage(), 960, 720, frame, false);
        drawn += static_cast<double>(d.area());
    }
    cairo_surface_destroy(frame);
    state.counters["clips"] = static_cast<double>(state.range(0));
    state.counters["playing"] = playing;
    state.counters["drawnShare"] = drawn / std::max<double>(1, static_cast<double>(state.iterations())) / (960.0 * 720);
}

// A few tiles change their picture each tick; the rest of the frame is kept.
void BM_RenderLittleChanged(benchmark::State& state) { runKeptFrames(state, 4); }
BENCHMARK(BM_RenderLittleChanged)->Arg(300)->Unit(benchmark::kMillisecond);

// Nothing changes: the frame costs the walk over the display tree and nothing else.
void BM_RenderNothingChanged(benchmark::State& state) { runKeptFrames(state, 0); }
BENCHMARK(BM_RenderNothingChanged)->Arg(300)->Unit(benchmark::kMillisecond);

// The window at the stage's own size.
void BM_RenderFrame(benchmark::State& state) { runFrames(state, 960, 720, false); }
BENCHMARK(BM_RenderFrame)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

// A high-DPI window: twice the pixels each way.
void BM_RenderFrameHiDpi(benchmark::State& state) { runFrames(state, 1920, 1440, false); }
BENCHMARK(BM_RenderFrameHiDpi)->Arg(300)->Unit(benchmark::kMillisecond);

// For contrast: the same frame with every drawing rasterized again (what the cache saves).
void BM_RenderFrameColdCache(benchmark::State& state) { runFrames(state, 960, 720, true); }
BENCHMARK(BM_RenderFrameColdCache)->Arg(300)->Unit(benchmark::kMillisecond);

// The title screen in a window of w × h pixels, as it stands every tick: the sign swings (one
// raster painted turned and filtered) and its stars twinkle; the rest of the frame is kept.
void runTitleSwing(benchmark::State& state, int frameW, int frameH) {
    art::registerAll();
    rt::Runtime runtime{7, "."};
    auto title = std::make_shared<rt::Clip>("SymbolTitleBackground");
    runtime.stage().addChild(title);
    if (auto sign = title->child<rt::Clip>("mSymbolTitleAnimation")) sign->play();
    rt::Compositor comp;
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, frameW, frameH);
    comp.composeChanges(runtime.stage(), 960, 720, frame, true);
    for (int f = 0; f < 48; ++f) {  // one whole swing: every raster drawn once
        runtime.runTick();
        comp.composeChanges(runtime.stage(), 960, 720, frame, false);
    }
    double drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        runtime.runTick();
        state.ResumeTiming();
        drawn += static_cast<double>(comp.composeChanges(runtime.stage(), 960, 720, frame, false).area());
    }
    cairo_surface_destroy(frame);
    state.counters["rasters"] = static_cast<double>(comp.cachedEntries());
    state.counters["cacheMB"] = static_cast<double>(comp.cachedBytes()) / (1 << 20);
    state.counters["drawnShare"] = drawn / std::max<double>(1, static_cast<double>(state.iterations())) / (static_cast<double>(frameW) * frameH);
}

// A 1280 × 800 window: the stage scaled by 10/9, every picture filtered.
void BM_RenderTitleSwing(benchmark::State& state) { runTitleSwing(state, 1280, 800); }
BENCHMARK(BM_RenderTitleSwing)->Unit(benchmark::kMillisecond);

// The window the game opens, 960 × 720: the stage at its own size.
void BM_RenderTitleSwingStageSize(benchmark::State& state) { runTitleSwing(state, 960, 720); }
BENCHMARK(BM_RenderTitleSwingStageSize)->Unit(benchmark::kMillisecond);

// The title's sign alone, turned onto a frame at the stage's own size, one angle of its swing a
// tick: what the turned painter costs, without the rest of the frame. The argument: at most four
// or eight pixels at once.
void BM_TurnedPaintSign(benchmark::State& state) {
    art::registerAll();
    rt::TurnedPainter::allowEightAtOnce(state.range(0) >= 8);
    const rt::SymbolDef* def = rt::SymbolCatalog::find("SymbolTitleAnimation");
    if (!def || !def->turn) return state.SkipWithError("the title has no swinging sign");
    const rt::Rect b = def->bounds;
    const int w = static_cast<int>(std::ceil(b.w)) + 2, h = static_cast<int>(std::ceil(b.h)) + 2;
    cairo_surface_t* sign = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(sign);
    cairo_translate(cr, 1 - b.x, 1 - b.y);
    def->draw(cr, 1);
    cairo_destroy(cr);
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 720);
    cr = cairo_create(frame);
    cairo_set_source_rgb(cr, 0.2, 0.25, 0.4);
    cairo_paint(cr);
    cairo_destroy(cr);
    rt::TurnedPainter painter;
    const double x0 = 210 + b.x - 1, y0 = 20 + b.y - 1;  // where the picture's corner stands unturned
    int tick = 0;
    for (auto _ : state) {
        const rt::Turn turn = def->turn(tick++ % def->frames + 1);
        const double c = std::cos(turn.angle), n = std::sin(turn.angle);
        const double px = 210 + turn.px, py = 20 + turn.py;  // the hooks on the frame
        const double m[6] = {c, n, -n, c, px + c * (x0 - px) - n * (y0 - py), py + n * (x0 - px) + c * (y0 - py)};
        // The turned picture's bounds, a pixel out, as the compositor gives them.
        double l = 1e9, t = 1e9, r = -1e9, bottom = -1e9;
        for (double cx : {0, w})
            for (double cy : {0, h}) {
                const double X = m[0] * cx + m[2] * cy + m[4], Y = m[1] * cx + m[3] * cy + m[5];
                l = std::min(l, X), r = std::max(r, X), t = std::min(t, Y), bottom = std::max(bottom, Y);
            }
        const rt::PixelRect within{static_cast<int>(std::floor(l)) - 1, static_cast<int>(std::floor(t)) - 1,
                                   static_cast<int>(std::ceil(r) - std::floor(l)) + 2,
                                   static_cast<int>(std::ceil(bottom) - std::floor(t)) + 2};
        cr = cairo_create(frame);
        cairo_rectangle(cr, within.x, within.y, within.w, within.h);
        cairo_clip(cr);
        painter.paint(cr, sign, m, 1, within);
        cairo_destroy(cr);
    }
    cairo_surface_destroy(frame);
    cairo_surface_destroy(sign);
    state.counters["pixels"] = static_cast<double>(w * h);
    rt::TurnedPainter::allowEightAtOnce(true);
}
BENCHMARK(BM_TurnedPaintSign)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

// A world's night sky in play: its ground and star field, four clouds drifting a pixel a tick
// with the transparency the game gives them, and a few floors over them, in a 960 × 720 window.
// What a tick costs when the clouds are all that moves.
void BM_RenderDriftingClouds(benchmark::State& state) {
    art::registerAll();
    rt::Runtime runtime{7, "."};
    rt::Stage& stage = runtime.stage();
    stage.addChild(std::make_shared<rt::Clip>("SymbolWorld01BG"));
    std::vector<std::shared_ptr<rt::Clip>> clouds;
    for (int i = 0; i < 4; ++i) {
        auto cloud = std::make_shared<rt::Clip>("Cloud0" + std::to_string(i + 1));
        cloud->x = 40 + i * 210;
        cloud->y = 380 + (i % 2) * 120;
        cloud->alpha = 0.39;
        stage.addChild(cloud);
        clouds.push_back(cloud);
    }
    for (int i = 0; i < 12; ++i) {
        auto floor = std::make_shared<rt::Clip>("Floor0" + std::to_string(1 + i % 9));
        floor->x = 100 + (i % 3) * 300;
        floor->y = 700 - (i / 3 + 1) * 91;
        stage.addChild(floor);
    }
    rt::Compositor comp;
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 720);
    comp.composeChanges(stage, 960, 720, frame, true);
    double drawn = 0, rects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& c : clouds) c->x = c->x > 960 ? -300 : c->x + 1;
        state.ResumeTiming();
        const rt::DamageRegion& d = comp.composeChanges(stage, 960, 720, frame, false);
        drawn += static_cast<double>(d.area());
        rects += static_cast<double>(d.rects().size());
    }
    cairo_surface_destroy(frame);
    const double n = std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["drawnShare"] = drawn / n / (960.0 * 720);
    state.counters["rects"] = rects / n;
}
BENCHMARK(BM_RenderDriftingClouds)->Unit(benchmark::kMillisecond);

}  // namespace
