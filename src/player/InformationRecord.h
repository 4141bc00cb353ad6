#pragma once
// The player's fields to save; only those present are written.
#include <optional>
#include <string>

namespace player {

struct InformationRecord {
    std::optional<int> level;
    std::optional<bool> sound, music;
    std::optional<bool> AnnoucementWall, AnnoucementBomb, AnnoucementScaffold, Survival;
    std::optional<bool> AnnoucementGoal;  // the goal card of a new player's first world was seen
    std::optional<bool> AnnoucementFog;   // the fog card of the first world with fog was seen
    std::optional<std::string> language;  // a language code the player chose in the options
};

}  // namespace player
