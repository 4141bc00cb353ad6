// The title screen, the main menu and its panels: options, credits, how to play, the level
// selection, and the survival announcement over the menu. None stands yet.
#include "maingame/Main.h"

namespace maingame {

void Main::showTitlescreen(bool) {}
void Main::showMainMenu(bool, bool) {}
void Main::showOptions(bool) {}
void Main::showCredits(bool) {}
void Main::showHowToPlay(bool) {}
void Main::showLevelSelection(bool) {}

}  // namespace maingame
