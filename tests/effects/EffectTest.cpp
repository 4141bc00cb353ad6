// Fades and their ends.
#include "effects/Effect.h"

#include "support/GameFixture.h"

using effects::Effect;
using effects::EffectObject;
using testing_support::GameFixture;

namespace {

// Steps fades by a known number of ticks and compares the object's alpha and the ends reported so
// far. The recorder is the delegate the fades report to: it keeps type and object in order of
// arrival, and can run a further callback from inside the report, which is how one fade is chained
// to another.
struct Recorder : effects::EffectDelegate {
    std::vector<std::pair<std::string, rt::DisplayObject*>> ends;
    std::function<void(const EffectObject&)> also;
    void onEffectFinish(const EffectObject& e) override {
        ends.emplace_back(e.mType, e.mObject.get());
        if (also) also(e);
    }
};

class EffectTest : public GameFixture {};

TEST_F(EffectTest, FadeInRunsTwentyFourTicksEaseIn) {
    Recorder r;
    auto obj = std::make_shared<rt::Container>();
    Effect::fadeIn(obj, &r);
    EXPECT_EQ(obj->alpha, 0);
    ticks(12);
    // 12 of 24 ticks is 0.5 of the way, and 0.5 squared is 0.25.
    EXPECT_NEAR(obj->alpha, 0.25, 1e-9);  // quadratic ease-in at half time
    // 23 ticks in all, one short of the end, so nothing may be reported yet.
    ticks(11);
    EXPECT_TRUE(r.ends.empty());
    ticks(1);
    ASSERT_EQ(r.ends.size(), 1u);
    EXPECT_EQ(r.ends[0].first, "fadein");
    EXPECT_EQ(obj->alpha, 1);
    EXPECT_EQ(Effect::runningEffects(), 0u);
}

TEST_F(EffectTest, NoDelegateOrObjectDoesNothing) {
    auto obj = std::make_shared<rt::Container>();
    obj->alpha = 0.5;
    Effect::fadeIn(obj, nullptr);
    Recorder r;
    Effect::fadeOut(nullptr, &r);
    // Longer than a whole fade. A fade-in that starts sets alpha to 0 at once, so the 0.5 also
    // shows that none began.
    ticks(30);
    EXPECT_EQ(obj->alpha, 0.5);
    EXPECT_TRUE(r.ends.empty());
}

TEST_F(EffectTest, TwoFadesReportInOrderAndARemovedObjectStillReports) {
    Recorder r;
    auto a = std::make_shared<rt::Container>();
    auto b = std::make_shared<rt::Container>();
    runtime->stage().addChild(a);
    Effect::fadeOut(a, &r);
    Effect::fadeIn(b, &r);
    runtime->stage().removeChild(a);
    ticks(24);
    ASSERT_EQ(r.ends.size(), 2u);
    EXPECT_EQ(r.ends[0], std::make_pair(std::string("fadeout"), static_cast<rt::DisplayObject*>(a.get())));
    EXPECT_EQ(r.ends[1], std::make_pair(std::string("fadein"), static_cast<rt::DisplayObject*>(b.get())));
}

TEST_F(EffectTest, ADelegateMayStartTheNextFadeFromItsEnd) {
    Recorder r;
    auto a = std::make_shared<rt::Container>();
    r.also = [&](const EffectObject& e) {
        // Without the test of the type, the end of the fade-out would start yet another one.
        if (e.mType == "fadein") Effect::fadeOut(a, &r);
    };
    Effect::fadeIn(a, &r);
    // 24 ticks for each fade, which leaves no idle tick between them.
    ticks(48);
    ASSERT_EQ(r.ends.size(), 2u);
    EXPECT_EQ(r.ends[1].first, "fadeout");
    EXPECT_EQ(a->alpha, 0);
}

}  // namespace
