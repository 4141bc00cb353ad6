#include "worlds/overlays/WorldFreeze.h"

#include "sound/SoundManager.h"
#include "worlds/SymbolTimer.h"
#include "worlds/World.h"
#include "worlds/WorldHost.h"

namespace worlds {

using sound::SoundManager;

void freezeWorld(WorldHost& main, bool withMusic) {
    if (auto world = main.getCurrentWorld()) {
        if (auto button = world->getButtonPause()) button->visible = false;
        if (auto timer = world->getSymbolTimer()) timer->pauseTimer(true);
        world->pauseVisualSymbols(true);
    }
    if (withMusic && main.getPlayerInfo().getMusic()) {
        SoundManager::pauseMusic(true, 0);
        SoundManager::pauseMusic(true, 2);
        SoundManager::pauseMusic(true, 3);
        SoundManager::playMusic(false, true, 1);
    }
}

void resumeWorld(WorldHost& main) {
    auto world = main.getCurrentWorld();
    if (world) {
        if (auto timer = world->getSymbolTimer()) timer->pauseTimer(false);
        world->pauseVisualSymbols(false);
    }
    if (main.getPlayerInfo().getMusic()) {
        SoundManager::pauseMusic(true, 1);
        SoundManager::playMusic(true, true, 0);
        SoundManager::playMusic(true, true, 2);
        SoundManager::playMusic(true, true, 3);
    }
    if (world)
        if (auto button = world->getButtonPause(); button && !button->visible) button->visible = true;
    if (!world) return;  // nothing to play: the state stays what it is
    const bool stillShowing = main.isFadingIntoWorld() || !main.isShowing(*world);
    main.setState(stillShowing ? WorldHost::STATE_STAGE_LOAD : WorldHost::STATE_STAGE_FLOW);
}

void playOverlaySound(WorldHost* main, int soundCode) {
    if (main && main->getPlayerInfo().getSound()) SoundManager::playSoundEffect(soundCode);
}

}  // namespace worlds
