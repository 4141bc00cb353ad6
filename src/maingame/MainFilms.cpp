// The maker's splash, the three films and the closing credits: putting them up with their fades
// and music, taking them down, and the ends of the fade-outs that lead on.
#include "effects/Effect.h"
#include "maingame/Main.h"
#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "titlescreen/films/SymbolFinalCreditsScene.h"
#include "titlescreen/films/SymbolFinalCreditsScreen.h"
#include "titlescreen/films/SymbolFinalFilm.h"
#include "titlescreen/films/SymbolIntermissionFilm.h"
#include "titlescreen/films/SymbolOpeningFilm.h"
#include "titlescreen/films/SymbolSplashKorvel.h"

namespace maingame {

using effects::Effect;
using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;

// A screen that fades in when it goes up and fades out to go down (the fade-out's end takes it
// off). One at a time: a second showing replaces the first.
template <class Screen>
void Main::showFading(ScreenId id, bool show) {
    if (show) {
        dropScreen(id);
        Effect::fadeIn(putUp<Screen>(id, this), this);
    } else if (auto up = mScreens.get(id)) {
        Effect::fadeOut(up, this);
    }
}

void Main::showSplashScreen(bool show) { showFading<titlescreen::SymbolSplashKorvel>(ScreenId::SplashKorvel, show); }

// A film goes up over whatever stands, fades in and starts its music once; it comes down at
// once, its music fading.
template <class Film>
void Main::showFilm(ScreenId id, bool show, bool cutscene, int music) {
    if (show) {
        // A victory jingle still sounding (the next world asked for before its end) fades under
        // the film's first moments instead of running on over its music.
        SoundManager::fadeOutSoundEffect(SoundManager::SFX_VICTORY);
        dropScreen(id);
        Effect::fadeIn(putUp<Film>(id, this, cutscene), this);
        if (sound::musicOn(mPlayerInfo.get())) {
            SoundManager::setMusic(music);
            SoundManager::playMusic(Fade::AtOnce, Loop::Once, MusicChannel::Main);
        }
    } else {
        if (sound::musicOn(mPlayerInfo.get()) && SoundManager::isMusicEnabled())
            SoundManager::pauseMusic(Fade::Gradually, MusicChannel::Main);
        dropScreen(id);
    }
}

void Main::showOpeningScene(bool show, bool cutscene) {
    showFilm<titlescreen::SymbolOpeningFilm>(ScreenId::OpeningFilm, show, cutscene, SoundManager::MUSIC_OVERTURE);
}

void Main::showIntermissionScene(bool show, bool cutscene) {
    showFilm<titlescreen::SymbolIntermissionFilm>(ScreenId::IntermissionFilm, show, cutscene, SoundManager::MUSIC_CUTSCENE_02);
}

void Main::showFinalScene(bool show, bool cutscene) {
    showFilm<titlescreen::SymbolFinalFilm>(ScreenId::FinalFilm, show, cutscene, SoundManager::MUSIC_CUTSCENE_03);
}

void Main::showFinalCredits(bool show) {
    showFading<titlescreen::SymbolFinalCreditsScreen>(ScreenId::FinalCredits, show);
    if (show && sound::musicOn(mPlayerInfo.get())) {
        SoundManager::setMusic(SoundManager::MUSIC_MAINTHEME);
        SoundManager::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
    }
}

void Main::showCreditsFinalScene(bool show) {  // the main theme goes on
    showFading<titlescreen::SymbolFinalCreditsScene>(ScreenId::FinalCreditsScene, show);
}

bool Main::onFilmFadeOut(const effects::EffectObject& e) {
    if (e.mType != "fadeout" || !e.mObject) return false;
    if (e.mObject == mScreens.get(ScreenId::SplashKorvel)) {
        dropScreen(ScreenId::SplashKorvel);
    } else if (e.mObject == mScreens.get(ScreenId::FinalCredits)) {
        dropScreen(ScreenId::FinalCredits);
        showCreditsFinalScene(true);
    } else if (e.mObject == mScreens.get(ScreenId::FinalCreditsScene)) {
        dropScreen(ScreenId::FinalCreditsScene);
        showMainMenu(true, true);
    } else {
        return false;
    }
    return true;
}

}  // namespace maingame
