// The maker's splash, the three films and the closing credits: putting them up with their fades
// and music, taking them down, and the ends of the fade-outs that lead on.
#include "effects/Effect.h"
#include "maingame/Main.h"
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

void Main::showSplashScreen(bool show) {
    if (show) {
        dropScreen(mSymbolSplashKorvel);  // one at a time: a second showing replaces the first
        mSymbolSplashKorvel = std::make_shared<titlescreen::SymbolSplashKorvel>(this);
        addChild(mSymbolSplashKorvel);
        Effect::fadeIn(mSymbolSplashKorvel, this);
    } else if (mSymbolSplashKorvel) {
        Effect::fadeOut(mSymbolSplashKorvel, this);  // removed when the fade-out ends
    }
}

// A film goes up over whatever stands, fades in and starts its music once; it comes down at
// once, its music fading.
template <class Film>
void Main::showFilm(std::shared_ptr<Film>& film, bool show, bool cutscene, int music) {
    if (show) {
        dropScreen(film);
        film = std::make_shared<Film>(this, cutscene);
        addChild(film);
        Effect::fadeIn(film, this);
        if (mPlayerInfo->getMusic()) {
            SoundManager::setMusic(music);
            SoundManager::playMusic(false, false, 0);
        }
    } else {
        if (mPlayerInfo->getMusic() && SoundManager::isMusicEnabled()) SoundManager::pauseMusic(true, 0);
        dropScreen(film);
    }
}

void Main::showOpeningScene(bool show, bool cutscene) {
    showFilm(mSymbolOpeningFilm, show, cutscene, SoundManager::MUSIC_OVERTURE);
}

void Main::showIntermissionScene(bool show, bool cutscene) {
    showFilm(mSymbolIntermissionFilm, show, cutscene, SoundManager::MUSIC_CUTSCENE_02);
}

void Main::showFinalScene(bool show, bool cutscene) {
    showFilm(mSymbolFinalFilm, show, cutscene, SoundManager::MUSIC_CUTSCENE_03);
}

void Main::showFinalCredits(bool show) {
    if (show) {
        dropScreen(mSymbolFinalCredits);
        mSymbolFinalCredits = std::make_shared<titlescreen::SymbolFinalCreditsScreen>(this);
        addChild(mSymbolFinalCredits);
        Effect::fadeIn(mSymbolFinalCredits, this);
        if (mPlayerInfo->getMusic()) {
            SoundManager::setMusic(SoundManager::MUSIC_MAINTHEME);
            SoundManager::playMusic(true, true, 0);
        }
    } else if (mSymbolFinalCredits) {
        Effect::fadeOut(mSymbolFinalCredits, this);
    }
}

void Main::showCreditsFinalScene(bool show) {
    if (show) {
        dropScreen(mSymbolFinalScene);
        mSymbolFinalScene = std::make_shared<titlescreen::SymbolFinalCreditsScene>(this);
        addChild(mSymbolFinalScene);
        Effect::fadeIn(mSymbolFinalScene, this);  // the main theme goes on
    } else if (mSymbolFinalScene) {
        Effect::fadeOut(mSymbolFinalScene, this);
    }
}

bool Main::onFilmFadeOut(const effects::EffectObject& e) {
    if (e.mType != "fadeout" || !e.mObject) return false;
    if (e.mObject == mSymbolSplashKorvel) {
        dropScreen(mSymbolSplashKorvel);
    } else if (e.mObject == mSymbolFinalCredits) {
        dropScreen(mSymbolFinalCredits);
        showCreditsFinalScene(true);
    } else if (e.mObject == mSymbolFinalScene) {
        dropScreen(mSymbolFinalScene);
        showMainMenu(true, true);
    } else {
        return false;
    }
    return true;
}

}  // namespace maingame
