// The title screen, the main menu and its panels: options, credits, how to play and the level
// selection.
#include "effects/Effect.h"
#include "maingame/Main.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "sound/SoundManager.h"
#include "titlescreen/SymbolCredits.h"
#include "titlescreen/SymbolHowToPlay.h"
#include "titlescreen/SymbolLevelSelection.h"
#include "titlescreen/SymbolMainMenuBackground.h"
#include "titlescreen/SymbolOptionsMenu.h"
#include "titlescreen/SymbolTitleBackground.h"

namespace maingame {

using sound::SoundManager;
using titlescreen::SlidingPanel;

namespace {
double stageWidth() { return rt::stage().stageWidth(); }
}  // namespace

void Main::showTitlescreen(bool show) {
    if (show) {
        if (mSymbolTitleBackground) return;
        mSymbolTitleBackground = std::make_shared<titlescreen::SymbolTitleBackground>(this);
        addChild(mSymbolTitleBackground);
        effects::Effect::fadeIn(mSymbolTitleBackground, this);
        if (mPlayerInfo->getMusic()) {
            SoundManager::setMusic(SoundManager::MUSIC_MAINTHEME);
            SoundManager::playMusic(true, true, 0);
        }
        return;
    }
    if (!mSymbolTitleBackground) return;
    dropScreen(mSymbolTitleBackground);
    // A world quit to the title waits under it for the end of its fade-in; a player who leaves
    // the title sooner takes it away now, so that it never stands under the menu.
    if (isWorldBeingLeft()) destroyWorld();
    showMainMenu(true);
}

void Main::showMainMenu(bool show, bool fadeMenu) {
    const bool music = mPlayerInfo->getMusic();
    if (show) {
        if (mSymbolMainMenuBackground) return;
        mSymbolMainMenuBackground = std::make_shared<titlescreen::SymbolMainMenuBackground>(this);
        if (music && SoundManager::isMusicPlaying(0) != SoundManager::MUSIC_MAINTHEME) {
            SoundManager::setMusic(SoundManager::MUSIC_MAINTHEME);
            SoundManager::playMusic(true, true, 0);
        }
        addChild(mSymbolMainMenuBackground);
        updateMenuPads();
        if (fadeMenu) mSymbolMainMenuBackground->fadeMenu();
        return;
    }
    if (!mSymbolMainMenuBackground) return;
    if (music && SoundManager::isMusicEnabled()) SoundManager::pauseMusic(true, 0);
    dropScreen(mSymbolMainMenuBackground);
}

// The panels that stand over the menu share one way up and down; true when one was put up.
template <class Panel>
bool Main::showPanel(std::shared_ptr<Panel>& field, bool show) {
    bool opened = false;
    if (show && !field) {
        field = SlidingPanel::create<Panel>(this);
        addChild(field);
        opened = true;
    } else if (!show) {
        dropScreen(field);
    }
    updateMenuPads();
    return opened;
}

void Main::showOptions(bool show) {
    if (showPanel(mSymbolOptionsMenu, show))
        mSymbolOptionsMenu->x = stageWidth() / 2 - mSymbolOptionsMenu->width() / 2;
}

void Main::showCredits(bool show) {
    if (!showPanel(mSymbolCredits, show)) return;
    auto background = mSymbolCredits->getChildByName("mSymbolCreditsBackground");
    mSymbolCredits->x = stageWidth() / 2 - (background ? background->width() : mSymbolCredits->width()) / 2;
}

void Main::showHowToPlay(bool show) {
    if (!showPanel(mSymbolHowToPlay, show)) return;
    mSymbolHowToPlay->x = stageWidth() / 2 - mSymbolHowToPlay->frameWidth() / 2;
    rt::Log::debug("Main", "num children at SHTP = " + std::to_string(numChildren()));
}

void Main::showLevelSelection(bool show) {
    if (showPanel(mSymbolLevelSelection, show))
        mSymbolLevelSelection->x = stageWidth() / 2 - mSymbolLevelSelection->width() / 2;
}

void Main::updateMenuPads() {
    if (!mSymbolMainMenuBackground) return;
    bool covered = mSymbolOptionsMenu || mSymbolCredits || mSymbolHowToPlay || mSymbolLevelSelection;
    mSymbolMainMenuBackground->setPadsEnabled(!covered);
}

void Main::dropMenuScreens() {
    dropScreen(mSymbolLevelSelection);
    dropScreen(mSymbolOptionsMenu);
    dropScreen(mSymbolCredits);
    dropScreen(mSymbolHowToPlay);
    dropScreen(mSymbolMainMenuBackground);
    dropScreen(mSymbolTitleBackground);
}

}  // namespace maingame
