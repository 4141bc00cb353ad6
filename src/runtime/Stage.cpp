/*
 * Turns keys, pad buttons, pointer input and ticks into events on the display tree. Pointer input
 * is hit-tested, and the object found and its ancestors hear about it, innermost first. Key and
 * pad names become actions, offered to listeners before the focus navigator. tick() runs posted
 * functions, tweens, playing clips and onTick in that order, then refreshes the focus. Handlers
 * may change the tree or the lists, so the loops that call them work on copies.
 */
#include "runtime/Stage.h"

#include <algorithm>

#include "runtime/Clip.h"
#include "runtime/FocusNavigator.h"

namespace rt {
namespace {
// Collects playing clips, parents before their children. The shared pointers keep a clip alive if
// another clip's frame removes it.
void advanceClips(const DisplayObjectPtr& node, std::vector<std::shared_ptr<Clip>>& out) {
    if (!node->isContainer()) return;
    if (Clip* c = node->asClip(); c && c->isPlaying()) out.push_back(std::static_pointer_cast<Clip>(node));
    for (auto& ch : static_cast<Container*>(node.get())->children()) advanceClips(ch, out);
}
}  // namespace

Stage::Stage(double width, double height)
    : mWidth(width), mHeight(height), mFocus(std::make_unique<FocusNavigator>(*this)) {}

Stage::~Stage() = default;

void Stage::keyDown(const std::string& name) {
    onKeyDown.emit(name);
    route(keyAction(name));
}

void Stage::padDown(const std::string& name) {
    onPadDown.emit(name);
    route(padAction(name));
}

void Stage::route(KeyAction action) {
    if (action == KeyAction::None) return;
    // True for the action that switches from pointer to keys; listeners and the navigator are both
    // told.
    bool revealing = !mKeysInUse;
    mKeysInUse = true;
    KeyActionEvent ev{action, revealing};
    onKeyAction.emit(ev);
    // A listener that sets handled keeps the action from the navigator, but the focus is refreshed
    // either way.
    if (!ev.handled) mFocus->handle(action, revealing);
    mFocus->refresh();
}

void Stage::pointerUsed() {
    // Presses made by pressAt() do not count as use of the mouse, so the keys stay in use.
    if (mSynthetic || !mKeysInUse) return;
    mKeysInUse = false;
    mFocus->refresh();
}

void Stage::pressAt(double x, double y) {
    double oldX = mPointerX, oldY = mPointerY;
    // The old value is restored at the end, not false, so a pressAt() within another leaves the
    // outer one synthetic.
    bool was = mSynthetic;
    mSynthetic = true;
    pointerDown(x, y);
    pointerUp(x, y);
    // The mouse did not move: what it hovers is what lies under it again.
    mPointerX = oldX;
    mPointerY = oldY;
    updateHover(oldX, oldY);
    mSynthetic = was;
}

void Stage::tick() {
    // Taken out first: a function posted by one of these waits for the next tick.
    auto posted = std::move(mPosted);
    mPosted.clear();
    for (auto& fn : posted) fn();

    auto tweens = mTweens;  // a finish handler may start new tweens: they begin next tick
    for (auto& t : tweens)
        if (t->step()) t->finished.emit();
    std::erase_if(mTweens, [](const TweenPtr& t) { return !t->running(); });

    // Gathered first (a clip's frame may take others off the stage), in a list kept from tick to
    // tick so that a tick allocates nothing for it.
    std::vector<std::shared_ptr<Clip>> playing = std::move(mPlaying);
    for (auto& ch : children()) advanceClips(ch, playing);
    for (auto& c : playing) c->advanceTimeline();
    // Clearing lets go of the clips but keeps the vector's capacity for the next tick.
    playing.clear();
    mPlaying = std::move(playing);

    onTick.emit();
    mFocus->refresh();
}

TweenPtr Stage::tween(std::shared_ptr<DisplayObject> target, TweenProperty p, Ease e, double from, double to,
                      int ticks) {
    auto t = std::make_shared<Tween>(std::move(target), p, e, from, to, ticks);
    // Steps come only from tick(): a tween made by a posted function takes its first step in that
    // same tick.
    mTweens.push_back(t);
    return t;
}

// Compares addresses only, so target itself is never read. Called from a finish handler, it
// changes mTweens but not the copy that tick() is walking.
void Stage::stopTweensOf(const DisplayObject* target) {
    for (auto& t : mTweens)
        if (t->target().get() == target) t->stop();
    std::erase_if(mTweens, [](const TweenPtr& t) { return !t->running(); });
}

DisplayObjectPtr Stage::hit(const DisplayObjectPtr& node, const Transform& parentT, double x, double y) {
    if (!node->visible) return nullptr;
    Transform t = parentT.then(node->x, node->y, node->scaleX, node->scaleY);
    if (node->isContainer()) {
        auto* c = static_cast<Container*>(node.get());
        // A hit test only looks: the children stay as they are while it runs.
        const auto& kids = c->children();
        // The last child is tried first, and any child goes before the container's own content.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if (auto h = hit(*it, t, x, y)) {
                // With mouseChildren off, the container answers for the child that was hit, or
                // nothing does if it is not mouseEnabled itself.
                if (!c->mouseChildren) return c->mouseEnabled ? node : nullptr;
                return h;
            }
        }
    }
    double lx = x, ly = y;
    if (node->mouseEnabled && t.invert(lx, ly) && node->hitsContent(lx, ly)) return node;
    return nullptr;
}

DisplayObjectPtr Stage::hitTest(double x, double y) {
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto h = hit(*it, Transform{}, x, y)) return h;
    return nullptr;
}

// Runs from the target outwards and stops short of the stage. It holds shared pointers, so the
// objects outlive handlers that remove them.
std::vector<DisplayObjectPtr> Stage::chainOf(const DisplayObjectPtr& target) {
    std::vector<DisplayObjectPtr> chain;
    for (DisplayObject* o = target.get(); o && o != this; o = o->parent()) chain.push_back(o->shared_from_this());
    return chain;
}

// Only the difference between the old and new chains is told: going from one button to another in
// the same panel rolls out of the first and over the second, while the panel hears nothing.
void Stage::updateHover(double x, double y) {
    auto target = hitTest(x, y);
    auto now = target ? chainOf(target) : std::vector<DisplayObjectPtr>{};
    PointerEvent ev{x, y, target.get()};
    std::vector<DisplayObjectPtr> left;
    for (auto& w : mHover)
        if (auto o = w.lock(); o && std::find(now.begin(), now.end(), o) == now.end()) left.push_back(o);
    std::vector<DisplayObjectPtr> entered;
    for (auto& o : now) {
        bool was = std::any_of(mHover.begin(), mHover.end(), [&](auto& w) { return w.lock() == o; });
        if (!was) entered.push_back(o);
    }
    // The new chain is stored before any handler runs, so a handler that moves the pointer again
    // compares against the current state.
    mHover.clear();
    for (auto& o : now) mHover.push_back(o);
    for (auto& o : left) o->onRollOut.emit(ev);
    for (auto& o : entered) o->onRollOver.emit(ev);
}

void Stage::pointerMove(double x, double y) {
    pointerUsed();
    mPointerX = x;
    mPointerY = y;
    if (auto d = mDrag.lock()) {
        double lx = x, ly = y;
        if (d->parent()) d->parent()->globalTransform().invert(lx, ly);
        // An object at x 100 grabbed at 110 keeps an offset of 10, so a pointer at 150 asks for
        // 140, and bounds ending at 120 hold it there. The bounds must not have a negative size.
        double px = lx - mDragDX, py = ly - mDragDY;
        d->x = std::clamp(px, mDragBounds.x, mDragBounds.x + mDragBounds.w);
        d->y = std::clamp(py, mDragBounds.y, mDragBounds.y + mDragBounds.h);
    }
    // Comes after the drag, so that the hit test sees the object at its new place.
    updateHover(x, y);
    PointerEvent ev{x, y, nullptr};
    onPointerMove.emit(ev);
}

void Stage::pointerDown(double x, double y) {
    pointerMove(x, y);
    // Tested again, since the handlers run by the move may have changed what lies here.
    auto target = hitTest(x, y);
    mPressTarget = target;
    if (!target) return;
    PointerEvent ev{x, y, target.get()};
    for (auto& o : chainOf(target)) o->onPress.emit(ev);
}

void Stage::pointerUp(double x, double y) {
    pointerMove(x, y);
    auto target = hitTest(x, y);
    auto pressed = mPressTarget.lock();
    // Forgotten before the handlers run, so one press yields at most one click.
    mPressTarget.reset();
    PointerEvent ev{x, y, target.get()};
    auto chain = target ? chainOf(target) : std::vector<DisplayObjectPtr>{};
    for (auto& o : chain) o->onRelease.emit(ev);
    if (pressed) {
        if (pressed == target) {
            for (auto& o : chain) o->onClick.emit(ev);
        } else {
            PointerEvent out{x, y, pressed.get()};
            // Ancestors shared with the release target have already had onRelease, so they are
            // left out.
            for (auto& o : chainOf(pressed))
                if (std::find(chain.begin(), chain.end(), o) == chain.end()) o->onReleaseOutside.emit(out);
        }
    }
    onReleaseAnywhere.emit(ev);
}

void Stage::startDrag(const DisplayObjectPtr& obj, Rect bounds) {
    mDrag = obj;
    mDragBounds = bounds;
    // Starts from the last known pointer position, taken into the parent's space, where x and y
    // are measured.
    double lx = mPointerX, ly = mPointerY;
    if (obj->parent()) obj->parent()->globalTransform().invert(lx, ly);
    mDragDX = lx - obj->x;
    mDragDY = ly - obj->y;
}

void Stage::stopDrag() { mDrag.reset(); }

}  // namespace rt
