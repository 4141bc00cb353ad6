/*
 * Titles the window with the translated game name, setting it again only when wordsEdition()
 * differs from the number kept in mEdition.
 */
#include "runtime/sdl/WindowTitle.h"

#include <SDL.h>

#include "runtime/Translate.h"

namespace rt {

WindowTitle::WindowTitle(SDL_Window* window) : mWindow(window), mEdition(wordsEdition()) {
    SDL_SetWindowTitle(mWindow, tr("Tobo's Towers").c_str());
}

void WindowTitle::follow() {
    if (mEdition == wordsEdition()) return;
    mEdition = wordsEdition();
    SDL_SetWindowTitle(mWindow, tr("Tobo's Towers").c_str());
}

}  // namespace rt
