#pragma once
// The way back out of a menu panel: a button that slides up from the bottom edge of the stage.
// The panel that owns it creates it, places it, adds it to Main (not to itself), handles its
// click and removes it again.
#include <memory>

#include "runtime/Button.h"
#include "runtime/Tween.h"

namespace titlescreen {

class MenuHost;

class ButtonReturn : public rt::Button {
public:
    // A new return button already sliding in: y from the stage height to the stage height minus
    // its own height, over Main's slide duration.
    static std::shared_ptr<ButtonReturn> create(MenuHost* main);
    explicit ButtonReturn(MenuHost* main);

    // SFX_RETURN (with the sound setting on), then the slide back down below the stage.
    void dismiss();

private:
    void slide(double from, double to);
    MenuHost* mParent;
    std::weak_ptr<rt::Tween> mSlideAnimation;  // owned by the stage: the tween holds the button
};

using ButtonReturnPtr = std::shared_ptr<ButtonReturn>;

}  // namespace titlescreen
