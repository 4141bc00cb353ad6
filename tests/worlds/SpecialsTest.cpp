// Special floors in play: a matched bomb blows up further floors, a wall loses a brick with each
// swap, and floors under construction stay out of presses, runs and blasts until built.
#include <algorithm>
#include <functional>

#include "maingame/Main.h"
#include "sound/SoundManager.h"
#include "support/TowerFixture.h"
#include "worlds/TowerPiece.h"
#include "worlds/VisualEffect.h"
#include "worlds/World.h"

using maingame::Main;
using sound::SoundManager;
using testing_support::TowerFixture;
using worlds::Floor;
using worlds::VisualEffect;
using worlds::World;

namespace {

// Towers built by hand, with the special floors' own helpers.
class SpecialsTest : public TowerFixture {
public:
    void cover(int t, int i) {
        floorAt(t, i)->setBeingCovered(true, 2);
        floorAt(t, i)->createFloorWall();
    }
    std::vector<std::shared_ptr<Floor>> exploding() {
        std::vector<std::shared_ptr<Floor>> out;
        for (int t = 0; t < 3; ++t)
            for (std::size_t i = 1; i < world->tower(t).size(); ++i)
                if (floorAt(t, int(i))->getShouldExplode()) out.push_back(floorAt(t, int(i)));
        return out;
    }
    void armBomb() {
        world->bombs().setDetonation(true, std::vector<int>{40});
    }
};

TEST_F(SpecialsTest, ABombInARunRegistersItsDetonationAndTheBlastFollowsInTheSamePass) {
    // Five floors of different types in each tower; the bomb's run of two in the first.
    build({{1, 2, 3, 40, 40}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}});
    auto bomb = floorAt(0, 4);
    bomb->setBomb(true);
    world->bombs().setBombActive(true);
    world->checkMatchingFloors(0);
    EXPECT_TRUE(world->bombs().bombDetonated());
    EXPECT_EQ(world->bombs().bombTargets(), (std::vector<int>{40}));
    EXPECT_FALSE(world->bombs().bombActive());
    EXPECT_EQ(world->objective().numberOfFloorsLeft(), 13);
    EXPECT_TRUE(exploding().empty());  // the bomb floor bursts like any floor of its run

    world->updatePiecePositions();
    EXPECT_FALSE(world->bombs().bombDetonated());
    EXPECT_FALSE(world->bombs().bombTargets());
    EXPECT_EQ(exploding().size(), 4u);  // 13 left standing: 4 blown
    EXPECT_EQ(world->objective().numberOfFloorsLeft(), 9);
    EXPECT_EQ(world->objective().destroyedFloors(), 6);
    EXPECT_EQ(world->score().batch(), 2);  // the blown floors earn nothing
    for (auto& f : exploding()) {
        EXPECT_TRUE(f->getBeingDestroyed());
        EXPECT_EQ(f->getShapeState(), worlds::TowerPiece::SHAPE_STATE_STRETCH);
        EXPECT_TRUE(f->hasMarker());
    }
    EXPECT_TRUE(logged("Debug : World : floors destroyed 6 / 10"));
}

// ceil((F + 2) / 4) floors, F the floors left standing, at most 4, none below 2.
TEST_F(SpecialsTest, TheBlastGrowsWithTheFloorsLeft) {
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 0}, {2, 0}, {3, 2},  {6, 2},
                                                    {7, 3}, {10, 3}, {11, 4}, {14, 4}};
    for (auto [left, blown] : cases) {
        SCOPED_TRACE(left);
        fresh();
        build({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14}});
        world->objective().setNumberOfFloorsLeft(left);
        armBomb();
        world->destroyBombTargets();
        EXPECT_EQ(static_cast<int>(exploding().size()), blown);
        EXPECT_EQ(world->objective().numberOfFloorsLeft(), left - blown);
        EXPECT_FALSE(world->bombs().bombDetonated());
        EXPECT_FALSE(world->bombs().bombTargets());
    }
}

TEST_F(SpecialsTest, TheFirstVictimComesFromTheTowerWithTheMostFreeFloors) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> towers;
        std::function<void(SpecialsTest&)> flags;
        std::vector<std::pair<int, int>> victims;  // with 6 floors left, 2 blown, every draw 0
    };
    const std::vector<Case> cases = {
        {"the second tower has most", {{1, 2}, {3, 4, 5}, {6}}, [](SpecialsTest&) {},
         {{1, 1}, {0, 1}}},
        {"a tie goes to the earlier tower", {{1, 2}, {3}, {4, 5}}, [](SpecialsTest&) {},
         {{0, 1}, {0, 2}}},
        {"covered, built, gliding and dying floors are spared",
         {{1, 2, 3, 4, 5}, {6, 7}, {8}},
         [](SpecialsTest& s) {
             s.cover(0, 1);
             s.floorAt(0, 2)->setBeingBuilt(true, 3);
             s.floorAt(0, 3)->setBeingSwapped(true);
             s.floorAt(0, 4)->setBeingDestroyed(true);
         },
         {{1, 1}, {0, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        build(c.towers);
        c.flags(*this);
        world->objective().setNumberOfFloorsLeft(6);
        armBomb();
        runtime->random().script({0, 0});
        std::vector<worlds::TowerPiecePtr> expected;
        for (auto [t, i] : c.victims) expected.push_back(world->tower(t)[i]);
        world->destroyBombTargets();
        auto got = exploding();
        ASSERT_EQ(got.size(), expected.size());
        for (auto& e : expected)
            EXPECT_NE(std::find(got.begin(), got.end(), e), got.end());
    }
}

TEST_F(SpecialsTest, ABlastWithNothingToBlowEndsQuietly) {
    build({{1, 2}, {3}, {4}});
    for (int t = 0; t < 3; ++t)
        for (std::size_t i = 1; i < world->tower(t).size(); ++i) world->tower(t)[i]->setBeingBuilt(true, 3);
    world->objective().setNumberOfFloorsLeft(10);
    armBomb();
    world->destroyBombTargets();
    EXPECT_TRUE(exploding().empty());
    EXPECT_FALSE(world->bombs().bombDetonated());

    world->bombs().setDetonation(true, std::nullopt);  // pending without a target list
    world->destroyBombTargets();
    EXPECT_FALSE(world->bombs().bombDetonated());
}

TEST_F(SpecialsTest, BlownFloorsCountTowardTheObjectiveButScoreNothing) {
    build({{1, 2}, {3, 4}, {}});
    world->objective().setFloorsToDestroy(2);
    auto origin = floorAt(1, 1);
    world->touchBegin(origin);
    armBomb();
    // 4 left: 2 blown. The towers tie, so the first gives the first victim (draw 0: its top
    // floor); the second comes from the three left (draw 0.5: the selected origin).
    runtime->random().script({0, 0.5});
    world->destroyBombTargets();
    EXPECT_TRUE(floorAt(0, 1)->getShouldExplode());
    EXPECT_TRUE(origin->getShouldExplode());
    EXPECT_FALSE(world->originFloor());
    EXPECT_EQ(world->swapSelection().originTowerIndex(), -1);
    EXPECT_TRUE(origin->hasMarker());  // marked for destruction, as every dying floor is
    EXPECT_TRUE(world->objective().minimumReached());
    EXPECT_TRUE(logged("Debug : World : minimum reached, world may end."));
    EXPECT_EQ(world->objective().numberOfFloorsLeft(), 2);
    EXPECT_EQ(world->score().batch(), 0);
    EXPECT_EQ(world->settleScore(), 0);
}

TEST_F(SpecialsTest, BlownFloorsExplodeWithTheBombSoundTheBombFloorBurstsPlainly) {
    build({{1, 2}, {3}, {4}});
    auto victim = floorAt(0, 1), bomb = floorAt(0, 2);
    bomb->setBomb(true);
    victim->setShouldExplode(true);
    silence();
    world->destructionMoment(*bomb);
    EXPECT_EQ(effectTypes(), std::vector<int>{VisualEffect::EFFECT_TYPE_DESTRUCTION});
    EXPECT_TRUE(soundingEffects().empty());
    world->destructionMoment(*victim);
    EXPECT_EQ(effectTypes(),
              (std::vector<int>{VisualEffect::EFFECT_TYPE_DESTRUCTION, VisualEffect::EFFECT_TYPE_EXPLOSION}));
    EXPECT_EQ(soundingEffects(), std::vector<int>{SoundManager::SFX_BOMB});
    auto& explosion = world->visualEffects()->back();
    EXPECT_DOUBLE_EQ(explosion->x + explosion->getFrameWidth() / 2, victim->x + victim->width() / 2);
    EXPECT_DOUBLE_EQ(explosion->y + explosion->getFrameHeight() / 2, victim->y + victim->height() / 2);
}

TEST_F(SpecialsTest, AWallTakesTwoSwapsAndThenMatchesInTheSecondSwapsScan) {
    // 5 5(walled) 3 5: the walled floor trades places with the 3 twice.
    build({{5, 5, 3, 5}, {1}, {2}});
    auto walled = floorAt(0, 2);
    cover(0, 2);
    silence();
    swap({0, 2}, {0, 3});  // 5 3 5w 5: one brick off, still walled, no run
    EXPECT_TRUE(walled->getBeingCovered());
    EXPECT_TRUE(walled->hasWall());
    EXPECT_EQ(walled->getBricksNumber(), 1);
    EXPECT_EQ(walled->wallFrame(), 2);  // the wall is cracked now
    EXPECT_TRUE(std::ranges::count(soundingEffects(), SoundManager::SFX_BRICK1) == 1);
    EXPECT_EQ(effectTypes(),
              (std::vector<int>{VisualEffect::EFFECT_TYPE_BRICKS_LEFT, VisualEffect::EFFECT_TYPE_BRICKS_RIGHT}));
    auto& left = world->visualEffects()->at(0);
    auto& right = world->visualEffects()->at(1);
    EXPECT_DOUBLE_EQ(left->x + left->getFrameWidth() / 2, walled->x);
    EXPECT_DOUBLE_EQ(right->x + right->getFrameWidth() / 2, walled->x + walled->width());
    EXPECT_DOUBLE_EQ(left->y + left->getFrameHeight() / 2, walled->y + walled->height() + 150);
    EXPECT_FALSE(walled->getBeingDestroyed());

    silence();
    swap({0, 3}, {0, 2});  // 5 5 3 5... the freed floor moves up beside the top 5 and matches
    EXPECT_FALSE(walled->getBeingCovered());
    EXPECT_FALSE(walled->hasWall());
    EXPECT_TRUE(std::ranges::count(soundingEffects(), SoundManager::SFX_BRICK2) == 1);
    EXPECT_TRUE(walled->getBeingDestroyed());
    EXPECT_TRUE(floorAt(0, 1)->getBeingDestroyed());
}

TEST_F(SpecialsTest, SwappingTwoWalledFloorsKnocksABrickOffEach) {
    build({{5, 6}, {1}, {2}});
    cover(0, 1);
    cover(0, 2);
    swap({0, 1}, {0, 2});
    EXPECT_EQ(floorAt(0, 1)->getBricksNumber(), 1);
    EXPECT_EQ(floorAt(0, 2)->getBricksNumber(), 1);
    EXPECT_EQ(effectTypes().size(), 4u);
}

// A scaffold is built by additions to its own tower only; its last stage plays the
// construction sound and frees the floor.
TEST_F(SpecialsTest, AScaffoldNeedsThreeAdditionsToItsOwnTower) {
    build({{5}, {6}, {7}});
    auto scaffold = floorAt(0, 1);
    scaffold->setBeingBuilt(true, 3);
    scaffold->setScaffoldingLevel(3);
    world->touchBegin(scaffold);
    EXPECT_FALSE(world->originFloor());
    world->addPiece(false, 1, 8);
    world->addPiece(false, 2, 9);
    EXPECT_EQ(scaffold->getConstructionStage(), 3);
    world->addPiece(false, 0, 10);
    world->addPiece(false, 0, 11);
    EXPECT_EQ(scaffold->scaffoldSymbol(), "FloorConstruction03");
    silence();
    world->addPiece(false, 0, 12);
    EXPECT_FALSE(scaffold->getBeingBuilt());
    EXPECT_EQ(scaffold->scaffoldSymbol(), "");
    EXPECT_NE(std::ranges::count(soundingEffects(), SoundManager::SFX_CONSTRUCTION), 0);
    world->touchBegin(scaffold);
    EXPECT_EQ(world->originFloor(), scaffold);
}

}  // namespace
