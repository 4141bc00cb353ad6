/*
 * Turns pointer events into a look and a filtered click. The handlers keep two flags, pointer over
 * and button held, and show() maps the outcome to a frame. The flags go on being updated while the
 * button is disabled, so enabling it under the pointer brings up the over look at once.
 */
#include "runtime/Button.h"

namespace rt {

Button::Button(const std::string& symbol) : Clip(symbol) {
    mouseChildren = false;
    mOwn += onRollOver.connect([this](const PointerEvent&) {
        mOver = true;
        show(mDown ? Look::Down : Look::Over);
    });
    mOwn += onRollOut.connect([this](const PointerEvent&) {
        mOver = false;
        // The held flag stays set, so coming back with the press still on shows the down look
        // again.
        show(Look::Up);
    });
    mOwn += onPress.connect([this](const PointerEvent&) {
        mDown = true;
        show(Look::Down);
    });
    mOwn += onRelease.connect([this](const PointerEvent&) {
        mDown = false;
        show(mOver ? Look::Over : Look::Up);
    });
    mOwn += onReleaseOutside.connect([this](const PointerEvent&) {
        mDown = false;
        show(Look::Up);
    });
    mOwn += onClick.connect([this](const PointerEvent&) {
        if (mEnabled) clicked.emit();
    });
    show(Look::Up);
}

void Button::setEnabled(bool e) {
    mEnabled = e;
    show(mEnabled ? (mOver ? Look::Over : Look::Up) : Look::Up);
}

void Button::show(Look l) {
    if (!mEnabled) l = Look::Up;
    mLook = l;
    // With two frames, Down (3) is cut to frame 2, though mLook still says Down.
    gotoAndStop(std::min(static_cast<int>(l), totalFrames()));
}

}  // namespace rt
