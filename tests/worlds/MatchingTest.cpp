// Matching and scoring: which floors make runs, what marking a floor does to the objective and
// the floors left, and how a batch turns into points, a combo label and a match sound.
#include <algorithm>
#include <functional>

#include "maingame/Main.h"
#include "sound/SoundManager.h"
#include "support/TowerFixture.h"
#include "worlds/Combo.h"
#include "worlds/SymbolScore.h"
#include "worlds/TowerPiece.h"
#include "worlds/VisualEffect.h"
#include "worlds/World.h"

using maingame::Main;
using sound::SoundManager;
using testing_support::TowerFixture;
using worlds::Floor;
using worlds::World;

namespace {

// Towers built by hand, and which of their floors are marked.
class MatchingTest : public TowerFixture {
protected:
    std::vector<int> destroyedIndices(int t) {
        std::vector<int> out;
        for (std::size_t i = 1; i < world->tower(t).size(); ++i)
            if (world->tower(t)[i]->getBeingDestroyed()) out.push_back(static_cast<int>(i));
        return out;
    }
};

// One tower, scanned alone: types from the top down, with floors that are not free.
struct ScanCase {
    const char* name;
    std::vector<int> types;
    std::function<void(World&)> flags;
    int first, second;            // indices to include
    std::vector<int> destroyed;   // indices marked
    std::optional<std::vector<int>> answer;
};

TEST_F(MatchingTest, RunsAreStretchesOfFreeFloorsOfOneType) {
    auto covered = [](int i) {
        return [i](World& w) { w.tower(0)[i]->setBeingCovered(true, 2); };
    };
    auto built = [](int i) { return [i](World& w) { w.tower(0)[i]->setBeingBuilt(true, 3); }; };
    auto swapped = [](int i) { return [i](World& w) { w.tower(0)[i]->setBeingSwapped(true); }; };
    auto dying = [](int i) { return [i](World& w) { w.tower(0)[i]->setBeingDestroyed(true); }; };
    auto none = [](World&) {};
    using V = std::vector<int>;
    const std::vector<ScanCase> cases = {
        {"a roof and one floor is never scanned", {4}, none, -1, -1, {}, std::nullopt},
        {"two neighbours", {4, 4}, none, -1, -1, {1, 2}, V{2}},
        {"three in a row", {3, 4, 4, 4}, none, -1, -1, {2, 3, 4}, V{3}},
        {"no neighbours", {4, 5, 4}, none, -1, -1, {}, V{0}},
        {"A A B A A makes two runs", {1, 1, 2, 1, 1}, none, -1, -1, {1, 2, 4, 5}, V{4}},
        {"the bottom floor ends a run", {2, 3, 3}, none, -1, -1, {2, 3}, V{2}},
        {"covered middle cuts the run", {6, 6, 6}, covered(2), -1, -1, {}, V{0}},
        {"covered bottom leaves the top two", {6, 6, 6}, covered(3), -1, -1, {1, 2}, V{2}},
        {"covered top leaves the bottom two", {6, 6, 6}, covered(1), -1, -1, {2, 3}, V{2}},
        {"a scaffold cuts the run", {6, 6, 6}, built(2), -1, -1, {}, V{0}},
        {"a gliding floor cuts the run", {6, 6, 6, 6}, swapped(2), -1, -1, {3, 4}, V{2}},
        {"a dying floor is not found again", {6, 6, 6}, dying(1), -1, -1, {2, 3}, V{2}},
        {"run size of the run holding the index", {1, 1, 1, 2, 2}, none, 2, -1, {1, 2, 3, 4, 5}, V{5, 3}},
        {"the lowest run holding an index wins", {1, 1, 1, 2, 2}, none, 1, 5, {1, 2, 3, 4, 5}, V{5, 2}},
        {"an index in no run", {1, 1, 3}, none, 3, -1, {1, 2}, V{2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        build({c.types, {}, {}});
        c.flags(*world);
        auto before = destroyedIndices(0);
        auto answer = world->checkMatchingFloors(0, c.first, c.second);
        EXPECT_EQ(answer, c.answer);
        auto after = destroyedIndices(0);
        std::erase_if(after, [&](int i) { return std::find(before.begin(), before.end(), i) != before.end(); });
        EXPECT_EQ(after, c.destroyed);
        EXPECT_EQ(world->score().batch(), static_cast<int>(c.destroyed.size()));
        for (int i : c.destroyed) {
            EXPECT_EQ(floorAt(0, i)->getShapeState(), worlds::TowerPiece::SHAPE_STATE_STRETCH);
            EXPECT_TRUE(floorAt(0, i)->hasMarker());
            EXPECT_FALSE(floorAt(0, i)->hasSelectionFrame()) << "a matched floor only glows";
        }
    }
}

TEST_F(MatchingTest, MarkedFloorsCountTowardTheObjectiveAndTheWin) {
    world->objective().setFloorsToDestroy(3);
    build({{2, 2}, {5, 5}, {9}});
    ASSERT_EQ(world->objective().numberOfFloorsLeft(), 5);
    world->checkMatchingFloors(0);
    EXPECT_TRUE(logged("Debug : World : floors destroyed 1 / 3"));
    EXPECT_TRUE(logged("Debug : World : floors destroyed 2 / 3"));
    EXPECT_FALSE(world->objective().minimumReached());
    EXPECT_EQ(world->objective().numberOfFloorsLeft(), 3);

    world->checkMatchingFloors(1);
    EXPECT_TRUE(logged("Debug : World : floors destroyed 4 / 3"));
    EXPECT_EQ(linesWith("minimum reached").size(), 1u);
    EXPECT_TRUE(logged("Debug : World : minimum reached, world may end."));
    EXPECT_TRUE(world->objective().minimumReached());
    EXPECT_EQ(world->objective().numberOfFloorsLeft(), 1);
    EXPECT_TRUE(world->objective().oneFloorLeft());
    EXPECT_FALSE(world->objective().playerWon());
    // In cripple mode the pool narrows to what still stands: the last 9.
    EXPECT_EQ(world->generator().floorTypePool(), (std::vector<int>{9}));

    // The partner arrives; marking the last floor wins at once, while the floors still collapse.
    auto partner = Floor::create(9, 2, world.get());
    world->tower(2).add(partner);
    world->objective().floorAdded();
    world->checkMatchingFloors(2);
    EXPECT_EQ(world->objective().numberOfFloorsLeft(), 0);
    EXPECT_FALSE(world->objective().oneFloorLeft());
    EXPECT_TRUE(world->objective().playerWon());
    EXPECT_EQ(linesWith("minimum reached").size(), 1u);
}

TEST_F(MatchingTest, AnEmptiedBoardBeforeTheObjectiveIsNotWon) {
    world->objective().setFloorsToDestroy(10);
    build({{2, 2}, {}, {}});
    world->checkMatchingFloors(0);
    EXPECT_EQ(world->objective().numberOfFloorsLeft(), 0);
    EXPECT_FALSE(world->objective().playerWon());
}

TEST_F(MatchingTest, ClearingTheBoardInSurvivalStartsTheNextGroupInsteadOfWinning) {
    world->objective().setSurvivalMode(true);
    world->objective().setFloorsToDestroy(2);
    build({{3, 3}, {}, {}});
    world->checkMatchingFloors(0);
    EXPECT_FALSE(world->objective().playerWon());
    EXPECT_FALSE(world->objective().minimumReached());  // the next group starts from a fresh objective
}

// A batch of n floors: 50 × 2^(n − 1) points; 2 to 10 floors prepare a label and its sound.
TEST_F(MatchingTest, BatchesScoreDoublingPerFloorWithTheirLabelAndSound) {
    struct Case {
        int floors, points;
        const char* label;
        int sound;
    };
    const std::vector<Case> cases = {
        {2, 100, "Combo100", SoundManager::SFX_MATCH1},      {3, 200, "Combo200", SoundManager::SFX_MATCH2},
        {4, 400, "Combo400", SoundManager::SFX_MATCH2},      {5, 800, "Combo800", SoundManager::SFX_MATCH2},
        {6, 1600, "Combo1600", SoundManager::SFX_MATCH3},    {7, 3200, "Combo3200", SoundManager::SFX_MATCH3},
        {8, 6400, "Combo6400", SoundManager::SFX_MATCH3},    {9, 12800, "Combo12800", SoundManager::SFX_MATCH3},
        {10, 25600, "Combo25600", SoundManager::SFX_MATCH3}, {11, 51200, nullptr, SoundManager::NO_SOUND},
        {12, 102400, nullptr, SoundManager::NO_SOUND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floors);
        fresh();
        silence();
        world->score().addToBatch(c.floors);
        int points = world->settleScore();
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(world->score().batch(), 0);
        EXPECT_EQ(world->symbolScore()->getScore(), c.points);
        world->prepareCombo(points);
        EXPECT_TRUE(world->controlCombo());
        if (c.label) {
            ASSERT_TRUE(world->combo());
            EXPECT_EQ(world->combo()->symbol(), c.label);
            EXPECT_EQ(soundingEffects(), std::vector<int>{c.sound});
        } else {
            EXPECT_FALSE(world->combo());
            EXPECT_TRUE(soundingEffects().empty());
        }
    }
}

TEST_F(MatchingTest, NothingPendingSettlesToNothing) {
    EXPECT_EQ(world->settleScore(), 0);
    EXPECT_EQ(world->symbolScore()->getScore(), 0);
    world->prepareCombo(0);
    EXPECT_FALSE(world->combo());
}

TEST_F(MatchingTest, PointsSettledAfterTheScoreDisplayWentAreDropped) {
    world->removeHud();
    world->score().addToBatch(3);
    EXPECT_EQ(world->settleScore(), 200);
    EXPECT_EQ(world->score().batch(), 0);
}

// Through the real passes: two neighbours burst; at the lower one's destruction moment the
// floor above hops, which settles the batch, and the label rises from the lower floor.
TEST_F(MatchingTest, ARunBurstsScoresAndShowsItsRisingLabel) {
    build({{8, 3, 3}, {5, 4, 4}, {6}});
    auto lower = floorAt(0, 3);
    world->checkMatchingFloors(0);
    silence();
    for (int f = 1; f <= 4; ++f) frame();
    EXPECT_EQ(world->symbolScore()->getScore(), 0);  // still stretching: nothing settled yet
    passes();                                         // the fifth shape step: the destruction moment
    EXPECT_EQ(world->symbolScore()->getScore(), 100);
    ASSERT_TRUE(world->combo());
    EXPECT_EQ(world->combo()->symbol(), "Combo100");
    EXPECT_EQ(soundingEffects(), std::vector<int>{SoundManager::SFX_MATCH1});
    EXPECT_FALSE(world->controlCombo());
    EXPECT_TRUE(world->spriteEffects()->hasChild(world->combo().get()));
    EXPECT_DOUBLE_EQ(world->combo()->x, lower->x + lower->width() / 2 - world->combo()->width() / 2);
    EXPECT_DOUBLE_EQ(world->combo()->y, lower->y);
    double startY = lower->y;
    auto label = world->combo();
    runtime->runTick();

    // While the label rises, another run bursts: its points come in silently, with no label.
    world->checkMatchingFloors(1);
    silence();
    for (int f = 0; f < 5; ++f) frame();
    EXPECT_EQ(world->symbolScore()->getScore(), 200);
    EXPECT_EQ(world->combo(), label);
    EXPECT_FALSE(sounding(SoundManager::SFX_MATCH1));
    // A third of the way up it still reads at nearly full strength: it fades at the top.
    EXPECT_GT(label->alpha, 0.8);

    // The rise lasts 0.8 s: 20 ticks from the moment, the label is gone and may be made again.
    for (int f = 6; f < 19; ++f) frame();
    EXPECT_EQ(world->combo(), label);
    frame();
    EXPECT_FALSE(world->combo());
    EXPECT_FALSE(world->spriteEffects()->hasChild(label.get()));
    EXPECT_DOUBLE_EQ(label->y, startY - 50);
    EXPECT_DOUBLE_EQ(label->alpha, 0);
}

// A run of four bursts floor by floor: each burst is drawn differently from its neighbours', and
// the label that rises from the batch stays over every burst, those that come after it included.
TEST_F(MatchingTest, ABatchsBurstsVaryAndItsLabelStaysOnTop) {
    build({{2, 2, 2, 2}, {5}, {6}});
    world->checkMatchingFloors(0);
    std::vector<std::string> bursts;
    for (int f = 0; f < 30; ++f) {
        frame();
        if (!world->combo() || !world->visualEffects()) continue;
        const int label = world->spriteEffects()->childIndex(world->combo().get());
        ASSERT_GE(label, 0);
        for (const auto& e : *world->visualEffects()) {
            EXPECT_LT(world->spriteEffects()->childIndex(e.get()), label) << "a burst over the label";
            EXPECT_EQ(e->className(), "VisualEffectDestruction");
            if (std::find(bursts.begin(), bursts.end(), e->symbol()) == bursts.end()) bursts.push_back(e->symbol());
        }
    }
    EXPECT_EQ(bursts.size(), 4u) << "four floors, four different bursts";
}

// Two runs marked in different towers before either bursts score as one batch of four.
TEST_F(MatchingTest, RunsMarkedWithinFiveShapeStepsShareOneBatch) {
    build({{1, 7, 7}, {2, 9, 9}, {3}});
    world->checkMatchingFloors(0);
    silence();
    frame();
    frame();
    world->checkMatchingFloors(1);
    frame();
    frame();
    passes();  // the first tower's destruction moment
    EXPECT_EQ(world->symbolScore()->getScore(), 400);
    ASSERT_TRUE(world->combo());
    EXPECT_EQ(world->combo()->symbol(), "Combo400");
    // One batch, one chime (the second run's selection blips may still be sounding).
    auto sounds = soundingEffects();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundManager::SFX_MATCH2), 1);
    EXPECT_FALSE(sounding(SoundManager::SFX_MATCH1) || sounding(SoundManager::SFX_MATCH3));
    runtime->runTick();
    for (int f = 0; f < 10; ++f) frame();
    EXPECT_EQ(world->symbolScore()->getScore(), 400);  // the second tower's moment settles nothing more
}

}  // namespace
