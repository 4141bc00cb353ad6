#pragma once
// The intermission film, between worlds 5 and 6: six scenes, 23 seconds; the music fades out
// over the last four.
#include "titlescreen/films/SymbolFilm.h"

namespace titlescreen {

class MenuHost;

class SymbolIntermissionFilm : public SymbolFilm {
public:
    static constexpr int OPENING_SCENE_TIMING_00 = 168;
    static constexpr int OPENING_SCENE_TIMING_01 = 192;
    static constexpr int OPENING_SCENE_TIMING_02 = 245;
    static constexpr int OPENING_SCENE_TIMING_03 = 336;
    static constexpr int OPENING_SCENE_TIMING_04 = 360;
    static constexpr int OPENING_SCENE_TIMING_05 = 408;
    static constexpr int OPENING_SCENE_TIMING_06 = 456;
    static constexpr int END_OPENING_SCENE = 552;

    explicit SymbolIntermissionFilm(MenuHost* maingame, bool cutscene = false);

private:
    void removeFromMain() override;
    void continueStory() override;  // world 6
};

}  // namespace titlescreen
