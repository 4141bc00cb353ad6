#pragma once
// The menus' sound effects, each played only while the player's sound setting is on.
#include "maingame/Main.h"
#include "sound/SoundManager.h"

namespace titlescreen {

inline void playMenuSound(maingame::Main& main, int soundCode) {
    if (main.getPlayerInfo().getSound()) sound::SoundManager::playSoundEffect(soundCode);
}

}  // namespace titlescreen
