#pragma once
// What the player hears follows their settings, and this is the one place that says so: an
// effect sounds only while the player's sound setting is on, and the game starts, stops and
// mixes its music only while their music setting is on. With no player (a screen made without
// a shell) nothing sounds.
//
// `who` is the player's information itself, or anything that hands it out through
// getPlayerInfo() (the shell, a world's or a menu's host); null counts as no player.
#include "player/PlayerInfo.h"
#include "sound/SoundManager.h"

namespace sound {

inline const player::PlayerInfo* playerOf(const player::PlayerInfo* player) { return player; }
inline const player::PlayerInfo* playerOf(player::PlayerInfo* player) { return player; }
template <class Host>
const player::PlayerInfo* playerOf(Host* host) {
    return host ? &host->getPlayerInfo() : nullptr;
}

template <class Who>
bool soundOn(Who* who) {
    const player::PlayerInfo* p = playerOf(who);
    return p && p->getSound();
}

template <class Who>
bool musicOn(Who* who) {
    const player::PlayerInfo* p = playerOf(who);
    return p && p->getMusic();
}

// An effect, only while the player's sound is on.
template <class Who>
void playEffectFor(Who* who, int soundCode, int loops = 0, double volumeFraction = 1) {
    if (soundOn(who)) SoundManager::playSoundEffect(soundCode, loops, volumeFraction);
}

}  // namespace sound
