/*
 * Moves one number of a display object from start to end, a tick per call of step(). Construction
 * writes the start value, and each running step then writes the next one through apply().
 */
#include "runtime/Tween.h"

#include <cmath>

namespace rt {

double easeValue(Ease e, double t) {
    switch (e) {
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return t * (2 - t);
        case Ease::Linear: break;
    }
    return t;
}

int secondsToTicks(double seconds) {
    // NaN fails this test too and gives 0 ticks, like zero or negative time.
    if (!(seconds > 0)) return 0;
    // The 1e-9 keeps a product that rounding left a hair above 12 from becoming 13; 0.51 s is
    // 12.24, so 13.
    return static_cast<int>(std::ceil(seconds * 24.0 - 1e-9));
}

Tween::Tween(std::shared_ptr<DisplayObject> target, TweenProperty p, Ease e, double from, double to, int ticks)
    : mTarget(std::move(target)), mProp(p), mEase(e), mFrom(from), mTo(to), mTicks(ticks < 0 ? 0 : ticks) {
    apply(mFrom);
}

bool Tween::step() {
    if (!mRunning) return false;
    ++mElapsed;
    // This keeps mTicks above zero in the division below: a tween of 0 ticks ends on its first
    // step.
    if (mElapsed >= mTicks) {
        apply(mTo);
        mRunning = false;
        return true;
    }
    apply(mFrom + (mTo - mFrom) * easeValue(mEase, static_cast<double>(mElapsed) / mTicks));
    return false;
}

void Tween::apply(double v) {
    if (!mTarget) return;
    switch (mProp) {
        case TweenProperty::X: mTarget->x = v; break;
        case TweenProperty::Y: mTarget->y = v; break;
        case TweenProperty::Alpha: mTarget->alpha = v; break;
        case TweenProperty::ScaleX: mTarget->scaleX = v; break;
        case TweenProperty::ScaleY: mTarget->scaleY = v; break;
    }
}

}  // namespace rt
