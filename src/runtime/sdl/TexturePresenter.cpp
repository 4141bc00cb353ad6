// Presents through SDL's accelerated renderer: the changed rectangles of our frame are uploaded
// into a streaming texture, which the GPU scales to nothing and shows.
#include <SDL.h>
#include <cairo.h>

#include "runtime/sdl/Presenter.h"

namespace rt {
namespace {

// Keeps two images of one size: mFrame, a cairo image in ordinary memory that the caller draws
// into, and mTexture, which the renderer shows. present copies changed rectangles from the first
// to the second. Takes over the renderer it is given and destroys it after the texture, which
// belongs to that renderer.
class TexturePresenter final : public Presenter {
public:
    explicit TexturePresenter(SDL_Renderer* r) : mRenderer(r) {
        SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    }
    ~TexturePresenter() override {
        if (mFrame) cairo_surface_destroy(mFrame);
        if (mTexture) SDL_DestroyTexture(mTexture);
        SDL_DestroyRenderer(mRenderer);
    }

    void drawableSize(int& w, int& h) override {
        w = h = 0;
        SDL_GetRendererOutputSize(mRenderer, &w, &h);
    }

    // Makes texture and image together when none exist or the output size has changed; otherwise
    // the same image comes back with its earlier drawing, so only changes need composing. If the
    // texture cannot be made, mTexture stays null and the next call tries again.
    cairo_surface_t* frame(bool& fresh) override {
        fresh = false;
        int w = 0, h = 0;
        drawableSize(w, h);
        if (w <= 0 || h <= 0) return nullptr;
        if (!mTexture || w != mW || h != mH) {
            if (mTexture) SDL_DestroyTexture(mTexture);
            if (mFrame) cairo_surface_destroy(mFrame);
            mFrame = nullptr;
            mTexture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (!mTexture) return nullptr;
            mFrame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
            mW = w;
            mH = h;
            fresh = true;
        }
        return mFrame;
    }

    void present(const std::vector<PixelRect>& rects) override {
        if (!mTexture || rects.empty()) return;
        unsigned char* data = cairo_image_surface_get_data(mFrame);
        int stride = cairo_image_surface_get_stride(mFrame);
        for (const PixelRect& r : rects) {
            SDL_Rect q{r.x, r.y, r.w, r.h};
            // A pixel takes 4 bytes, so at a stride of 3840 the rectangle starting at x 10, y 2
            // begins 2 * 3840 + 40 = 7720 bytes in. The full stride is passed because the rows of
            // a narrow rectangle still lie that far apart.
            SDL_UpdateTexture(mTexture, &q, data + static_cast<std::ptrdiff_t>(r.y) * stride + r.x * 4, stride);
        }
        presentAll();
    }

    void presentAll() override {
        if (!mTexture) return;
        SDL_RenderClear(mRenderer);
        SDL_RenderCopy(mRenderer, mTexture, nullptr, nullptr);
        SDL_RenderPresent(mRenderer);
    }

    const char* name() const override { return "GPU texture"; }

private:
    SDL_Renderer* mRenderer;
    SDL_Texture* mTexture = nullptr;
    cairo_surface_t* mFrame = nullptr;
    int mW = 0, mH = 0;
};

}  // namespace

std::unique_ptr<Presenter> makeTexturePresenter(SDL_Window* window, std::string& error) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::make_unique<TexturePresenter>(r);
}

}  // namespace rt
