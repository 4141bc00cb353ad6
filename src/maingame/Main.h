#pragma once
// The root of the game: created once at start-up, it owns the world, every screen and the
// player's saved data, and runs the game's state machine on every tick.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "effects/EffectDelegate.h"
#include "maingame/ScreenId.h"
#include "maingame/ScreenRegistry.h"
#include "player/Level.h"
#include "player/PlayerInfo.h"
#include "player/PlayerInfoHost.h"
#include "runtime/Clip.h"
#include "runtime/Container.h"
#include "runtime/LocalStore.h"
#include "runtime/Signal.h"
#include "titlescreen/MenuHost.h"
#include "worlds/WorldHost.h"

namespace rt {
struct KeyActionEvent;
}

namespace worlds {
class World;
// The overlays handed out to the frame loop, the bot and tests.
class VictoryScreen;
class EndSurvivalScreen;
class SymbolPause;
class SymbolGameOverScreen;
}  // namespace worlds

namespace maingame {

// The screens reach the shell only through the hosts they declare: a world and its overlays
// through WorldHost, the title, menus and films through MenuHost, the player's record through
// PlayerInfoHost. The game states and SCREEN_FPS come with WorldHost.
class Main : public rt::Container,
             public effects::EffectDelegate,
             public worlds::WorldHost,
             public titlescreen::MenuHost,
             public player::PlayerInfoHost {
public:
    // --- Constants
    using GameState = worlds::GameState;
    static constexpr int SMALLEST_STAGE_NUMBER = player::SMALLEST_STAGE_NUMBER;
    static constexpr int BIGGEST_STAGE_NUMBER = player::BIGGEST_STAGE_NUMBER;
    static constexpr const char* WORLD_FILE_PATH = "WorldSpecs";
    static constexpr const char* RECORD_NAME = "Brannoway";

    // Builds the game's shell; add it to the stage right after. With `firstWorld` 1 to 11 the
    // shell enters that world at once (the command line's --world, and tests of a world); any
    // other number starts the story from the maker's splash.
    explicit Main(int firstWorld = 1);
    ~Main() override;

    // --- Frame loop and states
    void setState(GameState stateNumber) override { mCurrentState = stateNumber; }
    GameState getState() const override { return mCurrentState; }
    void enterGameLevel(int level) override;
    void destroyWorld() override;
    std::shared_ptr<worlds::World> getCurrentWorld() const override { return mCurrentWorld; }
    int getCurrentWorldOrder() const override { return mCurrentWorldOrder; }
    double getFramesPassed() const { return mFramesPassed; }
    bool isFadingIntoWorld() const override { return mFadingIntoWorld; }

    // --- Screens: show…(true) puts a screen up, show…(false) takes it down.
    // Films, splash and credits (MainFilms.cpp).
    static constexpr int STORY_START = 0;  // the firstWorld that starts with the splash
    void showSplashScreen(bool show) override;
    void showOpeningScene(bool show, bool cutscene = false) override;
    void showIntermissionScene(bool show, bool cutscene = false) override;
    void showFinalScene(bool show, bool cutscene = false) override;
    void showFinalCredits(bool show) override;
    void showCreditsFinalScene(bool show) override;
    // Title, menus and panels (MainMenus.cpp).
    void showTitlescreen(bool show) override;
    void showMainMenu(bool show, bool fadeMenu = false) override;
    void showOptions(bool show) override;
    void showCredits(bool show) override;
    void showHowToPlay(bool show) override;
    void showLevelSelection(bool show) override;
    void showSurvivalAnnouncement(bool show) override;
    // In-world and result overlays (MainOverlays.cpp).
    void showAnnoucementWall(bool show) override;
    void showAnnoucementBomb(bool show) override;
    void showAnnoucementScaffold(bool show) override;
    void showAnnoucementGoal(bool show) override;
    void showAnnoucementFog(bool show) override;
    void showPause(bool show, bool pauseAllSounds = false) override;
    void showQuitScreen(bool show) override;
    void showRetryScreen(bool show) override;
    void showGameOverScreen(bool show) override;
    void showVictoryScreen(bool show) override;
    void showEndSurvivalScreen(bool show) override;
    // The world's pause button, made by the overlays' side; the world places it in its HUD.
    std::shared_ptr<rt::DisplayObject> createPauseButton() override;

    // Escape: during play it does what the pause button does; while the pause card is up it
    // plays on, like the card's resume button.
    void escapePressed();

    // Which screens are up (for the frame loop, the screens themselves and tests).
    bool isUp(ScreenId id) const { return mScreens.isUp(id); }
    bool isPauseUp() const { return isUp(ScreenId::Pause); }
    bool isQuitUp() const { return isUp(ScreenId::Quit); }
    bool isRetryUp() const { return isUp(ScreenId::Retry); }
    bool isResultUp() const override {
        return mScreens.isAnyUp({ScreenId::Victory, ScreenId::GameOver, ScreenId::EndSurvival});
    }
    bool isWorldAnnouncementUp() const override {
        return mScreens.isAnyUp({ScreenId::AnnoucementWall, ScreenId::AnnoucementBomb, ScreenId::AnnoucementScaffold,
                                 ScreenId::AnnoucementGoal, ScreenId::AnnoucementFog});
    }
    bool isSurvivalAnnouncementUp() const { return isUp(ScreenId::SurvivalAnnouncement); }
    bool isVictoryUp() const override { return isUp(ScreenId::Victory); }
    bool isGameOverUp() const { return isUp(ScreenId::GameOver); }
    bool isEndSurvivalUp() const { return isUp(ScreenId::EndSurvival); }
    bool isAnnouncementWallUp() const { return isUp(ScreenId::AnnoucementWall); }
    bool isAnnouncementBombUp() const { return isUp(ScreenId::AnnoucementBomb); }
    bool isAnnouncementScaffoldUp() const { return isUp(ScreenId::AnnoucementScaffold); }
    bool isAnnouncementGoalUp() const { return isUp(ScreenId::AnnoucementGoal); }
    bool isAnnouncementFogUp() const { return isUp(ScreenId::AnnoucementFog); }
    bool isTitleUp() const { return isUp(ScreenId::TitleBackground); }
    bool isMainMenuUp() const { return isUp(ScreenId::MainMenuBackground); }
    bool isLevelSelectionUp() const { return isUp(ScreenId::LevelSelection); }
    bool isOptionsUp() const { return isUp(ScreenId::OptionsMenu); }
    bool isCreditsUp() const { return isUp(ScreenId::Credits); }
    bool isHowToPlayUp() const { return isUp(ScreenId::HowToPlay); }
    // The overlays themselves, none while not up.
    std::shared_ptr<worlds::SymbolPause> getPauseScreen() const;
    std::shared_ptr<worlds::VictoryScreen> getVictoryScreen() const;
    std::shared_ptr<worlds::EndSurvivalScreen> getEndSurvivalScreen() const;
    std::shared_ptr<worlds::SymbolGameOverScreen> getGameOverScreen() const;

    // --- Saved player data
    void savePlayerInformation(const player::InformationRecord& info) override;
    void updateCurrentLevelRecord();
    void saveLevelRecords();
    // The record's own keys, read first and always kept whatever else the file holds.
    static const std::vector<std::string>& recordKeys();
    player::PlayerInfo& getPlayerInfo() override { return *mPlayerInfo; }
    int getPlayerLevel() const override { return mPlayerInfo->getCurrentLevel(); }
    player::LevelArray& getLevelArray() override { return mLevelInfoArray; }
    int getScorePerLevel(int level) const override;

private:
    // The goal card on a new player's first entry to world 1, and the fog card on the first entry
    // to a world with fog, each saved as seen.
    void explainGoalOnce();
    void explainFogOnce();
    bool mEnteredDirectly = false;  // started straight in a world (--world, tests): no first visit
    // What the screens' hosts ask that is the shell's display itself.
    bool isShowing(const rt::DisplayObject& screen) const override { return hasChild(&screen); }
    rt::Stage* hostStage() const override { return stage(); }
    void addToShell(const rt::DisplayObjectPtr& object) override { addChild(object); }
    void removeFromShell(const rt::DisplayObjectPtr& object) override { removeChild(object); }

    void mainLoop();
    void createWorld(int index);
    void openWorld();
    void onEffectFinish(const effects::EffectObject& e) override;
    void appDeactivated();
    void appActivated();
    void loadPlayerInformation();
    void loadLevelRecords();

    // A screen made, kept in its slot and added on top of the shell.
    template <class Screen, class... Args>
    std::shared_ptr<Screen> putUp(ScreenId id, Args&&... args) {
        auto screen = std::make_shared<Screen>(std::forward<Args>(args)...);
        mScreens.put(id, screen);
        addChild(screen);
        return screen;
    }
    template <class Screen>
    std::shared_ptr<Screen> screen(ScreenId id) const { return mScreens.get<Screen>(id); }
    template <class Screen>
    void showFading(ScreenId id, bool show);
    template <class Film>
    void showFilm(ScreenId id, bool show, bool cutscene, int music);
    // The splash and the two credits screens leave through a fade-out: its end takes them down
    // and leads on. False for any other end.
    bool onFilmFadeOut(const effects::EffectObject& e);
    void onKeyAction(rt::KeyActionEvent& e);  // Escape and Start pause, Ctrl+Q saves and quits
    void setUpWorldMusic();
    // The six arrays into the record in memory, not yet written.
    void storeLevelRecords();
    // Writes the record, or puts the write off to the next tick when one was made in this tick;
    // true when written now. `sayWhenSaved`: the put-off write logs "Player information saved.".
    bool writeRecord(bool sayWhenSaved);
    void writePendingRecord();  // at the start of every tick, and as the game ends
    void showSaveNotice();      // on every tick while progress cannot be kept
    void playResultMusic();  // the pause music in, the world's channels out
    // A world that exists while no world runs: quit to the title, waiting for its fade-in.
    bool isWorldBeingLeft() const { return mCurrentWorld && mCurrentState == STATE_INVALID; }
    // A world that goes takes the overlays that stand over it in play: pause, quit, retry and
    // the explanations of special floors (the result screens lead on by themselves).
    void dropWorldOverlays();
    // The veil lies under the topmost overlay that stands over a world, and goes with the last.
    void refreshOverlayDim();
    template <class Panel>
    void showWorldAnnouncement(ScreenId id, bool show);
    // Adds an overlay on top, then lays the veil under it.
    void addOverlay(const rt::DisplayObjectPtr& overlay);
    template <class Screen, class... Args>
    void putUpOverlay(ScreenId id, Args&&... args) {
        putUp<Screen>(id, std::forward<Args>(args)...);
        refreshOverlayDim();
    }
    // A result screen made and kept in its slot, not yet shown: its figures go in first.
    template <class Screen>
    std::shared_ptr<Screen> putResult(ScreenId id);
    void dropOverlay(ScreenId id) {
        dropScreen(id);
        refreshOverlayDim();
    }

    GameState mCurrentState = STATE_INVALID;
    int mCurrentWorldOrder = 0;
    std::shared_ptr<worlds::World> mCurrentWorld;
    double mFramesPassed = 0;
    bool mFadingIntoWorld = false;
    std::unique_ptr<player::PlayerInfo> mPlayerInfo;
    player::LevelArray mLevelInfoArray;
    rt::LocalStorePtr mPlayerData;
    bool mWroteThisTick = false, mRecordPending = false, mPendingSavedLine = false;
    static constexpr double SAVE_NOTICE_WIDTH = 900;
    std::shared_ptr<rt::DisplayObject> mSaveNotice;  // "progress will not be saved", while it is so

    ScreenRegistry mScreens;  // at most one screen of each kind; none while it is not up
    rt::ClipPtr mOverlayDim;  // the veil between a world and its overlays
    bool mFocusLost = false;  // the application lost focus and has not had it back yet

    // Takes a screen down: its slot cleared, its listeners detached, off the display. The screen
    // may be the one whose click is being handled: it lives on until the handler returns.
    void dropScreen(ScreenId id) {
        if (auto keep = mScreens.take(id)) removeChild(keep);
    }

    template <class Panel>
    bool showPanel(ScreenId id, bool show);
    void updateMenuPads();  // the menu's pads take clicks only while no panel covers them
    void dropMenuScreens();

    rt::Connections mConnections;
};

}  // namespace maingame
