#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "worlds/WorldHost.h"
#include "worlds/overlays/PauseOverlays.h"
#include "worlds/overlays/WorldFreeze.h"

namespace worlds {

using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;

SymbolPause::SymbolPause(WorldHost* main, bool pauseAllSounds)
    : rt::Clip("SymbolPause"),
      mParent(main),
      mOverResult(main && (main->isResultUp() || main->isWorldAnnouncementUp())) {
    name = "mSymbolPause";
    if (mParent) freezeWorld(*mParent, !pauseAllSounds);
    auto bind = [this](const char* button, void (SymbolPause::*action)()) {
        if (auto b = child<rt::Button>(button)) mConnections += b->clicked.connect([this, action] { (this->*action)(); });
    };
    bind("mButtonConfirm", &SymbolPause::resume);
    if (mOverResult) {
        // An ended world can no longer be left or restarted from here: its result screen does
        // that. Nor can a world held by an explanation: its panel must be answered first.
        for (const char* b : {"mButtonExit", "mButtonRetry"})
            if (auto button = child<rt::Button>(b)) button->visible = false;
    } else {
        bind("mButtonExit", &SymbolPause::leave);
        bind("mButtonRetry", &SymbolPause::retry);
    }
}

void SymbolPause::resume() {
    if (!mParent) return;
    auto keep = shared_from_this();  // the card is taken down before its handler ends
    WorldHost& main = *mParent;
    sound::playEffectFor(mParent, SoundManager::SFX_SELECTSTAGE);
    if (main.isResultUp()) {
        // Back to the result screen: its state brings the pause music back and steps its figures.
        main.setState(main.isVictoryUp() ? WorldHost::STATE_STAGE_WIN : WorldHost::STATE_STAGE_LOSE);
    } else if (main.isWorldAnnouncementUp()) {
        // The announcement under the card still holds the world; its own button lets it go.
        main.setState(WorldHost::STATE_STAGE_PAUSE);
        if (sound::musicOn(&main)) SoundManager::playMusic(Fade::AtOnce, Loop::Forever, MusicChannel::Pause);
    } else if (main.getCurrentWorld()) {
        resumeWorld(main);
    }
    main.showPause(false);
}

void SymbolPause::leave() {
    auto keep = shared_from_this();
    sound::playEffectFor(mParent, SoundManager::SFX_RETURN);
    mParent->showQuitScreen(true);
    mParent->showPause(false);
}

void SymbolPause::retry() {
    auto keep = shared_from_this();
    sound::playEffectFor(mParent, SoundManager::SFX_CLICK);
    mParent->showRetryScreen(true);
    mParent->showPause(false);
}

void SymbolPause::removeAllEventListeners() { mConnections.clear(); }

}  // namespace worlds
