// A world's set-up: its tower columns and resting places, its background for each world number,
// the cross-fade to a new background and the shooting star of the current one.
#include "support/GameFixture.h"
#include "worlds/ShootingStar.h"
#include "worlds/SymbolWorldBG.h"
#include "worlds/TowerPiece.h"
#include "worlds/World.h"

using testing_support::GameFixture;
using worlds::ShootingStar;
using worlds::SymbolWorldBG;
using worlds::World;

namespace {

// Tests worlds that are built by hand, with no world file loaded. Tests that need the stage's size
// or several background updates put the world on the stage first; the rest look at a world,
// background or star standing alone.
class WorldSetupTest : public GameFixture {
protected:
    // Adds the world to the runtime's stage, which setStageDependencies needs in order to place
    // the columns. The pointer returned refers to the same world that the stage now holds.
    std::shared_ptr<World> onStage(int worldNumber) {
        auto w = std::make_shared<World>(nullptr, "", worldNumber);
        runtime->stage().addChild(w);
        return w;
    }
};

TEST_F(WorldSetupTest, TowersOnANineHundredSixtyPixelStage) {
    auto w = onStage(1);
    // The plans must be in place before setStageDependencies, which builds the tower pieces from
    // them. Tower 1 is left without a plan on purpose and ends up with a roof only.
    w->generator().setPlannedTower(0, std::vector<int>{1, 2, 3});
    w->generator().setPlannedTower(2, std::vector<int>{4});
    w->setStageDependencies();

    // The columns are one third of 820 apart, about 273.333, around the middle one at 416: 416 -
    // 273.333 gives 142.667 and 416 + 273.333 gives 689.333.
    const double space = 820.0 / 3;
    EXPECT_NEAR(w->tower(0).x(), 142.667, 1e-3);
    EXPECT_NEAR(w->tower(1).x(), 416.0, 1e-9);
    EXPECT_NEAR(w->tower(2).x(), 689.333, 1e-3);
    EXPECT_NEAR(w->tower(2).x() - w->tower(1).x(), space, 1e-9);

    // Roof first, the planned floors under it in file order, the last one at the bottom.
    ASSERT_EQ(w->tower(0).size(), 4u);
    // The roof is an ordinary piece in slot 0 with floor type -1, so a tower's size is one more
    // than its number of floors.
    EXPECT_EQ(w->tower(0)[0]->getFloorType(), -1);
    EXPECT_EQ(w->tower(0)[1]->getFloorType(), 1);
    EXPECT_EQ(w->tower(0)[3]->getFloorType(), 3);
    EXPECT_EQ(w->tower(1).size(), 1u);
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        const auto& tower = w->tower(t);
        const auto n = static_cast<int>(tower.size());
        ASSERT_EQ(w->tower(t).restYs().size(), tower.size());
        for (int i = 0; i < n; ++i) {
            const auto& piece = *tower[static_cast<std::size_t>(i)];
            // Slots are counted from the bottom, 91 pixels each, above a margin of 25. In a tower
            // of 4 the last slot rests at 720 - 25 - 91 = 604 and the roof at 720 - 25 - 364 =
            // 331, each less the piece's own height excess.
            EXPECT_NEAR(w->tower(t).restY(static_cast<std::size_t>(i)),
                        720 - piece.getHeightExcess() - 25 - 91.0 * (n - i), 1e-9)
                << "slot " << i;
            EXPECT_NEAR(piece.x, w->tower(t).x() - piece.getWidthExcess(), 1e-9);
        }
    }
    // Floors at the same height from the bottom share one y in every tower.
    EXPECT_EQ(w->tower(0).restYs().back(), w->tower(2).restYs().back());
    EXPECT_FALSE(w->generator().firstLoadFloor());
}

TEST_F(WorldSetupTest, OffTheStageTheColumnsStayAtZero) {
    World w(nullptr, "", 1);
    // This world was never added to a stage. The call has to cope with that and leave the columns
    // at 0.
    w.setStageDependencies();
    for (int t = 0; t < 3; ++t) EXPECT_EQ(w.tower(t).x(), 0);
}

TEST_F(WorldSetupTest, BackgroundOfEachWorldNumber) {
    // The window tells the two families apart: numbered worlds use 2160, the fallback 2880. Worlds
    // 4 to 7 share one background, 10 and 11 another, and numbers outside 1 to 11 get the
    // fallback.
    struct Row { int world; const char* background; const char* stars; int window; };
    const std::vector<Row> rows = {
        {1, "SymbolWorld01BG", "SymbolWorldBGStars01", 2160},  {2, "SymbolWorld02BG", "SymbolWorldBGStars01", 2160},
        {3, "SymbolWorld03BG", "SymbolWorldBGStars01", 2160},  {4, "SymbolWorld04BG", "SymbolWorldBGStars02", 2160},
        {5, "SymbolWorld04BG", "SymbolWorldBGStars02", 2160},  {6, "SymbolWorld04BG", "SymbolWorldBGStars02", 2160},
        {7, "SymbolWorld04BG", "SymbolWorldBGStars02", 2160},  {8, "SymbolWorld08BG", "SymbolWorldBGStars01", 2160},
        {9, "SymbolWorld09BG", "SymbolWorldBGStars01", 2160},  {10, "SymbolWorld10BG", "SymbolWorldBGStars01", 2160},
        {11, "SymbolWorld10BG", "SymbolWorldBGStars01", 2160}, {0, "SymbolWorldBG", "SymbolWorldBGStarsOld", 2880},
        {12, "SymbolWorldBG", "SymbolWorldBGStarsOld", 2880},  {-1, "SymbolWorldBG", "SymbolWorldBGStarsOld", 2880},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.world);
        World w(nullptr, "", r.world);
        ASSERT_TRUE(w.symbolWorldBG());
        const SymbolWorldBG& bg = *w.symbolWorldBG();
        EXPECT_EQ(bg.symbol(), r.background);
        EXPECT_EQ(bg.mTickWindow, r.window);
        // Only the numbered backgrounds set a place for the shooting star; the fallback leaves it
        // at 0, 0.
        EXPECT_EQ(bg.mShootingStarX, r.window == 2160 ? 50 : 0);
        EXPECT_EQ(bg.mShootingStarY, r.window == 2160 ? 100 : 0);
        ASSERT_EQ(bg.numChildren(), 1);
        auto stars = std::dynamic_pointer_cast<rt::Clip>(bg.children().front());
        ASSERT_TRUE(stars);
        EXPECT_EQ(stars->symbol(), r.stars);
        EXPECT_EQ(stars->x, 0);
        EXPECT_EQ(stars->y, 0);
        EXPECT_EQ(w.backgroundNumber(), r.world);
        // The first background is put in place directly. Only a later change goes through the
        // cross-fade.
        EXPECT_FALSE(w.symbolNextBG());
    }
}

TEST_F(WorldSetupTest, ANewBackgroundComesInBehindAndTheOldOneFadesOutOverOneHundredTicks) {
    auto w = onStage(1);
    auto old = w->symbolWorldBG();
    w->createBackground(3);
    auto incoming = w->symbolNextBG();
    ASSERT_TRUE(incoming);
    // The old background stays current until the fade ends, while backgroundNumber already gives
    // the new number. Code that wants what is still on screen must not go by the number.
    EXPECT_EQ(w->symbolWorldBG(), old);
    EXPECT_EQ(w->backgroundNumber(), 3);
    EXPECT_EQ(w->spriteBack()->children().front(), incoming) << "behind the current one";

    // A second change before the first is done replaces the incoming background.
    w->createBackground(2);
    ASSERT_TRUE(w->symbolNextBG());
    EXPECT_NE(w->symbolNextBG(), incoming);
    EXPECT_FALSE(w->spriteBack()->hasChild(incoming.get()));
    incoming = w->symbolNextBG();
    // The old background and the latest incoming one are left; the replaced one must not linger
    // behind them.
    EXPECT_EQ(w->spriteBack()->numChildren(), 2);

    // Runs 99 updates, each taking 0.01 from the old background, which leaves 1 - 0.99 = 0.01. The
    // incoming one stays fully opaque because it lies behind and is uncovered as the old one
    // fades. The hundredth update makes the swap.
    for (int tick = 1; tick < 100; ++tick) w->updateBackground();
    EXPECT_EQ(w->symbolWorldBG(), old);
    EXPECT_NEAR(old->alpha, 0.01, 1e-9);
    EXPECT_EQ(incoming->alpha, 1);
    w->updateBackground();
    EXPECT_EQ(w->symbolWorldBG(), incoming);
    EXPECT_FALSE(w->symbolNextBG());
    EXPECT_FALSE(w->spriteBack()->hasChild(old.get()));
    EXPECT_EQ(w->spriteBack()->numChildren(), 1);
}

TEST_F(WorldSetupTest, AShootingStarHoldsItsLastFrameAndIsOverAtItsTenthUpdate) {
    ShootingStar star;
    EXPECT_EQ(star.currentFrame(), 1);
    const std::vector<int> frames = {1, 2, 2, 3, 3, 4, 4, 5, 5};
    // The first update leaves the star on frame 1, and from then on each frame lasts two updates.
    // These nine reach the second update of frame 5; the tenth ends the animation without moving
    // on to another frame.
    for (int frame : frames) {
        star.updateAnimation();
        EXPECT_EQ(star.currentFrame(), frame);
        EXPECT_FALSE(star.getAnimationOver());
    }
    star.updateAnimation();
    EXPECT_TRUE(star.getAnimationOver());
    EXPECT_EQ(star.currentFrame(), 5);
}

TEST_F(WorldSetupTest, TheBackgroundShowsOneStarAtTheDrawnTickOfItsWindow) {
    auto bg = SymbolWorldBG::forWorld(1);
    // Cuts the window from 2160 ticks to 10 and sets the trigger by hand, so the outcome does not
    // hang on a random draw. Counting from 0, trigger 2 falls on the third call.
    bg->mTickWindow = 10;
    bg->mTickEffectTrigger = 2;  // as if this window had drawn its third tick
    bg->mTickCounter = 0;
    std::vector<int> withStar;
    for (int call = 1; call <= 13; ++call) {
        bg->updateBackgroundEffects();
        if (bg->mShootingStar) {
            withStar.push_back(call);
            EXPECT_TRUE(bg->hasChild(bg->mShootingStar.get()));
            EXPECT_EQ(bg->mShootingStar->x, 50);
            EXPECT_EQ(bg->mShootingStar->y, 100);
        }
        // The tenth call fills the window and clears the trigger to -1, but a star already flying
        // is not cut off: it stays until call 12.
        if (call == 10) { EXPECT_EQ(bg->mTickEffectTrigger, -1) << "the window is over"; }
    }
    // Made on the third call, stepped from the fourth, gone at its tenth update.
    std::vector<int> expected;
    // The star's first update is on call 4, so its tenth is on call 13, where it is removed. It is
    // therefore seen after calls 3 to 12.
    for (int call = 3; call <= 12; ++call) expected.push_back(call);
    EXPECT_EQ(withStar, expected);
    EXPECT_EQ(bg->numChildren(), 1) << "only the star clip is left";
}

}  // namespace
