/*
 * Translates key names and game-controller button names into one shared set of actions, through a
 * fixed table for each device.
 */
#include "runtime/KeyActions.h"

#include <unordered_map>

namespace rt {

KeyAction keyAction(const std::string& keyName) {
    // Built on the first call and kept. Names match exactly, case and modifier included:
    // "shift+tab" is an entry of its own, and "Tab" finds nothing.
    static const std::unordered_map<std::string, KeyAction> keys = {
        {"left", KeyAction::Left},          {"right", KeyAction::Right},    {"up", KeyAction::Up},
        {"down", KeyAction::Down},          {"tab", KeyAction::Next},       {"shift+tab", KeyAction::Previous},
        {"return", KeyAction::Activate},    {"space", KeyAction::Activate}, {"keypad enter", KeyAction::Activate},
        {"escape", KeyAction::Back},        {"ctrl+q", KeyAction::Quit},    {"pageup", KeyAction::PagePrevious},
        {"pagedown", KeyAction::PageNext},
    };
    auto it = keys.find(keyName);
    // A name outside the table is no error: it gives None.
    return it == keys.end() ? KeyAction::None : it->second;
}

KeyAction padAction(const std::string& buttonName) {
    // Pause is reached only from this table, Quit and the page actions only from the keys.
    static const std::unordered_map<std::string, KeyAction> buttons = {
        {"dpleft", KeyAction::Left},  {"dpright", KeyAction::Right}, {"dpup", KeyAction::Up},
        {"dpdown", KeyAction::Down},  {"a", KeyAction::Activate},    {"b", KeyAction::Back},
        {"start", KeyAction::Pause},  {"leftshoulder", KeyAction::Previous}, {"rightshoulder", KeyAction::Next},
    };
    auto it = buttons.find(buttonName);
    return it == buttons.end() ? KeyAction::None : it->second;
}

}  // namespace rt
