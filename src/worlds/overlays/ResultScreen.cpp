/*
 * Carries a result screen from its slide-in to the way out the player picks. start() slides it up,
 * the end of that tween calls wakeButtons(), a click goes through choose() into a second slide,
 * and slidOut() carries out the choice and takes the screen down. Both slides share one tween
 * reference and one connection, which each end handler clears first.
 */
#include "worlds/overlays/ResultScreen.h"

#include <string>

#include "effects/SlideDurations.h"
#include "runtime/Stage.h"
#include "sound/PlayerSound.h"
#include "worlds/WorldHost.h"
#include "worlds/overlays/WorldFreeze.h"

namespace worlds {

ResultScreen::ResultScreen(WorldHost* main, const std::string& symbol, std::vector<Choice> choices,
                           int firstChoice)
    : rt::Clip(symbol), mParent(main), mChosenOption(firstChoice), mChoices(std::move(choices)) {}

// The host and its stage are not tested here, so callers check them first.
void ResultScreen::startSlide(double from, double to, void (ResultScreen::*atEnd)()) {
    rt::Stage* s = mParent->hostStage();
    auto tween = s->tweenSeconds(shared_from_this(), rt::TweenProperty::Y, rt::Ease::QuadOut, from, to,
                                 effects::SLIDE_IN_SECONDS_DURATION);
    mSlideAnimation = tween;
    mSlideConnection = tween->finished.connect([this, atEnd] { (this->*atEnd)(); });
}

void ResultScreen::start() {
    rt::Stage* s = mParent ? mParent->hostStage() : nullptr;
    if (!s || slide() || mButtonsActive) return;
    // On a stage 600 high the victory screen moves from y 600 to (600 - 500) / 2 = 50.
    startSlide(s->stageHeight(), restingY(s->stageHeight()), &ResultScreen::wakeButtons);
}

void ResultScreen::wakeButtons() {
    mSlideAnimation.reset();
    mSlideConnection.disconnect();
    for (const Choice& c : mChoices) {
        auto b = child<rt::Button>(c.button);
        if (!b) continue;
        mButtonConnections += b->clicked.connect([this, c] { choose(c); });
        b->isBack = std::string(c.button) == "mButtonMenu";  // Escape leads out to the menu
    }
    mButtonsActive = true;
}

void ResultScreen::choose(const Choice& c) {
    sound::playEffectFor(mParent, c.sound);
    // Stored before the slide is checked, so retry followed by menu during the slide-out ends in
    // the menu.
    mChosenOption = c.choice;
    if (slide()) return;  // already on its way out: only the choice changes
    rt::Stage* s = mParent ? mParent->hostStage() : nullptr;
    if (!s) return;
    // Down from wherever the screen stands, so that it never jumps before it slides.
    startSlide(y, s->stageHeight(), &ResultScreen::slidOut);
}

void ResultScreen::slidOut() {
    mSlideAnimation.reset();
    mSlideConnection.disconnect();
    if (!mParent) return;
    carryOutChoice(mChosenOption);
    takeDown();
}

// The caller passes its own numbers for the three choices; one that matches none of them does
// nothing.
void ResultScreen::leaveLostWorld(int choice, int quit, int menu, int retry, bool withLevelSelection) {
    WorldHost& main = *mParent;
    if (choice == retry) {
        main.destroyWorld();
        main.setState(WorldHost::STATE_STAGE_LOAD);
    } else if (choice == quit) {
        main.setState(WorldHost::STATE_INVALID);
        main.showTitlescreen(true);
    } else if (choice == menu) {
        main.setState(WorldHost::STATE_INVALID);
        main.destroyWorld();
        main.showMainMenu(true);
        if (withLevelSelection) main.showLevelSelection(true);
    }
}

void ResultScreen::removeAllEventListeners() {
    mButtonConnections.clear();
    // Disconnected before the tween is stopped, so that stopping it cannot set off wakeButtons()
    // or slidOut().
    mSlideConnection.disconnect();
    if (auto t = slide()) t->stop();
    mButtonsActive = false;
}

}  // namespace worlds
