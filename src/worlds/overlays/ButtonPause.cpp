/*
 * Turns a click on the pause button into a sound, the pause state and the pause overlay, all by
 * way of press().
 */
#include "worlds/overlays/ButtonPause.h"

#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "worlds/WorldHost.h"
#include "worlds/overlays/WorldFreeze.h"

namespace worlds {

ButtonPause::ButtonPause(WorldHost* main) : rt::Button("ButtonPause"), mParent(main) {
    name = "mButtonPause";
    mConnections += clicked.connect([this] { press(); });
}

void ButtonPause::press() {
    // With no host, a click is silent and changes nothing.
    if (!mParent) return;
    sound::playEffectFor(mParent, sound::SoundManager::SFX_TOGGLE);
    mParent->setState(WorldHost::STATE_STAGE_PAUSE);
    mParent->showPause(true);
}

}  // namespace worlds
