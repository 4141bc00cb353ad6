/*
 * Plays the mark and compares its current frame on each tick with two fixed numbers, one for the
 * chime and one for the change of screen.
 */
#include "titlescreen/films/SymbolSplashKorvel.h"

#include "runtime/Runtime.h"
#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "titlescreen/MenuHost.h"

namespace titlescreen {

SymbolSplashKorvel::SymbolSplashKorvel(MenuHost* maingame)
    : SceneClip("SymbolSplashKorvel"), mParent(maingame) {
    start();
    mConnections += rt::stage().onTick.connect([this] { passScene(); });
}

void SymbolSplashKorvel::passScene() {
    // The sound check below still reads members after the host was told to remove this clip.
    auto keep = shared_from_this();
    // The mark runs on past frame 72 while it fades, so this frame comes once.
    if (currentFrame() == NUMBER_OF_ANIMATION_FRAMES) {
        mParent->showSplashScreen(false);
        mParent->showOpeningScene(true);
    }
    // With sound off on this frame the chime is dropped, not delayed.
    if (sound::soundOn(mParent) && currentFrame() == NUMBER_OF_FRAMES_TO_PLAY_SOUND && !mControlSound) {
        sound::SoundManager::playSoundEffect(sound::SoundManager::SFX_KORVEL, 0);
        mControlSound = true;
    }
}

}  // namespace titlescreen
