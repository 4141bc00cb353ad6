#pragma once
// One layer of clouds drifting left to right across a world's sky. In every window of ticks one
// cloud starts, at a drawn tick, just off the left edge and low on the stage; each tick every
// cloud moves on by the layer's speed, and a cloud goes once it has passed the right edge. A
// world has a rear layer, and a front layer in fog.
#include <optional>
#include <vector>

#include "runtime/Clip.h"

namespace rt {
class Stage;
}

namespace worlds {

class CloudLayer {
public:
    struct Look {
        int window;      // ticks in a window
        double speed;    // pixels a tick
        int kinds;       // clouds drawn from Cloud01 … Cloud0<kinds>
        double alpha;
        double yMargin;  // y = half the stage + a draw below (half the stage − margin)
    };

    explicit CloudLayer(Look look) : mLook(look) {}

    // One tick of the layer drawn in `layer`; without a stage clouds start at the top and stay.
    void drift(rt::Container& layer, rt::Stage* stage);
    // Every cloud leaves the sky; the list stays, empty.
    void clear();

    // The clouds in the sky, oldest first; none before the layer's first cloud.
    const std::optional<std::vector<rt::ClipPtr>>& clouds() const { return mClouds; }
    // The tick of the running window at which its cloud starts, −1 between windows.
    int keyFrame() const { return mKeyFrame; }
    // A window starts now, its cloud due at that tick of it.
    void startWindow(int keyFrame) {
        mKeyFrame = keyFrame;
        mFrames = 0;
    }

    // The cloud drawing of that index (0 to 5), or none.
    static rt::ClipPtr createCloud(int cloudIndex);

private:
    Look mLook;
    std::optional<std::vector<rt::ClipPtr>> mClouds;
    int mKeyFrame = -1;
    int mFrames = 0;
};

}  // namespace worlds
