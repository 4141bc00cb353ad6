// The HUD objective meter follows the world's own counters through a world's play: cleared
// floors against the objective, the floors left once it is met, the group reached in survival.
#include "support/TowerFixture.h"
#include "worlds/SymbolObjectiveMeter.h"

#include "art/hud/HudArt.h"

using testing_support::TowerFixture;

namespace {

class ObjectiveMeterTest : public TowerFixture {
protected:
    std::string shown() { return world->symbolObjectiveMeter()->shownText(); }
    int meterFrame() { return world->symbolObjectiveMeter()->currentFrame(); }
};

TEST_F(ObjectiveMeterTest, ItCountsClearedFloorsThenTheFloorsLeft) {
    world->objective().setFloorsToDestroy(3);
    build({{2, 2}, {5, 5}, {9}});
    passes();
    EXPECT_EQ(shown(), "0 / 3");
    EXPECT_EQ(meterFrame(), 1);

    world->checkMatchingFloors(0);
    passes();
    EXPECT_EQ(shown(), "2 / 3");
    EXPECT_EQ(meterFrame(), 1);

    // Past the objective the count stops at it and the meter turns to what still stands.
    world->checkMatchingFloors(1);
    passes();
    ASSERT_TRUE(world->objective().minimumReached());
    EXPECT_EQ(shown(), std::to_string(world->objective().numberOfFloorsLeft()) + " left");
    EXPECT_EQ(meterFrame(), 2);
}

TEST_F(ObjectiveMeterTest, InSurvivalItShowsTheGroupReached) {
    world->objective().setSurvivalMode(true);
    world->objective().setFloorsToDestroy(2);
    build({{3, 3}, {}, {}});
    passes();
    EXPECT_EQ(world->symbolObjectiveMeter()->groupText(), "1");
    EXPECT_EQ(meterFrame(), 3);
    EXPECT_EQ(shown(), "0 / 2");

    world->checkMatchingFloors(0);  // clears the board: the next group
    passes();
    EXPECT_EQ(world->objective().survivalGroupNumber(), 2);
    EXPECT_EQ(world->symbolObjectiveMeter()->groupText(), "2");
    EXPECT_EQ(shown(), "0 / " + std::to_string(world->objective().floorsToDestroy()));
}

}  // namespace

namespace {

// The gauge fills with the floors cleared, is full only once the objective is met, and never
// runs past either end.
TEST(ObjectiveMeterGauge, FillsWithTheCountAndIsFullOnlyWhenMet) {
    using worlds::SymbolObjectiveMeter;
    constexpr int full = art::hud::OBJECTIVE_FILL_FRAMES;
    struct Case {
        int cleared, objective;
        bool met;
        int frame;
    } cases[] = {{0, 30, false, 1},  {15, 30, false, 1 + (full - 1) / 2}, {29, 30, false, full - 1},
                 {30, 30, false, full - 1}, {30, 30, true, full},        {0, 0, false, 1},
                 {-4, 30, false, 1}, {99, 30, false, full - 1},          {3, 30, true, full}};
    for (const Case& c : cases)
        EXPECT_EQ(SymbolObjectiveMeter::fillFrame(c.cleared, c.objective, c.met), c.frame)
            << c.cleared << " / " << c.objective << (c.met ? " met" : "");
}

}  // namespace
