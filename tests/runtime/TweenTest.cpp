// Tweens count whole ticks: fades in ticks, slides in seconds converted once.
#include "runtime/Tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/Runtime.h"

namespace {

// The values belong to a tween from 0 to 100 over ten ticks, in the order of the ticks in the
// field's name. The test walks this list by index beside its own four readings, so a case needs
// four entries.
struct EaseCase {
    rt::Ease ease;
    std::vector<double> valuesAtTicks1_5_9_10;
};

// The name becomes part of the test's name, so it must be unique among the cases and hold only
// letters, digits and underscores.
const char* easeName(rt::Ease e) {
    switch (e) {
        case rt::Ease::Linear: return "Linear";
        case rt::Ease::QuadIn: return "QuadIn";
        case rt::Ease::QuadOut: return "QuadOut";
    }
    return "Unknown";
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EaseCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << easeName(c.ease); }

class TweenEaseTest : public testing::TestWithParam<EaseCase> {};

TEST_P(TweenEaseTest, ValueAtChosenTicksOfATenTickTween) {
    rt::Runtime runtime(1, ".");
    auto obj = std::make_shared<rt::DisplayObject>();
    // -50 is neither end of the tween, so reading 0 before the first tick shows that starting the
    // tween wrote the start value.
    obj->x = -50;
    auto tw = rt::stage().tween(obj, rt::TweenProperty::X, GetParam().ease, 0, 100, 10);
    EXPECT_DOUBLE_EQ(obj->x, 0) << "the start value is applied at once";
    std::vector<double> got;
    for (int tick = 1; tick <= 10; ++tick) {
        runtime.runTick();
        if (tick == 1 || tick == 5 || tick == 9 || tick == 10) got.push_back(obj->x);
    }
    ASSERT_EQ(got.size(), 4u);
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], GetParam().valuesAtTicks1_5_9_10[i], 1e-9);
    EXPECT_FALSE(tw->running());
}

// Quadratic cases by hand: at tick 9 of 10 QuadIn gives 100 × 0.9² = 81, and QuadOut gives 100 ×
// (1 − 0.1²) = 99.
INSTANTIATE_TEST_SUITE_P(Eases, TweenEaseTest,
                         testing::Values(EaseCase{rt::Ease::Linear, {10, 50, 90, 100}},
                                         EaseCase{rt::Ease::QuadIn, {1, 25, 81, 100}},
                                         EaseCase{rt::Ease::QuadOut, {19, 75, 99, 100}}),
                         [](const testing::TestParamInfo<EaseCase>& info) { return std::string(easeName(info.param.ease)); });

TEST(TweenTest, FinishFiresOnceOnTheLastTickWithTheEndValueInPlace) {
    rt::Runtime runtime(1, ".");
    auto obj = std::make_shared<rt::DisplayObject>();
    auto tw = rt::stage().tween(obj, rt::TweenProperty::Alpha, rt::Ease::Linear, 1, 0, 3);
    std::vector<std::pair<std::int64_t, double>> finishes;
    rt::Connection c = tw->finished.connect([&] { finishes.emplace_back(rt::clock().ticks(), obj->alpha); });
    // Twice the tween's length, so that a second firing would be caught as well.
    for (int i = 0; i < 6; ++i) runtime.runTick();
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].first, 2) << "the third tick (ticks count from 0)";
    EXPECT_DOUBLE_EQ(finishes[0].second, 0);
    EXPECT_EQ(rt::stage().activeTweens(), 0u);
    obj->alpha = 0.5;
    runtime.runTick();
    EXPECT_DOUBLE_EQ(obj->alpha, 0.5) << "a finished tween lets go of its property";
}

TEST(TweenTest, SecondsBecomeWholeTicksOnce) {
    struct Case {
        double seconds;
        int ticks;
    };
    // A part of a tick counts as a whole one: 0.7 × 24 = 16.8 gives 17, and 0.8 × 24 = 19.2 gives
    // 20, where rounding to the nearest would give 19. Negative times give 0.
    for (Case c : {Case{0.7, 17}, Case{0.8, 20}, Case{0.5, 12}, Case{1.0, 24}, Case{1.0 / 24, 1}, Case{2.0, 48},
                   Case{0, 0}, Case{-1, 0}})
        EXPECT_EQ(rt::secondsToTicks(c.seconds), c.ticks) << c.seconds << " s";

    // A 0.7 s slide ends on its 17th tick, not one tick early from summed float seconds.
    rt::Runtime runtime(1, ".");
    auto obj = std::make_shared<rt::DisplayObject>();
    auto tw = rt::stage().tweenSeconds(obj, rt::TweenProperty::Y, rt::Ease::QuadOut, 720, 0, 0.7);
    int ticksRun = 0, finishedAfter = 0;
    // The handler runs inside runTick, before the loop has counted that tick, hence the one added.
    rt::Connection c = tw->finished.connect([&] { finishedAfter = ticksRun + 1; });
    for (; ticksRun < 20; ++ticksRun) runtime.runTick();
    EXPECT_EQ(tw->durationTicks(), 17);
    EXPECT_EQ(finishedAfter, 17);
    EXPECT_DOUBLE_EQ(obj->y, 0);
}

TEST(TweenTest, StoppedTweenNeverFinishes) {
    rt::Runtime runtime(1, ".");
    auto obj = std::make_shared<rt::DisplayObject>();
    auto tw = rt::stage().tween(obj, rt::TweenProperty::X, rt::Ease::Linear, 0, 10, 4);
    int finished = 0;
    rt::Connection c = tw->finished.connect([&] { ++finished; });
    runtime.runTick();
    rt::stage().stopTweensOf(obj.get());
    // With the tick already run this passes the tween's four ticks, so one that was still alive
    // would have finished.
    for (int i = 0; i < 5; ++i) runtime.runTick();
    EXPECT_EQ(finished, 0);
    EXPECT_DOUBLE_EQ(obj->x, 2.5) << "left where it stopped";
}

TEST(TweenTest, TweenStartedByAFinishHandlerBeginsOnTheNextTick) {
    rt::Runtime runtime(1, ".");
    auto obj = std::make_shared<rt::DisplayObject>();
    auto first = rt::stage().tween(obj, rt::TweenProperty::X, rt::Ease::Linear, 0, 10, 1);
    // Declared outside the handler so that the second tween can be examined after the tick that
    // started it.
    rt::TweenPtr second;
    rt::Connection c = first->finished.connect(
        [&] { second = rt::stage().tween(obj, rt::TweenProperty::X, rt::Ease::Linear, 100, 200, 2); });
    runtime.runTick();
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(obj->x, 100) << "started, not yet stepped";
    EXPECT_EQ(second->elapsedTicks(), 0);
    runtime.runTick();
    // One of two ticks from 100 to 200. Had the second tween been stepped in the tick that started
    // it, it would already stand at 200.
    EXPECT_DOUBLE_EQ(obj->x, 150);
}

TEST(TweenTest, AFadeOfAnObjectTakenOffTheStageStillReportsItsEnd) {
    rt::Runtime runtime(1, ".");
    auto obj = std::make_shared<rt::DisplayObject>();
    rt::stage().addChild(obj);
    auto tw = rt::stage().tween(obj, rt::TweenProperty::Alpha, rt::Ease::Linear, 1, 0, 2);
    std::weak_ptr<rt::DisplayObject> alive = obj;
    obj->removeFromParent();
    // From here the test holds the object only weakly, so the fade has to keep it alive to its
    // end.
    obj.reset();
    bool finished = false;
    rt::Connection c = tw->finished.connect([&] { finished = true; });
    runtime.runTick();
    runtime.runTick();
    EXPECT_TRUE(finished);
    // The test's own handle goes first, since it could keep the tween, and the object with it,
    // alive.
    tw.reset();
    EXPECT_TRUE(alive.expired()) << "the stage lets go of a finished tween";
}

}  // namespace
