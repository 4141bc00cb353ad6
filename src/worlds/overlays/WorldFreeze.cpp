/*
 * Holds the current world still under an overlay and hands it back, swapping the gameplay and
 * pause music to match. Freezing leaves the host's state to its caller, while resuming sets the
 * state itself as its last step. Both look the world up afresh, so nothing has to be kept between
 * the two calls.
 */
#include "worlds/overlays/WorldFreeze.h"

#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "worlds/SymbolTimer.h"
#include "worlds/World.h"
#include "worlds/WorldHost.h"

namespace worlds {

using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;

void freezeWorld(WorldHost& main, bool withMusic) {
    if (auto world = main.getCurrentWorld()) {
        if (auto button = world->getButtonPause()) button->visible = false;
        if (auto timer = world->getSymbolTimer()) timer->pauseTimer(true);
        world->pauseVisualSymbols(true);
    }
    if (withMusic && sound::musicOn(&main)) {
        SoundManager::pauseMusic(Fade::Gradually, MusicChannel::Main);
        SoundManager::pauseMusic(Fade::Gradually, MusicChannel::GameplayTobo);
        SoundManager::pauseMusic(Fade::Gradually, MusicChannel::GameplayCloud);
        // The pause music does not wait for the gradual fades above.
        SoundManager::playMusic(Fade::AtOnce, Loop::Forever, MusicChannel::Pause);
    }
}

void resumeWorld(WorldHost& main) {
    auto world = main.getCurrentWorld();
    if (world) {
        if (auto timer = world->getSymbolTimer()) timer->pauseTimer(false);
        world->pauseVisualSymbols(false);
    }
    // Done even with no world left, so the pause music still gives way although the state is then
    // kept.
    if (sound::musicOn(&main)) {
        SoundManager::pauseMusic(Fade::Gradually, MusicChannel::Pause);
        SoundManager::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
        SoundManager::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::GameplayTobo);
        SoundManager::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::GameplayCloud);
    }
    if (world)
        if (auto button = world->getButtonPause(); button && !button->visible) button->visible = true;
    if (!world) return;  // nothing to play: the state stays what it is
    // Either sign is enough: the world is not shown yet, or it is shown but still fading in.
    const bool stillShowing = main.isFadingIntoWorld() || !main.isShowing(*world);
    main.setState(stillShowing ? WorldHost::STATE_STAGE_LOAD : WorldHost::STATE_STAGE_FLOW);
}

}  // namespace worlds
