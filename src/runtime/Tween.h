#pragma once
// A tween moves one property of a display object from a start to an end value.
// It counts whole ticks: a duration in seconds becomes ceil(seconds * 24) ticks once, and the
// tween ends on the first tick whose count reaches that number. The start value is applied at
// once; the end value exactly on the last tick, just before `finished` fires.
#include <memory>

#include "runtime/DisplayObject.h"
#include "runtime/Signal.h"

namespace rt {

enum class TweenProperty { X, Y, Alpha, ScaleX, ScaleY };
enum class Ease { Linear, QuadIn, QuadOut };

double easeValue(Ease e, double t);  // t in [0, 1]
int secondsToTicks(double seconds);

class Tween {
public:
    Tween(std::shared_ptr<DisplayObject> target, TweenProperty p, Ease e, double from, double to, int ticks);

    Signal<> finished;
    bool running() const { return mRunning; }
    void stop() { mRunning = false; }  // no finish signal
    const std::shared_ptr<DisplayObject>& target() const { return mTarget; }
    TweenProperty property() const { return mProp; }
    int elapsedTicks() const { return mElapsed; }
    int durationTicks() const { return mTicks; }

    // One tick on; returns true when this tick finished it.
    bool step();

private:
    void apply(double v);
    std::shared_ptr<DisplayObject> mTarget;  // held strongly: a fade reports its end even off stage
    TweenProperty mProp;
    Ease mEase;
    double mFrom, mTo;
    int mTicks;
    int mElapsed = 0;
    bool mRunning = true;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace rt
