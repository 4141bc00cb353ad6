#pragma once
// A hand-drawn clip of the result screens (digits, world numbers, titles) whose frame the
// owning screen steps once a tick, so that its lines shimmer: each update counts a sub-frame,
// every second one shows the next frame, and after the last frame it goes back to the cycle
// frame and loops for as long as it is updated. Everything starts at 0: a clip whose class sets
// nothing is never stepped onto a frame.
#include <string>

#include "runtime/Clip.h"

namespace worlds {

class AnimatedClip : public rt::Clip {
public:
    explicit AnimatedClip(const std::string& symbol);

    void updateAnimation();
    double getFrameWidth() const { return mFrameWidth; }
    double getFrameHeight() const { return mFrameHeight; }
    int getCurrentFrame() const { return mCurrentFrame; }

protected:
    // What every stepped class does in its constructor: keeps its size and frame counts, starts
    // on frame 1 with no sub-frame counted and shows frame 1.
    void startStepping(double frameWidth, double frameHeight, int totalFrames, int totalSubframes, int cycleFrame);

    double mFrameWidth = 0, mFrameHeight = 0;  // the drawn size of one frame, used to lay out rows
    int mTotalFrames = 0;
    int mTotalSubframes = 0;  // updates per frame
    int mCurrentFrame = 0;
    int mCurrentSubframe = 0;
    int mCycleFrame = 0;  // the frame shown after the last
};

}  // namespace worlds
