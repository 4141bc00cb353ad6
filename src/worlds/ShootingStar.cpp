/*
 * Advances a stopped clip by hand on every second update, so its pace follows its owner's calls.
 */
#include "worlds/ShootingStar.h"

namespace worlds {

ShootingStar::ShootingStar() : rt::Clip("ShootingStar") {
    mouseEnabled = false;
    gotoAndStop(1);
}

void ShootingStar::updateAnimation() {
    if (++mCurrentSubframe < mTotalSubframes) return;
    mCurrentSubframe = 0;
    int noted = mCurrentFrame;
    ++mCurrentFrame;
    // Frame 5 shows from the eighth call; the tenth would step to 6, so it returns to 5 and ends.
    if (mCurrentFrame > mTotalFrames) {
        mCurrentFrame = noted;
        mAnimationOver = true;
    }
    if (mCurrentFrame >= 1 && mCurrentFrame <= mTotalFrames) gotoAndStop(mCurrentFrame);
}

}  // namespace worlds
