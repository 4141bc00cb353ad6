#include "bot/Monkey.h"

#include "bot/Pointer.h"
#include "runtime/Container.h"
#include "runtime/Stage.h"

namespace bot {
namespace {

using Kind = rt::InputEvent::Kind;

const std::vector<std::string> KEYS = {"escape", "return", "space", "tab", "left", "right", "up",
                                       "down", "p", "q", "m", "backspace", "ctrl+q", "f1", "a"};
const std::vector<std::string> PADS = {"a", "b", "x", "y", "start", "back", "guide", "dpleft",
                                       "dpright", "dpup", "dpdown", "leftshoulder", "rightshoulder"};

// Everything on the stage that looks like a button by its instance name.
void buttons(rt::DisplayObject& node, std::vector<rt::DisplayObject*>& out) {
    const std::string& n = node.name;
    if (n.rfind("mButton", 0) == 0 || n.rfind("Button", 0) == 0 || n.rfind("mSymbolTouchPad", 0) == 0)
        out.push_back(&node);
    if (!node.isContainer()) return;
    for (const auto& child : static_cast<rt::Container&>(node).children()) buttons(*child, out);
}

}  // namespace

Monkey::Monkey(std::uint64_t seed) : mRandom(seed * 7919 + 17), mGuide(Skill::Expert, seed) {}

std::vector<rt::InputEvent> Monkey::act(rt::Stage& stage) {
    ++mTick;
    std::vector<rt::InputEvent> out;
    if (auto due = mPending.find(mTick); due != mPending.end()) {
        out = std::move(due->second);
        mPending.erase(due);
    }
    // The guide watches all the time; its hands only count while it leads.
    std::vector<rt::InputEvent> guided = mGuide.act(stage);
    if (mTick >= mPhaseEnd) {
        // Long stretches of purposeful play, so that worlds are won and the films and results
        // reached, broken by short bursts of mischief, and now and then hands off the controls
        // long enough for a tower to fill up.
        double r = uniform(0, 1);
        mPhase = mPhase != Phase::Guided ? Phase::Guided : r < 0.85 ? Phase::Mischief : Phase::Idle;
        mPhaseEnd = mTick + (mPhase == Phase::Guided ? 300 + pick(1500)
                             : mPhase == Phase::Mischief ? 20 + pick(120)
                                                         : 800 + pick(2000));
    }
    if (mPhase == Phase::Guided) out.insert(out.end(), guided.begin(), guided.end());
    else if (mPhase == Phase::Mischief && uniform(0, 1) < 0.3) mischief(stage, out);
    mEvents += static_cast<int>(out.size());
    return out;
}

void Monkey::mischief(rt::Stage& stage, std::vector<rt::InputEvent>& out) {
    const double w = stage.stageWidth(), h = stage.stageHeight();
    const double roll = uniform(0, 1);
    if (roll < 0.35) {
        // A click anywhere, now and then just off the stage.
        click(out, uniform(-20, w + 20), uniform(-20, h + 20));
    } else if (roll < 0.55) {
        // A button of whatever screen stands.
        std::vector<rt::DisplayObject*> found;
        buttons(stage, found);
        if (found.empty()) return;
        if (auto p = pressPoint(stage, *found[static_cast<std::size_t>(pick(static_cast<int>(found.size())))]))
            click(out, p->first, p->second);
    } else if (roll < 0.65) {
        // A drag: pressed here, moved about over a few ticks, let go elsewhere (or not at all).
        double x = uniform(0, w), y = uniform(0, h);
        out.push_back(rt::InputEvent::pointer(Kind::Press, x, y));
        int steps = 1 + pick(8);
        for (int s = 1; s <= steps; ++s) later(s, rt::InputEvent::pointer(Kind::Move, uniform(0, w), uniform(0, h)));
        if (uniform(0, 1) < 0.9) later(steps + 1, rt::InputEvent::pointer(Kind::Release, uniform(0, w), uniform(0, h)));
    } else if (roll < 0.72) {
        out.push_back(rt::InputEvent::pointer(Kind::Move, uniform(0, w), uniform(0, h)));
    } else if (roll < 0.85) {
        out.push_back(rt::InputEvent::of(Kind::Key, KEYS[static_cast<std::size_t>(pick(static_cast<int>(KEYS.size())))]));
    } else if (roll < 0.94) {
        out.push_back(rt::InputEvent::of(Kind::Pad, PADS[static_cast<std::size_t>(pick(static_cast<int>(PADS.size())))]));
    } else {
        // The window loses focus, and mostly gets it back.
        out.push_back(rt::InputEvent::of(Kind::Blur));
        if (uniform(0, 1) < 0.9) later(1 + pick(100), rt::InputEvent::of(Kind::Focus));
    }
}

}  // namespace bot
