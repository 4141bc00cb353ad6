// The victory screen: the world number and the run's swaps, combos, time and points beside Tobo
// celebrating, and three ways on: the same world again, the next one, or the menu. After world 5
// and after world 10 the story goes on first: the next and the menu choice both play the film.
#include "sound/SoundManager.h"
#include "worlds/WorldHost.h"
#include "worlds/overlays/ResultScreens.h"

namespace worlds {

using sound::SoundManager;

namespace {
constexpr FiguresScreen::Layout kLayout = {
    "VictoryTextAnimated",    VictoryScreen::BASE_TEXT_X, VictoryScreen::BASE_TEXT_Y, VictoryScreen::TOBO_X,
    VictoryScreen::TOBO_Y,    1,                          VictoryScreen::LEVEL_X,     VictoryScreen::LEVEL_Y,
    VictoryScreen::SWAP_X,    VictoryScreen::SWAP_Y,      VictoryScreen::COMBO_X,     VictoryScreen::COMBO_Y,
    VictoryScreen::TIME_X,    VictoryScreen::TIME_Y,      VictoryScreen::TIME_MARK_Y, VictoryScreen::POINT_X,
    VictoryScreen::POINT_Y,
};
}  // namespace

VictoryScreen::VictoryScreen(WorldHost* main)
    : FiguresScreen(main, "VictoryScreen", kLayout,
                    {{"mButtonRetry", CHOICE_RETRY, SoundManager::SFX_RETURN},
                     {"mButtonNext", CHOICE_NEXT, SoundManager::SFX_CLICK},
                     {"mButtonMenu", CHOICE_MENU, SoundManager::SFX_SELECTSTAGE}},
                    CHOICE_RETRY) {
    name = "mSymbolVictory";
}

void VictoryScreen::carryOutChoice(int choice) {
    WorldHost& main = *mParent;
    const int world = main.getCurrentWorldOrder();
    const int level = main.getPlayerLevel();  // already raised by this victory
    if (choice == CHOICE_RETRY) {
        main.destroyWorld();
        main.setState(WorldHost::STATE_STAGE_LOAD);
        return;
    }
    // The story's films come first, for the next and the menu choice alike.
    if (world == 5 || (world == 10 && level == 11)) {
        main.setState(WorldHost::STATE_INVALID);
        main.destroyWorld();
        if (world == 5) main.showIntermissionScene(true, false);
        else main.showFinalScene(true, false);
        return;
    }
    if (choice == CHOICE_NEXT) {
        main.destroyWorld();
        main.enterGameLevel(world + 1);
    } else if (choice == CHOICE_MENU) {
        main.setState(WorldHost::STATE_INVALID);
        main.destroyWorld();
        main.showMainMenu(true);
        main.showLevelSelection(true);
    }
}

void VictoryScreen::takeDown() { mParent->showVictoryScreen(false); }

}  // namespace worlds
