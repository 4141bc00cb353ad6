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
    bool away() const { return mAwaySince >= 0; }

private:
    std::int64_t mAwaySince = -1;
};

}  // namespace rt
