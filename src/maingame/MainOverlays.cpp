// Main's side of the in-world and result overlays: pause, quit and retry, the three results,
// the announcements of the special floors and of survival mode, and the veil that lies between a
// world and the overlay over it.
#include "art/screens/ScreenKit.h"
#include "maingame/Main.h"
#include "runtime/Runtime.h"
#include "sound/SoundManager.h"
#include "worlds/World.h"
#include "worlds/overlays/Announcements.h"
#include "worlds/overlays/ButtonPause.h"
#include "worlds/overlays/PauseOverlays.h"
#include "worlds/overlays/ResultScreens.h"

namespace maingame {

using sound::SoundManager;

namespace {
constexpr int DIM_FADE_TICKS = 6;

// The run's figures, from the world that has just ended.
void showFigures(worlds::FiguresScreen& s, int worldOrder, const worlds::World& w) {
    s.setLevel(worldOrder);
    s.setSwap(w.getSwapsMade());
    s.setCombo(w.getCombosMade());
    s.setTime(w.getMinutesElapsed(), w.getSecondsElapsed());
    s.setPoint(w.getPointsObtained());
}
}  // namespace

void Main::addOverlay(const rt::DisplayObjectPtr& overlay) {
    addChild(overlay);
    refreshOverlayDim();
}

void Main::refreshOverlayDim() {
    // The overlays that lie over a world, bottom to top as they can be stacked.
    const rt::DisplayObjectPtr overlays[] = {mSymbolVictory, mSymbolGameOver, mSymbolSurvivalScreen,
                                             mAnnoucementWall, mAnnoucementBomb, mAnnoucementScaffold,
                                             mSymbolQuit,      mSymbolRetry,     mSymbolPause};
    DisplayObject* top = nullptr;
    int topIndex = -1;
    for (const auto& o : overlays)
        if (o && childIndex(o.get()) > topIndex) {
            top = o.get();
            topIndex = childIndex(o.get());
        }
    if (!top) {
        if (mOverlayDim) {
            if (rt::Stage* s = stage()) s->stopTweensOf(mOverlayDim.get());
            removeChild(mOverlayDim);
            mOverlayDim.reset();
        }
        return;
    }
    if (!mOverlayDim) {
        mOverlayDim = std::make_shared<rt::Clip>(art::screens::SCREEN_DIM);
        mOverlayDim->name = "mOverlayDim";
        if (rt::Stage* s = stage()) s->tween(mOverlayDim, rt::TweenProperty::Alpha, rt::Ease::Linear, 0, 1, DIM_FADE_TICKS);
    }
    if (hasChild(mOverlayDim.get())) removeChild(mOverlayDim);
    addChildAt(mOverlayDim, childIndex(top));
}

void Main::dropWorldOverlays() {
    dropScreen(mSymbolPause);
    dropScreen(mSymbolQuit);
    dropScreen(mSymbolRetry);
    dropScreen(mAnnoucementWall);
    dropScreen(mAnnoucementBomb);
    dropScreen(mAnnoucementScaffold);
    refreshOverlayDim();
}

void Main::escapePressed() {
    if (mSymbolPause) {
        mSymbolPause->resume();
        return;
    }
    if (mCurrentState != STATE_STAGE_FLOW || !mCurrentWorld) return;
    auto button = std::dynamic_pointer_cast<worlds::ButtonPause>(mCurrentWorld->getButtonPause());
    if (button && button->visible) button->press();
}

std::shared_ptr<rt::DisplayObject> Main::createPauseButton() { return std::make_shared<worlds::ButtonPause>(this); }

// --- Pause, quit and retry

void Main::showPause(bool show, bool pauseAllSounds) {
    if (!show) return dropOverlay(mSymbolPause);
    // A question from the pause card already holds the world still: a second card would only
    // hide it.
    if (mSymbolPause || mSymbolQuit || mSymbolRetry) return;
    mSymbolPause = std::make_shared<worlds::SymbolPause>(this, pauseAllSounds);
    addOverlay(mSymbolPause);
}

void Main::showQuitScreen(bool show) {
    if (!show) return dropOverlay(mSymbolQuit);
    if (mSymbolQuit) return;
    mSymbolQuit = std::make_shared<worlds::SymbolQuit>(this);
    addOverlay(mSymbolQuit);
}

void Main::showRetryScreen(bool show) {
    if (!show) return dropOverlay(mSymbolRetry);
    if (mSymbolRetry) return;
    mSymbolRetry = std::make_shared<worlds::SymbolRetry>(this);
    addOverlay(mSymbolRetry);
}

// --- Results

void Main::showGameOverScreen(bool show) {
    if (!show) return dropOverlay(mSymbolGameOver);
    if (mSymbolGameOver || !mCurrentWorld) return;
    mSymbolGameOver = worlds::makeResultScreen<worlds::SymbolGameOverScreen>(this);
    if (stage()) mSymbolGameOver->x = 0;
    addOverlay(mSymbolGameOver);
    if (mPlayerInfo->getSound()) SoundManager::playSoundEffect(SoundManager::SFX_DEFEAT);
}

void Main::showVictoryScreen(bool show) {
    if (!show) return dropOverlay(mSymbolVictory);
    if (mSymbolVictory || !mCurrentWorld) return;
    mSymbolVictory = worlds::makeResultScreen<worlds::VictoryScreen>(this);
    if (rt::Stage* s = stage()) mSymbolVictory->x = (s->stageWidth() - worlds::VictoryScreen::FRAME_WIDTH) / 2;
    showFigures(*mSymbolVictory, mCurrentWorldOrder, *mCurrentWorld);
    addOverlay(mSymbolVictory);
    // The world's record and the world it unlocks reach the disk in one write: a game killed
    // at any moment has both or neither, never a won world whose next one stays locked.
    updateCurrentLevelRecord();
    const bool unlocks = mCurrentWorldOrder + 1 > getPlayerLevel();
    if (unlocks) storeLevelRecords();
    else saveLevelRecords();
    if (mPlayerInfo->getSound()) SoundManager::playSoundEffect(SoundManager::SFX_VICTORY);
    if (unlocks) {
        player::InformationRecord unlocked;
        unlocked.level = mCurrentWorldOrder + 1;
        savePlayerInformation(unlocked);
        loadPlayerInformation();
    }
}

void Main::showEndSurvivalScreen(bool show) {
    if (!show) return dropOverlay(mSymbolSurvivalScreen);
    if (mSymbolSurvivalScreen || !mCurrentWorld) return;
    mSymbolSurvivalScreen = worlds::makeResultScreen<worlds::EndSurvivalScreen>(this);
    showFigures(*mSymbolSurvivalScreen, mCurrentWorldOrder, *mCurrentWorld);
    addOverlay(mSymbolSurvivalScreen);
    updateCurrentLevelRecord();
    saveLevelRecords();
    if (mPlayerInfo->getSound()) SoundManager::playSoundEffect(SoundManager::SFX_DEFEAT);
}

// --- Announcements

template <class Panel>
void Main::showWorldAnnouncement(std::shared_ptr<Panel>& panel, bool show) {
    if (!show) return dropOverlay(panel);
    if (panel) return;
    panel = std::make_shared<Panel>(this);
    addOverlay(panel);
}

void Main::showAnnoucementWall(bool show) { showWorldAnnouncement(mAnnoucementWall, show); }
void Main::showAnnoucementBomb(bool show) { showWorldAnnouncement(mAnnoucementBomb, show); }
void Main::showAnnoucementScaffold(bool show) { showWorldAnnouncement(mAnnoucementScaffold, show); }

// Over the main menu, with a veil of its own: there is no world under it.
void Main::showSurvivalAnnouncement(bool show) {
    if (!show) return dropScreen(mSymbolSurvivalAnnouncement);
    if (mSymbolSurvivalAnnouncement || mPlayerInfo->getSurvival()) return;
    mSymbolSurvivalAnnouncement = std::make_shared<worlds::SymbolSurvivalAnnouncement>(this);
    addChild(mSymbolSurvivalAnnouncement);
}

}  // namespace maingame
