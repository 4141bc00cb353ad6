#pragma once
// Short frame-stepped animations over the towers: the burst of a destroyed floor, the victory
// constellation, bricks falling off a wall, a bomb's explosion and the fuse riding on a bomb
// floor. The game chooses the frame: each update counts a sub-frame and every second update
// shows the next frame.
#include <memory>
#include <string>

#include "runtime/Clip.h"

namespace worlds {

class TowerPiece;

class VisualEffect : public rt::Clip {
public:
    static constexpr int SMALLEST_EFFECT_TYPE = 1;
    static constexpr int EFFECT_TYPE_DESTRUCTION = 1;
    static constexpr int EFFECT_TYPE_CONSTELLATION = 2;
    static constexpr int EFFECT_TYPE_BRICKS_LEFT = 3;
    static constexpr int EFFECT_TYPE_BRICKS_RIGHT = 4;
    static constexpr int EFFECT_TYPE_EXPLOSION = 5;
    static constexpr int EFFECT_TYPE_BOMB_WICK = 6;
    static constexpr int BIGGEST_EFFECT_TYPE = 6;
    static constexpr double BRICKS_Y_OFFSET = 150;  // Y_OFFSET of both brick effects

    // The effect of a type (the fuse only with an owner), or null. A destruction takes one of
    // its variants (any number, taken round the variants); the other effects have one drawing.
    static std::shared_ptr<VisualEffect> create(int effectType, const std::shared_ptr<TowerPiece>& owner = nullptr,
                                                int variant = 0);
    // Named by its effect, whichever variant draws it.
    std::string className() const override { return mEffectSymbol; }

    virtual void updateAnimation();
    virtual bool getFinished();
    int getEffectType() const { return mEffectType; }
    double getFrameWidth() const { return mFrameWidth; }
    double getFrameHeight() const { return mFrameHeight; }
    int getCurrentFrame() const { return mCurrentFrame; }

protected:
    struct Kind {
        int type;
        const char* symbol;
        double width, height;
        int frames, subframes, cycleFrame;
    };
    static const Kind* kindOf(int type);
    explicit VisualEffect(const Kind& kind, int variant = 0);
    std::string mEffectSymbol;

    int mEffectType = 0;
    double mFrameWidth = 0, mFrameHeight = 0;
    int mTotalFrames = 0, mTotalSubframes = 0;
    int mCurrentFrame = 0, mCurrentSubframe = 0;
    int mCycleFrame = 0;
    bool mCycleComplete = false;
    bool mFinished = false;
};

// The burning fuse of a bomb floor: loops for as long as its floor stands, riding on the floor's
// right edge half-way down.
class VisualEffectBombWick : public VisualEffect {
public:
    static constexpr double VERTICAL_RATIO = 2;
    explicit VisualEffectBombWick(const std::shared_ptr<TowerPiece>& owner);
    void updateAnimation() override;
    bool getFinished() override;

private:
    void follow();
    std::weak_ptr<TowerPiece> mOwnerPiece;  // the bomb floor; gone once the floor is dropped
};

// The brick effects' drop below the floor they fall from.
struct VisualEffectBricksLeft {
    static constexpr double Y_OFFSET = VisualEffect::BRICKS_Y_OFFSET;
};
struct VisualEffectBricksRight {
    static constexpr double Y_OFFSET = VisualEffect::BRICKS_Y_OFFSET;
};

using VisualEffectPtr = std::shared_ptr<VisualEffect>;

}  // namespace worlds
