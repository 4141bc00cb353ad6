#include "runtime/sdl/Presenter.h"

namespace rt {

std::unique_ptr<Presenter> makeSurfacePresenter(SDL_Window* window, std::string& error);
std::unique_ptr<Presenter> makeTexturePresenter(SDL_Window* window, std::string& error);

std::unique_ptr<Presenter> makePresenter(SDL_Window* window, RenderPath path, std::string& error) {
    if (path == RenderPath::Gpu) {
        if (auto p = makeTexturePresenter(window, error)) return p;
        // A driver that refuses its renderer still has the window's own pixels.
    }
    return makeSurfacePresenter(window, error);
}

}  // namespace rt
