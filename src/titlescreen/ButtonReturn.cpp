/*
 * Slides the way-back button in from below the stage and out again. Both directions go through
 * slide, which moves y with a tween of the stage; putting the button on display and taking it off
 * are left to its owner.
 */
#include "titlescreen/ButtonReturn.h"

#include "effects/SlideDurations.h"
#include "runtime/Runtime.h"
#include "sound/PlayerSound.h"
#include "titlescreen/MenuHost.h"

namespace titlescreen {

ButtonReturn::ButtonReturn(MenuHost* main) : rt::Button("ButtonReturn"), mParent(main) {
    name = "mButtonReturn";
    isBack = true;  // Escape and the pad's back button take the way back
}

std::shared_ptr<ButtonReturn> ButtonReturn::create(MenuHost* main) {
    auto b = std::make_shared<ButtonReturn>(main);
    double h = rt::stage().stageHeight();
    // slide calls shared_from_this, so it can run only once a shared_ptr owns the button, not in
    // the constructor.
    b->slide(h, h - b->height());
    return b;
}

void ButtonReturn::dismiss() {
    sound::playEffectFor(mParent, sound::SoundManager::SFX_RETURN);
    double h = rt::stage().stageHeight();
    slide(h - height(), h);
}

void ButtonReturn::slide(double from, double to) {
    // Two tweens running at once would both write y, so the earlier one is stopped first.
    if (auto running = mSlideAnimation.lock()) running->stop();
    mSlideAnimation = rt::stage().tweenSeconds(shared_from_this(), rt::TweenProperty::Y, rt::Ease::QuadOut, from, to,
                                               effects::SLIDE_IN_SECONDS_DURATION);
}

}  // namespace titlescreen
