/*
 * Lets the arrow keys walk over the floors of the world's three towers and turns Activate into a
 * press on the stage. The place is kept as a tower index and a height counted from the bottom, not
 * as a reference to a floor, so floors may come and go. Keys change these numbers; update(), run
 * after handled keys, on ticks and on pointer moves, brings them back into range and places the
 * drawing.
 */
#include "worlds/FloorCursor.h"

#include <algorithm>
#include <cmath>

#include "runtime/FocusNavigator.h"
#include "runtime/Runtime.h"
#include "worlds/TowerPiece.h"
#include "worlds/World.h"
#include "worlds/WorldHost.h"

namespace worlds {

using rt::KeyAction;

namespace {
// The floor's own drawing in stage pixels (its glow and marks may reach further).
rt::Rect floorArea(const TowerPiece& floor) {
    rt::Rect b = floor.contentBounds();
    rt::Transform t = floor.globalTransform();
    double x0 = b.x, y0 = b.y, x1 = b.x + b.w, y1 = b.y + b.h;
    // A mirrored transform can swap the two corners, hence the min and abs below.
    t.apply(x0, y0);
    t.apply(x1, y1);
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}
}  // namespace

FloorCursor::FloorCursor(World& world)
    : rt::Clip("SymbolFloorCursor"), mWorld(world), mWorldAlive(world.mAlive) {
    name = "mFloorCursor";
    mouseEnabled = false;
    visible = false;
    play();
    mLinks += rt::stage().onKeyAction.connect([this](rt::KeyActionEvent& e) { onKey(e); });
    mLinks += rt::stage().onTick.connect([this] { update(); });
    mLinks += rt::stage().onPointerMove.connect([this](const rt::PointerEvent&) { update(); });
}

FloorCursor::~FloorCursor() {
    // Gives back the focus navigation that update() suspended; at shutdown the runtime may already
    // be gone.
    if (mActive && rt::Runtime::exists()) rt::stage().focus().suspend(false);
}

int FloorCursor::floorsIn(int tower) const {
    if (tower < 0 || tower > 2 || mWorldAlive.expired()) return 0;
    return std::max(0, static_cast<int>(mWorld.tower(tower).size()) - 1);  // the first piece is the roof
}

std::shared_ptr<TowerPiece> FloorCursor::floorUnder() const {
    int n = floorsIn(mTower);
    if (n == 0) return nullptr;
    const Tower& t = mWorld.tower(mTower);
    // The last piece is the lowest: with a roof and 4 floors, height 0 gives index 4 and height 3
    // gives index 1, so the roof is not reached.
    return t[t.size() - 1 - static_cast<std::size_t>(std::clamp(mHeight, 0, n - 1))];
}

bool FloorCursor::worldInPlay() const {
    if (mWorldAlive.expired() || !mWorld.stage() || !stage()) return false;
    WorldHost* main = mWorld.getParent();
    return main ? main->getState() == WorldHost::STATE_STAGE_FLOW : mWorld.getWorldReady();
}

void FloorCursor::onKey(rt::KeyActionEvent& e) {
    if (e.handled || !worldInPlay()) return;
    switch (e.action) {
        case KeyAction::Left:
        case KeyAction::Right:
        case KeyAction::Up:
        case KeyAction::Down:
            if (!e.revealing) move(e.action);
            break;
        case KeyAction::Activate:
            if (!e.revealing) pick();
            break;
        default: return;  // Escape and the rest are the game's or the buttons'
    }
    // A revealing press moves and picks nothing, yet it is used up here as well.
    e.handled = true;
    update();
}

void FloorCursor::move(KeyAction direction) {
    if (direction == KeyAction::Up || direction == KeyAction::Down) {
        int n = floorsIn(mTower);
        mHeight = std::clamp(mHeight + (direction == KeyAction::Up ? 1 : -1), 0, std::max(0, n - 1));
        mWantedHeight = mHeight;
        return;
    }
    int step = direction == KeyAction::Left ? -1 : 1;
    for (int t = mTower + step; t >= 0 && t <= 2; t += step) {
        if (floorsIn(t) == 0) continue;  // nothing to pick there: on to the next tower
        mTower = t;
        // mWantedHeight survives sideways moves: from height 5, a tower of 3 floors gives height
        // 2, and a tower of 8 after it gives 5 again.
        mHeight = std::min(mWantedHeight, floorsIn(t) - 1);
        return;
    }
}

void FloorCursor::pick() {
    auto floor = floorUnder();
    if (!floor) return;
    // Pressed where the mouse would press it: the middle, or any other point a click reaches.
    rt::Rect r = floorArea(*floor);
    rt::Stage& stage = rt::stage();
    for (auto [fx, fy] : {std::pair{0.5, 0.5}, {0.25, 0.5}, {0.75, 0.5}, {0.5, 0.25}, {0.5, 0.75}}) {
        double x = r.x + r.w * fx, y = r.y + r.h * fy;
        // Where something else lies on top, the point is passed over, so the press cannot land on
        // another object.
        if (stage.hitTest(x, y) == floor) {
            stage.pressAt(x, y);
            return;
        }
    }
}

void FloorCursor::update() {
    bool active = worldInPlay();
    // Suspends or resumes only on a change, not on every tick.
    if (active != mActive) {
        mActive = active;
        rt::stage().focus().suspend(active);
    }
    // Floors come and go under it: it stays at its height, within the tower.
    int n = floorsIn(mTower);
    if (n == 0) {
        for (int t = 0; t <= 2; ++t)
            if (floorsIn(t) > 0) {
                mTower = t;
                n = floorsIn(t);
                break;
            }
    }
    // mWantedHeight is left as it was, so a shrinking tower does not lose the height last chosen
    // by Up or Down.
    mHeight = n > 0 ? std::clamp(mHeight, 0, n - 1) : 0;

    auto floor = floorUnder();
    visible = mActive && rt::stage().keysInUse() && floor != nullptr;
    if (!floor || !parent()) return;
    rt::Rect r = floorArea(*floor);
    double cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    rt::Transform t = parent()->globalTransform();
    // Takes the centre from stage pixels into the parent's coordinates, in which x and y are set.
    t.invert(cx, cy);
    x = cx - width() / 2;
    y = cy - height() / 2;
}

}  // namespace worlds
