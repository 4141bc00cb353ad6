#pragma once
// The window's title: the game's name in the player's language, following them when they pick
// another one.
#include <cstdint>

struct SDL_Window;

namespace rt {

class WindowTitle {
public:
    explicit WindowTitle(SDL_Window* window);  // sets it at once
    // Sets it again if the words have changed since.
    void follow();

private:
    SDL_Window* mWindow;
    std::uint64_t mEdition = 0;
};

}  // namespace rt
