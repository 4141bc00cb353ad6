/*
 * Turns SDL events into the names the game listens for. Key presses are translated from the event
 * alone, while Pads keeps the open controllers and the last stick position of each, both keyed by
 * instance id, because a stick press is a change of state rather than an event of its own.
 */
#include "runtime/sdl/SdlInput.h"

#include <cctype>

namespace rt {
namespace {

// PUSHED is 10922 and CENTRED 6553; the gap between them stops a stick trembling at the threshold
// from pressing again and again.
constexpr int PUSHED = 32767 / 3;     // past this the stick counts as a d-pad press
constexpr int CENTRED = 32767 / 5;    // back within this it counts as let go

bool isModifier(SDL_Keycode k) {
    switch (k) {
        case SDLK_LCTRL: case SDLK_RCTRL: case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LALT: case SDLK_RALT:
        case SDLK_LGUI: case SDLK_RGUI: case SDLK_MODE: case SDLK_CAPSLOCK: case SDLK_NUMLOCKCLEAR:
            return true;
        default: return false;
    }
}

bool repeats(SDL_Keycode k) {
    return k == SDLK_LEFT || k == SDLK_RIGHT || k == SDLK_UP || k == SDLK_DOWN || k == SDLK_TAB;
}

// One axis of the stick: -1, 0 or 1, with a dead band between "pushed" and "centred".
int axisState(int previous, int value) {
    if (value <= -PUSHED) return -1;
    if (value >= PUSHED) return 1;
    if (value > -CENTRED && value < CENTRED) return 0;
    // Between the two limits the old state holds: from 0, the values 12000, 8000, 12000, 5000 give
    // 1, 1, 1, 0, which is a single press.
    return previous;
}

}  // namespace

std::string keyPressName(const SDL_KeyboardEvent& key) {
    SDL_Keycode sym = key.keysym.sym;
    if (isModifier(sym) || (key.repeat && !repeats(sym))) return {};
    std::string name = SDL_GetKeyName(sym);
    if (name.empty()) return {};
    // The cast to unsigned char is needed because tolower() is undefined for negative values,
    // which bytes of a non-ASCII key name can be.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Shift matters only for the named keys (Shift+Tab goes back), never for a letter's case.
    if ((key.keysym.mod & KMOD_SHIFT) && name.size() > 1) name = "shift+" + name;
    // Control is added last and so stands first: both modifiers with Tab give "ctrl+shift+tab".
    if (key.keysym.mod & KMOD_CTRL) name = "ctrl+" + name;
    return name;
}

Pads::Pads() {
    mReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Controllers already plugged in announce themselves with SDL_CONTROLLERDEVICEADDED.
}

Pads::~Pads() {
    // Controllers are closed while their subsystem is still up. If it never started, translate()
    // opened none and there is nothing to close.
    for (auto& [id, pad] : mOpen) SDL_GameControllerClose(pad);
    if (mReady) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::vector<std::string> Pads::translate(const SDL_Event& e) {
    std::vector<std::string> pressed;
    if (!mReady) return pressed;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // In an added event, which is a device index that can shift as devices come and go; in
            // the removed and axis events it is the instance id. The maps use the id, so it is
            // looked up here.
            SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(e.cdevice.which);
            // A controller announced twice is opened once, which keeps one close enough for it.
            if (id < 0 || mOpen.count(id)) break;
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) mOpen[id] = pad;
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = mOpen.find(e.cdevice.which);
            if (it == mOpen.end()) break;
            SDL_GameControllerClose(it->second);
            mOpen.erase(it);
            // The stick state goes with the controller, so no old push outlives it.
            mSticks.erase(e.cdevice.which);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            if (const char* name = SDL_GameControllerGetStringForButton(
                    static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                pressed.emplace_back(name);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // The first motion of a controller creates its entry, centred at 0, 0.
            Stick& s = mSticks[e.caxis.which];
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                int now = axisState(s.x, e.caxis.value);
                // Only a change to a pushed state presses. A jump from -1 straight to 1 presses
                // "dpright" at once, without a stop in the middle, and a return to 0 presses
                // nothing.
                if (now != s.x && now != 0) pressed.emplace_back(now < 0 ? "dpleft" : "dpright");
                s.x = now;
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                int now = axisState(s.y, e.caxis.value);
                if (now != s.y && now != 0) pressed.emplace_back(now < 0 ? "dpup" : "dpdown");
                s.y = now;
            }
            break;
        }
        default: break;
    }
    return pressed;
}

}  // namespace rt
