// Tower motion: launches and landings, the shape pass around a destroyed floor, removal with
// the selection kept right, the first landing of the initial towers, and the tower alerts.
#include <map>

#include "maingame/Main.h"
#include "sound/SoundManager.h"
#include "support/GameFixture.h"
#include "worlds/TowerPiece.h"
#include "worlds/VisualEffectFloorAlert.h"
#include "worlds/World.h"

using maingame::Main;
using sound::SoundManager;
using testing_support::GameFixture;
using worlds::Floor;
using worlds::Tower;
using worlds::TowerPiece;
using worlds::TowerPiecePtr;
using worlds::VisualEffectFloorAlert;
using worlds::World;

namespace {

constexpr double STAGE_HEIGHT = 720;
constexpr double SPAWN_Y = STAGE_HEIGHT - 25;  // a new floor stands on the paper frame

class MotionTest : public GameFixture {
protected:
    std::shared_ptr<World> world(const std::vector<std::vector<int>>& floors, Main* main = nullptr) {
        auto w = std::make_shared<World>(main, "", 1);
        runtime->stage().addChild(w);
        w->generator().setPlannedTower(0, floors[0]);
        w->generator().setPlannedTower(1, floors[1]);
        w->generator().setPlannedTower(2, floors[2]);
        w->setStageDependencies();
        w->generator().setBombChance(0);
        w->generator().setWallCoverChance(0);
        w->generator().setConstructionChance(0);
        mWorld = w;
        return w;
    }
    // One tick of play as the game runs it, without the floor pace (additions are the test's).
    void tick() {
        if (mRunRuntime) runtime->runTick();  // tweens and timelines, as before the game's own step
        mWorld->applyGravity();
        mWorld->updateEffects();
        mWorld->updatePieceShapes();
        mWorld->updatePiecePositions();
    }
    bool atRest() const {
        for (int t = 0; t < 3; ++t)
            for (const auto& p : mWorld->tower(t))
                if (!p->getOnSolidGround() || p->getGravityEffect() ||
                    p->getShapeState() != TowerPiece::SHAPE_STATE_NEUTRAL)
                    return false;
        return true;
    }
    // A floor arrives as in the game: after gravity, before the passes of the same tick.
    void addThenTick(int t, int type) {
        if (mRunRuntime) runtime->runTick();
        mWorld->applyGravity();
        mWorld->addPiece(false, t, type);
        mWorld->updateEffects();
        mWorld->updatePieceShapes();
        mWorld->updatePiecePositions();
    }
    void settle() {
        for (int i = 0; i < 200 && !atRest(); ++i) tick();
        ASSERT_TRUE(atRest());
    }
    // Marks a floor for destruction as a run does, and plays the shape pass until it is gone.
    void destroy(int t, int index) {
        auto piece = mWorld->tower(t)[static_cast<std::size_t>(index)];
        piece->setBeingDestroyed(true);
        piece->startDestruction();
        for (int i = 0; i < 20 && piece->parent(); ++i) tick();
        ASSERT_EQ(piece->parent(), nullptr);
        settle();
    }
    static int dangerSounds() {
        int n = 0;
        for (int slot = 0; slot < SoundManager::NUMBER_SOUND_CHANNELS; ++slot)
            if (SoundManager::soundSlotCode(slot) == SoundManager::SFX_DANGER1) ++n;
        return n;
    }
    std::shared_ptr<World> mWorld;
    bool mRunRuntime = true;
};

TEST_F(MotionTest, ANewFloorLandsOnTheTenthTickAndHigherPiecesLandLater) {
    auto w = world({{1, 2}, {}, {}});
    settle();
    const std::vector<double> before = w->tower(0).restYs();

    // In the game's order: gravity, the addition, then the passes of the same tick.
    w->applyGravity();
    w->addPiece(false, 0, 9);
    Tower& tower = w->tower(0);
    ASSERT_EQ(tower.size(), 4u);
    // 18 pixels per tick, 2 % more for every piece below.
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(tower[i]->getYSpeed(), -(1 + (3 - i) * 0.02) * 18) << i;
    w->updateEffects();
    w->updatePieceShapes();
    w->updatePiecePositions();
    EXPECT_DOUBLE_EQ(tower[3]->y, SPAWN_Y - 18);

    std::map<int, int> landedAt;
    double highest = SPAWN_Y;
    for (int n = 1; n <= 30 && landedAt.size() < 4; ++n) {
        tick();
        if (!tower[3]->getOnSolidGround()) highest = std::min(highest, tower[3]->y);
        for (int i = 0; i < 4; ++i)
            if (!landedAt.count(i) && tower[i]->getOnSolidGround()) landedAt[i] = n;
    }
    EXPECT_EQ(landedAt[3], 10);
    EXPECT_DOUBLE_EQ(highest, SPAWN_Y - 90);
    EXPECT_DOUBLE_EQ(w->tower(0).restY(3), SPAWN_Y - 91);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(landedAt[i], landedAt[i + 1]) << "piece " << i << " lands before the one beneath it";
        EXPECT_DOUBLE_EQ(w->tower(0).restY(i), before[i] - 91);
    }
    EXPECT_GT(landedAt[0], landedAt[3]);
    settle();
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(tower[i]->y, w->tower(0).restY(i));
}

TEST_F(MotionTest, ALandingSquashesThePieceCentredOnItsColumn) {
    auto w = world({{}, {}, {}});
    settle();
    addThenTick(1, 4);
    auto floor = w->tower(1).back();
    for (int n = 0; n < 10; ++n) tick();
    ASSERT_TRUE(floor->getOnSolidGround());
    tick();  // the first bounce step
    EXPECT_NEAR(floor->width(), floor->getOriginalWidth() + 2, 1e-9);
    EXPECT_NEAR(floor->height(), floor->getOriginalHeight() - 1.5, 1e-9);
    EXPECT_DOUBLE_EQ(floor->x, w->tower(1).x() - 1);
    // Resting, it follows its working y: the squash lowers itself and the roof on it.
    EXPECT_DOUBLE_EQ(floor->y, w->tower(1).restY(1) + 1.5);
    settle();
    EXPECT_DOUBLE_EQ(floor->width(), floor->getOriginalWidth());
    EXPECT_DOUBLE_EQ(floor->x, w->tower(1).x());
}

TEST_F(MotionTest, APieceInFlightIsNotRelaunchedAndLandsOnItsNewSlot) {
    auto w = world({{1}, {}, {}});
    settle();
    addThenTick(0, 2);
    for (int n = 0; n < 3; ++n) tick();
    auto& tower = w->tower(0);
    std::vector<double> speeds;
    for (const auto& p : tower) speeds.push_back(p->getYSpeed());
    w->addPiece(false, 0, 3);
    for (std::size_t i = 0; i < speeds.size(); ++i) EXPECT_DOUBLE_EQ(tower[i]->getYSpeed(), speeds[i]) << i;
    EXPECT_DOUBLE_EQ(tower.back()->getYSpeed(), -18);
    settle();
    for (std::size_t i = 0; i < tower.size(); ++i) EXPECT_DOUBLE_EQ(tower[i]->y, w->tower(0).restY(i));
    EXPECT_DOUBLE_EQ(w->tower(0).restY(0), SPAWN_Y - tower[0]->getHeightExcess() - 4 * 91);
}

TEST_F(MotionTest, TheInitialTowersLandOnTheFirstPassAndAreScanned) {
    // A planned pair in the first tower: the first landing scan finds it.
    auto w = world({{5, 5}, {6, 7}, {}});
    for (int t = 0; t < 3; ++t)
        for (std::size_t i = 0; i < w->tower(t).size(); ++i)
            EXPECT_DOUBLE_EQ(w->tower(t)[i]->y, w->tower(t).restY(i));
    tick();
    for (int t = 0; t < 3; ++t)
        for (const auto& p : w->tower(t)) {
            EXPECT_TRUE(p->getOnSolidGround());
            if (!p->getBeingDestroyed()) {
                EXPECT_EQ(p->getShapeState(), TowerPiece::SHAPE_STATE_BOUNCE);
            }
        }
    EXPECT_TRUE(w->tower(0)[1]->getBeingDestroyed());
    EXPECT_TRUE(w->tower(0)[2]->getBeingDestroyed());
    EXPECT_FALSE(w->tower(1)[1]->getBeingDestroyed());
    EXPECT_EQ(w->getCombosMade(), 1) << "two floors marked by landing scans make one combo";
}

TEST_F(MotionTest, ADestroyedFloorLiftsThePiecesAboveThenTheyHopAndDropIntoTheGap) {
    auto w = world({{1, 2, 3}, {}, {}});
    settle();
    Tower& tower = w->tower(0);
    const std::vector<double> rest = w->tower(0).restYs();
    TowerPiecePtr above = tower[1], roof = tower[0], doomed = tower[2], below = tower[3];
    doomed->setBeingDestroyed(true);
    doomed->startDestruction();

    const double stretch[] = {8, 14, 18, 20};
    for (double h : stretch) {
        tick();
        EXPECT_DOUBLE_EQ(above->y, rest[1] - h);
        EXPECT_DOUBLE_EQ(roof->y, rest[0] - h);
        EXPECT_DOUBLE_EQ(doomed->y, rest[2] - h);
        EXPECT_NEAR(doomed->height(), doomed->getOriginalHeight() + h, 1e-9);
        EXPECT_DOUBLE_EQ(below->y, rest[3]);
    }
    tick();  // the fifth stretch step turns into the collapse: the destruction moment
    EXPECT_DOUBLE_EQ(above->getYSpeed(), -(1 + 2 * 0.02) * 6);
    EXPECT_DOUBLE_EQ(roof->getYSpeed(), -(1 + 3 * 0.02) * 6);
    EXPECT_TRUE(below->getOnSolidGround());

    for (int step = 1; step <= 6; ++step) tick();
    EXPECT_EQ(tower.size(), 4u);
    EXPECT_NEAR(doomed->height(), doomed->getOriginalHeight() - 88, 1e-9);
    tick();  // the seventh collapse step ends in oblivion: the piece goes in the same pass
    ASSERT_EQ(tower.size(), 3u);
    EXPECT_FALSE(w->spriteBuildings()->hasChild(doomed.get()));
    EXPECT_DOUBLE_EQ(w->tower(0).restY(1), rest[1] + 91);
    EXPECT_DOUBLE_EQ(w->tower(0).restY(0), rest[0] + 91);
    EXPECT_DOUBLE_EQ(w->tower(0).restY(2), rest[3]);
    settle();
    EXPECT_DOUBLE_EQ(above->y, rest[1] + 91);
    EXPECT_DOUBLE_EQ(below->y, rest[3]);
}

TEST_F(MotionTest, RemovalKeepsTheSelectionOnTheSameFloors) {
    auto w = world({{1, 2, 3, 4}, {5, 6}, {}});
    settle();
    auto select = [&](int originTower, int originIndex, int destinationTower, int destinationIndex) {
        auto floor = [&](int t, int i) { return std::static_pointer_cast<Floor>(w->tower(t)[i]); };
        w->swapSelection().pickOrigin(floor(originTower, originIndex), originTower, originIndex);
        w->swapSelection().pickDestination(floor(destinationTower, destinationIndex), destinationTower, destinationIndex);
    };
    auto remove = [&](int t, int index) {
        w->removePiece(t, index);
    };
    select(0, 3, 1, 1);
    const auto origin = w->originFloor(), destination = w->destinationFloor();
    const std::vector<double> rest = w->tower(0).restYs();

    remove(0, 4);  // below the origin: nothing changes
    EXPECT_EQ(w->swapSelection().originFloorIndex(), 3);
    remove(0, 1);  // above it: the origin moves up one index
    EXPECT_EQ(w->originFloor(), origin);
    EXPECT_EQ(w->swapSelection().originFloorIndex(), 2);
    EXPECT_EQ(w->tower(0)[2], origin);
    EXPECT_EQ(w->swapSelection().destinationFloorIndex(), 1) << "another tower's selection is left alone";
    EXPECT_DOUBLE_EQ(w->tower(0).restY(0), rest[0] + 2 * 91);
    EXPECT_DOUBLE_EQ(w->tower(0).restY(1), rest[2] + 91);
    EXPECT_DOUBLE_EQ(w->tower(0).restY(2), rest[3] + 91);

    remove(1, 1);  // the destination itself
    EXPECT_EQ(w->destinationFloor(), nullptr);
    EXPECT_EQ(w->swapSelection().destinationTowerIndex(), -1);
    EXPECT_EQ(w->swapSelection().destinationFloorIndex(), -1);
    remove(0, 2);
    EXPECT_EQ(w->originFloor(), nullptr);
    EXPECT_EQ(w->swapSelection().originFloorIndex(), -1);

    // Indices outside the tower change nothing.
    const auto size = w->tower(0).size();
    remove(0, -1);
    remove(0, static_cast<int>(size));
    EXPECT_EQ(w->tower(0).size(), size);
}

TEST_F(MotionTest, MovingOnePiece) {
    struct Case {
        const char* name;
        bool gravity, ground;
        double y, speed, destination;
        bool destroyed;
        bool landed;
        double yAfter;
        int shape;
    };
    const std::vector<Case> cases = {
        {"a resting piece follows its working y", false, true, 300, 0, 310, false, false, 310, 0},
        {"rising: no landing", true, false, 300, -4, 250, false, false, 296, 0},
        {"falling, not yet past", true, false, 300, 4, 305, false, false, 304, 0},
        {"falling past: snaps and bounces", true, false, 300, 4, 302, false, true, 302, 1},
        {"falling exactly onto it: not past yet", true, false, 300, 2, 302, false, false, 302, 0},
        {"a destroyed piece lands without a bounce", true, false, 300, 4, 302, true, true, 302, 2},
    };
    auto w = world({{}, {}, {}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto piece = std::make_shared<Floor>(3, 1, w.get());
        piece->y = c.y;
        piece->setGravityEffect(c.gravity);
        piece->setOnSolidGround(c.ground);
        piece->setYSpeed(c.speed);
        if (c.destroyed) {
            piece->setBeingDestroyed(true);
            piece->startDestruction();
        }
        EXPECT_EQ(w->movePieceWithinLimits(piece.get(), c.destination), c.landed);
        EXPECT_DOUBLE_EQ(piece->y, c.yAfter);
        EXPECT_EQ(piece->getShapeState(), c.shape);
        if (c.landed) {
            EXPECT_TRUE(piece->getOnSolidGround());
            EXPECT_FALSE(piece->getGravityEffect());
            EXPECT_EQ(piece->getYSpeed(), 0);
        }
    }
    EXPECT_FALSE(w->movePieceWithinLimits(nullptr, 0));
}

// --- Alerts

class AlertTest : public MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        // The effect slots are read as they stand: the sound clock is held so that no sound
        // ends on its own between two looks.
        mRunRuntime = false;
        mMain = std::make_shared<Main>();
        world({{1, 2, 3}, {4, 5, 6}, {}}, mMain.get());
        mWorld->generator().setCrippleMode(false);  // no special-floor draws
        settle();
    }
    // Adds a floor of that type; its climb sound is drawn silent so the effect slots stay free.
    void grow(int t, int type) {
        rt::random().script({0.0});
        mWorld->addPiece(false, t, type);
        settle();
    }
    VisualEffectFloorAlert* alert(int t) {
        return dynamic_cast<VisualEffectFloorAlert*>(mWorld->tower(t).alert().get());
    }
    std::shared_ptr<Main> mMain;
};

TEST_F(AlertTest, TheAlertFollowsTheHeightOfItsTower) {
    grow(0, 7);  // five pieces
    EXPECT_EQ(alert(0), nullptr);
    grow(0, 8);  // six: the lower warning
    ASSERT_NE(alert(0), nullptr);
    EXPECT_DOUBLE_EQ(alert(0)->y, 118);
    EXPECT_DOUBLE_EQ(alert(0)->x, mWorld->tower(0)[0]->x - 37);
    EXPECT_TRUE(mWorld->spriteEffects()->hasChild(alert(0)));
    EXPECT_FALSE(alert(0)->mouseEnabled);
    EXPECT_EQ(dangerSounds(), 1);

    auto lower = alert(0);
    grow(0, 9);  // seven: the upper warning replaces it
    ASSERT_NE(alert(0), nullptr);
    EXPECT_NE(alert(0), lower);
    EXPECT_DOUBLE_EQ(alert(0)->y, 27);
    EXPECT_EQ(mWorld->spriteEffects()->numChildren(), 1);
    EXPECT_EQ(dangerSounds(), 1);

    destroy(0, 6);  // the bottom floor of seven pieces: the lower warning comes back
    ASSERT_NE(alert(0), nullptr);
    EXPECT_DOUBLE_EQ(alert(0)->y, 118);
    EXPECT_EQ(dangerSounds(), 1);

    destroy(0, 3);  // any floor from index 1 to 5: the alert goes
    EXPECT_EQ(alert(0), nullptr);
    EXPECT_EQ(dangerSounds(), 0);
    EXPECT_EQ(mWorld->spriteEffects()->numChildren(), 0);
}

TEST_F(AlertTest, TwoAlertsSoundTwiceAndPauseTogether) {
    grow(0, 7);
    grow(0, 8);
    grow(1, 7);
    grow(1, 8);
    ASSERT_NE(alert(0), nullptr);
    ASSERT_NE(alert(1), nullptr);
    EXPECT_EQ(dangerSounds(), 2);

    mWorld->pauseVisualSymbols(true);
    EXPECT_EQ(dangerSounds(), 0);
    EXPECT_FALSE(alert(0)->getIsPlaying());
    EXPECT_FALSE(alert(0)->isPlaying());
    mWorld->pauseVisualSymbols(true);  // every tick of a lost world asks again: nothing more
    mWorld->pauseVisualSymbols(false);
    EXPECT_EQ(dangerSounds(), 2);
    EXPECT_TRUE(alert(1)->isPlaying());
    mWorld->pauseVisualSymbols(false);
    EXPECT_EQ(dangerSounds(), 2);

    destroy(1, 2);
    EXPECT_EQ(alert(1), nullptr);
    EXPECT_EQ(dangerSounds(), 1);
}

TEST_F(AlertTest, APausedAlertHoldsItsFrameAndResumesFromIt) {
    auto a = std::make_shared<VisualEffectFloorAlert>(nullptr);
    runtime->stage().addChild(a);
    ASSERT_GT(a->totalFrames(), 4);
    for (int i = 0; i < 3; ++i) a->advanceTimeline();
    const int held = a->currentFrame();
    a->pauseSymbol(true);
    for (int i = 0; i < 3; ++i) a->advanceTimeline();
    EXPECT_EQ(a->currentFrame(), held);
    a->pauseSymbol(false);
    EXPECT_EQ(a->currentFrame(), held);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(dangerSounds(), 0) << "no Main: no sound";
}

}  // namespace
