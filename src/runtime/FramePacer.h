#pragma once
// Which ticks get a new picture in the window. In play, every tick does. Once the window has
// lost the player's attention (a focus loss pauses the game) and the pause card has settled,
// every other tick does, until the player comes back: the world behind the card is held as a
// still by then (HeldPicture.h), and what is left to draw is the card's own.
#include <cstdint>

#include "runtime/InputScript.h"

namespace rt {

class FramePacer {
public:
    static constexpr std::int64_t SETTLE_TICKS = 48;  // two seconds for the pause card to slide in

    // Events as they are delivered, with the tick they arrive in.
    void note(InputEvent::Kind kind, std::int64_t tick);
    // Whether the picture after `tick` (the number of ticks run so far) is to be shown.
    bool shows(std::int64_t tick) const;
    // How many ticks the loop runs each time it wakes: two at a time once the absence has
    // settled (the same ticks, run in pairs: half the wake-ups while nobody is looking), else one.
    int ticksPerWake(std::int64_t tick) const { return settled(tick) ? 2 : 1; }
    bool away() const { return mAwaySince >= 0; }

private:
    bool settled(std::int64_t tick) const { return mAwaySince >= 0 && tick - mAwaySince >= SETTLE_TICKS; }
    std::int64_t mAwaySince = -1;
};

}  // namespace rt
