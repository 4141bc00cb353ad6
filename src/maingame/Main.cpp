// The frame loop, the game states, and entering, opening and leaving a world.
#include "maingame/Main.h"

#include "effects/Effect.h"
#include "player/Languages.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "titlescreen/SymbolTitleBackground.h"
#include "worlds/World.h"
#include "worlds/overlays/PauseOverlays.h"
#include "worlds/overlays/ResultScreens.h"

namespace maingame {
namespace {
// The four channels a world mixes.
constexpr sound::MusicChannel WORLD_CHANNELS[] = {sound::MusicChannel::Main, sound::MusicChannel::Pause,
                                                  sound::MusicChannel::GameplayTobo,
                                                  sound::MusicChannel::GameplayCloud};
}  // namespace

using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;

Main::Main(int firstWorld) {
    name = "Main";
    bool story = firstWorld < SMALLEST_STAGE_NUMBER || firstWorld > BIGGEST_STAGE_NUMBER;
    // Fields start as declared; then the services, the player's data and the tick.
    SoundManager::checkInstance();
    rt::stage().quality = "low";
    mPlayerInfo = std::make_unique<player::PlayerInfo>(this);
    for (int i = 0; i < BIGGEST_STAGE_NUMBER; ++i) mLevelInfoArray[i].setNumber(i + 1);
    // This copy of the game alone saves in the data folder while it runs: a second copy plays on
    // without saving, and says so.
    mPlayerData = rt::LocalStore::open(RECORD_NAME, recordKeys(), true);
    loadPlayerInformation();
    player::speak(mPlayerInfo->getLanguage());
    if (story) showSplashScreen(true);
    loadLevelRecords();
    mEnteredDirectly = !story;
    if (!story) enterGameLevel(firstWorld);
    mConnections += rt::stage().onTick.connect([this] { mainLoop(); });
    mConnections += rt::stage().onFocusLost.connect([this] { appDeactivated(); });
    mConnections += rt::stage().onFocusGained.connect([this] { appActivated(); });
    mConnections += rt::stage().onKeyAction.connect([this](rt::KeyActionEvent& e) { onKeyAction(e); });
}

Main::~Main() {
    writePendingRecord();
    effects::Effect::forget(this);
    dropMenuScreens();  // a panel still sliding must not call back a shell that is gone
    if (mCurrentWorld) mCurrentWorld->removeAllEventListeners();
}

void Main::mainLoop() {
    writePendingRecord();
    showSaveNotice();
    bool music = sound::musicOn(mPlayerInfo.get());
    switch (mCurrentState) {
        case STATE_INVALID:
            SoundManager::pauseMusic(Fade::Gradually, MusicChannel::Pause);
            SoundManager::pauseMusic(Fade::Gradually, MusicChannel::GameplayTobo);
            SoundManager::pauseMusic(Fade::Gradually, MusicChannel::GameplayCloud);
            break;
        case STATE_STAGE_LOAD:
            mFramesPassed = 0;
            SoundManager::pauseMusic(Fade::Gradually, MusicChannel::Pause);
            showLevelSelection(false);
            showMainMenu(false);
            if (!mCurrentWorld) {
                createWorld(mCurrentWorldOrder);
            } else if (mCurrentWorld->getWorldReady() && !mFadingIntoWorld) {
                if (music) setUpWorldMusic();
                openWorld();
            }
            break;
        case STATE_STAGE_FLOW:
            if (mCurrentWorld) {
                mCurrentWorld->applyGravity();
                // Test before the increment: a floor time of T gives a floor every n ticks,
                // n the smallest whole number with n / 24 >= T.
                if (mFramesPassed / SCREEN_FPS >= mCurrentWorld->getFloorTime()) {
                    mCurrentWorld->addPiece(false);
                    mFramesPassed = 0;
                }
                if (mCurrentWorld) {
                    mCurrentWorld->updateEffects();
                    mCurrentWorld->updatePieceShapes();
                    mCurrentWorld->updatePiecePositions();
                }
                mFramesPassed += 1;
            }
            break;
        case STATE_STAGE_WIN:
            // Under a result the pause music plays (not while the game is out of focus: the
            // music waits for the focus to come back), the figures shimmer and the world's
            // alerts hold still.
            if (auto victory = getVictoryScreen()) {
                if (music && !mFocusLost) playResultMusic();
                victory->updateAnimation();
                if (mCurrentWorld) mCurrentWorld->pauseVisualSymbols(true);
            }
            break;
        case STATE_STAGE_LOSE:
            if (auto end = getEndSurvivalScreen()) end->updateAnimation();
            if (music && !mFocusLost) playResultMusic();
            if (mCurrentWorld) mCurrentWorld->pauseVisualSymbols(true);
            break;
        default:  // select, pause, or no known state: the world stands still
            break;
    }
    SoundManager::updateMusicPlayback();
}

void Main::playResultMusic() {
    SoundManager::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Pause);
    SoundManager::pauseMusic(Fade::Gradually, MusicChannel::Main);
    SoundManager::pauseMusic(Fade::Gradually, MusicChannel::GameplayTobo);
    SoundManager::pauseMusic(Fade::Gradually, MusicChannel::GameplayCloud);
}

void Main::setUpWorldMusic() {
    SoundManager::setMusic(SoundManager::MUSIC_GAMEPLAY_MAIN, MusicChannel::Main);
    SoundManager::setMusic(SoundManager::MUSIC_PAUSE, MusicChannel::Pause);
    SoundManager::setMusic(SoundManager::MUSIC_GAMEPLAY_TOBO, MusicChannel::GameplayTobo);
    SoundManager::setMusic(SoundManager::MUSIC_GAMEPLAY_CLOUD, MusicChannel::GameplayCloud, 0);
    SoundManager::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
    SoundManager::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::GameplayTobo);
    SoundManager::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::GameplayCloud);
}

void Main::enterGameLevel(int level) {
    if (level < SMALLEST_STAGE_NUMBER || level > BIGGEST_STAGE_NUMBER) return;
    // A world still standing while no world runs was quit to the title and is only waiting
    // for the title's fade-in to end. A player who leaves the title sooner must not find it in
    // the way: the load state would take it for the new world, already shown, and never leave.
    if (isWorldBeingLeft()) destroyWorld();
    mCurrentWorldOrder = level;
    setState(STATE_STAGE_LOAD);
}

void Main::createWorld(int index) {
    if (mCurrentWorld) return;
    mCurrentWorld = std::make_shared<worlds::World>(this, WORLD_FILE_PATH + std::to_string(index) + ".txt", index);
    if (mCurrentWorld->getWorldReady()) openWorld();
}

void Main::openWorld() {
    if (!mCurrentWorld || hasChild(mCurrentWorld.get())) return;
    addChild(mCurrentWorld);
    effects::Effect::fadeIn(mCurrentWorld, this);
    mFadingIntoWorld = true;
}

void Main::explainGoalOnce() {
    // A new player's first world opens on its goal. A player already past world 1 (a record from
    // before the goal card) has found it out; a world entered straight from the command line is
    // a test of that world (and of its retries), not a first visit.
    player::PlayerInfo& info = *mPlayerInfo;
    if (mCurrentWorldOrder != SMALLEST_STAGE_NUMBER || info.getAnnoucementGoal() || mEnteredDirectly ||
        info.getCurrentLevel() > SMALLEST_STAGE_NUMBER)
        return;
    showAnnoucementGoal(true);
    info.setAnnoucementGoal(true);
    info.updateAndSaveAnnouncements();
}

void Main::explainFogOnce() {
    // Every player who has not seen it, a record from before the card included: fog comes late
    // enough that a player may well have forgotten the manual's page on it.
    player::PlayerInfo& info = *mPlayerInfo;
    if (!mCurrentWorld || !mCurrentWorld->fogMode() || info.getAnnoucementFog() || mEnteredDirectly) return;
    showAnnoucementFog(true);
    info.setAnnoucementFog(true);
    info.updateAndSaveAnnouncements();
}

void Main::destroyWorld() {
    if (!mCurrentWorld) return;
    mCurrentWorld->removeAllEventListeners();
    removeChild(mCurrentWorld);
    mCurrentWorld.reset();
    dropWorldOverlays();
}

void Main::onEffectFinish(const effects::EffectObject& e) {
    if (onFilmFadeOut(e)) return;
    if (e.mType == "fadein" && mCurrentWorld && e.mObject == mCurrentWorld) {
        mFadingIntoWorld = false;
        // Quit to the title while it faded in: the world is only waiting to be dropped.
        if (isWorldBeingLeft()) return;
        mCurrentWorld->setStageDependencies();
        showLevelSelection(false);
        // Only a world still loading goes into play. One paused during its fade-in stays paused
        // until the player resumes it, and one quit during it (to the title) stays left.
        // Otherwise only the wall announcement and the cards a world opens on hold it still.
        if (mCurrentState == STATE_STAGE_LOAD) {
            explainGoalOnce();
            explainFogOnce();
            setState(isAnnouncementWallUp() || isAnnouncementGoalUp() || isAnnouncementFogUp() ? STATE_STAGE_SELECT
                                                                                               : STATE_STAGE_FLOW);
        }
    } else if (e.mType == "fadein" && isTitleUp() && e.mObject == mScreens.get(ScreenId::TitleBackground)) {
        destroyWorld();  // the world quit to the title goes once the title stands
    }
}

// A world quit to the title counts as none: the music then is the title's, on channel 0.
// Under a result screen the pause card opens too; its resume hands the game back to the result.
void Main::appDeactivated() {
    bool music = sound::musicOn(mPlayerInfo.get());
    mFocusLost = true;
    if (mCurrentWorld && !isWorldBeingLeft()) {
        if (music)
            for (MusicChannel c : WORLD_CHANNELS) SoundManager::pauseMusic(Fade::AtOnce, c);
        // A question from the pause card keeps the world still by itself.
        if (!isQuitUp() && !isRetryUp()) {
            setState(STATE_STAGE_PAUSE);
            showPause(true, true);
        }
    } else if (music) {
        SoundManager::pauseMusic(Fade::AtOnce, MusicChannel::Main);
    }
}

// Only a return after a loss: the focus the window gets when it first opens changes nothing.
void Main::appActivated() {
    if (!mFocusLost) return;
    mFocusLost = false;
    bool music = sound::musicOn(mPlayerInfo.get());
    if (mCurrentWorld && !isWorldBeingLeft()) {
        // A world still loading has no music of its own yet: there is nothing to bring back.
        if (music && SoundManager::isMusicPlaying(MusicChannel::Pause) != SoundManager::NO_MUSIC) {
            SoundManager::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Pause);
            SoundManager::pauseMusic(Fade::Gradually, MusicChannel::Main);
            SoundManager::pauseMusic(Fade::Gradually, MusicChannel::GameplayTobo);
            SoundManager::pauseMusic(Fade::Gradually, MusicChannel::GameplayCloud);
        }
    } else if (music && SoundManager::isMusicPlaying(MusicChannel::Main) != SoundManager::NO_MUSIC) {
        // (the splash has no music to bring back)
        SoundManager::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
    }
}

}  // namespace maingame
