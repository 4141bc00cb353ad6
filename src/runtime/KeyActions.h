#pragma once
// What a key or a game-controller button asks of the game, whichever of the two it came from.
#include <string>

namespace rt {

enum class KeyAction {
    None,
    Left,
    Right,
    Up,
    Down,
    Next,      // Tab: the next button
    Previous,  // Shift+Tab
    PagePrevious,  // Page Up: a page back, where a screen has pages
    PageNext,      // Page Down
    Activate,  // Return, Space, Enter of the keypad, pad A: what a click does
    Back,      // Escape, pad B: the screen's way back
    Pause,     // pad Start: pauses play, and elsewhere acts as Back
    Quit,      // Ctrl+Q: save and leave, from anywhere
};

// By the names keys and buttons go by in records: "left", "return", "shift+tab", "pageup", "ctrl+q";
// "dpleft", "a", "b", "start".
KeyAction keyAction(const std::string& keyName);
KeyAction padAction(const std::string& buttonName);

struct KeyActionEvent {
    KeyAction action = KeyAction::None;
    bool revealing = false;  // the keys were not in use before it: it may only show where they are
    bool handled = false;    // set by the handler that acted on it: nothing after it acts again
};

}  // namespace rt
