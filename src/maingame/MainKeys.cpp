// The keys that belong to the whole game rather than to one screen: Ctrl+Q saves and quits from
// anywhere; Escape (or the pad's Start or B) pauses a world in play, the way its pause button
// does, and closes the pause the way its resume button does. Every other key goes on to the
// floor cursor and the buttons of the screens.
#include "maingame/Main.h"
#include "runtime/GameLoop.h"
#include "runtime/KeyActions.h"
#include "worlds/World.h"

namespace maingame {

void Main::onKeyAction(rt::KeyActionEvent& e) {
    using rt::KeyAction;
    if (e.action == KeyAction::Quit) {
        if (mRecordPending) writePendingRecord();
        else if (mPlayerData) mPlayerData->flush();
        rt::requestQuit();
        e.handled = true;
        return;
    }
    if (e.action != KeyAction::Back && e.action != KeyAction::Pause) return;
    // The pause card closes as its resume button does; a world in play pauses as its pause
    // button does. Anywhere else the key is the screen's way back, left to its buttons.
    auto pauseButton = mCurrentWorld ? mCurrentWorld->getButtonPause() : nullptr;
    bool inPlay = mCurrentState == STATE_STAGE_FLOW && pauseButton && pauseButton->visible;
    if (isPauseUp() || inPlay) {
        escapePressed();
        e.handled = true;
    }
}

}  // namespace maingame
