/*
 * Steps a stopped clip by two nested counters, so its pace follows the calls to updateAnimation().
 */
#include "worlds/AnimatedClip.h"

namespace worlds {

AnimatedClip::AnimatedClip(const std::string& symbol) : rt::Clip(symbol) {}

void AnimatedClip::startStepping(double frameWidth, double frameHeight, int totalFrames, int totalSubframes,
                                 int cycleFrame) {
    mFrameWidth = frameWidth;
    mFrameHeight = frameHeight;
    mTotalFrames = totalFrames;
    mTotalSubframes = totalSubframes;
    mCurrentFrame = 1;
    mCurrentSubframe = 0;
    mCycleFrame = cycleFrame;
    gotoAndStop(1);
}

void AnimatedClip::updateAnimation() {
    if (++mCurrentSubframe < mTotalSubframes) return;
    mCurrentSubframe = 0;
    int noted = mCurrentFrame;
    if (++mCurrentFrame > mTotalFrames) mCurrentFrame = mCycleFrame;
    // With all counts at 0 the frame goes to 1, wraps to cycle frame 0 and fails this test, so the
    // old 0 returns.
    if (mCurrentFrame >= 1 && mCurrentFrame <= mTotalFrames) gotoAndStop(mCurrentFrame);
    else mCurrentFrame = noted;
}

}  // namespace worlds
