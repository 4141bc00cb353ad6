#pragma once
// The menus' sound effects, each played only while the player's sound setting is on.
#include "sound/SoundManager.h"
#include "titlescreen/MenuHost.h"

namespace titlescreen {

inline void playMenuSound(MenuHost& main, int soundCode) {
    if (main.getPlayerInfo().getSound()) sound::SoundManager::playSoundEffect(soundCode);
}

}  // namespace titlescreen
