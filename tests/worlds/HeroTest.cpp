// The hero's mood indicator: the loop of poses, the holds, and moods changing one step at a time.
#include "worlds/SymboHUDTobo.h"

#include "runtime/SymbolCatalog.h"
#include "support/TowerFixture.h"

using testing_support::GameFixture;
using testing_support::TowerFixture;
using worlds::SymboHUDTobo;

namespace {

// Puts a hero on the stage with no world behind him and follows him by the symbol name of the clip
// he shows. The names tell mood, corner and kind of clip: a final A is animated, a final S is
// held, and a Transition name joins two moods. The tests move him on by ticks, or switch the clip
// at once with changeControlAnimation.
class HeroTest : public GameFixture {
protected:
    // The base comes first, because the hero needs the runtime's stage to stand on.
    void SetUp() override {
        GameFixture::SetUp();
        hero = std::make_shared<SymboHUDTobo>(nullptr);
        runtime->stage().addChild(hero);
    }
    std::string shown() const { return hero->mCurrentAnimation->symbol(); }
    // Ticks until another clip is shown; returns how many it took.
    int untilChange(int limit = 400) {
        // The change is seen by name. The default limit of 400 is far above the longest hold, 120
        // ticks, and -1 tells that nothing changed within the limit.
        std::string before = shown();
        for (int i = 1; i <= limit; ++i) {
            ticks(1);
            if (shown() != before) return i;
        }
        return -1;
    }
    int framesOf(const std::string& symbol) { return rt::SymbolCatalog::find(symbol)->frames; }

    std::shared_ptr<SymboHUDTobo> hero;
};

TEST_F(HeroTest, LoopsThroughItsFourPosesEachAnimatedThenHeld) {
    EXPECT_EQ(shown(), "SymbolNeutralToboBottomLeftA");
    EXPECT_EQ(hero->numChildren(), 1);
    EXPECT_EQ(untilChange(), 14);  // frames 1 … 15, the last reached on the 14th tick
    EXPECT_EQ(shown(), "SymbolNeutralToboBottomLeftS");
    EXPECT_TRUE(hero->isShowingStaticPose());
    const std::vector<std::string> loop = {"SymbolNeutralToboTopLeftA",   "SymbolNeutralToboTopLeftS",
                                           "SymbolNeutralToboTopRightA",  "SymbolNeutralToboTopRightS",
                                           "SymbolNeutralToboTopRReturnA", "SymbolNeutralToboTopRReturnS",
                                           "SymbolNeutralToboBottomLeftA"};
    for (const std::string& next : loop) {
        // Read before ticking on, because the change replaces the clip. -1 marks an animated clip,
        // whose length is not checked in this loop.
        int held = hero->mCurrentAnimation->isHeld() ? hero->mCurrentAnimation->heldTicks() : -1;
        int took = untilChange();
        if (held >= 0) { EXPECT_EQ(took, held + 1) << "a held pose asks on the tick after its hold"; }
        EXPECT_EQ(shown(), next);
        EXPECT_EQ(hero->numChildren(), 1);
    }
}

TEST_F(HeroTest, HoldsLastOneToFiveSeconds) {
    // The hold is 1 + floor(draw × 5) seconds of 24 ticks: 0.7 gives 3.5, so 4 seconds or 96
    // ticks.
    for (auto [draw, held] : std::vector<std::pair<double, int>>{{0.0, 24}, {0.25, 48}, {0.5, 72}, {0.7, 96}, {0.99, 120}}) {
        // Scripted before the switch, since the length is drawn as the pose starts.
        rt::random().script({draw});
        hero->changeControlAnimation(SymboHUDTobo::HAPPY_TOP_LEFT_STATIC);
        EXPECT_EQ(hero->mCurrentAnimation->heldTicks(), held);
    }
}

TEST_F(HeroTest, AMoodRequestIsPlayedWhenTheAnimationEnds) {
    hero->activateTransition(SymboHUDTobo::TRANSITION_TO_HAPPY);
    untilChange();
    EXPECT_EQ(shown(), "TransitionNeutralHappyBottomLeft");
    EXPECT_FALSE(hero->getVerifyTransition());
    // Frame 1 already shows when a clip starts, so a clip of N frames takes N - 1 ticks.
    EXPECT_EQ(untilChange(), framesOf("TransitionNeutralHappyBottomLeft") - 1);
    EXPECT_EQ(shown(), "SymbolHappyToboBottomLeftS");
}

// One request pays for one step, so getting from happy to sad takes two of them. The corner stays
// top right through both transitions and the pose after them.
TEST_F(HeroTest, HappyBecomesSadOnlyThroughNeutral) {
    hero->changeControlAnimation(SymboHUDTobo::HAPPY_TOP_RIGHT_ANIMATED);
    hero->activateTransition(SymboHUDTobo::TRANSITION_TO_SAD);
    untilChange();
    EXPECT_EQ(shown(), "TransitionHappyNeutralTopRight");
    hero->activateTransition(SymboHUDTobo::TRANSITION_TO_SAD);  // a second request, still pending
    untilChange();
    EXPECT_EQ(shown(), "TransitionNeutralSadTopRight");  // acted on at once when the first ends
    untilChange();
    EXPECT_EQ(shown(), "SymbolSadToboTopRightS");
}

// A request for the present mood brings no transition clip; the held pose follows as it would have
// without the request.
TEST_F(HeroTest, ARequestForTheMoodHeHasKeepsTheLoop) {
    hero->activateTransition(SymboHUDTobo::TRANSITION_TO_NEUTRAL);
    untilChange();
    EXPECT_EQ(shown(), "SymbolNeutralToboBottomLeftS");
}

// A change of mood starts at the end of an animated clip, not of a ticked-out hold. The request
// therefore waits through the next animation, and the transition begins in the top left corner he
// has moved to.
TEST_F(HeroTest, AHeldPoseEndingWithARequestPendingGoesOnInItsMood) {
    untilChange();  // now held
    hero->activateTransition(SymboHUDTobo::TRANSITION_TO_SAD);
    untilChange();
    EXPECT_EQ(shown(), "SymbolNeutralToboTopLeftA");
    EXPECT_TRUE(hero->getVerifyTransition());
    untilChange();
    EXPECT_EQ(shown(), "TransitionNeutralSadTopLeft");
}

class HeroInWorldTest : public TowerFixture {};

// Every new floor asks for a mood by the floors standing before it: the last request counts.
TEST_F(HeroInWorldTest, TheWorldsFloorsSetTheMood) {
    ASSERT_TRUE(world->symbolHUDTobo());
    EXPECT_EQ(world->symbolHUDTobo()->x, 875);
    EXPECT_EQ(world->symbolHUDTobo()->y, 455);
    // The rows sit on the borders: 6 and 7 on either side of the one between happy and neutral, 10
    // and 11 on either side of the one between neutral and sad.
    for (auto [standing, want] : std::vector<std::pair<int, int>>{{6, SymboHUDTobo::TRANSITION_TO_HAPPY},
                                                                   {7, SymboHUDTobo::TRANSITION_TO_NEUTRAL},
                                                                   {10, SymboHUDTobo::TRANSITION_TO_NEUTRAL},
                                                                   {11, SymboHUDTobo::TRANSITION_TO_SAD}}) {
        SCOPED_TRACE(standing);
        // Brings him back to neutral, since the row before may have left him in a transition to
        // another mood.
        world->symbolHUDTobo()->changeControlAnimation(SymboHUDTobo::NEUTRAL_TOP_LEFT_ANIMATED);
        world->objective().setNumberOfFloorsLeft(standing);
        world->requestMood();
        // This holds for the neutral rows too: a request for the mood he already has is still kept
        // until a clip is chosen.
        EXPECT_TRUE(world->symbolHUDTobo()->getVerifyTransition());
        // The request plays out when the neutral animation ends.
        world->symbolHUDTobo()->changeControlAnimation(SymboHUDTobo::NEUTRAL_TOP_LEFT_STATIC);
        std::string s = world->symbolHUDTobo()->mCurrentAnimation->symbol();
        if (want == SymboHUDTobo::TRANSITION_TO_HAPPY) { EXPECT_EQ(s, "TransitionNeutralHappyTopLeft"); }
        if (want == SymboHUDTobo::TRANSITION_TO_NEUTRAL) { EXPECT_EQ(s, "SymbolNeutralToboTopLeftS"); }
        if (want == SymboHUDTobo::TRANSITION_TO_SAD) { EXPECT_EQ(s, "TransitionNeutralSadTopLeft"); }
    }
}

}  // namespace
