#pragma once
// Milliseconds since start-up, counted in game time: 1000/24 ms a tick. Both backends run the
// game on this clock so that a replay reproduces a run exactly, timer included.
#include <cstdint>

namespace rt {

class Clock {
public:
    static constexpr int TICKS_PER_SECOND = 24;
    double now() const { return mTicks * 1000.0 / TICKS_PER_SECOND; }
    // Whole milliseconds, as the HUD timer reads them.
    std::int64_t nowMs() const { return static_cast<std::int64_t>(now()); }
    std::int64_t ticks() const { return mTicks; }
    void advanceTick() { ++mTicks; }
    void reset() { mTicks = 0; }

private:
    std::int64_t mTicks = 0;
};

}  // namespace rt
