#include "runtime/sdl/Fullscreen.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace rt {

bool hasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // A window manager that follows the desktop conventions names its check window on the root.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                    &items, &after, &data) == Success &&
                 type == XA_WINDOW && items == 1;
    if (data) XFree(data);
    return found;
#else
    (void)window;
    return true;
#endif
}

Fullscreen::Fullscreen(SDL_Window* window) : mWindow(window), mManaged(hasWindowManager(window)) {}

bool Fullscreen::on() const {
    if (!mManaged) return mCovering;
    return (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Fullscreen::set(bool full) {
    if (full == on()) return;
    if (mManaged) {
        SDL_SetWindowFullscreen(mWindow, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    }
    if (full) {
        SDL_GetWindowPosition(mWindow, &mWindowed.x, &mWindowed.y);
        SDL_GetWindowSize(mWindow, &mWindowed.w, &mWindowed.h);
        SDL_Rect display{};
        int index = SDL_GetWindowDisplayIndex(mWindow);
        if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &display) != 0) return;
        // The size first: a bare X server moves a window and shows what it drew before the move
        // grew it, so the other order leaves parts of the new frame unshown.
        SDL_SetWindowSize(mWindow, display.w, display.h);
        SDL_SetWindowPosition(mWindow, display.x, display.y);
        SDL_RaiseWindow(mWindow);
    } else {
        SDL_SetWindowSize(mWindow, mWindowed.w, mWindowed.h);
        SDL_SetWindowPosition(mWindow, mWindowed.x, mWindowed.y);
    }
    mCovering = full;
}

}  // namespace rt
