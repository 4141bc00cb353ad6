#pragma once
// How well the autoplayer plays: how long it takes to see a move and make it, and how far ahead
// it looks.
#include <optional>
#include <string>

namespace bot {

enum class Skill { Casual, Expert };

struct SkillTraits {
    int ticksBetweenSwaps;    // at 24 ticks a second
    int ticksBetweenScreens;  // presses on menus and overlays
    int depth;                // 1: the swap now only; 2: the swap after it too
    double slipChance;        // chance of taking a lesser good swap instead of the best
};

SkillTraits traitsOf(Skill skill);
std::optional<Skill> parseSkill(const std::string& name);  // "casual" or "expert"
const char* skillName(Skill skill);

}  // namespace bot
