// World 1 played from start to end through the game shell, with presses on the stage as a
// player makes them: left alone it is lost to a full tower; a player who swaps floors into runs
// wins it and sees the roofs vanish and the constellation before the victory.
#include <optional>

#include "maingame/Main.h"
#include "support/GameFixture.h"
#include "worlds/SymbolScore.h"
#include "worlds/SymbolTimer.h"
#include "worlds/TowerPiece.h"
#include "worlds/World.h"

using maingame::Main;
using testing_support::GameFixture;
using worlds::Floor;
using worlds::Tower;
using worlds::TowerPiece;
using worlds::World;

namespace {

// A player who looks at the towers and swaps two floors when that puts a floor beside one of
// its own type. One swap at a time, and only while nothing falls or collapses.
class RunMaker {
public:
    explicit RunMaker(rt::Stage& stage) : mStage(stage) {}

    // Presses the two floors of a swap that makes a run, if there is one now. True when a swap
    // started.
    bool play(World& w) {
        if (w.originFloor() || w.destinationFloor() || !calm(w)) return false;
        std::optional<std::pair<std::shared_ptr<Floor>, std::shared_ptr<Floor>>> swap = choose(w);
        if (!swap) return false;
        if (!press(*swap->first)) return false;
        if (w.originFloor() != swap->first) {
            ADD_FAILURE() << "a press on a floor did not pick it";
            return false;
        }
        press(*swap->second);
        if (!swap->first->getBeingSwapped()) {
            ADD_FAILURE() << "the second press did not start the swap";
            return false;
        }
        return true;
    }

private:
    static bool calm(World& w) {
        for (int t = 0; t < 3; ++t)
            for (const auto& p : w.tower(t))
                if (!p->getOnSolidGround() || p->getGravityEffect() || p->getBeingDestroyed() || p->getBeingSwapped())
                    return false;
        return true;
    }
    // Does the floor at index i of these types stand beside one of its type?
    static bool inRun(const Tower& tower, const std::vector<int>& types, int i) {
        for (int j : {i - 1, i + 1})
            if (j >= 1 && j < static_cast<int>(types.size()) && types[j] == types[i] &&
                World::isFreeFloor(*tower[static_cast<std::size_t>(j)]))
                return true;
        return false;
    }
    static std::vector<int> typesOf(const Tower& tower) {
        std::vector<int> types;
        for (const auto& p : tower) types.push_back(p->getFloorType());
        return types;
    }
    static std::optional<std::pair<std::shared_ptr<Floor>, std::shared_ptr<Floor>>> choose(World& w) {
        for (int ta = 0; ta < 3; ++ta) {
            for (int tb = ta; tb <= ta + 1 && tb < 3; ++tb) {
                const Tower& a = w.tower(ta);
                const Tower& b = w.tower(tb);
                for (int ia = 1; ia < static_cast<int>(a.size()); ++ia) {
                    for (int ib = ta == tb ? ia + 1 : 1; ib < static_cast<int>(b.size()); ++ib) {
                        auto fa = std::dynamic_pointer_cast<Floor>(a[static_cast<std::size_t>(ia)]);
                        auto fb = std::dynamic_pointer_cast<Floor>(b[static_cast<std::size_t>(ib)]);
                        if (!fa || !fb || !World::isFreeFloor(*fa) || !World::isFreeFloor(*fb)) continue;
                        if (fa->getFloorType() == fb->getFloorType()) continue;
                        if (w.manhattanMode() && fa->x != fb->x && fa->y != fb->y) continue;
                        std::vector<int> typesA = typesOf(a), typesB = typesOf(b);
                        if (ta == tb) {
                            std::swap(typesA[ia], typesA[ib]);
                            typesB = typesA;
                        } else {
                            std::swap(typesA[ia], typesB[ib]);
                        }
                        if (inRun(a, typesA, ia) || inRun(b, typesB, ib)) return std::make_pair(fa, fb);
                    }
                }
            }
        }
        return std::nullopt;
    }
    // A press and release on the middle of the floor as it is drawn now.
    bool press(const TowerPiece& floor) {
        rt::Rect bounds = floor.localBounds();
        double x = bounds.x + bounds.w / 2, y = bounds.y + bounds.h / 2;
        floor.globalTransform().apply(x, y);
        auto hit = mStage.hitTest(x, y);
        const rt::DisplayObject* target = hit.get();
        while (target && target != &floor) target = target->parent();
        if (!target) return false;  // something lies over the floor: try again later
        mStage.pointerDown(x, y);
        mStage.pointerUp(x, y);
        return true;
    }

    rt::Stage& mStage;
};

class PlayThroughTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        useAssetDir(TT_SOURCE_DIR "/assets");
        main = std::make_shared<Main>();  // starts world 1
        runtime->stage().addChild(main);
        for (int i = 0; i < 200 && main->getState() != Main::STATE_STAGE_FLOW; ++i) ticks(1);
        ASSERT_EQ(main->getState(), Main::STATE_STAGE_FLOW);
        world = main->getCurrentWorld();
        ASSERT_TRUE(world);
        ASSERT_EQ(world->getWorldOrder(), 1);
    }
    bool ended() const {
        return main->getState() == Main::STATE_STAGE_WIN || main->getState() == Main::STATE_STAGE_LOSE;
    }

    std::shared_ptr<Main> main;
    std::shared_ptr<World> world;
};

TEST_F(PlayThroughTest, LeftAloneWorldOneIsLostToAFullTower) {
    int ticksPlayed = 0;
    for (; ticksPlayed < 20000 && !ended(); ++ticksPlayed) ticks(1);
    ASSERT_EQ(main->getState(), Main::STATE_STAGE_LOSE) << "after " << ticksPlayed << " ticks";
    EXPECT_FALSE(world->objective().playerWon());
    bool full = false;
    for (int t = 0; t < 3; ++t) full = full || world->tower(t).size() == static_cast<std::size_t>(World::MAX_FLOORS);
    EXPECT_TRUE(full);
    EXPECT_EQ(world->objective().destroyedFloors(), 0) << "no run forms by itself";
    EXPECT_FALSE(world->getSymbolTimer());
    EXPECT_EQ(world->getMinutesElapsed(), 0);
    EXPECT_EQ(world->getSecondsElapsed(), 0);
    EXPECT_EQ(world->getPointsObtained(), 0);
    // The world stands still under the overlay.
    const double y = world->tower(0).back()->y;
    const auto sizes = std::vector<std::size_t>{world->tower(0).size(), world->tower(1).size(), world->tower(2).size()};
    ticks(200);
    EXPECT_EQ(main->getState(), Main::STATE_STAGE_LOSE);
    EXPECT_EQ(world->tower(0).back()->y, y);
    EXPECT_EQ(sizes, (std::vector<std::size_t>{world->tower(0).size(), world->tower(1).size(), world->tower(2).size()}));
}

TEST_F(PlayThroughTest, SwappingFloorsIntoRunsWinsWorldOne) {
    RunMaker player(runtime->stage());
    auto timer = world->getSymbolTimer();
    auto score = world->symbolScore();
    int swaps = 0;
    bool roofsVanished = false, constellationShown = false;
    int ticksPlayed = 0;
    for (; ticksPlayed < 30000 && !ended(); ++ticksPlayed) {
        if (main->getState() == Main::STATE_STAGE_FLOW && player.play(*world)) ++swaps;
        ticks(1);
        roofsVanished = roofsVanished || world->roofsDestroyed();
        constellationShown = constellationShown || world->constellationEffect();
        if (HasFailure()) return;
    }
    ASSERT_EQ(main->getState(), Main::STATE_STAGE_WIN)
        << "after " << ticksPlayed << " ticks, " << swaps << " swaps, " << world->objective().destroyedFloors() << " floors";
    EXPECT_TRUE(world->objective().minimumReached());
    EXPECT_GE(world->objective().destroyedFloors(), world->objective().floorsToDestroy());
    EXPECT_EQ(world->objective().floorsToDestroy(), 30);
    EXPECT_TRUE(roofsVanished);
    EXPECT_TRUE(constellationShown);
    for (int t = 0; t < 3; ++t) EXPECT_TRUE(world->tower(t).empty()) << t;
    EXPECT_TRUE(world->showingVictoryScreen());

    // The figures of the run, as the victory overlay and the level record will read them.
    EXPECT_EQ(world->getSwapsMade(), swaps);
    EXPECT_GE(world->getCombosMade(), 1);
    EXPECT_EQ(world->getPointsObtained(), score->getScore());
    EXPECT_GE(world->getPointsObtained(), 30 / 2 * 100);
    EXPECT_EQ(world->getMinutesElapsed(), timer->getMinutes());
    EXPECT_EQ(world->getSecondsElapsed(), timer->getSeconds());
    EXPECT_GT(world->getMinutesElapsed() * 60 + world->getSecondsElapsed(), 30);
    EXPECT_FALSE(world->getSymbolTimer());
}

}  // namespace
