/*
 * Connects the menu's pads and Quit button to the host and switches the page to its survival form.
 * A press on a pad plays its animation; a click runs the matching handler, which plays a sound and
 * opens a panel or a level. The survival unlock has two halves: fadeMenu() starts the fade, and
 * onEffectFinish() later hides the plain picture, announces and saves the unlock and calls
 * checkButtons(). The fade is given this object as its delegate, so the destructor and
 * removeAllEventListeners() both have it forgotten.
 */
#include "titlescreen/SymbolMainMenuBackground.h"

#include "effects/Effect.h"
#include "effects/EffectObject.h"
#include "runtime/GameLoop.h"
#include "sound/PlayerSound.h"
#include "titlescreen/MenuHost.h"
#include "titlescreen/OptionSelected.h"

namespace titlescreen {

using sound::SoundManager;

SymbolMainMenuBackground::SymbolMainMenuBackground(MenuHost* main)
    : rt::Clip("SymbolMainMenuBackground"), mParent(main) {
    name = "mSymbolMainMenuBackground";
    mSymbolTouchPadPlayGame = child<OptionSelected>("mSymbolTouchPadPlayGame");
    mSymbolTouchPadHowTo = child<OptionSelected>("mSymbolTouchPadHowTo");
    mSymbolTouchPadCredits = child<OptionSelected>("mSymbolTouchPadCredits");
    mSymbolTouchPadSurvival = child<OptionSelected>("mSymbolTouchPadSurvival");
    mSymbolMainMenu = child<rt::Clip>("mSymbolMainMenu");
    mSymbolMainMenuSurvival = child<rt::Clip>("mSymbolMainMenuSurvival");
    attachPad(mSymbolTouchPadPlayGame, &SymbolMainMenuBackground::onTouchPlay, mPadConnections);
    attachPad(mSymbolTouchPadHowTo, &SymbolMainMenuBackground::onTouchHowToPlay, mPadConnections);
    attachPad(mSymbolTouchPadCredits, &SymbolMainMenuBackground::onTouchCredits, mPadConnections);
    mButtonQuitGame = child<rt::Button>("mButtonQuitGame");
    if (mButtonQuitGame) mPadConnections += mButtonQuitGame->clicked.connect([this] { onTouchQuit(); });
    checkButtons();
}

// Otherwise a fade still running could report its end to a destroyed object.
SymbolMainMenuBackground::~SymbolMainMenuBackground() { effects::Effect::forget(this); }

void SymbolMainMenuBackground::attachPad(const std::shared_ptr<OptionSelected>& pad,
                                         void (SymbolMainMenuBackground::*onTouch)(), rt::Connections& into) {
    if (!pad) return;
    // The lambda is held by the pad's own signal, so a shared pointer in it would keep the pad
    // alive.
    OptionSelected* p = pad.get();
    into += pad->onPress.connect([p](const rt::PointerEvent&) { p->animate(); });  // onTriggeranimation
    into += pad->onClick.connect([this, onTouch](const rt::PointerEvent&) { (this->*onTouch)(); });
}

void SymbolMainMenuBackground::checkButtons() {
    if (mParent->getPlayerInfo().getSurvival()) {
        if (mSymbolMainMenuSurvival) mSymbolMainMenuSurvival->visible = true;
        if (mSymbolTouchPadSurvival) mSymbolTouchPadSurvival->visible = true;
        // checkButtons() can run more than once, and a second connection would make one click
        // enter the level twice.
        if (!mSurvivalAttached) {
            attachPad(mSymbolTouchPadSurvival, &SymbolMainMenuBackground::onTouchSurvival, mSurvivalConnections);
            mSurvivalAttached = true;
        }
    } else {
        if (mSymbolTouchPadSurvival) mSymbolTouchPadSurvival->visible = false;
        if (mSymbolMainMenuSurvival) mSymbolMainMenuSurvival->visible = false;
        if (mSymbolMainMenu) mSymbolMainMenu->visible = true;
    }
}

void SymbolMainMenuBackground::fadeMenu() {
    if (!mSymbolMainMenuSurvival) return;
    // The plain picture stays as it is until the fade has ended.
    mSymbolMainMenuSurvival->visible = true;
    effects::Effect::fadeIn(mSymbolMainMenuSurvival, this);
}

void SymbolMainMenuBackground::onEffectFinish(const effects::EffectObject& effect) {
    // Only the end of this fade on this picture may unlock survival; other effects are ignored.
    if (effect.mType != "fadein" || effect.mObject != mSymbolMainMenuSurvival) return;
    if (mSymbolMainMenu) mSymbolMainMenu->visible = false;
    mParent->showSurvivalAnnouncement(true);
    auto& info = mParent->getPlayerInfo();
    // Must come before checkButtons(), which reads this flag to show and connect the survival pad.
    info.setSurvival(true);
    info.updateAndSavePlayerInformation();
    checkButtons();
}

void SymbolMainMenuBackground::onTouchPlay() {
    sound::playEffectFor(mParent, SoundManager::SFX_CLICK);
    mParent->showLevelSelection(true);
}

void SymbolMainMenuBackground::onTouchHowToPlay() {
    sound::playEffectFor(mParent, SoundManager::SFX_CLICK);
    mParent->showHowToPlay(true);
}

// Opens the options, not the credits; the credits are reached from a button on that panel.
void SymbolMainMenuBackground::onTouchCredits() {
    sound::playEffectFor(mParent, SoundManager::SFX_CLICK);
    mParent->showOptions(true);
}

void SymbolMainMenuBackground::onTouchSurvival() {
    sound::playEffectFor(mParent, SoundManager::SFX_CLICK);
    mParent->enterGameLevel(player::BIGGEST_STAGE_NUMBER);
}

void SymbolMainMenuBackground::onTouchQuit() {
    // As Ctrl+Q does: everything saved, then the game ends after this tick.
    sound::playEffectFor(mParent, SoundManager::SFX_RETURN);
    mParent->getPlayerInfo().updateAndSavePlayerInformation();
    rt::requestQuit();
}

void SymbolMainMenuBackground::setPadsEnabled(bool enabled) {
    if (mButtonQuitGame) mButtonQuitGame->setEnabled(enabled);
    // The survival pad is switched along with the others even while hidden; whether it shows is
    // decided in checkButtons().
    for (auto* pad : {&mSymbolTouchPadPlayGame, &mSymbolTouchPadHowTo, &mSymbolTouchPadCredits,
                      &mSymbolTouchPadSurvival})
        if (*pad) (*pad)->setTouchable(enabled);
}

void SymbolMainMenuBackground::removeAllEventListeners() {
    effects::Effect::forget(this);
    mPadConnections.clear();
    mSurvivalConnections.clear();
    // Cleared so that a later checkButtons() connects the survival pad again; the other pads are
    // connected only in the constructor.
    mSurvivalAttached = false;
    for (auto* pad : {&mSymbolTouchPadPlayGame, &mSymbolTouchPadHowTo, &mSymbolTouchPadCredits,
                      &mSymbolTouchPadSurvival})
        if (*pad) (*pad)->removeAllEventListeners();
}

}  // namespace titlescreen
