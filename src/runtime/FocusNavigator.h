#pragma once
// Playing every screen without a mouse. The navigator moves a focus ring between the buttons a
// click could reach — shown, enabled, taking presses and not covered at their centre by anything
// else (so a modal card's veil keeps the buttons under it out of reach) — and presses the focused
// one. Tab and Shift+Tab go through them in reading order (rows top to bottom, left to right in a
// row); the arrows go to the nearest button that way. Back presses the screen's back button (a
// Button marked `isBack`).
//
// The ring shows while the keys are in use (from the first key or pad press until the pointer is
// used) and something else has not taken the keys (the floor cursor during play suspends the
// ring); a focused button that goes away hands the focus to a button standing where it stood
// (the other face of a switch), else to the first button of what replaced it. The first key after the pointer only shows the ring where the focus is.
#include <functional>
#include <memory>
#include <vector>

#include "runtime/Button.h"
#include "runtime/KeyActions.h"

namespace rt {

class Stage;

// The ink ring drawn around the focused button. Its look comes from the art (setPainter): the
// runtime only knows its size.
class FocusRing : public DisplayObject {
public:
    static constexpr double MARGIN = 7;  // the ring lies this far outside the button's bounds
    using Painter = std::function<void(cairo_t*, double w, double h)>;
    static void setPainter(Painter p);

    void setSize(double w, double h);
    Rect contentBounds() const override { return {0, 0, mW, mH}; }
    std::string contentKey() const override;
    void paintContent(cairo_t* cr) const override;

private:
    double mW = 0, mH = 0;
};

class FocusNavigator {
public:
    explicit FocusNavigator(Stage& stage);
    ~FocusNavigator();
    FocusNavigator(const FocusNavigator&) = delete;
    FocusNavigator& operator=(const FocusNavigator&) = delete;

    // Acts on a key action nobody else took; true when it moved the focus or pressed a button.
    // `revealing`: the ring was not showing before this key.
    bool handle(KeyAction action, bool revealing);
    // Presses the reachable button marked `isBack` (the topmost if several); false when there is
    // none.
    bool pressBack();
    // The buttons a click could reach now, in reading order.
    std::vector<ButtonPtr> reachable() const;
    ButtonPtr focused() const { return mFocused.lock(); }
    bool ringShown() const { return mRing->parent() != nullptr; }
    // Keeps the ring on its button (which may be sliding) and the focus on a reachable button,
    // or hides it; the stage calls it after every tick and whenever the keys or pointer take over.
    void refresh();
    // While suspended the ring hides and key actions are left to whoever suspended it.
    void suspend(bool on);
    bool suspended() const { return mSuspended; }

private:
    void focus(const ButtonPtr& button);
    void placeRing();
    ButtonPtr nearest(const std::vector<ButtonPtr>& buttons, const ButtonPtr& from, KeyAction direction) const;
    // Who takes the focus when the focused button went away.
    ButtonPtr successor(const std::vector<ButtonPtr>& buttons) const;

    Stage& mStage;
    std::weak_ptr<Button> mFocused;
    std::shared_ptr<FocusRing> mRing;
    bool mSuspended = false;
    struct Point {
        double x = 0, y = 0;
    };
    Point mLastCentre;  // where the ring last stood, in stage pixels, and around what
    const void* mLastParent = nullptr;  // compared only, never followed
    bool mHasLastCentre = false;
};

// A button's bounds in stage pixels.
Rect stageBounds(const DisplayObject& obj);

}  // namespace rt
