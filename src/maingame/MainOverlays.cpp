// The in-world and result overlays: pause, quit and retry, the three results and the
// announcements of the special floors. Until the overlays stand, a pause shows a plain notice
// that a click dismisses, and an ended world shows a notice with its figures whose click leads
// on: to the next world after a victory, to the same world again after a loss.
#include <algorithm>

#include "maingame/Main.h"
#include "maingame/Notice.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "sound/SoundManager.h"
#include "worlds/SymbolTimer.h"
#include "worlds/World.h"

namespace maingame {

using sound::SoundManager;

void Main::showPause(bool show, bool pauseAllSounds) {
    if (show) {
        if (mPauseNotice) return;
        rt::Stage* s = stage();
        mPauseNotice = std::make_shared<Notice>(s ? s->stageWidth() : 960, s ? s->stageHeight() : 720, "Paused", "",
                                                "Click anywhere to play on");
        mPauseNoticeConnection = mPauseNotice->clicked.connect([this] { resumeInterimPause(); });
        addChild(mPauseNotice);
        mPauseUp = true;
        if (mCurrentWorld) {
            if (auto timer = mCurrentWorld->getSymbolTimer()) timer->pauseTimer(true);
            mCurrentWorld->pauseVisualSymbols(true);
        }
        // The gameplay music makes way for the pause music (a focus loss has stopped it all).
        if (!pauseAllSounds && mPlayerInfo->getMusic()) {
            SoundManager::playMusic(true, true, 1);
            SoundManager::pauseMusic(true, 0);
            SoundManager::pauseMusic(true, 2);
            SoundManager::pauseMusic(true, 3);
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
    // A world paused before it was shown, or during its fade-in, goes back to the load state,
    // which opens it and hands it to play at the end of the fade-in.
    bool loading = mFadingIntoWorld || !hasChild(mCurrentWorld.get());
    setState(loading ? STATE_STAGE_LOAD : STATE_STAGE_FLOW);
    if (auto timer = mCurrentWorld->getSymbolTimer()) timer->pauseTimer(false);
    mCurrentWorld->pauseVisualSymbols(false);
    if (mPlayerInfo->getMusic()) {
        SoundManager::pauseMusic(true, 1);
        SoundManager::playMusic(true, true, 0);
        SoundManager::playMusic(true, true, 2);
        SoundManager::playMusic(true, true, 3);
    }
}

// Until the announcement panels exist, the world's pause for a first special floor ends at
// once: the floor is simply played.
void Main::showAnnoucementWall(bool show) {
    if (show && mCurrentState == STATE_STAGE_PAUSE && !mPauseUp) setState(STATE_STAGE_FLOW);
}
void Main::showAnnoucementBomb(bool show) { showAnnoucementWall(show); }
void Main::showAnnoucementScaffold(bool show) { showAnnoucementWall(show); }

std::shared_ptr<Notice> Main::makeResultNotice(const std::string& title, const std::string& hint, bool withFigures) {
    rt::Stage* s = stage();
    std::string figures;
    if (withFigures)
        figures = "Time " + worlds::SymbolTimer::format(mCurrentWorld->getMinutesElapsed(),
                                                        mCurrentWorld->getSecondsElapsed()) +
                  "   Points " + std::to_string(mCurrentWorld->getPointsObtained());
    return std::make_shared<Notice>(s ? s->stageWidth() : 960, s ? s->stageHeight() : 720, title, figures, hint);
}

void Main::showVictoryScreen(bool show) {
    if (show) {
        if (mSymbolVictory || !mCurrentWorld) return;
        mSymbolVictory = makeResultNotice("World " + std::to_string(mCurrentWorldOrder) + " cleared",
                                          "Click anywhere to go on", true);
        mResultConnection = mSymbolVictory->clicked.connect([this] { leaveVictory(); });
        addChild(mSymbolVictory);
        updateCurrentLevelRecord();
        saveLevelRecords();
        if (mPlayerInfo->getSound()) SoundManager::playSoundEffect(SoundManager::SFX_VICTORY);
        if (mCurrentWorldOrder + 1 > getPlayerLevel()) {
            player::InformationRecord unlocked;
            unlocked.level = mCurrentWorldOrder + 1;
            savePlayerInformation(unlocked);
            loadPlayerInformation();
        }
    } else if (mSymbolVictory) {
        mResultConnection.disconnect();
        removeChild(mSymbolVictory);
        mSymbolVictory.reset();
    }
}

void Main::showGameOverScreen(bool show) {
    if (show) {
        if (mSymbolGameOver || !mCurrentWorld) return;
        mSymbolGameOver = makeResultNotice("The tower is full", "Click anywhere to try again", false);
        mResultConnection = mSymbolGameOver->clicked.connect([this] { retryAfterResult(); });
        setState(STATE_STAGE_LOSE);
        addChild(mSymbolGameOver);
        if (mPlayerInfo->getSound()) SoundManager::playSoundEffect(SoundManager::SFX_DEFEAT);
    } else if (mSymbolGameOver) {
        mResultConnection.disconnect();
        removeChild(mSymbolGameOver);
        mSymbolGameOver.reset();
    }
}

void Main::showEndSurvivalScreen(bool show) {
    if (show) {
        if (mSymbolSurvivalScreen || !mCurrentWorld) return;
        mSymbolSurvivalScreen = makeResultNotice("Survival over", "Click anywhere to try again", true);
        mResultConnection = mSymbolSurvivalScreen->clicked.connect([this] { retryAfterResult(); });
        addChild(mSymbolSurvivalScreen);
        updateCurrentLevelRecord();
        saveLevelRecords();
        if (mPlayerInfo->getSound()) SoundManager::playSoundEffect(SoundManager::SFX_DEFEAT);
    } else if (mSymbolSurvivalScreen) {
        mResultConnection.disconnect();
        removeChild(mSymbolSurvivalScreen);
        mSymbolSurvivalScreen.reset();
    }
}

void Main::leaveVictory() {
    int won = mCurrentWorldOrder;
    // Halfway and at the end of the ten worlds the story goes on in a film.
    if (won == 5 || (won == 10 && getPlayerLevel() == 11)) {
        setState(STATE_INVALID);
        destroyWorld();
        if (won == 5) showIntermissionScene(true, false);
        else showFinalScene(true, false);
        showVictoryScreen(false);
        return;
    }
    int next = std::min(won + 1, static_cast<int>(BIGGEST_STAGE_NUMBER));
    destroyWorld();
    enterGameLevel(next);
    showVictoryScreen(false);
}

void Main::retryAfterResult() {
    destroyWorld();
    setState(STATE_STAGE_LOAD);
    showGameOverScreen(false);
    showEndSurvivalScreen(false);
}

void Main::showQuitScreen(bool) {}
void Main::showRetryScreen(bool) {}

std::shared_ptr<rt::DisplayObject> Main::createPauseButton() { return nullptr; }

}  // namespace maingame
