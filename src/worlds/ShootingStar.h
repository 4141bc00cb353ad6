#pragma once
// A shooting star crossing a world's sky: five frames, two updates each, then it holds its
// last frame and reports that its animation is over.
#include "runtime/Clip.h"

namespace worlds {

class ShootingStar : public rt::Clip {
public:
    static constexpr int TOTAL_FRAMES = 5;
    static constexpr int TOTAL_SUBFRAMES = 2;

    ShootingStar();
    void updateAnimation();
    bool getAnimationOver() const { return mAnimationOver; }

private:
    int mTotalFrames = TOTAL_FRAMES;
    int mCurrentFrame = 1;
    int mTotalSubframes = TOTAL_SUBFRAMES;
    int mCurrentSubframe = 0;
    bool mAnimationOver = false;
};

}  // namespace worlds
