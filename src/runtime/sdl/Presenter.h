#pragma once
// Puts composed frames on the window. The frame is a cairo image the compositor draws into and
// that keeps its pixels from one frame to the next, so only the changed rectangles are drawn
// and shown again.
#include <memory>
#include <string>
#include <vector>

#include "runtime/Damage.h"
#include "runtime/sdl/RenderPath.h"

struct SDL_Window;
typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class Presenter {
public:
    virtual ~Presenter() = default;
    // The window's drawable size in pixels (larger than its size in points on high-DPI screens).
    virtual void drawableSize(int& w, int& h) = 0;
    // The frame to draw into, of the drawable size; null while the window has no pixels. fresh is
    // set when the frame is new (first frame, new size): its pixels are undefined, draw it whole.
    virtual cairo_surface_t* frame(bool& fresh) = 0;
    // Shows these rectangles of the frame; the rest of the window keeps what it showed.
    virtual void present(const std::vector<PixelRect>& rects) = 0;
    // Shows the whole frame again as it stands (the window was uncovered).
    virtual void presentAll() = 0;
    virtual const char* name() const = 0;
};

// The presenter for the chosen path; null (with the reason in error) when the window cannot
// take it.
std::unique_ptr<Presenter> makePresenter(SDL_Window* window, RenderPath path, std::string& error);

}  // namespace rt
