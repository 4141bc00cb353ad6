// The game over: a tower has overflowed. Try the world again, go back to the menu with the level
// selection, or leave for the title. A lost world keeps no record.
#include "sound/SoundManager.h"
#include "worlds/WorldHost.h"
#include "worlds/overlays/ResultScreens.h"

namespace worlds {

using sound::SoundManager;

SymbolGameOverScreen::SymbolGameOverScreen(WorldHost* main)
    : ResultScreen(main, "SymbolGameOverScreen",
                   {{"mButtonRetry", CHOICE_RETRY, SoundManager::SFX_RETURN},
                    {"mButtonQuit", CHOICE_QUIT, SoundManager::SFX_CLICK},
                    {"mButtonMenu", CHOICE_MENU, SoundManager::SFX_SELECTSTAGE}},
                   CHOICE_QUIT) {
    name = "mSymbolGameOver";
    if (mParent) mParent->setState(WorldHost::STATE_STAGE_LOSE);
}

void SymbolGameOverScreen::carryOutChoice(int choice) {
    leaveLostWorld(choice, CHOICE_QUIT, CHOICE_MENU, CHOICE_RETRY, true);
}

void SymbolGameOverScreen::takeDown() { mParent->showGameOverScreen(false); }

}  // namespace worlds
