// Survival mode: the groups of world 11 with their pools, objectives, floor times and
// backgrounds; a group ends only when the board is cleared after its objective; overflow ends
// the run with its statistics.
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "maingame/Main.h"
#include "support/GameFixture.h"
#include "worlds/SymbolScore.h"
#include "worlds/SymbolTimer.h"
#include "worlds/TowerPiece.h"
#include "worlds/World.h"

using maingame::Main;
using testing_support::GameFixture;
using worlds::TowerPiece;
using worlds::World;

namespace {

// Reads the whole file into one string. A file that cannot be opened gives an empty string, not an
// error.
std::string worldFile(int n) {
    std::ifstream in(TT_SOURCE_DIR "/assets/worlds/WorldSpecs" + std::to_string(n) + ".txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Drives a survival world by hand. survival() must run first, because tick() and grow() work on
// the world it leaves in mWorld.
class SurvivalTest : public GameFixture {
protected:
    // The specs are parsed before the world joins the stage, and the stage dependencies are set
    // after. The world gets main as a plain pointer, so a caller that passes one must keep it
    // alive.
    std::shared_ptr<World> survival(const std::string& text, Main* main = nullptr) {
        auto w = std::make_shared<World>(main, "", 11);
        w->fileJustRead(text);
        runtime->stage().addChild(w);
        w->setStageDependencies();
        // With these chances at zero, runs and floor counts depend only on the types a test adds.
        w->generator().setBombChance(0);
        w->generator().setWallCoverChance(0);
        w->generator().setConstructionChance(0);
        mWorld = w;
        return w;
    }
    // One frame without a Main to run it. The position pass comes last, after gravity, effects and
    // shapes.
    void tick() {
        runtime->runTick();  // tweens and timelines, as before the game's own step
        mWorld->applyGravity();
        mWorld->updateEffects();
        mWorld->updatePieceShapes();
        mWorld->updatePiecePositions();
    }
    // The 40 ticks give the new floor time to land, and a run it completes time to collapse and
    // leave the tower, before the next floor is added.
    void grow(int t, int type) {
        mWorld->addPiece(false, t, type);
        for (int i = 0; i < 40; ++i) tick();
    }
    // A set drops duplicates, so equal sizes mean that no type was drawn twice.
    static void expectFreshPool(const World& w, int size) {
        ASSERT_TRUE(w.generator().floorTypePool());
        const auto& pool = *w.generator().floorTypePool();
        EXPECT_EQ(static_cast<int>(pool.size()), size);
        EXPECT_EQ(std::set<int>(pool.begin(), pool.end()).size(), pool.size()) << "a type drawn twice";
        for (int type : pool) EXPECT_TRUE(type >= 1 && type <= 42) << type;
    }
    std::shared_ptr<World> mWorld;
};

TEST_F(SurvivalTest, WorldElevenGroupsFollowTheProgressTable) {
    const struct {
        int types;
        double objective;
        int floorsToDestroy;
        double floorTime;
        int background;
    } table[] = {
        {3, 40, 40, 4, 11},           {4, 48, 48, 3.4, 1},          {5, 57.6, 57, 2.89, 2},
        {6, 69.12, 69, 2.4565, 3},    {7, 82.944, 82, 2.0880, 4},   {8, 99.5328, 99, 1.7748, 8},
        {9, 119.4394, 119, 1.5086, 9}, {9, 143.3272, 143, 1.2823, 10}, {9, 171.9927, 171, 1.0900, 1},
        {9, 206.3912, 206, 0.9265, 2},
    };
    auto w = survival(worldFile(11));
    EXPECT_TRUE(logged("Debug : World : Survival mode triggered."));
    for (int t = 0; t < 3; ++t) EXPECT_EQ(w->tower(t).size(), 1u) << "a survival world starts with bare roofs";

    // Group 1 is checked as loaded; each later one is reached by an advance. From the eighth group
    // on, the log says 10 while the pool stays at 9.
    for (int g = 0; g < 10; ++g) {
        SCOPED_TRACE("group " + std::to_string(g + 1));
        if (g > 0) {
            // Leftovers of a group in play, so that the checks below can see the advance reset
            // them.
            w->objective().setDestroyedFloors(17);
            w->objective().setMinimumReached(true);
            w->generator().setPendingTypes(std::vector<int>{1});
            rt::Log::clearCaptured();
            w->advanceSurvivalGroup();
            // The debug line shows the size before it is held at the maximum.
            EXPECT_EQ(log().front(), "Debug : World : Survival group size = " + std::to_string(std::min(g + 3, 10)) + ".");
            EXPECT_EQ(w->objective().destroyedFloors(), 0);
            EXPECT_FALSE(w->objective().minimumReached());
            EXPECT_FALSE(w->generator().pendingTypes());
            EXPECT_EQ(w->backgroundNumber(), table[g].background);
            EXPECT_TRUE(w->symbolNextBG()) << "the new background fades in behind the old";
        }
        expectFreshPool(*w, table[g].types);
        EXPECT_EQ(w->objective().survivalGroupSize(), table[g].types);
        // The table is rounded to four decimals, hence a tolerance of half the last digit.
        EXPECT_NEAR(w->objective().survivalObjective(), table[g].objective, 5e-5);
        EXPECT_EQ(w->objective().survivalIntObjective(), table[g].floorsToDestroy);
        EXPECT_EQ(w->objective().floorsToDestroy(), table[g].floorsToDestroy);
        EXPECT_NEAR(w->generator().floorTime(), table[g].floorTime, 5e-5);
        EXPECT_EQ(w->generator().fastFloorTime(), 0.5);
    }
}

// The minimum of 9 lies above the maximum of 5, and the maximum wins. Each advance logs 5 + 1 = 6
// and is held at 5 again. Multipliers of 1 leave the objective at 25 and the floor time at 3.
TEST_F(SurvivalTest, GroupBoundsAndNeutralMultipliers) {
    auto w = survival("survival_mode\nsurvival_min_group 9\nsurvival_max_group 5\nfloor_time 3\n"
                      "survival_time_multiplier 1\nsurvival_objective_multiplier 1\nsurvival_min_objective 25\n"
                      "type_pool 1 2\nfirst_tower 1 2 3\nminimum_floors 4");
    EXPECT_EQ(w->tower(0).size(), 1u) << "the file's towers are dropped";
    for (int g = 0; g < 3; ++g) {
        if (g > 0) {
            rt::Log::clearCaptured();
            w->advanceSurvivalGroup();
            EXPECT_TRUE(logged("Debug : World : Survival group size = 6."));
        }
        expectFreshPool(*w, 5);
        EXPECT_EQ(w->objective().floorsToDestroy(), 25);
        EXPECT_EQ(w->generator().floorTime(), 3);
    }
}

TEST_F(SurvivalTest, AnObjectiveTooLargeToCountStaysOutOfReach) {
    // The first advance gives 40 * 1e10 = 4e11, far above the largest int (about 2.1e9), so the
    // count is held at that limit.
    auto w = survival("survival_mode\nsurvival_min_objective 40\nsurvival_objective_multiplier 1e10");
    for (int g = 2; g <= 3; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        w->advanceSurvivalGroup();
        EXPECT_EQ(w->objective().floorsToDestroy(), std::numeric_limits<int>::max());
        EXPECT_EQ(w->objective().survivalIntObjective(), std::numeric_limits<int>::max());
    }
    EXPECT_DOUBLE_EQ(w->objective().survivalObjective(), 40 * 1e20) << "the real objective keeps growing";
}

TEST_F(SurvivalTest, TheNextGroupStartsOnlyWhenTheBoardIsClearedAfterTheObjective) {
    auto w = survival(worldFile(11));
    // The pool has no duplicates, so a and b differ and only the intended floors match.
    const int a = (*w->generator().floorTypePool())[0], b = (*w->generator().floorTypePool())[1];
    w->objective().setFloorsToDestroy(2);

    grow(0, b);
    grow(0, a);
    grow(0, a);  // a run of two meets the objective, but the other floor still stands
    EXPECT_TRUE(w->objective().minimumReached());
    EXPECT_EQ(w->objective().survivalGroupSize(), 3);
    // The roof and the single b are left.
    EXPECT_EQ(w->tower(0).size(), 2u);

    grow(0, b);  // the last floor goes: a new group
    EXPECT_EQ(w->objective().survivalGroupSize(), 4);
    EXPECT_TRUE(logged("Debug : World : Survival group size = 4."));
    // 48 is 40 * 1.2: the next objective comes from the real one, not from the 2 set by hand
    // above.
    EXPECT_EQ(w->objective().floorsToDestroy(), 48);
    EXPECT_FALSE(w->objective().minimumReached());
    EXPECT_FALSE(w->objective().playerWon()) << "a survival world is never won";
    expectFreshPool(*w, 4);
}

TEST_F(SurvivalTest, OverflowEndsTheRunWithItsStatistics) {
    auto m = std::make_shared<Main>();
    auto w = survival(worldFile(11), m.get());
    // Six different types, so no run can make room: with the roof the tower holds 7 pieces and is
    // full.
    for (int type = 1; type <= 6; ++type) w->addPiece(true, 0, type);
    ASSERT_EQ(w->tower(0).size(), 7u);
    auto timer = w->getSymbolTimer();
    m->setState(Main::STATE_STAGE_FLOW);
    // 74 ticks, a little over three seconds at 24 ticks a second, which the check for at least 3
    // relies on.
    ticks(24 * 3 + 2);  // the timer counts real play time
    w->symbolScore()->updateScore(350);

    // The full tower refuses this piece, and the attempt itself loses the game.
    w->addPiece(false, 0);
    EXPECT_EQ(w->tower(0).size(), 7u);
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_LOSE);
    EXPECT_EQ(w->getPointsObtained(), 350);
    EXPECT_EQ(w->getSecondsElapsed(), timer->getSeconds());
    EXPECT_EQ(w->getMinutesElapsed(), timer->getMinutes());
    EXPECT_GE(w->getSecondsElapsed(), 3);
    // The world points to m, which ends with this test, so it leaves the stage while m still
    // exists.
    runtime->stage().removeChild(w);
}

}  // namespace
