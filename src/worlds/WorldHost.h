#pragma once
// What a world, its pieces and the overlays that stand over it ask of the game's shell: the
// state of the frame loop, entering and leaving worlds, putting the overlays up and down, and
// the player's data. The shell implements it; a test may hand a screen a small fake instead.
#include <memory>

#include "player/PlayerInfo.h"
#include "worlds/GameState.h"

namespace rt {
class DisplayObject;
class Stage;
}  // namespace rt

namespace worlds {

class World;

class WorldHost {
public:
    static constexpr int SCREEN_FPS = 24;
    static constexpr GameState STATE_INVALID = GameState::Invalid;
    static constexpr GameState STATE_STAGE_SELECT = GameState::StageSelect;
    static constexpr GameState STATE_STAGE_LOAD = GameState::StageLoad;
    static constexpr GameState STATE_STAGE_FLOW = GameState::StageFlow;
    static constexpr GameState STATE_STAGE_WIN = GameState::StageWin;
    static constexpr GameState STATE_STAGE_LOSE = GameState::StageLose;
    static constexpr GameState STATE_STAGE_PAUSE = GameState::StagePause;

    // --- The frame loop and the world
    virtual void setState(GameState stateNumber) = 0;
    virtual GameState getState() const = 0;
    virtual void enterGameLevel(int level) = 0;
    virtual void destroyWorld() = 0;
    virtual std::shared_ptr<World> getCurrentWorld() const = 0;
    virtual int getCurrentWorldOrder() const = 0;
    virtual bool isFadingIntoWorld() const = 0;
    // Whether the shell shows this screen (a world added to the display once it is built).
    virtual bool isShowing(const rt::DisplayObject& screen) const = 0;
    // The stage the shell stands on; none while it is off the display (a world in a test).
    virtual rt::Stage* hostStage() const = 0;

    // --- The player
    virtual player::PlayerInfo& getPlayerInfo() = 0;
    virtual int getPlayerLevel() const = 0;
    virtual int getScorePerLevel(int level) const = 0;

    // --- Overlays over a world: show…(true) puts one up, show…(false) takes it down
    virtual void showPause(bool show, bool pauseAllSounds = false) = 0;
    virtual void showQuitScreen(bool show) = 0;
    virtual void showRetryScreen(bool show) = 0;
    virtual void showGameOverScreen(bool show) = 0;
    virtual void showVictoryScreen(bool show) = 0;
    virtual void showEndSurvivalScreen(bool show) = 0;
    virtual void showAnnoucementWall(bool show) = 0;
    virtual void showAnnoucementBomb(bool show) = 0;
    virtual void showAnnoucementScaffold(bool show) = 0;
    virtual void showAnnoucementGoal(bool show) = 0;
    virtual void showAnnoucementFog(bool show) = 0;
    virtual bool isResultUp() const = 0;
    virtual bool isVictoryUp() const = 0;
    virtual bool isWorldAnnouncementUp() const = 0;
    // The world's pause button, made by the overlays' side; the world places it in its HUD.
    virtual std::shared_ptr<rt::DisplayObject> createPauseButton() = 0;

    // --- Where a finished world leads: the menus and the films
    virtual void showTitlescreen(bool show) = 0;
    virtual void showMainMenu(bool show, bool fadeMenu = false) = 0;
    virtual void showLevelSelection(bool show) = 0;
    virtual void showSurvivalAnnouncement(bool show) = 0;
    virtual void showIntermissionScene(bool show, bool cutscene = false) = 0;
    virtual void showFinalScene(bool show, bool cutscene = false) = 0;

protected:
    ~WorldHost() = default;
};

}  // namespace worlds
