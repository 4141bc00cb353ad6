#pragma once
// The player's fields to save; only those present are written.
#include <optional>

namespace player {

struct InformationRecord {
    std::optional<int> level;
    std::optional<bool> sound, music;
    std::optional<bool> AnnoucementWall, AnnoucementBomb, AnnoucementScaffold, Survival;
};

}  // namespace player
