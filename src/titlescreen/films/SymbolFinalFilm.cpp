/*
 * Supplies the cue table and the two exits of the film; the base class counts the ticks, applies
 * the cues and calls the exits.
 */
#include "titlescreen/films/SymbolFinalFilm.h"

#include "titlescreen/MenuHost.h"

namespace titlescreen {
namespace {
using F = SymbolFinalFilm;
// A fade-out row still lists its scene as visible, or the fade would not be seen: scene 3 begins
// to fade at 150 and, 24 ticks later, the row at 174 puts scene 4 in its place.
const SceneCue CUES[] = {
    {0, {1}, {1}},
    {F::OPENING_SCENE_TIMING_01, {2}},  // cuts, no fades
    {F::OPENING_SCENE_TIMING_02, {3}},
    {F::OPENING_SCENE_TIMING_03, {3}, {}, {3}},
    {F::OPENING_SCENE_TIMING_04, {4}, {4}, {}, {4}},
    {F::OPENING_SCENE_TIMING_05, {5}, {}, {}, {5}},
    {F::OPENING_SCENE_TIMING_06, {5}, {}, {5}},
    {F::OPENING_SCENE_TIMING_07, {6}, {6}},
    {F::OPENING_SCENE_TIMING_08, {6}, {}, {6}},
    {F::OPENING_SCENE_TIMING_09, {7}, {7}},
    {F::OPENING_SCENE_TIMING_10, {7}, {}, {7}},
    {F::OPENING_SCENE_TIMING_11, {8}, {8}, {}, {8}},
    {F::OPENING_SCENE_TIMING_12, {8}, {}, {8}},
    {F::OPENING_SCENE_TIMING_13, {9}, {9}},
};
}  // namespace

SymbolFinalFilm::SymbolFinalFilm(MenuHost* maingame, bool cutscene)
    : SymbolFilm("SymbolFinalFilm", maingame, cutscene, "SymbolFinalScene", 9, CUES, END_OPENING_SCENE) {}

void SymbolFinalFilm::removeFromMain() { mParent->showFinalScene(false); }
void SymbolFinalFilm::continueStory() { mParent->showFinalCredits(true); }

}  // namespace titlescreen
