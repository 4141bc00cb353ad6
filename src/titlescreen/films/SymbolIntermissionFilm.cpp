#include "titlescreen/films/SymbolIntermissionFilm.h"

#include "titlescreen/MenuHost.h"

namespace titlescreen {
namespace {
using F = SymbolIntermissionFilm;
// Scenes 4 to 6 are layers of one picture: 4 the whole of it, 5 and 6 what stands in front.
const SceneCue CUES[] = {
    {0, {1}, {1}},
    {F::OPENING_SCENE_TIMING_00, {1}, {}, {1}},
    {F::OPENING_SCENE_TIMING_01, {2}, {2}},
    {F::OPENING_SCENE_TIMING_02, {2, 3}, {}, {2}},  // scene 3 shows as scene 2 fades
    {F::OPENING_SCENE_TIMING_03, {2, 3}, {}, {3}},
    {F::OPENING_SCENE_TIMING_04, {4, 5, 6}, {4, 5, 6}},
    {F::OPENING_SCENE_TIMING_05, {4, 5, 6}, {}, {4}},
    {F::OPENING_SCENE_TIMING_06, {5, 6}, {}, {5}, {}, true},
};
}  // namespace

SymbolIntermissionFilm::SymbolIntermissionFilm(MenuHost* maingame, bool cutscene)
    : SymbolFilm("SymbolIntermissionFilm", maingame, cutscene, "SymbolIntermissionScene", 6, CUES,
                 END_OPENING_SCENE) {}

void SymbolIntermissionFilm::removeFromMain() { mParent->showIntermissionScene(false); }
void SymbolIntermissionFilm::continueStory() { mParent->enterGameLevel(6); }

}  // namespace titlescreen
