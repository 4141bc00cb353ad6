#pragma once
// The opening film, before the title: five scenes over the overture, 41 seconds.
#include "titlescreen/films/SymbolFilm.h"

namespace titlescreen {

class MenuHost;

class SymbolOpeningFilm : public SymbolFilm {
public:
    static constexpr int OPENING_SCENE_TIMING_01 = 192;
    static constexpr int OPENING_SCENE_TIMING_02 = 216;
    static constexpr int OPENING_SCENE_TIMING_03 = 336;
    static constexpr int OPENING_SCENE_TIMING_04 = 360;
    static constexpr int OPENING_SCENE_TIMING_05 = 552;
    static constexpr int OPENING_SCENE_TIMING_06 = 576;
    static constexpr int OPENING_SCENE_TIMING_07 = 744;
    static constexpr int OPENING_SCENE_TIMING_08 = 768;
    static constexpr int END_OPENING_SCENE = 984;

    explicit SymbolOpeningFilm(MenuHost* maingame, bool cutscene = false);

private:
    void removeFromMain() override;
    void continueStory() override;  // the title screen
};

}  // namespace titlescreen
