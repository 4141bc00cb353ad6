#include "worlds/SymboHUDTobo.h"

#include <cmath>

#include "runtime/Runtime.h"

namespace worlds {
namespace {
const char* const MOODS[] = {"Neutral", "Happy", "Sad"};
const char* const POSES[] = {"BottomLeft", "TopLeft", "TopRight", "TopRReturn"};
constexpr int BOTTOM_LEFT_TOTAL_FRAMES = 15;  // the three bottom-left animations

// A pose code as mood (0 neutral, 1 happy, 2 sad), pose (0 … 3) and animated or held.
struct Pose {
    int mood, pose;
    bool held;
};
bool decode(int code, Pose& p) {
    if (code < 1 || code > 24) return false;
    int i = code - 1;
    p = {i / 8, (i % 8) / 2, i % 2 == 1};
    return true;
}
int encode(int mood, int pose, bool held) { return mood * 8 + pose * 2 + (held ? 2 : 1); }
}  // namespace

HeroClip::HeroClip(const std::string& symbol, SymboHUDTobo* parent, int followUp, bool held)
    : rt::Clip(symbol), mParentHL(parent), mFollowUp(followUp), mHeld(held) {
    mouseEnabled = false;
    if (mHeld) {
        // Held for one to five seconds: 24, 48, 72, 96 or 120 ticks.
        mRandomFrames = 24 * (1 + static_cast<int>(std::floor(rt::random().next() * 5)));
        play();  // a held pose breathes on its own timeline
    } else {
        gotoAndPlay(1);
    }
    mTick = rt::stage().onTick.connect([this] { onTick(); });
}

void HeroClip::onTick() {
    if (mHeld) {
        if (mFramesPassed == mRandomFrames && mParentHL) {
            ++mFramesPassed;
            mParentHL->changeControlAnimation(mFollowUp);  // may destroy this clip
            return;
        }
        ++mFramesPassed;
        return;
    }
    bool bottomLeft = symbol().find("BottomLeftA") != std::string::npos;
    int last = bottomLeft ? std::min(BOTTOM_LEFT_TOTAL_FRAMES, totalFrames()) : totalFrames();
    if (currentFrame() >= last) {
        stop();
        if (mParentHL) mParentHL->changeControlAnimation(mFollowUp);  // may destroy this clip
    }
}

std::string SymboHUDTobo::poseSymbol(int code) {
    Pose p;
    if (!decode(code, p)) return {};
    return std::string("Symbol") + MOODS[p.mood] + "Tobo" + POSES[p.pose] + (p.held ? "S" : "A");
}

SymboHUDTobo::SymboHUDTobo(World* world) : mParentWorld(world) {
    name = "SymboHUDTobo";
    mouseEnabled = false;
    mouseChildren = false;
    showPose(NEUTRAL_BOTTOM_LEFT_ANIMATED);
}

SymboHUDTobo::~SymboHUDTobo() {
    if (mCurrentAnimation) mCurrentAnimation->removeAllEventListeners();
}

void SymboHUDTobo::activateTransition(int transitionTo) {
    mVerifyTransition = true;
    mControlTransition = transitionTo;
}

void SymboHUDTobo::changeControlAnimation(int control) {
    mControlAnimation = control;
    if (mVerifyTransition && !mVerifyStaticAnimation) chooseTransition();
    else showPose(mControlAnimation);
}

void SymboHUDTobo::show(std::shared_ptr<HeroClip> clip) {
    if (mCurrentAnimation) {
        mCurrentAnimation->removeAllEventListeners();
        removeChild(mCurrentAnimation);
    }
    mCurrentAnimation = std::move(clip);
    if (mCurrentAnimation) addChild(mCurrentAnimation);
}

void SymboHUDTobo::showPose(int code) {
    Pose p;
    if (!decode(code, p)) return;
    // Each pose hands over to the next: an animation to its held pose, a held pose to the
    // animation of the next pose of the loop.
    int followUp = p.held ? encode(p.mood, (p.pose + 1) % 4, false) : encode(p.mood, p.pose, true);
    show(std::make_shared<HeroClip>(poseSymbol(code), this, followUp, p.held));
    mVerifyStaticAnimation = p.held;
}

void SymboHUDTobo::chooseTransition() {
    mVerifyTransition = false;
    Pose p;
    if (!decode(mControlAnimation, p) || !p.held) {
        showPose(mControlAnimation);
        return;
    }
    // Moods change one step at a time: happy and sad pass through neutral.
    int to = -1;
    if (p.mood == 0) to = mControlTransition == TRANSITION_TO_HAPPY ? 1 : mControlTransition == TRANSITION_TO_SAD ? 2 : 0;
    else to = mControlTransition == (p.mood == 1 ? TRANSITION_TO_HAPPY : TRANSITION_TO_SAD) ? p.mood : 0;
    if (to == p.mood) {
        showPose(mControlAnimation);
        return;
    }
    std::string symbol = std::string("Transition") + MOODS[p.mood] + MOODS[to] + POSES[p.pose];
    show(std::make_shared<HeroClip>(symbol, this, encode(to, p.pose, true), false));
}

}  // namespace worlds
