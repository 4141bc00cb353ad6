#include "worlds/overlays/ButtonPause.h"

#include "maingame/Main.h"
#include "sound/SoundManager.h"
#include "worlds/overlays/WorldFreeze.h"

namespace worlds {

ButtonPause::ButtonPause(maingame::Main* main) : rt::Button("ButtonPause"), mParent(main) {
    name = "mButtonPause";
    mConnections += clicked.connect([this] { press(); });
}

void ButtonPause::press() {
    if (!mParent) return;
    playOverlaySound(mParent, sound::SoundManager::SFX_TOGGLE);
    mParent->setState(maingame::Main::STATE_STAGE_PAUSE);
    mParent->showPause(true);
}

}  // namespace worlds
