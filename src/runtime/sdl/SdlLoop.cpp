#include "runtime/sdl/SdlLoop.h"

#include <SDL.h>
#include <cairo.h>

#include <cstdio>

#include "audio/AudioBackend.h"
#include "runtime/Compositor.h"
#include "runtime/headless/HeadlessLoop.h"
#include "runtime/sdl/SdlInput.h"

namespace rt {
namespace {

constexpr double TICK_MS = 1000.0 / 24.0;
constexpr int MAX_CATCH_UP = 5;  // after a stall the game slows down rather than racing

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    cairo_surface_t* frame = nullptr;  // the composed picture, kept from frame to frame
    int texW = 0, texH = 0;

    ~Window() {
        if (frame) cairo_surface_destroy(frame);
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// Where the stage sits in the window's drawable pixels.
struct Letterbox {
    double scale = 1, ox = 0, oy = 0;
    int pixelW = 0, pixelH = 0;   // drawable size
    int windowW = 0, windowH = 0; // window size in screen points (event coordinates)
};

Letterbox letterbox(SDL_Window* w, SDL_Renderer* r, double stageW, double stageH) {
    Letterbox lb;
    SDL_GetRendererOutputSize(r, &lb.pixelW, &lb.pixelH);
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

bool present(Window& win, Compositor& comp, Stage& stage) {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(win.renderer, &pw, &ph);
    if (pw <= 0 || ph <= 0) return true;
    if (!win.texture || pw != win.texW || ph != win.texH) {
        if (win.texture) SDL_DestroyTexture(win.texture);
        win.texture = SDL_CreateTexture(win.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
        if (!win.texture) return false;
        win.texW = pw;
        win.texH = ph;
    }
    if (!win.frame || cairo_image_surface_get_width(win.frame) != pw || cairo_image_surface_get_height(win.frame) != ph) {
        if (win.frame) cairo_surface_destroy(win.frame);
        win.frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw, ph);
    }
    comp.renderInto(stage, stage.stageWidth(), stage.stageHeight(), win.frame);
    SDL_UpdateTexture(win.texture, nullptr, cairo_image_surface_get_data(win.frame),
                      cairo_image_surface_get_stride(win.frame));
    SDL_RenderClear(win.renderer);
    SDL_RenderCopy(win.renderer, win.texture, nullptr, nullptr);
    SDL_RenderPresent(win.renderer);
    return true;
}

}  // namespace

bool openDisplay() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tobo-towers: no display available (%s); try --headless\n", SDL_GetError());
        return false;
    }
    // SDL falls back to its invisible "offscreen" driver when there is no X11 or Wayland display:
    // the game would run unseen. Only a driver the player asked for by name may be one of those.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!asked || !*asked) && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        std::fprintf(stderr, "tobo-towers: no display available (no X11 or Wayland display found); try --headless\n");
        SDL_Quit();
        return false;
    }
    return true;
}

int runWindowed(Runtime& runtime, LoopConfig& cfg) {
    if (!openDisplay()) return 1;
    int code = 0;
    {
        Window win;
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (cfg.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        win.window = SDL_CreateWindow("Tobo's Towers", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720, flags);
        if (win.window) {
            SDL_SetWindowMinimumSize(win.window, 320, 240);
            win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!win.window || !win.renderer) {
            std::fprintf(stderr, "tobo-towers: no display available (%s); try --headless\n", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        SDL_SetRenderDrawColor(win.renderer, 0, 0, 0, 255);
        if (cfg.audio && !audio::installDevice(runtime)) {
            // installDevice said why on stderr; the game plays silent.
        }

        Compositor comp;
        Stage& stage = runtime.stage();
        Uint64 freq = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        double acc = TICK_MS;  // the first tick runs at once
        bool running = true, dirty = true;
        bool replaying = cfg.replay.has_value();
        Pads pads;

        while (running) {
            Letterbox lb = letterbox(win.window, win.renderer, stage.stageWidth(), stage.stageHeight());
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                double sx = 0, sy = 0;
                switch (e.type) {
                    case SDL_QUIT: running = false; break;
                    case SDL_KEYDOWN:
                        if (e.key.keysym.sym == SDLK_F11) {
                            bool full = SDL_GetWindowFlags(win.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                            SDL_SetWindowFullscreen(win.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                            dirty = true;
                        } else if (!replaying) {
                            std::string name = keyPressName(e.key);
                            if (!name.empty()) feedEvent(runtime, cfg, InputEvent::of(InputEvent::Kind::Key, name));
                        }
                        break;
                    case SDL_CONTROLLERDEVICEADDED:
                    case SDL_CONTROLLERDEVICEREMOVED:
                    case SDL_CONTROLLERBUTTONDOWN:
                    case SDL_CONTROLLERAXISMOTION:
                        for (auto& name : pads.translate(e))
                            if (!replaying) feedEvent(runtime, cfg, InputEvent::of(InputEvent::Kind::Pad, name));
                        break;
                    case SDL_MOUSEMOTION:
                        if (replaying) break;
                        toStage(lb, e.motion.x, e.motion.y, sx, sy);
                        feedEvent(runtime, cfg, InputEvent::pointer(InputEvent::Kind::Move, sx, sy));
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                    case SDL_MOUSEBUTTONUP:
                        if (replaying || e.button.button != SDL_BUTTON_LEFT) break;
                        toStage(lb, e.button.x, e.button.y, sx, sy);
                        feedEvent(runtime, cfg,
                                  InputEvent::pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::Press
                                                                                    : InputEvent::Kind::Release,
                                                      sx, sy));
                        break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !replaying)
                            feedEvent(runtime, cfg, InputEvent::of(InputEvent::Kind::Blur));
                        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !replaying)
                            feedEvent(runtime, cfg, InputEvent::of(InputEvent::Kind::Focus));
                        dirty = true;
                        break;
                    default: break;
                }
            }

            Uint64 now = SDL_GetPerformanceCounter();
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
                    for (auto& ev : cfg.replay->take(runtime.clock().ticks())) feedEvent(runtime, cfg, ev);
                runtime.runTick();
                dirty = true;
                if (quitRequested() || (cfg.maxTicks >= 0 && runtime.clock().ticks() >= cfg.maxTicks)) running = false;
            }
            if (dirty) {
                present(win, comp, stage);
                dirty = false;
            } else {
                SDL_Delay(1);
            }
        }
        if (!cfg.screenshot.empty() && !writeScreenshot(runtime, cfg.screenshot)) code = 1;
        audio::shutdown();
    }
    SDL_Quit();
    return code;
}

}  // namespace rt
