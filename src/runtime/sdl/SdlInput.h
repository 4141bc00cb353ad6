#pragma once
// Keys and game-controller buttons as the game hears them: by name, the way a record writes them.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

namespace rt {

// The name a key press goes by: SDL's key name in lower case ("left", "return", "escape"), with
// "ctrl+" in front while Control is held ("ctrl+q") and "shift+" before a named key while Shift is
// ("shift+tab"). Empty for presses the game does not hear:
// a modifier key alone, a key with no name, and the auto-repeat of a held key other than the
// arrows and Tab (a held Escape must not flicker the pause open and shut).
std::string keyPressName(const SDL_KeyboardEvent& key);

// The game controllers plugged in, opened and closed as they come and go. The left stick acts as
// the d-pad: pushing it past a third of its travel presses "dpleft", "dpright", "dpup" or
// "dpdown" once, and it must come back near the middle before the same way presses again.
class Pads {
public:
    Pads();  // no controller support on this machine is not a failure: there are simply no pads
    ~Pads();
    Pads(const Pads&) = delete;
    Pads& operator=(const Pads&) = delete;

    // The button names this event presses, in order (none for most events).
    std::vector<std::string> translate(const SDL_Event& e);
    std::size_t count() const { return mOpen.size(); }

private:
    struct Stick {
        int x = 0, y = 0;  // -1, 0 or 1 on each axis
    };
    bool mReady = false;
    std::map<SDL_JoystickID, SDL_GameController*> mOpen;
    std::map<SDL_JoystickID, Stick> mSticks;
};

}  // namespace rt
