/*
 * Fixes the film's timetable, in ticks since its creation, and declares the exits that the base
 * class calls at its end.
 */
#pragma once
// The final film, after world 10: nine scenes, 50 seconds; scenes 4, 5 and 8 are the
// animations that carry the climax.
#include "titlescreen/films/SymbolFilm.h"

namespace titlescreen {

class MenuHost;

class SymbolFinalFilm : public SymbolFilm {
public:
    static constexpr int OPENING_SCENE_TIMING_01 = 110;
    static constexpr int OPENING_SCENE_TIMING_02 = 118;
    // From here on a fade-out count and the cue after it lie 24 ticks apart, the length of a fade,
    // so the two must be moved together.
    static constexpr int OPENING_SCENE_TIMING_03 = 150;
    static constexpr int OPENING_SCENE_TIMING_04 = 174;
    static constexpr int OPENING_SCENE_TIMING_05 = 276;
    static constexpr int OPENING_SCENE_TIMING_06 = 441;
    static constexpr int OPENING_SCENE_TIMING_07 = 465;
    static constexpr int OPENING_SCENE_TIMING_08 = 578;
    static constexpr int OPENING_SCENE_TIMING_09 = 602;
    static constexpr int OPENING_SCENE_TIMING_10 = 706;
    static constexpr int OPENING_SCENE_TIMING_11 = 730;
    static constexpr int OPENING_SCENE_TIMING_12 = 854;
    static constexpr int OPENING_SCENE_TIMING_13 = 878;
    // The end is tested before the cues, so a cue at this count would not be applied.
    static constexpr int END_OPENING_SCENE = 1200;

    explicit SymbolFinalFilm(MenuHost* maingame, bool cutscene = false);

private:
    void removeFromMain() override;
    void continueStory() override;  // the closing credits
};

}  // namespace titlescreen
