// Putting screens up and taking them down. The title, menus and overlays come with their own
// screens; until then the game goes straight into its first world, and a pause shows a plain
// notice that a click dismisses.
#include "maingame/Main.h"
#include "maingame/PauseNotice.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "sound/SoundManager.h"
#include "worlds/SymbolTimer.h"
#include "worlds/World.h"

namespace maingame {

void Main::showSplashScreen(bool show) {
    if (show) enterGameLevel(mStartWorld);
}

void Main::showLevelSelection(bool) {}
void Main::showMainMenu(bool, bool) {}

void Main::showPause(bool show, bool pauseAllSounds) {
    if (show) {
        if (mPauseNotice) return;
        rt::Stage* s = stage();
        mPauseNotice = std::make_shared<PauseNotice>(s ? s->stageWidth() : 960, s ? s->stageHeight() : 720);
        mPauseNoticeConnection = mPauseNotice->resume.connect([this] { resumeInterimPause(); });
        addChild(mPauseNotice);
        mPauseUp = true;
        if (mCurrentWorld) {
            if (auto timer = mCurrentWorld->getSymbolTimer()) timer->pauseTimer(true);
            mCurrentWorld->pauseVisualSymbols(true);
        }
        // The gameplay music makes way for the pause music (a focus loss has stopped it all).
        if (!pauseAllSounds && mPlayerInfo->getMusic()) {
            sound::SoundManager::playMusic(true, true, 1);
            sound::SoundManager::pauseMusic(true, 0);
            sound::SoundManager::pauseMusic(true, 2);
            sound::SoundManager::pauseMusic(true, 3);
        }
    } else if (mPauseNotice) {
        mPauseNoticeConnection.disconnect();
        removeChild(mPauseNotice);
        mPauseNotice.reset();
        mPauseUp = false;
    }
}

void Main::resumeInterimPause() {
    if (!mPauseUp) return;
    showPause(false);
    if (!mCurrentWorld || mCurrentState != STATE_STAGE_PAUSE) return;
    setState(mFadingIntoWorld ? STATE_STAGE_LOAD : STATE_STAGE_FLOW);
    if (auto timer = mCurrentWorld->getSymbolTimer()) timer->pauseTimer(false);
    mCurrentWorld->pauseVisualSymbols(false);
    if (mPlayerInfo->getMusic()) {
        sound::SoundManager::pauseMusic(true, 1);
        sound::SoundManager::playMusic(true, true, 0);
        sound::SoundManager::playMusic(true, true, 2);
        sound::SoundManager::playMusic(true, true, 3);
    }
}

// Until the announcement panels exist, the world's pause for a first special floor ends at
// once: the floor is simply played.
void Main::showAnnoucementWall(bool show) {
    if (show && mCurrentState == STATE_STAGE_PAUSE && !mPauseUp) setState(STATE_STAGE_FLOW);
}
void Main::showAnnoucementBomb(bool show) { showAnnoucementWall(show); }
void Main::showAnnoucementScaffold(bool show) { showAnnoucementWall(show); }

void Main::showVictoryScreen(bool) {}
void Main::showGameOverScreen(bool) {}
void Main::showEndSurvivalScreen(bool) {}

std::shared_ptr<rt::DisplayObject> Main::createPauseButton() { return nullptr; }
std::shared_ptr<rt::DisplayObject> Main::createHeroIndicator(worlds::World*) { return nullptr; }

}  // namespace maingame
