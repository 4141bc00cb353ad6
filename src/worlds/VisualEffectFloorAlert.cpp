/*
 * Runs a warning animation and its danger sound as a pair, with mIsPlaying recording whether they
 * run. The constructor starts both, pauseSymbol() halts or resumes them, and
 * removeAllEventListeners() silences the sound when the alert is taken away.
 */
#include "worlds/VisualEffectFloorAlert.h"

#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "worlds/WorldHost.h"

namespace worlds {

using sound::SoundManager;

namespace {
constexpr int DANGER_LOOPS = 1000;  // "until stopped": far longer than any world lasts
}

VisualEffectFloorAlert::VisualEffectFloorAlert(WorldHost* parent)
    : rt::Clip("VisualEffectFloorAlert"), mParent(parent) {
    mouseEnabled = false;
    mouseChildren = false;
    if (soundOn()) SoundManager::playSoundEffect(SoundManager::SFX_DANGER1, DANGER_LOOPS);
    gotoAndPlay(1);
    mIsPlaying = true;
}

bool VisualEffectFloorAlert::soundOn() const { return sound::soundOn(mParent); }

void VisualEffectFloorAlert::pauseSymbol(bool pause) {
    // A resume can only follow a pause, so mCurrentFrame has been saved by then. Without the state
    // test, a repeated resume could start the sound again.
    if (!pause && !mIsPlaying) {
        if (soundOn()) SoundManager::playSoundEffect(SoundManager::SFX_DANGER1, DANGER_LOOPS);
        gotoAndPlay(mCurrentFrame);
        mIsPlaying = true;
    } else if (pause && mIsPlaying) {
        if (soundOn()) SoundManager::stopSoundEffect(SoundManager::SFX_DANGER1);
        mCurrentFrame = currentFrame();
        stop();
        mIsPlaying = false;
    }
}

void VisualEffectFloorAlert::removeAllEventListeners() { SoundManager::stopSoundEffect(SoundManager::SFX_DANGER1); }

}  // namespace worlds
