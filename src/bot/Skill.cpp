#include "bot/Skill.h"

namespace bot {

SkillTraits traitsOf(Skill skill) {
    // An expert makes about two swaps a second and sees the swap after next; a casual player
    // one swap every second and a half, one move at a time, and not always the best one.
    if (skill == Skill::Expert) return {12, 18, 2, 0.0};
    return {36, 36, 1, 0.3};
}

std::optional<Skill> parseSkill(const std::string& name) {
    if (name == "expert") return Skill::Expert;
    if (name == "casual") return Skill::Casual;
    return std::nullopt;
}

const char* skillName(Skill skill) { return skill == Skill::Expert ? "expert" : "casual"; }

}  // namespace bot
