#pragma once
// A player who does anything at all: presses and drags anywhere, on buttons and beside them,
// keys and game-controller buttons, the window losing and regaining focus. Between bouts of
// mischief it lets the autoplayer lead on for a while, so that it gets past the title into the
// menus, the worlds, their overlays and the films, and makes mischief there too.
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "bot/Autoplay.h"
#include "runtime/InputScript.h"

namespace rt {
class Stage;
}

namespace bot {

class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    std::vector<rt::InputEvent> act(rt::Stage& stage);
    int eventsMade() const { return mEvents; }

private:
    void mischief(rt::Stage& stage, std::vector<rt::InputEvent>& out);
    void later(int ticksAhead, rt::InputEvent ev) { mPending[mTick + ticksAhead].push_back(std::move(ev)); }
    double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(mRandom); }
    int pick(int n) { return std::uniform_int_distribution<>(0, n - 1)(mRandom); }

    std::mt19937_64 mRandom;
    Autoplay mGuide;
    std::int64_t mTick = 0;
    std::int64_t mPhaseEnd = 0;
    enum class Phase { Guided, Mischief, Idle };
    Phase mPhase = Phase::Guided;
    std::map<std::int64_t, std::vector<rt::InputEvent>> mPending;  // drags and focus returns under way
    int mEvents = 0;
};

}  // namespace bot
