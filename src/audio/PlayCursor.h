#pragma once
// Where one side of a voice stands in its asset, and where it goes on reaching the asset's end:
// shared by the mixer's cursors and by the decoder that streams a piece ahead of them, so that
// both take the same passes.
#include <cstddef>

namespace audio {

struct PlayCursor {
    std::size_t frame = 0;  // next frame to play
    int repeatsLeft = 0;
};

// How a voice plays its asset: from `startFrame` to its end, `repeatsLeft` more times from
// `startFrame` again, then (when `looping`) from frame 0 for ever.
struct PlayPlan {
    std::size_t length = 0;  // frames in the asset
    std::size_t startFrame = 0;
    bool looping = false;
};

enum class Turn { Repeat, Wrap, Finish };

// At the end of the asset: moves `c` to where the next pass begins, or says there is none.
inline Turn turnAtEnd(const PlayPlan& p, PlayCursor& c) {
    if (c.repeatsLeft > 0 && p.startFrame < p.length) {
        --c.repeatsLeft;
        c.frame = p.startFrame;
        return Turn::Repeat;
    }
    if (p.looping && p.length > 0) {
        c.frame = 0;
        return Turn::Wrap;
    }
    return Turn::Finish;
}

}  // namespace audio
