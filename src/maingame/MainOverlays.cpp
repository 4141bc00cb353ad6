// Main's side of the in-world and result overlays: pause, quit and retry, the three results,
// the announcements of the special floors and of survival mode, and the veil that lies between a
// world and the overlay over it.
#include "art/screens/ScreenKit.h"
#include "maingame/Main.h"
#include "runtime/Runtime.h"
#include "sound/PlayerSound.h"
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

template <class Screen>
std::shared_ptr<Screen> Main::putResult(ScreenId id) {
    auto screen = worlds::makeResultScreen<Screen>(this);
    mScreens.put(id, screen);
    return screen;
}

void Main::refreshOverlayDim() {
    // The overlays that lie over a world, bottom to top as they can be stacked.
    constexpr ScreenId overlays[] = {ScreenId::Victory,         ScreenId::GameOver,        ScreenId::EndSurvival,
                                     ScreenId::AnnoucementWall, ScreenId::AnnoucementBomb, ScreenId::AnnoucementScaffold,
                                     ScreenId::AnnoucementGoal, ScreenId::AnnoucementFog,  ScreenId::Quit,
                                     ScreenId::Retry,           ScreenId::Pause};
    DisplayObject* top = nullptr;
    int topIndex = -1;
    for (ScreenId id : overlays)
        if (const auto& o = mScreens.get(id); o && childIndex(o.get()) > topIndex) {
            top = o.get();
            topIndex = childIndex(o.get());
        }
    if (!top) {
        if (mOverlayDim) {
            if (rt::Stage* s = stage()) {
                s->stopTweensOf(mOverlayDim.get());
                s->releasePicture();
            }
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
    // The world under the veil stands still, or only breathes: once the veil is in, the window
    // keeps it as one still picture and draws only the card.
    if (rt::Stage* s = stage()) s->holdPictureUnder(mOverlayDim);
}

void Main::dropWorldOverlays() {
    for (ScreenId id : {ScreenId::Pause, ScreenId::Quit, ScreenId::Retry, ScreenId::AnnoucementWall,
                        ScreenId::AnnoucementBomb, ScreenId::AnnoucementScaffold, ScreenId::AnnoucementGoal,
                        ScreenId::AnnoucementFog})
        dropScreen(id);
    refreshOverlayDim();
}

std::shared_ptr<worlds::SymbolPause> Main::getPauseScreen() const { return screen<worlds::SymbolPause>(ScreenId::Pause); }
std::shared_ptr<worlds::VictoryScreen> Main::getVictoryScreen() const {
    return screen<worlds::VictoryScreen>(ScreenId::Victory);
}
std::shared_ptr<worlds::EndSurvivalScreen> Main::getEndSurvivalScreen() const {
    return screen<worlds::EndSurvivalScreen>(ScreenId::EndSurvival);
}
std::shared_ptr<worlds::SymbolGameOverScreen> Main::getGameOverScreen() const {
    return screen<worlds::SymbolGameOverScreen>(ScreenId::GameOver);
}

void Main::escapePressed() {
    if (auto pause = getPauseScreen()) {
        pause->resume();
        return;
    }
    if (mCurrentState != STATE_STAGE_FLOW || !mCurrentWorld) return;
    auto button = std::dynamic_pointer_cast<worlds::ButtonPause>(mCurrentWorld->getButtonPause());
    if (button && button->visible) button->press();
}

std::shared_ptr<rt::DisplayObject> Main::createPauseButton() { return std::make_shared<worlds::ButtonPause>(this); }

// --- Pause, quit and retry

void Main::showPause(bool show, bool pauseAllSounds) {
    if (!show) return dropOverlay(ScreenId::Pause);
    // A question from the pause card already holds the world still: a second card would only
    // hide it.
    if (mScreens.isAnyUp({ScreenId::Pause, ScreenId::Quit, ScreenId::Retry})) return;
    putUpOverlay<worlds::SymbolPause>(ScreenId::Pause, this, pauseAllSounds);
}

void Main::showQuitScreen(bool show) {
    if (!show) return dropOverlay(ScreenId::Quit);
    if (isQuitUp()) return;
    putUpOverlay<worlds::SymbolQuit>(ScreenId::Quit, this);
}

void Main::showRetryScreen(bool show) {
    if (!show) return dropOverlay(ScreenId::Retry);
    if (isRetryUp()) return;
    putUpOverlay<worlds::SymbolRetry>(ScreenId::Retry, this);
}

// --- Results

void Main::showGameOverScreen(bool show) {
    if (!show) return dropOverlay(ScreenId::GameOver);
    if (isGameOverUp() || !mCurrentWorld) return;
    auto screen = putResult<worlds::SymbolGameOverScreen>(ScreenId::GameOver);
    if (stage()) screen->x = 0;
    addOverlay(screen);
    sound::playEffectFor(mPlayerInfo.get(), SoundManager::SFX_DEFEAT);
}

void Main::showVictoryScreen(bool show) {
    if (!show) return dropOverlay(ScreenId::Victory);
    if (isVictoryUp() || !mCurrentWorld) return;
    auto screen = putResult<worlds::VictoryScreen>(ScreenId::Victory);
    if (rt::Stage* s = stage()) screen->x = (s->stageWidth() - worlds::VictoryScreen::FRAME_WIDTH) / 2;
    showFigures(*screen, mCurrentWorldOrder, *mCurrentWorld);
    addOverlay(screen);
    // The world's record and the world it unlocks reach the disk in one write: a game killed
    // at any moment has both or neither, never a won world whose next one stays locked.
    updateCurrentLevelRecord();
    const bool unlocks = mCurrentWorldOrder + 1 > getPlayerLevel();
    if (unlocks) storeLevelRecords();
    else saveLevelRecords();
    sound::playEffectFor(mPlayerInfo.get(), SoundManager::SFX_VICTORY);
    if (unlocks) {
        player::InformationRecord unlocked;
        unlocked.level = mCurrentWorldOrder + 1;
        savePlayerInformation(unlocked);
        loadPlayerInformation();
    }
}

void Main::showEndSurvivalScreen(bool show) {
    if (!show) return dropOverlay(ScreenId::EndSurvival);
    if (isEndSurvivalUp() || !mCurrentWorld) return;
    auto screen = putResult<worlds::EndSurvivalScreen>(ScreenId::EndSurvival);
    showFigures(*screen, mCurrentWorldOrder, *mCurrentWorld);
    screen->setGroup(mCurrentWorld->getSurvivalGroupNumber());
    addOverlay(screen);
    updateCurrentLevelRecord();
    saveLevelRecords();
    sound::playEffectFor(mPlayerInfo.get(), SoundManager::SFX_DEFEAT);
}

// --- Announcements

template <class Panel>
void Main::showWorldAnnouncement(ScreenId id, bool show) {
    if (!show) return dropOverlay(id);
    if (isUp(id)) return;
    putUpOverlay<Panel>(id, this);
}

void Main::showAnnoucementWall(bool show) {
    showWorldAnnouncement<worlds::AnnoucementWall>(ScreenId::AnnoucementWall, show);
}
void Main::showAnnoucementBomb(bool show) {
    showWorldAnnouncement<worlds::AnnoucementBomb>(ScreenId::AnnoucementBomb, show);
}
void Main::showAnnoucementScaffold(bool show) {
    showWorldAnnouncement<worlds::AnnoucementScaffold>(ScreenId::AnnoucementScaffold, show);
}
void Main::showAnnoucementGoal(bool show) {
    showWorldAnnouncement<worlds::AnnoucementGoal>(ScreenId::AnnoucementGoal, show);
}
void Main::showAnnoucementFog(bool show) {
    showWorldAnnouncement<worlds::AnnoucementFog>(ScreenId::AnnoucementFog, show);
}

// Over the main menu, with a veil of its own: there is no world under it.
void Main::showSurvivalAnnouncement(bool show) {
    if (!show) return dropScreen(ScreenId::SurvivalAnnouncement);
    if (isSurvivalAnnouncementUp() || mPlayerInfo->getSurvival()) return;
    putUp<worlds::SymbolSurvivalAnnouncement>(ScreenId::SurvivalAnnouncement, this);
}

}  // namespace maingame
