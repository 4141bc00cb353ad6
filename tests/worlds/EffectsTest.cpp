// The world's effects and clouds: how long each effect runs and where it stands, the fuse riding
// on its bomb floor, the clouds' windows, layers and looks, the fog's music layer, and the
// shimmer of the result screens' hand-drawn clips.
#include <cmath>
#include <set>

#include "maingame/Main.h"
#include "runtime/SymbolCatalog.h"
#include "sound/SoundManager.h"
#include "support/GameFixture.h"
#include "worlds/AnimatedClip.h"
#include "worlds/TowerPiece.h"
#include "worlds/VisualEffect.h"
#include "worlds/World.h"

using maingame::Main;
using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;
using testing_support::GameFixture;
using worlds::TowerPiece;
using worlds::VisualEffect;
using worlds::World;

namespace {

// The clouds' expected positions are worked out from this size: half the height is 360, and a
// cloud may leave once its x is beyond 960.
constexpr double STAGE_WIDTH = 960;
constexpr double STAGE_HEIGHT = 720;

class EffectsTest : public GameFixture {
protected:
    // A world on the stage without Main: effects only need the world's layers.
    std::shared_ptr<World> bareWorld() {
        auto w = std::make_shared<World>(nullptr, "", 1);
        runtime->stage().addChild(w);
        return w;
    }
    // A world inside a Main on the stage, as in the game, so that the clouds know the stage.
    // Main is held still: the test advances the world itself.
    std::shared_ptr<World> worldInMain() {
        // The fixture keeps Main alive because the world receives only a raw pointer to it.
        mMain = std::make_shared<Main>();
        runtime->stage().addChild(mMain);
        mMain->setState(Main::STATE_INVALID);
        auto w = std::make_shared<World>(mMain.get(), "", 1);
        mMain->addChild(w);
        return w;
    }
    // Returns the single running effect, or null when the list is missing or holds any other
    // number. The pointer does not own the effect, so a test that looks at it after removal must
    // hold a shared pointer as well.
    static VisualEffect* only(World& w) {
        if (!w.visualEffects() || w.visualEffects()->size() != 1) return nullptr;
        return w.visualEffects()->front().get();
    }
    std::shared_ptr<Main> mMain;
};

// --- Effects

TEST_F(EffectsTest, EachEffectShowsItsFramesTwiceAndIsGoneAtItsLastUpdate) {
    // Walks each effect through its whole life one update at a time. In every row the removing
    // update is twice the frame count, for example 9 frames and update 18 for the explosion.
    struct Case {
        int type;
        const char* symbol;
        double width, height;
        int frames;
        int goneAt;  // the update that removes it
    };
    const Case cases[] = {
        {VisualEffect::EFFECT_TYPE_DESTRUCTION, "VisualEffectDestruction", 418, 417, 7, 14},
        {VisualEffect::EFFECT_TYPE_CONSTELLATION, "VisualEffectConstellation", 418, 417, 7, 14},
        {VisualEffect::EFFECT_TYPE_BRICKS_LEFT, "VisualEffectBricksLeft", 134, 600, 13, 26},
        {VisualEffect::EFFECT_TYPE_BRICKS_RIGHT, "VisualEffectBricksRight", 134, 600, 13, 26},
        {VisualEffect::EFFECT_TYPE_EXPLOSION, "VisualEffectExplosion", 277, 335, 9, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        auto w = bareWorld();
        w->createEffect(c.type, 300, 200);
        VisualEffect* effect = only(*w);
        ASSERT_NE(effect, nullptr);
        // Keeps the effect alive past its removal, so the last check can ask the layer about an
        // address that is still valid.
        auto held = w->visualEffects()->front();
        EXPECT_EQ(effect->symbol(), c.symbol);
        // The constellation row skips this check; it is told apart by constellationEffect()
        // further down.
        if (c.type != VisualEffect::EFFECT_TYPE_CONSTELLATION) {
            EXPECT_EQ(effect->getEffectType(), c.type);
        }
        // Centred on the point by its frame size, on top of the effects layer, taking no clicks.
        EXPECT_DOUBLE_EQ(effect->x, 300 - c.width / 2);
        EXPECT_DOUBLE_EQ(effect->y, 200 - c.height / 2);
        EXPECT_FALSE(effect->mouseEnabled);
        // Children are drawn in index order, so the last index is the topmost place.
        EXPECT_EQ(w->spriteEffects()->childIndex(effect), w->spriteEffects()->numChildren() - 1);
        EXPECT_EQ(effect->currentFrame(), 1);
        EXPECT_EQ(w->constellationEffect() != nullptr, c.type == VisualEffect::EFFECT_TYPE_CONSTELLATION);

        for (int update = 1; update < c.goneAt; ++update) {
            w->updateEffects();
            ASSERT_EQ(only(*w), effect) << "gone too early, at update " << update;
            // Integer division gives each frame two updates, counting the starting view as the
            // first: update 1 still shows frame 1, updates 2 and 3 show frame 2, and update 13 of
            // a seven-frame effect shows frame 7.
            EXPECT_EQ(effect->currentFrame(), 1 + update / 2) << update;
        }
        EXPECT_EQ(effect->currentFrame(), c.frames);
        w->updateEffects();
        EXPECT_FALSE(w->visualEffects()) << "the list is dropped with its last effect";
        EXPECT_FALSE(w->constellationEffect());
        EXPECT_FALSE(w->spriteEffects()->hasChild(held.get()));
        // Takes this row's world off the stage so that worlds do not pile up there from row to
        // row.
        runtime->stage().removeChild(w);
    }
}

TEST_F(EffectsTest, EffectsInOneListEndInTheirOwnTime) {
    auto w = bareWorld();
    w->createEffect(VisualEffect::EFFECT_TYPE_EXPLOSION, 0, 0);
    // The head start of four is the difference between the explosion's 18 updates and the
    // destruction's 14, which brings both to their end in the same update. That is the case where
    // removing from a list while walking it could pass over a neighbour.
    for (int i = 0; i < 4; ++i) w->updateEffects();
    w->createEffect(VisualEffect::EFFECT_TYPE_DESTRUCTION, 0, 0);
    for (int i = 0; i < 13; ++i) w->updateEffects();  // explosion 17 updates, destruction 13
    ASSERT_TRUE(w->visualEffects());
    EXPECT_EQ(w->visualEffects()->size(), 2u);
    w->updateEffects();  // both end in this update: the one behind the first is not skipped
    EXPECT_FALSE(w->visualEffects());
}

TEST_F(EffectsTest, TypesOutsideOneToSixAndAFuseWithoutItsFloorMakeNothing) {
    auto w = bareWorld();
    const int before = w->spriteEffects()->numChildren();
    // 0 and 7 lie just outside the valid range on either side, and -1 covers negatives.
    for (int type : {0, 7, -1})
        w->createEffect(type, 100, 100);
    // Type 6 is valid, but the call leaves out the floor the fuse would ride on.
    w->createEffect(VisualEffect::EFFECT_TYPE_BOMB_WICK, 100, 100);
    // The list must still be null, not merely empty, as nothing was ever added to it.
    EXPECT_FALSE(w->visualEffects());
    EXPECT_EQ(w->spriteEffects()->numChildren(), before);
}

TEST_F(EffectsTest, TheFuseRidesOnItsBombFloorThroughASwapAndGoesWhenTheFloorIsMarked) {
    auto w = bareWorld();
    w->generator().setPlannedTower(0, std::vector<int>{1, 2});
    w->generator().setPlannedTower(1, std::vector<int>{3, 4});
    w->generator().setPlannedTower(2, std::vector<int>{});
    w->setStageDependencies();
    w->setManhattanMode(false);
    // Slot 0 of a tower is its roof, so the two planned floors sit at 1 and 2. The bomb is taken
    // from slot 2 of the first tower and its partner from slot 1 of the second, so the swap
    // crosses both a column and a row.
    auto bomb = std::dynamic_pointer_cast<worlds::Floor>(w->tower(0)[2]);
    auto partner = std::dynamic_pointer_cast<worlds::Floor>(w->tower(1)[1]);
    ASSERT_TRUE(bomb && partner);

    w->createEffect(VisualEffect::EFFECT_TYPE_BOMB_WICK, 100, 100, bomb);  // as a new bomb floor does
    VisualEffect* fuse = only(*w);
    ASSERT_NE(fuse, nullptr);
    auto held = w->visualEffects()->front();
    // The fuse is created at the given point less a fixed offset, here at 78 and 75. It takes its
    // place on the floor only with the first updateEffects().
    EXPECT_DOUBLE_EQ(fuse->x, 100 - 22);
    EXPECT_DOUBLE_EQ(fuse->y, 100 - 25);
    // The fuse belongs on the floor's right edge at half its height. The floor's position is read
    // at each call, so the same check works while it moves.
    auto onItsFloor = [&] {
        EXPECT_DOUBLE_EQ(fuse->x, bomb->x + bomb->width());
        EXPECT_DOUBLE_EQ(fuse->y, bomb->y + bomb->height() / 2);
    };
    w->updateEffects();
    onItsFloor();

    // A diagonal swap: the floor travels both ways, and the fuse after it.
    w->touchBegin(bomb);
    w->touchBegin(partner);
    ASSERT_TRUE(bomb->getBeingSwapped());
    // Remembered to prove after the swap that the floor really moved along both axes; otherwise a
    // fuse standing still would pass too.
    const double startX = bomb->x, startY = bomb->y;
    std::set<int> frames;
    // A cleared origin floor marks the end of the swap. The limit of 60 ticks keeps a swap that
    // never finishes from hanging the test, and the assertion after the loop reports it.
    for (int i = 0; i < 60 && w->originFloor(); ++i) {
        w->applyGravity();
        // The fuse takes the floor's position in this call, so it is checked at once. The position
        // update later in the tick may move the floor on, and the fuse catches up only in the next
        // tick.
        w->updateEffects();
        onItsFloor();
        w->updatePieceShapes();
        w->updatePiecePositions();
    }
    ASSERT_FALSE(w->originFloor()) << "the swap did not end";
    EXPECT_EQ(w->tower(1)[1], bomb);
    EXPECT_NE(bomb->x, startX);
    EXPECT_NE(bomb->y, startY);
    // Forty updates outlast the longest timed effect above, which ends at 26, so a fuse with a
    // fixed lifetime of that order would be gone. The set drops repeats: it proves which frames
    // appeared, not their order.
    for (int i = 0; i < 40; ++i) {
        w->updateEffects();
        frames.insert(fuse->currentFrame());
    }
    ASSERT_EQ(only(*w), fuse) << "a fuse lasts as long as its floor";
    EXPECT_EQ(frames, (std::set<int>{1, 2, 3, 4, 5, 6})) << "its six frames loop";

    // Marking the floor is enough. The fuse goes at the next effects update, with no piece update
    // in between to take the floor out of its tower.
    bomb->setBeingDestroyed(true);
    w->updateEffects();
    EXPECT_FALSE(w->visualEffects());
    EXPECT_FALSE(fuse->parent());
}

// --- Clouds

struct CloudSide {
    const char* name;
    bool fog;
    int window;  // ticks per window, the last tick of the counting included
    int kinds;   // drawn from Cloud01 … Cloud0<kinds>
    double alpha;
    double yRange;  // y = half the stage + a draw below this
    // Pixels per tick, which also shows in the first position a test can see.
    double speed;
};

class CloudsTest : public EffectsTest, public ::testing::WithParamInterface<CloudSide> {};

// Runs twelve windows and notes the tick of each new cloud, with its look and place at that
// moment. The draws are left random, so the checks are bounds rather than exact values.
TEST_P(CloudsTest, OneCloudStartsInEachWindowLowOnTheStage) {
    const CloudSide side = GetParam();
    auto w = worldInMain();
    w->setFogMode(side.fog);
    rt::Container& layer = side.fog ? *w->spriteCloudsFront() : *w->spriteCloudsBack();
    // The list is null until the layer's first cloud starts. Binding a reference lets the loop see
    // it appear without fetching it again.
    const auto& clouds = (side.fog ? w->cloudsFront() : w->cloudsBack()).clouds();
    const int windows = 12;
    std::vector<int> startTicks;
    std::set<std::string> kinds;
    rt::ClipPtr newest;  // clouds leave from the front of the list and start at its back
    for (int tick = 0; tick < windows * side.window; ++tick) {
        const std::size_t before = clouds ? clouds->size() : 0;
        w->updateClouds();
        // The back of the list changes only when a cloud starts, so an unchanged back means a tick
        // without a new one.
        if (!clouds || clouds->empty() || clouds->back() == newest) continue;
        const rt::ClipPtr& cloud = clouds->back();
        // The previous newest cloud must stand right before the new one, unless the new one is
        // alone. Together with the size check below this rules out two starts in one tick, even if
        // an old cloud left in that same tick.
        ASSERT_TRUE(clouds->size() == 1 || (*clouds)[clouds->size() - 2] == newest) << "two clouds in one tick";
        ASSERT_LE(clouds->size(), before + 1);
        newest = cloud;
        startTicks.push_back(tick);
        kinds.insert(cloud->symbol());
        // A cloud already takes its first step in the tick that creates it, so it is seen one
        // speed step to the right of its hidden start: at minus its width plus 1 for the rear
        // layer, plus 2 for the fog.
        EXPECT_DOUBLE_EQ(cloud->x, -cloud->width() + side.speed) << "starts just off the left edge";
        EXPECT_DOUBLE_EQ(cloud->alpha, side.alpha);
        EXPECT_FALSE(cloud->mouseEnabled);
        EXPECT_GE(cloud->y, STAGE_HEIGHT / 2);
        EXPECT_LT(cloud->y, STAGE_HEIGHT / 2 + side.yRange);
        // The height is a whole pixel: 360 to 619 for the rear layer, 360 to 669 for the fog.
        EXPECT_EQ(cloud->y, std::floor(cloud->y));
        EXPECT_TRUE(layer.hasChild(cloud.get()));
    }
    // One start per window; stopping here on a mismatch also keeps the indexing below within the
    // list.
    ASSERT_EQ(startTicks.size(), static_cast<std::size_t>(windows));
    for (int k = 0; k < windows; ++k) {
        // For the rear layer, window 1 covers ticks 101 to 201, and its cloud may start on any
        // tick from 101 to 200.
        EXPECT_GE(startTicks[k], k * side.window) << k;
        EXPECT_LT(startTicks[k], (k + 1) * side.window - 1) << "never on a window's last tick";
    }
    // Only the range of the names is checked. Twelve random draws need not bring up every kind, so
    // a kind that did not appear is no failure.
    for (const std::string& kind : kinds) {
        ASSERT_EQ(kind.size(), 7u);
        EXPECT_EQ(kind.substr(0, 6), "Cloud0");
        EXPECT_GE(kind[6], '1');
        EXPECT_LE(kind[6], '0' + side.kinds);
    }
    // Every cloud drifts right by the layer's speed each tick.
    const rt::ClipPtr first = clouds->front();
    const double x = first->x;
    w->updateClouds();
    EXPECT_DOUBLE_EQ(first->x, x + side.speed);
}

// The windows of 101 and 141 ticks are 100 and 140 possible start ticks plus the one that closes
// the window. The lambda uses the name field as the suffix of each test.
INSTANTIATE_TEST_SUITE_P(Layers, CloudsTest,
                         ::testing::Values(CloudSide{"Rear", false, 101, 4, 0.39, 260, 1},
                                           CloudSide{"Fog", true, 141, 6, 0.85, 310, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A window takes three draws in turn: its start tick, the kind of cloud and the height. The
// second, 0.5 of four kinds, gives index 2 and so Cloud03; the third gives 65 pixels below the
// middle.
TEST_F(EffectsTest, WindowsStartTheirCloudAtTheDrawnTick) {
    auto w = worldInMain();
    // Rear window drawn at 0.5 × 100: the cloud comes on the window's 51st tick, Cloud03, at
    // y 360 + floor(0.25 × 260).
    rt::random().script({0.5, 0.5, 0.25});
    // These updates cover key frames 0 to 49, all before the drawn tick 50.
    for (int i = 0; i < 50; ++i) w->updateClouds();
    EXPECT_FALSE(w->cloudsBack().clouds());
    w->updateClouds();
    ASSERT_TRUE(w->cloudsBack().clouds());
    ASSERT_EQ(w->cloudsBack().clouds()->size(), 1u);
    EXPECT_EQ(w->cloudsBack().clouds()->front()->symbol(), "Cloud03");
    EXPECT_DOUBLE_EQ(w->cloudsBack().clouds()->front()->y, 360 + 65);
    // The key frame counts from 0, so after 51 updates it stands at 50.
    EXPECT_EQ(w->cloudsBack().keyFrame(), 50);
    for (int i = 0; i < 50; ++i) w->updateClouds();  // the window's 101st tick closes it
    EXPECT_EQ(w->cloudsBack().keyFrame(), -1);
}

TEST_F(EffectsTest, FogRaisesItsMusicLayerEveryTickAndClearSkiesNever) {
    for (bool fog : {false, true}) {
        SCOPED_TRACE(fog);
        // The sound manager is shared static state, so without a reset the volume raised in one
        // pass could reach the next.
        SoundManager::resetForTests();
        auto w = worldInMain();
        SoundManager::setMusic(SoundManager::MUSIC_GAMEPLAY_CLOUD, MusicChannel::GameplayCloud, 0);
        w->setFogMode(fog);
        w->updateClouds();
        EXPECT_DOUBLE_EQ(SoundManager::musicChannel(MusicChannel::GameplayCloud).targetVolume, fog ? 1 : 0);
        if (fog) {
            // Lowering the target by hand shows that fog sets it on each update, not just once
            // when the fog begins.
            SoundManager::setTargetVolume(0, MusicChannel::GameplayCloud);
            w->updateClouds();
            EXPECT_DOUBLE_EQ(SoundManager::musicChannel(MusicChannel::GameplayCloud).targetVolume, 1) << "raised again on every tick";
        } else {
            // 300 further ticks span more than two fog windows of 141, so a running front layer
            // would have started a cloud by now.
            for (int i = 0; i < 300; ++i) w->updateClouds();
            EXPECT_FALSE(w->cloudsFront().clouds()) << "no fog, no front clouds";
        }
        runtime->stage().removeAllChildren();
    }
}

TEST_F(EffectsTest, ACloudGoesOnlyOnceItsLeftEdgeHasPassedTheRightEdge) {
    auto w = worldInMain();
    rt::random().script({0.0, 0.0, 0.0});  // a cloud on the first tick
    w->updateClouds();
    ASSERT_TRUE(w->cloudsBack().clouds() && w->cloudsBack().clouds()->size() == 1);
    // This copy keeps the cloud alive after the layer lets go of it, so its parent can still be
    // checked at the end.
    rt::ClipPtr cloud = w->cloudsBack().clouds()->front();
    // The rear layer moves 1 pixel per tick, so two updates take the cloud from 958 to exactly
    // 960, and a third takes it to 961, past the edge.
    cloud->x = STAGE_WIDTH - 2;
    w->updateClouds();
    w->updateClouds();
    EXPECT_DOUBLE_EQ(cloud->x, STAGE_WIDTH);
    EXPECT_EQ(w->cloudsBack().clouds()->size(), 1u) << "its left edge on the right edge: still there";
    EXPECT_TRUE(w->spriteCloudsBack()->hasChild(cloud.get()));
    w->updateClouds();
    // Unlike the effects list, which is dropped with its last entry, the cloud list stays and is
    // merely empty.
    EXPECT_TRUE(w->cloudsBack().clouds()->empty());
    EXPECT_FALSE(cloud->parent());
}

TEST_F(EffectsTest, WithoutAStageCloudsStartAtTheTopAndAreNeverRemoved) {
    auto w = bareWorld();  // no Main: the stage is not known to the clouds
    rt::random().script({0.0, 0.0});
    w->updateClouds();
    ASSERT_TRUE(w->cloudsBack().clouds() && w->cloudsBack().clouds()->size() == 1);
    rt::ClipPtr cloud = w->cloudsBack().clouds()->front();
    EXPECT_DOUBLE_EQ(cloud->y, 0);
    // Far beyond any right edge the other tests use, yet the next update must leave the cloud in
    // the list.
    cloud->x = 5000;
    w->updateClouds();
    EXPECT_EQ(w->cloudsBack().clouds()->front(), cloud);
}

// The index counts from 0 and the symbol names from 1, so index 5 gives Cloud06. An index on
// either side of the range gives null.
TEST_F(EffectsTest, CreateCloudKnowsSixClouds) {
    auto w = bareWorld();
    for (int i = 0; i < 6; ++i) {
        auto cloud = worlds::CloudLayer::createCloud(i);
        ASSERT_TRUE(cloud);
        EXPECT_EQ(cloud->symbol(), "Cloud0" + std::to_string(i + 1));
    }
    EXPECT_FALSE(worlds::CloudLayer::createCloud(-1));
    EXPECT_FALSE(worlds::CloudLayer::createCloud(6));
}

// --- The result screens' shimmering clips

class ShimmerClip : public worlds::AnimatedClip {
public:
    // The first two numbers are the frame size the test reads back; 3 is the number of frames, and
    // 2 the updates each one lasts.
    ShimmerClip() : AnimatedClip("TestShimmer") { startStepping(17, 19, 3, 2, 1); }
};

TEST_F(EffectsTest, AnAnimatedClipLoopsItsFramesTwoUpdatesEach) {
    // The symbol is registered before the clip is built, since the clip's constructor refers to it
    // by name. Its draw function is empty because only the frame numbers matter here.
    rt::SymbolCatalog::add({"TestShimmer", {0, 0, 17, 19}, 3, [](cairo_t*, int) {}, {}, {}, {}});
    ShimmerClip clip;
    EXPECT_DOUBLE_EQ(clip.getFrameWidth(), 17);
    EXPECT_DOUBLE_EQ(clip.getFrameHeight(), 19);
    // The list begins with the frame shown before any update, so 13 updates give 14 entries: two
    // full loops of six and the start of a third.
    std::vector<int> shown = {clip.currentFrame()};
    for (int i = 0; i < 13; ++i) {
        clip.updateAnimation();
        shown.push_back(clip.currentFrame());
        EXPECT_EQ(clip.getCurrentFrame(), clip.currentFrame());
    }
    // After n updates the frame is n / 2 in whole numbers, modulo 3, plus 1: n = 5 shows frame 3
    // and n = 6 wraps to frame 1.
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3, 1, 1}));
}

}  // namespace
