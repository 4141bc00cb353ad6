/*
 * Moves a menu panel up to the middle of the stage and later back below it, with a return button
 * that follows. The end of the slide in creates the button, its click leads by default to
 * returnStep, and the end of the slide out removes the button and calls onSlidOut. mSlideAnimation
 * and mSlideEnd serve both slides, so one must be stopped before the other starts.
 */
#include "titlescreen/SlidingPanel.h"

#include "effects/SlideDurations.h"
#include "runtime/Runtime.h"
#include "titlescreen/MenuHost.h"

namespace titlescreen {


SlidingPanel::SlidingPanel(MenuHost* main, const std::string& symbol) : rt::Clip(symbol), mParent(main) {}

void SlidingPanel::startSlideIn() {
    double h = rt::stage().stageHeight();
    // With a stage 600 high and a panel 400 high, y runs from 600 to 100, which centres the panel.
    auto slide = rt::stage().tweenSeconds(shared_from_this(), rt::TweenProperty::Y, rt::Ease::QuadOut, h,
                                          h / 2 - slideHeight() / 2, effects::SLIDE_IN_SECONDS_DURATION);
    mSlideAnimation = slide;
    mSlideEnd = slide->finished.connect([this] { onSlideInEnd(); });
}

void SlidingPanel::onSlideInEnd() {
    mSlideAnimation.reset();
    mSlideEnd.disconnect();
    mButtonReturn = ButtonReturn::create(mParent);
    mButtonReturn->x = RETURN_BUTTON_X;
    mParent->addToShell(mButtonReturn);
    mReturnClick = mButtonReturn->clicked.connect([this] { onReturnClicked(); });
}

void SlidingPanel::returnStep() {
    if (mLeaving) return;
    // Never cleared again: a panel leaves once, and a new one is created for the next showing.
    mLeaving = true;
    // A panel still rising turns back: its slide-in ends no more.
    stopSlide();
    double h = rt::stage().stageHeight();
    auto slide = rt::stage().tweenSeconds(shared_from_this(), rt::TweenProperty::Y, rt::Ease::QuadOut,
                                          h - slideHeight(), h, effects::SLIDE_IN_SECONDS_DURATION);
    mSlideAnimation = slide;
    mSlideEnd = slide->finished.connect([this] {
        mSlideAnimation.reset();
        mSlideEnd.disconnect();
        // The button goes first, because onSlidOut may let go of the panel; nothing here uses the
        // panel after that call.
        removeReturnButton();
        onSlidOut();
    });
    // Null if the panel was still rising, since the button is made only when the slide in ends.
    if (mButtonReturn) mButtonReturn->dismiss();
}

void SlidingPanel::removeReturnButton() {
    mReturnClick.disconnect();
    if (!mButtonReturn) return;
    mParent->removeFromShell(mButtonReturn);
    mButtonReturn.reset();
}

void SlidingPanel::stopSlide() {
    if (auto slide = mSlideAnimation.lock()) slide->stop();
    mSlideAnimation.reset();
    // Without this cut, the end of a stopped slide could still reach its handler.
    mSlideEnd.disconnect();
}

void SlidingPanel::removeAllEventListeners() {
    stopSlide();
    removeReturnButton();
}

}  // namespace titlescreen
