#include "runtime/sdl/SdlLoop.h"

#include <SDL.h>
#include <cairo.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "runtime/Clock.h"
#include "runtime/Compositor.h"
#include "runtime/FramePacer.h"
#include "runtime/HeldPicture.h"
#include "runtime/Translate.h"
#include "runtime/headless/HeadlessLoop.h"
#include "runtime/sdl/ComposeTable.h"
#include "runtime/sdl/Fullscreen.h"
#include "runtime/sdl/Presenter.h"
#include "runtime/sdl/SdlInput.h"
#include "runtime/sdl/WindowTitle.h"

namespace rt {
namespace {

constexpr double TICK_MS = 1000.0 / 24.0;
constexpr int MAX_CATCH_UP = 5;  // after a stall the game slows down rather than racing

// The game's window and how frames reach it. Made as early as start-up allows, so that the
// player sees a window at once; the game is built while it shows.
struct Window {
    SDL_Window* window = nullptr;
    std::unique_ptr<Presenter> presenter;
    std::unique_ptr<Fullscreen> fullscreen;
    std::unique_ptr<WindowTitle> title;

    ~Window() {
        title.reset();
        presenter.reset();
        fullscreen.reset();
        if (window) SDL_DestroyWindow(window);
    }
};

std::unique_ptr<Window> gWindow;  // opened by openWindow, taken by runWindowed

// "No display", with the cause as SDL gives it.
void sayNoDisplay(const std::string& why) {
    std::fprintf(stderr, "tobo-towers: %s\n", fillIn(tr("no display available (%s); try --headless"), {why}).c_str());
}

bool verboseRenderer() {
    const char* v = SDL_getenv("TT_RENDERER_VERBOSE");
    return v && *v && *v != '0';
}

// Where the stage sits in the window's drawable pixels.
struct Letterbox {
    double scale = 1, ox = 0, oy = 0;
    int pixelW = 0, pixelH = 0;   // drawable size
    int windowW = 0, windowH = 0; // window size in screen points (event coordinates)
};

Letterbox letterbox(Window& win, double stageW, double stageH) {
    Letterbox lb;
    win.presenter->drawableSize(lb.pixelW, lb.pixelH);
    SDL_Window* w = win.window;
    SDL_GetWindowSize(w, &lb.windowW, &lb.windowH);
    lb.scale = std::min(lb.pixelW / stageW, lb.pixelH / stageH);
    lb.ox = std::round((lb.pixelW - stageW * lb.scale) / 2);
    lb.oy = std::round((lb.pixelH - stageH * lb.scale) / 2);
    return lb;
}

void toStage(const Letterbox& lb, double wx, double wy, double& sx, double& sy) {
    double px = lb.windowW > 0 ? wx * lb.pixelW / lb.windowW : wx;
    double py = lb.windowH > 0 ? wy * lb.pixelH / lb.windowH : wy;
    sx = (px - lb.ox) / lb.scale;
    sy = (py - lb.oy) / lb.scale;
}

// Composes what changed since the last frame and shows it; a frame with nothing changed draws
// and shows nothing. Behind a settled card the world is shown as a still (HeldPicture.h).
void present(Window& win, Compositor& comp, Stage& stage, HeldPicture& held, bool uncovered) {
    bool fresh = false;
    cairo_surface_t* frame = win.presenter->frame(fresh);
    if (!frame) return;
    const DisplayObject& root = held.root(stage, comp, frame, fresh);
    const DamageRegion& changed = comp.composeChanges(root, stage.stageWidth(), stage.stageHeight(), frame, fresh);
    if (fresh || uncovered) win.presenter->presentAll();
    else if (!changed.empty()) win.presenter->present(changed.rects());
}

std::unique_ptr<Window> createWindow(bool fullscreen) {
    auto win = std::make_unique<Window>();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    win->window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720, flags);
    if (!win->window) {
        sayNoDisplay(SDL_GetError());
        return nullptr;
    }
    win->title = std::make_unique<WindowTitle>(win->window);
    win->fullscreen = std::make_unique<Fullscreen>(win->window);
    if (fullscreen) win->fullscreen->set(true);
    SDL_SetWindowMinimumSize(win->window, 320, 240);
    RenderPathChoice choice = chooseRenderPath(probeMachine(SDL_GetCurrentVideoDriver()));
    std::string error;
    win->presenter = makePresenter(win->window, choice.path, error);
    if (!win->presenter) {
        sayNoDisplay(error);
        return nullptr;
    }
    if (verboseRenderer())
        std::fprintf(stderr, "tobo-towers: frames go through the %s (%s)\n", win->presenter->name(), choice.why.c_str());
    SDL_ShowWindow(win->window);
    // A black window at once; the game's first frame follows when it has been built.
    bool fresh = false;
    if (cairo_surface_t* frame = win->presenter->frame(fresh)) {
        cairo_t* cr = cairo_create(frame);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(frame);
        win->presenter->presentAll();
    }
    return win;
}

}  // namespace

bool openDisplay() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    skipComposeTable();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        sayNoDisplay(SDL_GetError());
        return false;
    }
    // SDL falls back to its invisible "offscreen" driver when there is no X11 or Wayland display:
    // the game would run unseen. Only a driver the player asked for by name may be one of those.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!asked || !*asked) && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        sayNoDisplay(tr("no X11 or Wayland display found"));
        SDL_Quit();
        return false;
    }
    return true;
}

bool openWindow(bool fullscreen) {
    if (gWindow) return true;
#ifdef __GLIBC__
    // Rasters come and go with the screens. Large blocks always get pages of their own, so a
    // raster let go gives its memory back to the system instead of leaving a hole in the heap
    // (glibc would otherwise raise this threshold after the first large block is freed).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    if (!openDisplay()) return false;
    gWindow = createWindow(fullscreen);
    if (!gWindow) {
        SDL_Quit();
        return false;
    }
    return true;
}

int runWindowed(Runtime& runtime, LoopConfig& cfg) {
    if (!openWindow(cfg.fullscreen)) return 1;
    int code = 0;
    {
        std::unique_ptr<Window> owned = std::move(gWindow);
        Window& win = *owned;
        if (cfg.audio && cfg.openAudio) cfg.openAudio(runtime);

        Compositor comp;
        Stage& stage = runtime.stage();
        Uint64 freq = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        double acc = TICK_MS;  // the first tick runs at once
        bool running = true, dirty = true, uncovered = false, ticked = false, showDue = false;
        bool replaying = cfg.replay.has_value();
        // For TT_RENDERER_VERBOSE: what the first thirty seconds left drawn, and the slowest
        // frame (its ticks, composing and showing) once the game is up.
        const bool verbose = verboseRenderer();
        std::uint64_t rasterizedEarly = 0;
        bool early = true;
        double slowestMs = 0;
        Pads pads;
        FramePacer pacer;
        HeldPicture held;
        auto feed = [&](InputEvent ev) {
            pacer.note(ev.kind, runtime.clock().ticks());
            feedEvent(runtime, cfg, std::move(ev));
        };

        while (running) {
            Letterbox lb = letterbox(win, stage.stageWidth(), stage.stageHeight());
            SDL_Event e;
            // Sleep until the next tick is due (the next two, while the player is away) or the
            // player does something.
            const double wake = TICK_MS * pacer.ticksPerWake(runtime.clock().ticks());
            double untilTick = wake - acc - (SDL_GetPerformanceCounter() - last) * 1000.0 / freq;
            // Rounded up: a wait cut short by the rounding would leave the loop spinning, polling
            // for events, through the last fraction of a millisecond before every tick.
            bool waited = untilTick > 0 && SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(untilTick)));
            while (waited || SDL_PollEvent(&e)) {
                waited = false;
                double sx = 0, sy = 0;
                switch (e.type) {
                    case SDL_QUIT: running = false; break;
                    case SDL_KEYDOWN:
                        if (e.key.keysym.sym == SDLK_F11) {
                            win.fullscreen->toggle();
                            dirty = true;
                        } else if (!replaying) {
                            std::string name = keyPressName(e.key);
                            if (!name.empty()) feed(InputEvent::of(InputEvent::Kind::Key, name));
                        }
                        break;
                    case SDL_CONTROLLERDEVICEADDED:
                    case SDL_CONTROLLERDEVICEREMOVED:
                    case SDL_CONTROLLERBUTTONDOWN:
                    case SDL_CONTROLLERAXISMOTION:
                        for (auto& name : pads.translate(e))
                            if (!replaying) feed(InputEvent::of(InputEvent::Kind::Pad, name));
                        break;
                    case SDL_MOUSEMOTION:
                        if (replaying) break;
                        toStage(lb, e.motion.x, e.motion.y, sx, sy);
                        feed(InputEvent::pointer(InputEvent::Kind::Move, sx, sy));
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                    case SDL_MOUSEBUTTONUP:
                        if (replaying || e.button.button != SDL_BUTTON_LEFT) break;
                        toStage(lb, e.button.x, e.button.y, sx, sy);
                        feed(InputEvent::pointer(
                            e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::Press : InputEvent::Kind::Release, sx, sy));
                        break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !replaying)
                            feed(InputEvent::of(InputEvent::Kind::Blur));
                        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !replaying)
                            feed(InputEvent::of(InputEvent::Kind::Focus));
                        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) uncovered = true;
                        dirty = true;
                        break;
                    default: break;
                }
            }

            Uint64 now = SDL_GetPerformanceCounter();
            const Uint64 frameStart = now;
            acc += (now - last) * 1000.0 / freq;
            last = now;
            if (acc > TICK_MS * MAX_CATCH_UP) acc = TICK_MS * MAX_CATCH_UP;
            while (running && acc >= TICK_MS) {
                if (cfg.maxTicks >= 0 && runtime.clock().ticks() >= cfg.maxTicks) {
                    running = false;  // --ticks 0 runs no tick at all
                    break;
                }
                acc -= TICK_MS;
                if (cfg.replay)
                    for (auto& ev : cfg.replay->take(runtime.clock().ticks())) feed(ev);
                runtime.runTick();
                ticked = true;
                showDue = showDue || pacer.shows(runtime.clock().ticks());
                if (quitRequested() || (cfg.maxTicks >= 0 && runtime.clock().ticks() >= cfg.maxTicks)) running = false;
            }
            // The window's own events (shown, resized, uncovered) are answered at once; the
            // ticks' pictures are paced.
            if (ticked && showDue) dirty = true;
            showDue = false;
            if (ticked) win.title->follow();
            const bool framed = ticked;
            if (dirty) {
                present(win, comp, stage, held, uncovered);
                dirty = uncovered = ticked = false;
            }
            if (verbose && framed) {
                std::uint64_t ticks = runtime.clock().ticks();
                if (early && ticks >= 30 * Clock::TICKS_PER_SECOND) {
                    rasterizedEarly = comp.rasterized();
                    early = false;
                }
                double ms = (SDL_GetPerformanceCounter() - frameStart) * 1000.0 / freq;
                if (ticks > Clock::TICKS_PER_SECOND && ms > slowestMs) slowestMs = ms;
            }
        }
        if (verbose)
            std::fprintf(stderr,
                         "tobo-towers: %llu drawings rasterized (%llu after the first 30 s, %llu ahead of showing), "
                         "%llu unpacked, %zu rasters (%.1f MiB) cached, %.1f MiB packed, slowest frame %.1f ms\n",
                         static_cast<unsigned long long>(comp.rasterized()),
                         static_cast<unsigned long long>(early ? 0 : comp.rasterized() - rasterizedEarly),
                         static_cast<unsigned long long>(comp.preparedAhead()),
                         static_cast<unsigned long long>(comp.unpacked()), comp.cachedEntries(),
                         comp.cachedBytes() / 1048576.0, comp.packedBytes() / 1048576.0, slowestMs);
        if (!cfg.screenshot.empty() && !writeScreenshot(runtime, cfg.screenshot)) code = 1;
        if (cfg.closeAudio) cfg.closeAudio();
    }
    SDL_Quit();
    return code;
}

}  // namespace rt
