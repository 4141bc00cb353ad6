#pragma once
// How long the screens' slides take: the result screens and menu panels rising into place, and
// a combo's label crossing the world.
namespace effects {

inline constexpr double SLIDE_IN_SECONDS_DURATION = 0.7;
inline constexpr double SLIDE_IN_SECONDS_COMBO_DURATION = 0.8;

}  // namespace effects
