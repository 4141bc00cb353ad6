// The title screen, the main menu and its panels: options, credits, how to play and the level
// selection.
#include "effects/Effect.h"
#include "maingame/Main.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "titlescreen/SymbolCredits.h"
#include "titlescreen/SymbolHowToPlay.h"
#include "titlescreen/SymbolLevelSelection.h"
#include "titlescreen/SymbolMainMenuBackground.h"
#include "titlescreen/SymbolOptionsMenu.h"
#include "titlescreen/SymbolTitleBackground.h"

namespace maingame {

using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;
using titlescreen::SlidingPanel;

namespace {
double stageWidth() { return rt::stage().stageWidth(); }
}  // namespace

// Both directions do nothing when the title is already in the wanted state. Taking it down leads
// on to the main menu, so a second hide must not get past the check, or it would run that step
// again.
void Main::showTitlescreen(bool show) {
    if (show) {
        if (isTitleUp()) return;
        effects::Effect::fadeIn(putUp<titlescreen::SymbolTitleBackground>(ScreenId::TitleBackground, this), this);
        if (sound::musicOn(mPlayerInfo.get())) {
            SoundManager::setMusic(SoundManager::MUSIC_MAINTHEME);
            SoundManager::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
        }
        return;
    }
    if (!isTitleUp()) return;
    dropScreen(ScreenId::TitleBackground);
    // A world quit to the title waits under it for the end of its fade-in; a player who leaves
    // the title sooner takes it away now, so that it never stands under the menu.
    if (isWorldBeingLeft()) destroyWorld();
    // The theme started with the title is left running: showMainMenu starts it only when another
    // piece, or none, is on the main channel.
    showMainMenu(true);
}

// A call to show the menu while it is up returns at once, so `fadeMenu` has no effect then.
void Main::showMainMenu(bool show, bool fadeMenu) {
    const bool music = sound::musicOn(mPlayerInfo.get());
    if (show) {
        if (isMainMenuUp()) return;
        auto menu = std::make_shared<titlescreen::SymbolMainMenuBackground>(this);
        mScreens.put(ScreenId::MainMenuBackground, menu);
        if (music && SoundManager::isMusicPlaying(MusicChannel::Main) != SoundManager::MUSIC_MAINTHEME) {
            SoundManager::setMusic(SoundManager::MUSIC_MAINTHEME);
            SoundManager::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
        }
        addChild(menu);
        // Needs the menu in its slot already, since updateMenuPads looks it up there. A panel that
        // is up at this moment leaves the new menu's pads disabled from the start.
        updateMenuPads();
        if (fadeMenu) menu->fadeMenu();
        return;
    }
    if (!isMainMenuUp()) return;
    if (music && SoundManager::isMusicEnabled()) SoundManager::pauseMusic(Fade::Gradually, MusicChannel::Main);
    dropScreen(ScreenId::MainMenuBackground);
}

// The panels that stand over the menu share one way up and down; true when one was put up.
template <class Panel>
bool Main::showPanel(ScreenId id, bool show) {
    // Stays false when the panel was already up or is being taken down, which tells the callers to
    // skip the placing they do only for a new panel.
    bool opened = false;
    if (show && !isUp(id)) {
        auto panel = SlidingPanel::create<Panel>(this);
        mScreens.put(id, panel);
        addChild(panel);
        opened = true;
    } else if (!show) {
        dropScreen(id);
    }
    // Runs after the slot has changed in either direction, because the pads are set from which
    // panels are up now.
    updateMenuPads();
    return opened;
}

void Main::showOptions(bool show) {
    if (!showPanel<titlescreen::SymbolOptionsMenu>(ScreenId::OptionsMenu, show)) return;
    auto panel = screen<titlescreen::SymbolOptionsMenu>(ScreenId::OptionsMenu);
    // Centres the panel: on a stage 1000 wide, a panel of 600 gets x = 500 - 300 = 200.
    panel->x = stageWidth() / 2 - panel->width() / 2;
}

void Main::showCredits(bool show) {
    if (!showPanel<titlescreen::SymbolCredits>(ScreenId::Credits, show)) return;
    auto panel = screen<titlescreen::SymbolCredits>(ScreenId::Credits);
    auto background = panel->getChildByName("mSymbolCreditsBackground");
    // Centred by the background's width when that child is found, so parts reaching beyond it do
    // not shift the panel; otherwise the whole panel's width counts.
    panel->x = stageWidth() / 2 - (background ? background->width() : panel->width()) / 2;
}

void Main::showHowToPlay(bool show) {
    if (!showPanel<titlescreen::SymbolHowToPlay>(ScreenId::HowToPlay, show)) return;
    auto panel = screen<titlescreen::SymbolHowToPlay>(ScreenId::HowToPlay);
    panel->x = stageWidth() / 2 - panel->frameWidth() / 2;
    rt::Log::debug("Main", "num children at SHTP = " + std::to_string(numChildren()));
}

void Main::showLevelSelection(bool show) {
    if (!showPanel<titlescreen::SymbolLevelSelection>(ScreenId::LevelSelection, show)) return;
    auto panel = screen<titlescreen::SymbolLevelSelection>(ScreenId::LevelSelection);
    panel->x = stageWidth() / 2 - panel->width() / 2;
}

// Works the state out afresh from the slots, so closing one panel while another is still up keeps
// the pads disabled. Without a menu there is nothing to set.
void Main::updateMenuPads() {
    auto menu = screen<titlescreen::SymbolMainMenuBackground>(ScreenId::MainMenuBackground);
    if (!menu) return;
    bool covered = mScreens.isAnyUp({ScreenId::OptionsMenu, ScreenId::Credits, ScreenId::HowToPlay, ScreenId::LevelSelection});
    menu->setPadsEnabled(!covered);
}

// Uses dropScreen rather than the show methods: showTitlescreen(false) would put the main menu up,
// and showMainMenu(false) would pause the music. Empty slots are passed over, so it can be called
// whichever of these screens are up.
void Main::dropMenuScreens() {
    for (ScreenId id : {ScreenId::LevelSelection, ScreenId::OptionsMenu, ScreenId::Credits, ScreenId::HowToPlay,
                        ScreenId::MainMenuBackground, ScreenId::TitleBackground})
        dropScreen(id);
}

}  // namespace maingame
