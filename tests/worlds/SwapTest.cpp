// Swapping: presses pick an origin and a destination, the two floors glide to each other's
// places and change places in the towers, and the towers are scanned for runs.
#include <algorithm>
#include <cmath>
#include <functional>

#include "maingame/Main.h"
#include "sound/SoundManager.h"
#include "support/TowerFixture.h"
#include "worlds/TowerPiece.h"
#include "worlds/World.h"

using maingame::Main;
using sound::SoundManager;
using testing_support::TowerFixture;
using worlds::Floor;
using worlds::World;

namespace {

// Towers built by hand; the tests drive the position pass themselves.
class SwapTest : public TowerFixture {
protected:
    // The position pass as the frame loop runs it, without the shape pass.
    void pass() { world->updatePiecePositions(); }
};

TEST_F(SwapTest, AdjacentFloorsGlideAndTradePlacesOnTheEleventhPass) {
    build({{1, 2, 3}, {4}, {5}});
    auto upper = floorAt(0, 1), lower = floorAt(0, 2);
    double upperY = upper->y, lowerY = lower->y, x = upper->x;
    press(0, 1);
    press(0, 2);
    ASSERT_TRUE(upper->getBeingSwapped() && lower->getBeingSwapped());
    SoundManager::resetForTests();
    SoundManager::checkInstance();

    pass();
    EXPECT_GE(world->swapSelection().roundSwapSound(), 1);
    EXPECT_LE(world->swapSelection().roundSwapSound(), 3);
    EXPECT_TRUE(sounding(SoundManager::SFX_SWAP1 + world->swapSelection().roundSwapSound() - 1));
    for (int p = 2; p <= 10; ++p) pass();
    EXPECT_EQ(world->getSwapsMade(), 0);
    EXPECT_TRUE(upper->getBeingSwapped());

    pass();
    EXPECT_EQ(world->getSwapsMade(), 1);
    EXPECT_EQ(world->tower(0)[1], lower);
    EXPECT_EQ(world->tower(0)[2], upper);
    // Each stops short of its target, by less than a pixel here, and is not snapped on.
    EXPECT_GT(upper->y, lowerY - 1);
    EXPECT_LT(upper->y, lowerY);
    EXPECT_LT(lower->y, upperY + 1);
    EXPECT_GT(lower->y, upperY);
    EXPECT_EQ(upper->x, x);
    EXPECT_FALSE(upper->getBeingSwapped() || lower->getBeingSwapped());
    EXPECT_FALSE(upper->hasMarker() || lower->hasMarker());
    EXPECT_FALSE(upper->hasSelectionFrame() || lower->hasSelectionFrame());
    EXPECT_FALSE(world->originFloor() || world->destinationFloor());
    EXPECT_EQ(world->swapSelection().roundSwapSound(), 0);
    EXPECT_EQ(world->getCombosMade(), 0);
}

TEST_F(SwapTest, FloorsOfNeighbouringTowersMeetAtEachOthersSlots) {
    build({{1, 2}, {3, 4}, {5}});
    auto a = floorAt(0, 2), b = floorAt(1, 1);  // different heights, with the position rule off
    world->setManhattanMode(false);
    press(0, 2);
    press(1, 1);
    int passes = 0;
    while (world->getSwapsMade() == 0 && passes < 40) {
        pass();
        ++passes;
    }
    ASSERT_EQ(world->getSwapsMade(), 1);
    EXPECT_EQ(world->tower(0)[2], b);
    EXPECT_EQ(world->tower(1)[1], a);
    EXPECT_LT(std::fabs(b->x - world->tower(0).x()), 2.0 + 0.4);
    EXPECT_LT(std::fabs(a->y - world->tower(1).restY(1)), 2.0 + 0.4);
}

// Which presses are accepted. Towers (top down): first 1 2 3, second 4 5, third 6 7 8.
// Floors at the same height from the bottom share a y in all towers: first[3], second[2]
// and third[3] stand level, first[1] is 182 pixels above first[3].
struct PressCase {
    const char* name;
    std::function<void(World&)> prepare;
    std::vector<std::pair<int, int>> presses;
    std::pair<int, int> origin;       // {-1, -1}: none
    std::pair<int, int> destination;  // {-1, -1}: none
};

TEST_F(SwapTest, PressesFollowThePositionRuleAndTheNeighbourTable) {
    auto built = [](int t, int i) {
        return [t, i](World& w) { std::static_pointer_cast<Floor>(w.tower(t)[i])->setBeingBuilt(true, 3); };
    };
    auto destroyed = [](int t, int i) { return [t, i](World& w) { w.tower(t)[i]->setBeingDestroyed(true); }; };
    auto noRule = [](World& w) { w.setManhattanMode(false); };
    auto nothing = [](World&) {};
    const std::pair<int, int> none{-1, -1};
    const std::vector<PressCase> cases = {
        {"first press picks the origin", nothing, {{0, 2}}, {0, 2}, none},
        {"a scaffold cannot be the origin", built(0, 2), {{0, 2}}, none, none},
        {"a dying floor cannot be the origin", destroyed(0, 2), {{0, 2}}, none, none},
        {"a scaffold is refused as destination", built(0, 3), {{0, 2}, {0, 3}}, {0, 2}, none},
        {"a dying floor is refused as destination", destroyed(0, 3), {{0, 2}, {0, 3}}, {0, 2}, none},
        {"same tower, far apart", nothing, {{0, 1}, {0, 3}}, {0, 1}, {0, 3}},
        {"neighbour tower, same level", nothing, {{0, 3}, {1, 2}}, {0, 3}, {1, 2}},
        {"neighbour tower, another level", nothing, {{0, 1}, {1, 2}}, {0, 1}, none},
        {"first to third, same level", nothing, {{0, 3}, {2, 3}}, {0, 3}, none},
        {"third to first, same level", nothing, {{2, 3}, {0, 3}}, {2, 3}, none},
        {"second to third", nothing, {{1, 2}, {2, 3}}, {1, 2}, {2, 3}},
        {"rule off: neighbour at another level", noRule, {{0, 1}, {1, 2}}, {0, 1}, {1, 2}},
        {"rule off: first to third still refused", noRule, {{0, 1}, {2, 1}}, {0, 1}, none},
        {"origin pressed again deselects", nothing, {{0, 2}, {0, 2}}, none, none},
        {"a refused press keeps the origin for the next", nothing, {{0, 1}, {2, 1}, {0, 2}}, {0, 1}, {0, 2}},
        {"presses while gliding are ignored", nothing, {{0, 1}, {0, 2}, {1, 1}, {0, 3}}, {0, 1}, {0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world = std::make_shared<World>(main.get(), "", 1);
        runtime->stage().removeAllChildren();
        runtime->stage().addChild(world);
        build({{1, 2, 3}, {4, 5}, {6, 7, 8}});
        c.prepare(*world);
        for (auto [t, i] : c.presses) press(t, i);
        auto expectPick = [&](const std::shared_ptr<Floor>& f, int t, int i, std::pair<int, int> want) {
            if (want == none) {
                EXPECT_FALSE(f);
                EXPECT_EQ(t, -1);
                EXPECT_EQ(i, -1);
            } else {
                EXPECT_EQ(f, floorAt(want.first, want.second));
                EXPECT_EQ(std::make_pair(t, i), want);
                EXPECT_TRUE(f && f->hasMarker() && f->hasSelectionFrame());
            }
        };
        expectPick(world->originFloor(), world->swapSelection().originTowerIndex(), world->swapSelection().originFloorIndex(), c.origin);
        expectPick(world->destinationFloor(), world->swapSelection().destinationTowerIndex(), world->swapSelection().destinationFloorIndex(),
                   c.destination);
        int marked = 0;
        for (int t = 0; t < 3; ++t)
            for (std::size_t i = 1; i < world->tower(t).size(); ++i) marked += floorAt(t, int(i))->hasMarker();
        EXPECT_EQ(marked, (c.origin != none) + (c.destination != none));
        bool swapping = c.destination != none;
        EXPECT_EQ(world->originFloor() && world->originFloor()->getBeingSwapped(), swapping);
    }
}

TEST_F(SwapTest, RoofsTakeNoPresses) {
    build({{1, 2}, {3}, {4}});
    auto roof = world->tower(0)[0];
    double pressY = roof->y + roof->height() / 2;
    ASSERT_LT(pressY, floorAt(0, 1)->y);  // over the roof itself, clear of the floor below it
    runtime->stage().pointerDown(roof->x + roof->width() / 2, pressY);
    EXPECT_FALSE(world->originFloor());
}

TEST_F(SwapTest, OriginDestroyedByARunClearsTheSelection) {
    build({{1, 2, 2}, {3}, {4}});
    press(0, 2);
    ASSERT_EQ(world->originFloor(), floorAt(0, 2));
    world->checkMatchingFloors(0);
    EXPECT_FALSE(world->originFloor());
    EXPECT_EQ(world->swapSelection().originTowerIndex(), -1);
    press(0, 1);  // the next press starts a new selection
    EXPECT_EQ(world->originFloor(), floorAt(0, 1));
    EXPECT_FALSE(world->destinationFloor());
}

// The combos of one swap: one for a run through a moved floor, and half of the other floors
// its scans mark, rounded down.
TEST_F(SwapTest, ASwapCountsItsCombos) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> towers;
        std::pair<int, int> from, to;
        int marked, combos;
        bool directLine;
    };
    const std::vector<Case> cases = {
        // 7 1 7 7 → 1 7 7 7: a run of three through both moved floors.
        {"within a tower, through both moved floors", {{7, 1, 7, 7}, {3}, {4}}, {0, 1}, {0, 2}, 3, 1, true},
        // 2 5 9 | 5 9 5 → 2 5 5 | 5 9 9: a run through the moved floor in each tower, one combo.
        {"between towers, a direct run in each", {{2, 5, 9}, {5, 9, 5}, {4}}, {0, 3}, {1, 3}, 4, 1, true},
        // 1 2 3 8 8 → 2 1 3 8 8: the 8s were left unscanned; they count half their floors.
        {"a run elsewhere adds half its floors", {{1, 2, 3, 8, 8}, {4}, {5}}, {0, 1}, {0, 2}, 2, 1, false},
        // no moved floor in a run: floors 1 and 2 just trade places (none match).
        {"no run", {{1, 2, 3}, {4}, {5}}, {0, 1}, {0, 2}, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world = std::make_shared<World>(main.get(), "", 1);
        runtime->stage().removeAllChildren();
        runtime->stage().addChild(world);
        world->setManhattanMode(false);
        build(c.towers);
        rt::Log::clearCaptured();
        press(c.from.first, c.from.second);
        press(c.to.first, c.to.second);
        for (int p = 0; p < 60 && world->getSwapsMade() == 0; ++p) pass();
        ASSERT_EQ(world->getSwapsMade(), 1);
        EXPECT_EQ(world->score().batch(), c.marked);
        EXPECT_EQ(world->getCombosMade(), c.combos);
        EXPECT_EQ(!linesWith("Debug : World : direct piece count = ").empty(), c.directLine);
    }
}

}  // namespace
