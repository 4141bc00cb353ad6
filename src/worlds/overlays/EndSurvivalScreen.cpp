// The end of a survival run: how long Tobo held out and what the run made, beside him tired and
// proud; then the survival world again, the main menu, or the title.
#include "sound/SoundManager.h"
#include "worlds/WorldHost.h"
#include "worlds/overlays/ResultScreens.h"

namespace worlds {

using sound::SoundManager;

namespace {
constexpr FiguresScreen::Layout kLayout = {
    "EndSurvivalText",            EndSurvivalScreen::BASE_TEXT_X, EndSurvivalScreen::BASE_TEXT_Y,
    EndSurvivalScreen::TOBO_X,    EndSurvivalScreen::TOBO_Y,      2,
    EndSurvivalScreen::LEVEL_X,   EndSurvivalScreen::LEVEL_Y,     EndSurvivalScreen::SWAP_X,
    EndSurvivalScreen::SWAP_Y,    EndSurvivalScreen::COMBO_X,     EndSurvivalScreen::COMBO_Y,
    EndSurvivalScreen::TIME_X,    EndSurvivalScreen::TIME_Y,      EndSurvivalScreen::TIME_MARK_Y,
    EndSurvivalScreen::POINT_X,   EndSurvivalScreen::POINT_Y,
};
}  // namespace

EndSurvivalScreen::EndSurvivalScreen(WorldHost* main)
    : FiguresScreen(main, "EndSurvivalScreen", kLayout,
                    {{"mButtonRetry", CHOICE_RETRY, SoundManager::SFX_RETURN},
                     {"mButtonQuit", CHOICE_QUIT, SoundManager::SFX_CLICK},
                     {"mButtonMenu", CHOICE_MENU, SoundManager::SFX_SELECTSTAGE}},
                    CHOICE_RETRY) {
    name = "mSymbolSurvivalScreen";
}

const char* EndSurvivalScreen::titleFor(int group) {
    if (group >= 7) return "EndSurvivalTextGrand";
    if (group >= 4) return "EndSurvivalTextHeld";
    if (group >= 2) return "EndSurvivalTextGood";
    return "EndSurvivalText";  // lost in the first group: the run is over, no praise
}

void EndSurvivalScreen::setGroup(int group) {
    retitle(titleFor(group));
    drawNumberRow(group, mGroupValue, mGroupDigits, GROUP_X, GROUP_Y);
}

// The menu choice leads to the main menu alone: survival is not on the level selection.
void EndSurvivalScreen::carryOutChoice(int choice) {
    leaveLostWorld(choice, CHOICE_QUIT, CHOICE_MENU, CHOICE_RETRY, false);
}

void EndSurvivalScreen::takeDown() { mParent->showEndSurvivalScreen(false); }

}  // namespace worlds
