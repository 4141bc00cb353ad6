// The maker's splash, the three films and the closing credits. Until the films stand, start-up
// goes straight into the first world.
#include "maingame/Main.h"

namespace maingame {

void Main::showSplashScreen(bool show) {
    if (show) enterGameLevel(mStartWorld);
}

void Main::showOpeningScene(bool, bool) {}
void Main::showIntermissionScene(bool, bool) {}
void Main::showFinalScene(bool, bool) {}
void Main::showFinalCredits(bool) {}
void Main::showCreditsFinalScene(bool) {}

}  // namespace maingame
