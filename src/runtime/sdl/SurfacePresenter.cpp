// Presents through the window's own pixels (SDL's window surface): no GL context, no texture,
// no rasteriser threads. Where the window's pixel layout is cairo's own, the compositor draws
// straight into the window's pixels; otherwise into a frame of ours whose changed rectangles are
// converted on the way.
#include <SDL.h>
#include <cairo.h>

#include "runtime/sdl/Presenter.h"

namespace rt {
namespace {

class SurfacePresenter final : public Presenter {
public:
    explicit SurfacePresenter(SDL_Window* w) : mWindow(w) {}
    ~SurfacePresenter() override { release(); }

    void drawableSize(int& w, int& h) override {
        SDL_Surface* s = SDL_GetWindowSurface(mWindow);
        w = s ? s->w : 0;
        h = s ? s->h : 0;
    }

    cairo_surface_t* frame(bool& fresh) override {
        fresh = false;
        SDL_Surface* s = SDL_GetWindowSurface(mWindow);
        if (!s || s->w <= 0 || s->h <= 0) return nullptr;
        if (s != mWindowSurface || s->w != mW || s->h != mH || s->pixels != mPixels) {
            release();
            mWindowSurface = s;
            mW = s->w;
            mH = s->h;
            mPixels = s->pixels;
            bool direct = (s->format->format == SDL_PIXELFORMAT_RGB888 || s->format->format == SDL_PIXELFORMAT_ARGB8888) &&
                          s->pitch == cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, s->w) && !SDL_MUSTLOCK(s);
            if (direct) {
                mFrame = cairo_image_surface_create_for_data(static_cast<unsigned char*>(s->pixels), CAIRO_FORMAT_RGB24,
                                                             s->w, s->h, s->pitch);
            } else {
                mFrame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s->w, s->h);
                mCopy = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(mFrame), s->w, s->h, 32,
                                                           cairo_image_surface_get_stride(mFrame),
                                                           SDL_PIXELFORMAT_RGB888);
            }
            fresh = true;
        }
        return mFrame;
    }

    void present(const std::vector<PixelRect>& rects) override {
        if (!mWindowSurface || rects.empty()) return;
        std::vector<SDL_Rect> sdl;
        sdl.reserve(rects.size());
        for (const PixelRect& r : rects) {
            SDL_Rect q{r.x, r.y, r.w, r.h};
            if (mCopy) {
                SDL_Rect d = q;
                SDL_BlitSurface(mCopy, &q, mWindowSurface, &d);
            }
            sdl.push_back(q);
        }
        SDL_UpdateWindowSurfaceRects(mWindow, sdl.data(), static_cast<int>(sdl.size()));
    }

    void presentAll() override {
        if (mWindowSurface) present({PixelRect{0, 0, mW, mH}});
    }

    const char* name() const override { return "window surface"; }

private:
    void release() {
        if (mCopy) SDL_FreeSurface(mCopy);
        if (mFrame) cairo_surface_destroy(mFrame);
        mCopy = nullptr;
        mFrame = nullptr;
        mWindowSurface = nullptr;
    }

    SDL_Window* mWindow;
    SDL_Surface* mWindowSurface = nullptr;  // SDL's; valid until the window changes size
    void* mPixels = nullptr;
    int mW = 0, mH = 0;
    cairo_surface_t* mFrame = nullptr;
    SDL_Surface* mCopy = nullptr;  // our frame seen by SDL, when the window's layout differs
};

}  // namespace

std::unique_ptr<Presenter> makeSurfacePresenter(SDL_Window* window, std::string& error) {
    // Without this SDL would back the window surface with an OpenGL texture, which is exactly
    // the rasteriser this path avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::make_unique<SurfacePresenter>(window);
}

}  // namespace rt
