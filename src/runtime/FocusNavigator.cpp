/*
 * Moves a keyboard focus among the buttons on the stage and presses them by sending a press to
 * their centre. Candidates come from a walk of the display tree and stay only if a hit test at
 * their centre returns the button itself. handle changes the focus on a key, refresh checks it
 * again as the screen changes, and both end in placeRing, which shows, moves or hides the ring.
 * The focus is held weakly, so a destroyed button simply reads as no focus.
 */
#include "runtime/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "runtime/Stage.h"

namespace rt {
namespace {

// One painter shared by all rings; as a local static it is built on first use, whenever setPainter
// is called.
FocusRing::Painter& painter() {
    static FocusRing::Painter p;
    return p;
}

void collectButtons(const DisplayObjectPtr& node, std::vector<ButtonPtr>& out) {
    // Hiding a container takes its whole subtree out, whatever its children's own flags say.
    if (!node->visible) return;
    if (auto b = std::dynamic_pointer_cast<Button>(node)) {
        out.push_back(b);
        return;  // a button's children are part of its look
    }
    if (node->isContainer())
        for (auto& child : static_cast<Container&>(*node).children()) collectButtons(child, out);
}

struct Centre {
    double x, y;
};
Centre centreOf(const DisplayObject& obj) {
    Rect r = stageBounds(obj);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace

// Maps two opposite corners and sorts them, because a negative scale swaps them: bounds 0 to 40 at
// x 100 with scale -1 map to 100 and 60, giving x 60 and width 40.
Rect stageBounds(const DisplayObject& obj) {
    Transform t = obj.globalTransform();
    Rect b = obj.localBounds();
    double x0 = b.x, y0 = b.y, x1 = b.x + b.w, y1 = b.y + b.h;
    t.apply(x0, y0);
    t.apply(x1, y1);
    return {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

// --- The ring

void FocusRing::setPainter(Painter p) { painter() = std::move(p); }

void FocusRing::setSize(double w, double h) {
    // The size is part of the content key, so rounding keeps small changes on one raster: 53.8 and
    // 54.3 both give 54.
    mW = std::round(w);
    mH = std::round(h);
}

std::string FocusRing::contentKey() const {
    if (!painter() || mW <= 0 || mH <= 0) return {};
    std::ostringstream key;
    key << "FocusRing:" << mW << 'x' << mH;
    return key.str();
}

void FocusRing::paintContent(cairo_t* cr) const {
    if (painter()) painter()(cr, mW, mH);
}

// --- The navigator

FocusNavigator::FocusNavigator(Stage& stage) : mStage(stage), mRing(std::make_shared<FocusRing>()) {
    // The ring covers the centre of its button. If it took clicks, the hit test there would find
    // the ring and the focused button would count as unreachable.
    mRing->mouseEnabled = false;
    mRing->name = "FocusRing";
}

FocusNavigator::~FocusNavigator() = default;

std::vector<ButtonPtr> FocusNavigator::reachable() const {
    std::vector<ButtonPtr> all;
    for (auto& child : mStage.children()) collectButtons(child, all);
    std::vector<ButtonPtr> out;
    std::vector<Centre> centres;
    for (auto& b : all) {
        if (!b->enabled()) continue;
        Centre c = centreOf(*b);
        if (mStage.hitTest(c.x, c.y) != b) continue;
        out.push_back(b);
        centres.push_back(c);
    }
    // Reading order: rows from the top (buttons whose centres lie within 20 px of each other in
    // height share a row), left to right within a row.
    std::vector<std::size_t> order(out.size());
    // Indices are sorted rather than buttons, so that each button stays paired with the centre
    // already worked out for it.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (std::fabs(centres[a].y - centres[b].y) > 20) return centres[a].y < centres[b].y;
        return centres[a].x < centres[b].x;
    });
    std::vector<ButtonPtr> sorted;
    for (std::size_t i : order) sorted.push_back(out[i]);
    return sorted;
}

bool FocusNavigator::pressBack() {
    ButtonPtr back;
    // Drawing order, not reading order, decides which of two back buttons lies on top.
    std::vector<ButtonPtr> all;
    for (auto& child : mStage.children()) collectButtons(child, all);
    for (auto& b : all) {
        if (!b->isBack || !b->enabled()) continue;
        Centre c = centreOf(*b);
        // A later match overwrites an earlier one, which leaves the button drawn last.
        if (mStage.hitTest(c.x, c.y) == b) back = b;
    }
    if (!back) return false;
    Centre c = centreOf(*back);
    mStage.pressAt(c.x, c.y);
    return true;
}

// The lowest score wins, sideways distance counting double: going right, a button 100 across and
// 10 down scores 120 and beats one 60 across and 40 down at 140. On equal scores the earlier in
// the list stays. Null means that no button lies that way.
ButtonPtr FocusNavigator::nearest(const std::vector<ButtonPtr>& buttons, const ButtonPtr& from,
                                  KeyAction direction) const {
    Centre f = centreOf(*from);
    ButtonPtr best;
    double bestScore = 0;
    for (auto& b : buttons) {
        if (b == from) continue;
        Centre c = centreOf(*b);
        double dx = c.x - f.x, dy = c.y - f.y;
        double along = 0, across = 0;
        switch (direction) {
            case KeyAction::Left: along = -dx, across = dy; break;
            case KeyAction::Right: along = dx, across = dy; break;
            case KeyAction::Up: along = -dy, across = dx; break;
            case KeyAction::Down: along = dy, across = dx; break;
            default: return nullptr;
        }
        // Buttons level with the focus or behind it are out; the margin of one pixel absorbs small
        // differences between centres.
        if (along <= 1) continue;
        double score = along + 2 * std::fabs(across);
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    return best;
}

bool FocusNavigator::handle(KeyAction action, bool revealing) {
    if (mSuspended) return false;
    auto buttons = reachable();
    auto current = focused();
    // A focused button can still exist while disabled, hidden or covered, so it has to be in the
    // fresh list as well.
    bool focusReachable = current && std::find(buttons.begin(), buttons.end(), current) != buttons.end();

    if (action == KeyAction::Back || action == KeyAction::Pause) return pressBack();
    if (buttons.empty()) return false;

    if (action == KeyAction::Activate) {
        if (!focusReachable) {
            focus(buttons.front());
            // With a single button there is no choice to show, so the same key goes on to press
            // it.
            if (buttons.size() > 1) return true;  // first show what Enter would press
        } else if (revealing && buttons.size() > 1) {
            focus(current);  // the pointer had hidden the ring: show it before pressing anything
            return true;
        }
        // Asks for the focus again instead of using current, which is out of date when focus() was
        // called just above.
        Centre c = centreOf(*focused());
        mStage.pressAt(c.x, c.y);
        return true;
    }

    bool moves = action == KeyAction::Left || action == KeyAction::Right || action == KeyAction::Up ||
                 action == KeyAction::Down || action == KeyAction::Next || action == KeyAction::Previous;
    if (!moves) return false;
    if (!focusReachable) {
        focus(action == KeyAction::Previous ? buttons.back() : buttons.front());
        return true;
    }
    if (revealing) {
        focus(current);
        return true;
    }
    ButtonPtr target;
    if (action != KeyAction::Next && action != KeyAction::Previous) target = nearest(buttons, current, action);
    if (!target) {
        // Tab, or no button that way: on through the reading order, round from the end.
        std::size_t i = static_cast<std::size_t>(std::find(buttons.begin(), buttons.end(), current) - buttons.begin());
        bool back = action == KeyAction::Previous || action == KeyAction::Left || action == KeyAction::Up;
        // Adding the size first keeps the unsigned index from going below zero: of three buttons,
        // back from 0 is (0 + 3 - 1) % 3 = 2, and forward from 2 is 0. The search above always
        // finds current, since an unreachable focus has returned by now.
        i = back ? (i + buttons.size() - 1) % buttons.size() : (i + 1) % buttons.size();
        target = buttons[i];
    }
    focus(target);
    return true;
}

void FocusNavigator::focus(const ButtonPtr& button) {
    mFocused = button;
    placeRing();
}

ButtonPtr FocusNavigator::successor(const std::vector<ButtonPtr>& buttons) const {
    if (buttons.empty()) return nullptr;
    // A switch that shows its other state as a second button in the same place (sound on, sound
    // off) keeps the focus where the player left it.
    if (mHasLastCentre)
        for (const auto& b : buttons)
            if (b->parent() == mLastParent && stageBounds(*b).contains(mLastCentre.x, mLastCentre.y)) return b;
    return buttons.front();
}

void FocusNavigator::placeRing() {
    auto b = focused();
    if (mSuspended || !mStage.keysInUse() || !b) {
        // Only the ring goes; mFocused is kept, so the ring can come back to the same button.
        if (mRing->parent()) mRing->removeFromParent();
        return;
    }
    Rect r = stageBounds(*b);
    mLastCentre = {r.x + r.w / 2, r.y + r.h / 2};
    mHasLastCentre = true;
    mLastParent = b->parent();
    mRing->x = r.x - FocusRing::MARGIN;
    mRing->y = r.y - FocusRing::MARGIN;
    // The margin is added on both sides: a button of 40 by 20 gets a ring of 54 by 34.
    mRing->setSize(r.w + 2 * FocusRing::MARGIN, r.h + 2 * FocusRing::MARGIN);
    // Always the topmost object, above whatever was added since.
    if (mStage.childIndex(mRing.get()) != mStage.numChildren() - 1) mStage.addChild(mRing);
}

void FocusNavigator::refresh() {
    if (mSuspended || !mStage.keysInUse()) {
        placeRing();
        return;
    }
    auto current = focused();
    if (current) {
        Centre c = centreOf(*current);
        // Resets just the local pointer; the member is replaced below.
        if (!current->enabled() || !current->visible || mStage.hitTest(c.x, c.y) != current) current.reset();
    }
    // With nothing reachable the successor is null, which empties the focus and makes placeRing
    // hide the ring.
    if (!current) mFocused = successor(reachable());
    placeRing();
}

void FocusNavigator::suspend(bool on) {
    if (mSuspended == on) return;
    mSuspended = on;
    // Needed both ways: suspending hides the ring at once, and resuming checks the focus before
    // showing it again.
    refresh();
}

}  // namespace rt
