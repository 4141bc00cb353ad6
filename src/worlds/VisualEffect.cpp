/*
 * Builds an effect from a table row and steps its frames by counting updates. create() picks the
 * row, the constructor copies its numbers, and the caller then alternates updateAnimation() with
 * getFinished() to learn when to drop the effect. The fuse replaces the ending rule: it loops
 * until its floor is destroyed or gone.
 */
#include "worlds/VisualEffect.h"

#include "art/effects/Bursts.h"
#include "worlds/TowerPiece.h"

namespace worlds {

// Frame sizes centre the drawings on their point; frame counts and the cycle frame decide how
// long each effect lasts (two updates a frame).
const VisualEffect::Kind* VisualEffect::kindOf(int type) {
    // The last three columns are frames, updates per frame and the frame to go to after the last.
    // Seven frames at two updates finish on the 14th update; the fuse returns to frame 1 every 12.
    static const Kind table[] = {
        {EFFECT_TYPE_DESTRUCTION, "VisualEffectDestruction", 418, 417, 7, 2, 7},
        {EFFECT_TYPE_CONSTELLATION, "VisualEffectConstellation", 418, 417, 7, 2, 7},
        {EFFECT_TYPE_BRICKS_LEFT, "VisualEffectBricksLeft", 134, 600, 13, 2, 7},
        {EFFECT_TYPE_BRICKS_RIGHT, "VisualEffectBricksRight", 134, 600, 13, 2, 7},
        {EFFECT_TYPE_EXPLOSION, "VisualEffectExplosion", 277, 335, 9, 2, 9},
        {EFFECT_TYPE_BOMB_WICK, "VisualEffectBombWick", 44, 50, 6, 2, 1},
    };
    for (const Kind& s : table)
        if (s.type == type) return &s;
    return nullptr;
}

std::shared_ptr<VisualEffect> VisualEffect::create(int effectType, const std::shared_ptr<TowerPiece>& owner,
                                                   int variant) {
    // Past this check kindOf() finds a row for each type, so its result can be dereferenced; a new
    // type needs a row too.
    if (effectType < SMALLEST_EFFECT_TYPE || effectType > BIGGEST_EFFECT_TYPE) return nullptr;
    if (effectType == EFFECT_TYPE_BOMB_WICK) {
        if (!owner) return nullptr;
        return std::make_shared<VisualEffectBombWick>(owner);
    }
    if (effectType != EFFECT_TYPE_DESTRUCTION) variant = 0;
    // The constructor is protected, so make_shared cannot reach it.
    return std::shared_ptr<VisualEffect>(new VisualEffect(*kindOf(effectType), variant));
}

VisualEffect::VisualEffect(const Kind& s, int variant)
    : rt::Clip(s.type == EFFECT_TYPE_DESTRUCTION ? art::fx::destructionSymbol(variant) : std::string(s.symbol)),
      mEffectSymbol(s.symbol),
      mEffectType(s.type),
      mFrameWidth(s.width),
      mFrameHeight(s.height),
      mTotalFrames(s.frames),
      mTotalSubframes(s.subframes),
      mCycleFrame(s.cycleFrame) {
    mouseEnabled = false;
    mouseChildren = false;
    mCurrentFrame = 1;
    mCurrentSubframe = 0;
    gotoAndStop(1);
    mFinished = false;
}

void VisualEffect::updateAnimation() {
    if (++mCurrentSubframe < mTotalSubframes) return;
    mCurrentSubframe = 0;
    int noted = mCurrentFrame;
    if (++mCurrentFrame > mTotalFrames) {
        mCurrentFrame = mCycleFrame;
        mCycleComplete = true;
    }
    // A cycle frame outside the range would leave the previous frame showing.
    if (mCurrentFrame >= 1 && mCurrentFrame <= mTotalFrames) gotoAndStop(mCurrentFrame);
    else mCurrentFrame = noted;
}

bool VisualEffect::getFinished() {
    if (mCycleComplete) mFinished = true;
    return mFinished;
}

VisualEffectBombWick::VisualEffectBombWick(const std::shared_ptr<TowerPiece>& owner)
    : VisualEffect(*kindOf(EFFECT_TYPE_BOMB_WICK)), mOwnerPiece(owner) {
    if (owner) {
        follow();
        mFinished = false;
    } else {
        mFinished = true;
    }
}

// A floor at 100, 300 measuring 128 by 91 puts the fuse at 228, 345.5.
void VisualEffectBombWick::follow() {
    if (auto o = mOwnerPiece.lock()) {
        x = o->x + o->width();
        y = o->y + o->height() / VERTICAL_RATIO;
    }
}

void VisualEffectBombWick::updateAnimation() {
    VisualEffect::updateAnimation();
    if (!mFinished && mOwnerPiece.lock()) follow();
}

// Ignores the completed cycle that ends other effects. The result latches, and updateAnimation()
// then stops following the floor.
bool VisualEffectBombWick::getFinished() {
    if (!mFinished) {
        auto o = mOwnerPiece.lock();
        if (!o || o->getBeingDestroyed()) mFinished = true;
    }
    return mFinished;
}

}  // namespace worlds
