#pragma once
// The main menu: a storybook page with touch pads for play (the level selection), how to play,
// options, and — once the final film has been seen — the survival world; and a Quit stamp in
// the page's corner that saves and leaves the game. The page exists in two
// pictures, without and with the survival entry; the survival one fades in when survival is
// unlocked.
#include <array>
#include <memory>

#include "effects/EffectDelegate.h"
#include "runtime/Button.h"
#include "runtime/Clip.h"
#include "runtime/Signal.h"

namespace titlescreen {

class MenuHost;
class OptionSelected;

class SymbolMainMenuBackground : public rt::Clip, public effects::EffectDelegate {
public:
    explicit SymbolMainMenuBackground(MenuHost* main);
    ~SymbolMainMenuBackground() override;

    // Shows the survival entry and its pad from the player's progress.
    void checkButtons();
    // The survival unlock: the survival picture fades in, then the announcement, the saved
    // unlock and the survival pad.
    void fadeMenu();
    void onEffectFinish(const effects::EffectObject& effect) override;
    void removeAllEventListeners();

    // Main turns the pads off while a panel stands over the menu, so that no click reaches a
    // pad through or beside the panel.
    void setPadsEnabled(bool enabled);

private:
    void onTouchPlay();
    void onTouchHowToPlay();
    void onTouchCredits();
    void onTouchSurvival();
    void onTouchQuit();
    void attachPad(const std::shared_ptr<OptionSelected>& pad, void (SymbolMainMenuBackground::*onTouch)(),
                   rt::Connections& into);

    MenuHost* mParent;
    std::shared_ptr<OptionSelected> mSymbolTouchPadPlayGame, mSymbolTouchPadHowTo, mSymbolTouchPadCredits,
        mSymbolTouchPadSurvival;
    rt::ClipPtr mSymbolMainMenu, mSymbolMainMenuSurvival;
    rt::ButtonPtr mButtonQuitGame;
    rt::Connections mPadConnections, mSurvivalConnections;
    bool mSurvivalAttached = false;
};

}  // namespace titlescreen
