#pragma once
// The hero in the corner of a world: Tobo loops through four poses, each reached by a short
// animation and then held for one to five seconds, and changes his mood one step at a time
// (through neutral) as the world asks, with a transition played in the pose where he stands.
#include <memory>

#include "runtime/Clip.h"
#include "runtime/Signal.h"

namespace worlds {

class World;
class SymboHUDTobo;

// One of the hero's 40 clips: a pose (animated or held) or a mood transition. When it is done
// it tells its indicator which code should follow.
class HeroClip : public rt::Clip {
public:
    // A pose clip of a pose code (1 … 24), or a transition clip (see SymboHUDTobo::showTransition).
    HeroClip(const std::string& symbol, SymboHUDTobo* parent, int followUp, bool held);
    void removeAllEventListeners() { mTick.disconnect(); }
    bool isHeld() const { return mHeld; }
    int heldTicks() const { return mRandomFrames; }

private:
    void onTick();
    SymboHUDTobo* mParentHL;
    int mFollowUp;
    bool mHeld;
    int mFramesPassed = 0;
    int mRandomFrames = 0;
    rt::Connection mTick;
};

class SymboHUDTobo : public rt::Container {
public:
    // Pose codes: mood block (neutral 1–8, happy 9–16, sad 17–24), and within it
    // bottom left, top left, top right, top right return, each animated then static.
    static constexpr int NEUTRAL_BOTTOM_LEFT_ANIMATED = 1, NEUTRAL_BOTTOM_LEFT_STATIC = 2;
    static constexpr int NEUTRAL_TOP_LEFT_ANIMATED = 3, NEUTRAL_TOP_LEFT_STATIC = 4;
    static constexpr int NEUTRAL_TOP_RIGHT_ANIMATED = 5, NEUTRAL_TOP_RIGHT_STATIC = 6;
    static constexpr int NEUTRAL_TOP_RIGHT_RETURN_ANIMATION = 7, NEUTRAL_TOP_RIGHT_RETURN_STATIC = 8;
    static constexpr int HAPPY_BOTTOM_LEFT_ANIMATED = 9, HAPPY_BOTTOM_LEFT_STATIC = 10;
    static constexpr int HAPPY_TOP_LEFT_ANIMATED = 11, HAPPY_TOP_LEFT_STATIC = 12;
    static constexpr int HAPPY_TOP_RIGHT_ANIMATED = 13, HAPPY_TOP_RIGHT_STATIC = 14;
    static constexpr int HAPPY_TOP_RIGHT_RETURN_ANIMATION = 15, HAPPY_TOP_RIGHT_RETURN_STATIC = 16;
    static constexpr int SAD_BOTTOM_LEFT_ANIMATED = 17, SAD_BOTTOM_LEFT_STATIC = 18;
    static constexpr int SAD_TOP_LEFT_ANIMATED = 19, SAD_TOP_LEFT_STATIC = 20;
    static constexpr int SAD_TOP_RIGHT_ANIMATED = 21, SAD_TOP_RIGHT_STATIC = 22;
    static constexpr int SAD_TOP_RIGHT_RETURN_ANIMATION = 23, SAD_TOP_RIGHT_RETURN_STATIC = 24;
    static constexpr int TRANSITION_TO_SAD = 25, TRANSITION_TO_NEUTRAL = 26, TRANSITION_TO_HAPPY = 27;

    explicit SymboHUDTobo(World* world);
    ~SymboHUDTobo() override;

    void activateTransition(int transitionTo);
    void changeControlAnimation(int control);
    bool getVerifyTransition() const { return mVerifyTransition; }
    void removeAllEventListeners() {}

    // The clip class of a pose code ("SymbolHappyToboTopLeftS"), empty outside 1 … 24.
    static std::string poseSymbol(int code);

    std::shared_ptr<HeroClip> mCurrentAnimation;
    int getControlAnimation() const { return mControlAnimation; }
    bool isShowingStaticPose() const { return mVerifyStaticAnimation; }

private:
    void show(std::shared_ptr<HeroClip> clip);
    void showPose(int code);
    void chooseTransition();

    int mControlAnimation = NEUTRAL_BOTTOM_LEFT_ANIMATED;
    int mControlTransition = -1;
    bool mVerifyTransition = false;
    bool mVerifyStaticAnimation = false;
    World* mParentWorld;
};

}  // namespace worlds
