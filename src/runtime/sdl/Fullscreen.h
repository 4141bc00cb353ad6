#pragma once
// F11 and --fullscreen, with and without a window manager. Under a window manager the window
// asks for the desktop's fullscreen state. On a bare X server (a kiosk, a session with no window
// manager) nobody would grant that request while SDL would already draw for the whole screen,
// so there the window itself covers its display, and goes back exactly where it was.
#include <SDL.h>

namespace rt {

class Fullscreen {
public:
    explicit Fullscreen(SDL_Window* window);
    bool on() const;
    void set(bool on);
    void toggle() { set(!on()); }

private:
    SDL_Window* mWindow;
    bool mManaged;          // a window manager answers fullscreen requests
    bool mCovering = false; // without one: the window covers its display
    SDL_Rect mWindowed{};   // where the window stood before it covered the display
};

// True unless the window's X server has no window manager (anything but X11 counts as managed).
bool hasWindowManager(SDL_Window* window);

}  // namespace rt
