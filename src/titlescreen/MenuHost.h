#pragma once
// What the title, the main menu, its panels, the splash, the films and the credits ask of the
// game's shell: putting screens up and down, entering a world, and the player's data. The shell
// implements it; a test may hand a screen a small fake instead.
#include "player/Level.h"
#include "player/PlayerInfo.h"
#include "runtime/DisplayObject.h"

namespace titlescreen {

class MenuHost {
public:
    // --- The player
    virtual player::PlayerInfo& getPlayerInfo() = 0;
    virtual int getPlayerLevel() const = 0;
    virtual player::LevelArray& getLevelArray() = 0;
    virtual void enterGameLevel(int level) = 0;

    // --- Screens: show…(true) puts one up, show…(false) takes it down
    virtual void showSplashScreen(bool show) = 0;
    virtual void showOpeningScene(bool show, bool cutscene = false) = 0;
    virtual void showIntermissionScene(bool show, bool cutscene = false) = 0;
    virtual void showFinalScene(bool show, bool cutscene = false) = 0;
    virtual void showFinalCredits(bool show) = 0;
    virtual void showCreditsFinalScene(bool show) = 0;
    virtual void showTitlescreen(bool show) = 0;
    virtual void showMainMenu(bool show, bool fadeMenu = false) = 0;
    virtual void showOptions(bool show) = 0;
    virtual void showCredits(bool show) = 0;
    virtual void showHowToPlay(bool show) = 0;
    virtual void showLevelSelection(bool show) = 0;
    virtual void showSurvivalAnnouncement(bool show) = 0;

    // A panel's return button stands beside its panel on the shell, not inside the panel.
    virtual void addToShell(const rt::DisplayObjectPtr& object) = 0;
    virtual void removeFromShell(const rt::DisplayObjectPtr& object) = 0;

protected:
    ~MenuHost() = default;
};

}  // namespace titlescreen
