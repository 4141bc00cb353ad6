#pragma once
// The root of the display tree. It runs the tick and dispatches pointer and focus events.
//
// One tick: deferred notices (file loads, sound ends) → tweens → timelines of the playing clips
// on stage → onTick listeners in the order they connected. Pointer events are fed by the backend
// before the tick they belong to.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Container.h"
#include "runtime/KeyActions.h"
#include "runtime/Tween.h"

namespace rt {

class Clip;

class FocusNavigator;

class Stage : public Container {
public:
    Stage(double width = 960, double height = 720);
    ~Stage() override;

    double stageWidth() const { return mWidth; }
    double stageHeight() const { return mHeight; }
    std::string quality = "high";  // "low", "medium" or "high"; kept for the game, drawing is always smooth

    // --- Time
    Signal<> onTick;
    void tick();
    // Runs fn at the start of the next tick, before anything else: results of calls that must
    // arrive after the call returned.
    void post(std::function<void()> fn) { mPosted.push_back(std::move(fn)); }
    TweenPtr tween(std::shared_ptr<DisplayObject> target, TweenProperty p, Ease e, double from, double to,
                   int ticks);
    TweenPtr tweenSeconds(std::shared_ptr<DisplayObject> target, TweenProperty p, Ease e, double from, double to,
                          double seconds) {
        return tween(std::move(target), p, e, from, to, secondsToTicks(seconds));
    }
    void stopTweensOf(const DisplayObject* target);
    std::size_t activeTweens() const { return mTweens.size(); }

    // --- Pointer, in stage pixels
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerMove(double x, double y);
    Signal<const PointerEvent&> onReleaseAnywhere;  // every release, wherever it falls
    Signal<const PointerEvent&> onPointerMove;
    // The topmost object that would take a press at (x, y), or null.
    DisplayObjectPtr hitTest(double x, double y);
    // Dragging: the object follows the pointer, kept inside bounds (parent coordinates).
    void startDrag(const DisplayObjectPtr& obj, Rect bounds);
    void stopDrag();
    double pointerX() const { return mPointerX; }
    double pointerY() const { return mPointerY; }

    // A press and release at a stage point made by the keys (Enter on a focused button, Space
    // on a floor): the same path as the mouse's, but it does not count as using the pointer.
    void pressAt(double x, double y);

    // --- Keys and game-controller buttons, by name: SDL's key name in lower case ("escape",
    // "left", "return", "space", "tab", "q", "ctrl+q", "shift+tab") and SDL's game-controller
    // button name ("a", "b", "start", "dpleft"). Fed by the backend (or a replay) before the tick
    // they belong to.
    Signal<const std::string&> onKeyDown;
    Signal<const std::string&> onPadDown;
    // Each key or button that means something (KeyActions.h) then goes to onKeyAction's
    // handlers in the order they connected; the first that acts on it marks it handled. What no
    // handler took goes to the focus navigator: buttons, focus ring and the screen's way back.
    Signal<KeyActionEvent&> onKeyAction;
    void keyDown(const std::string& name);
    void padDown(const std::string& name);
    // True from a key or pad action until the pointer is next used: what the keyboard's marks
    // (focus ring, floor cursor) show by.
    bool keysInUse() const { return mKeysInUse; }
    FocusNavigator& focus() { return *mFocus; }

    // --- Focus of the application
    Signal<> onFocusLost;
    Signal<> onFocusGained;
    void focusLost() { onFocusLost.emit(); }
    void focusGained() { onFocusGained.emit(); }

    // --- What the window holds still
    // A screen laid over the rest of the stage (the veil under a card) may have the window hold
    // everything under it as one still picture once the screen has fully faded in: the game
    // goes on underneath as ever, only the window stops drawing it again (HeldPicture.h).
    // Screenshots and the tree dump show the stage as it stands.
    void holdPictureUnder(const DisplayObjectPtr& screen) { mHeldUnder = screen; }
    void releasePicture() { mHeldUnder.reset(); }
    DisplayObjectPtr pictureHeldUnder() const { return mHeldUnder.lock(); }

private:
    DisplayObjectPtr hit(const DisplayObjectPtr& node, const Transform& parentT, double x, double y);
    std::vector<DisplayObjectPtr> chainOf(const DisplayObjectPtr& target);
    void updateHover(double x, double y);
    void route(KeyAction action);
    void pointerUsed();

    double mWidth, mHeight;
    std::vector<std::function<void()>> mPosted;
    std::vector<TweenPtr> mTweens;
    std::vector<std::shared_ptr<Clip>> mPlaying;  // empty between ticks; its room is kept
    std::weak_ptr<DisplayObject> mPressTarget;
    std::vector<std::weak_ptr<DisplayObject>> mHover;
    std::weak_ptr<DisplayObject> mDrag;
    Rect mDragBounds;
    double mDragDX = 0, mDragDY = 0;
    double mPointerX = 0, mPointerY = 0;
    bool mKeysInUse = false;
    bool mSynthetic = false;  // inside pressAt
    std::unique_ptr<FocusNavigator> mFocus;
    std::weak_ptr<DisplayObject> mHeldUnder;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace rt
