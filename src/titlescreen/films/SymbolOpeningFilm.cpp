/*
 * Gives the shared film class a table of five scenes that each fade in, the host call that removes
 * the film and the one that leads on.
 */
#include "titlescreen/films/SymbolOpeningFilm.h"

#include "titlescreen/MenuHost.h"

namespace titlescreen {
namespace {
using F = SymbolOpeningFilm;
// Scene 5 gets no fade-out row: unless skipped, it stays from 768 until the film ends at 984.
const SceneCue CUES[] = {
    {0, {1}, {1}},
    {F::OPENING_SCENE_TIMING_01, {1}, {}, {1}},
    {F::OPENING_SCENE_TIMING_02, {2}, {2}},
    {F::OPENING_SCENE_TIMING_03, {2}, {}, {2}},
    {F::OPENING_SCENE_TIMING_04, {3}, {3}},
    {F::OPENING_SCENE_TIMING_05, {3}, {}, {3}},
    {F::OPENING_SCENE_TIMING_06, {4}, {4}},
    {F::OPENING_SCENE_TIMING_07, {4}, {}, {4}},
    {F::OPENING_SCENE_TIMING_08, {5}, {5}},
};
}  // namespace

SymbolOpeningFilm::SymbolOpeningFilm(MenuHost* maingame, bool cutscene)
    : SymbolFilm("SymbolOpeningFilm", maingame, cutscene, "SymbolOpeningScene", 5, CUES, END_OPENING_SCENE) {}

void SymbolOpeningFilm::removeFromMain() { mParent->showOpeningScene(false); }
void SymbolOpeningFilm::continueStory() { mParent->showTitlescreen(true); }

}  // namespace titlescreen
