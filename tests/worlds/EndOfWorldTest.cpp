// The end of a world: the roofs vanish once the board is bare, the constellation closes a won
// world and hands the statistics to Main, and a full tower ends play with or without them.
#include <set>

#include "maingame/Main.h"
#include "sound/SoundManager.h"
#include "support/GameFixture.h"
#include "worlds/SymbolScore.h"
#include "worlds/SymbolTimer.h"
#include "worlds/TowerPiece.h"
#include "worlds/VisualEffect.h"
#include "worlds/World.h"

using maingame::Main;
using sound::SoundManager;
using testing_support::GameFixture;
using worlds::TowerPiece;
using worlds::VisualEffect;
using worlds::World;

namespace {

class EndOfWorldTest : public GameFixture {
protected:
    // A world inside a Main on the stage, built from planned towers. Main is held still so that
    // the test advances the world itself, in the game's order.
    std::shared_ptr<World> world(const std::vector<std::vector<int>>& floors) {
        mMain = std::make_shared<Main>();
        runtime->stage().addChild(mMain);
        mMain->setState(Main::STATE_INVALID);
        auto w = std::make_shared<World>(mMain.get(), "", 1);
        mMain->addChild(w);
        w->generator().setBombChance(0);
        w->generator().setWallCoverChance(0);
        w->generator().setConstructionChance(0);
        w->generator().setPlannedTower(0, floors[0]);
        w->generator().setPlannedTower(1, floors[1]);
        w->generator().setPlannedTower(2, floors[2]);
        w->setStageDependencies();
        mWorld = w;
        return w;
    }
    void tick() {
        runtime->runTick();  // the HUD timer, tweens and timelines
        mWorld->applyGravity();
        mWorld->updateEffects();
        mWorld->updatePieceShapes();
        mWorld->updatePiecePositions();
        noteVictoryStars();
    }
    // Each play of the stars' sound takes a slot with a voice of its own.
    void noteVictoryStars() {
        for (int slot = 0; slot < SoundManager::NUMBER_SOUND_CHANNELS; ++slot)
            if (SoundManager::soundSlotCode(slot) == SoundManager::SFX_VICTORYSTARS)
                mStarVoices.insert(SoundManager::soundSlotPlayback(slot));
    }
    // Moves the game clock on without playing ticks, and lets the timer read it.
    void passSeconds(int seconds) {
        for (int i = 0; i < seconds * rt::Clock::TICKS_PER_SECOND; ++i) runtime->clock().advanceTick();
    }
    // A rear and a front cloud start on the next cloud update.
    void cloudsDue() {
        mWorld->setFogMode(true);
        mWorld->cloudsBack().startWindow(0);
        mWorld->cloudsFront().startWindow(0);
    }
    bool roofsAloneOnTheGround() const {
        for (int t = 0; t < 3; ++t)
            if (mWorld->tower(t).size() != 1 || !mWorld->tower(t)[0]->getOnSolidGround()) return false;
        return true;
    }
    void expectPlayLeft() {
        EXPECT_FALSE(mWorld->getSymbolTimer());
        EXPECT_FALSE(mWorld->symbolScore());
        EXPECT_FALSE(mWorld->symbolBestScore());
        EXPECT_FALSE(mWorld->getButtonPause());
        EXPECT_FALSE(mWorld->symbolHUDTobo());
        EXPECT_FALSE(mWorld->symbolObjectiveMeter());
        EXPECT_EQ(mWorld->spriteFront()->numChildren(), 1) << "only the paper frame stays";
        EXPECT_TRUE(mWorld->spriteFront()->hasChild(mWorld->symbolPaperFrame().get()));
        EXPECT_TRUE(mWorld->cloudsBack().clouds() && mWorld->cloudsBack().clouds()->empty());
        EXPECT_TRUE(mWorld->cloudsFront().clouds() && mWorld->cloudsFront().clouds()->empty());
        EXPECT_EQ(mWorld->spriteCloudsBack()->numChildren(), 0);
        EXPECT_EQ(mWorld->spriteCloudsFront()->numChildren(), 0);
    }

    std::shared_ptr<Main> mMain;
    std::shared_ptr<World> mWorld;
    std::set<audio::VoiceId> mStarVoices;
};

TEST_F(EndOfWorldTest, RoofsVanishOnlyWhenAllThreeStandAloneOnSolidGround) {
    enum class Board { FloorStillStanding, RoofInTheAir, Bare };
    for (Board board : {Board::FloorStillStanding, Board::RoofInTheAir, Board::Bare}) {
        SCOPED_TRACE(static_cast<int>(board));
        runtime->stage().removeAllChildren();
        mStarVoices.clear();
        auto w = board == Board::FloorStillStanding ? world({{7}, {}, {}}) : world({{}, {}, {}});
        for (int t = 0; t < 3; ++t) w->tower(t)[0]->setOnSolidGround(true);
        if (board == Board::FloorStillStanding) w->tower(0)[1]->setBeingDestroyed(true);  // marked, not yet gone
        if (board == Board::RoofInTheAir) w->tower(1)[0]->setOnSolidGround(false);
        // One roof already collapsing keeps its own pace.
        auto& early = w->tower(2)[0];
        early->setBeingDestroyed(true);
        early->startDestruction();
        early->updateShape();
        w->objective().setPlayerWon(true);

        w->checkEndOfWorld();
        noteVictoryStars();
        const bool vanish = board == Board::Bare;
        EXPECT_EQ(w->roofsDestroyed(), vanish);
        EXPECT_EQ(mStarVoices.size(), vanish ? 1u : 0u);
        for (int t = 0; t < 2; ++t) {
            EXPECT_EQ(w->tower(t)[0]->getBeingDestroyed(), vanish) << t;
            EXPECT_EQ(w->tower(t)[0]->getShapeState(),
                      vanish ? TowerPiece::SHAPE_STATE_STRETCH : TowerPiece::SHAPE_STATE_NEUTRAL);
        }
        early->updateShape();
        EXPECT_DOUBLE_EQ(early->getHeightDeformation(), 8 + 6) << "its stretch was not started again";
    }
}

TEST_F(EndOfWorldTest, AWonWorldPlaysItsEndingAndHandsItsFiguresToMain) {
    auto w = world({{5, 5}, {}, {}});  // the first landing makes the run
    w->objective().setFloorsToDestroy(2);
    cloudsDue();
    auto timer = w->getSymbolTimer();
    auto score = w->symbolScore();

    int ticks = 0;
    for (; ticks < 200 && !w->roofsDestroyed(); ++ticks) {
        tick();
        if (!w->roofsDestroyed()) {
            EXPECT_FALSE(w->objective().playerWon() && roofsAloneOnTheGround()) << "waited too long";
        }
    }
    ASSERT_TRUE(w->objective().playerWon());
    ASSERT_TRUE(w->roofsDestroyed());
    EXPECT_TRUE(roofsAloneOnTheGround());
    for (int t = 0; t < 3; ++t) EXPECT_EQ(w->tower(t)[0]->getShapeState(), TowerPiece::SHAPE_STATE_STRETCH);
    EXPECT_EQ(mStarVoices.size(), 1u);
    ASSERT_TRUE(w->cloudsBack().clouds() && !w->cloudsBack().clouds()->empty());
    ASSERT_TRUE(w->cloudsFront().clouds() && !w->cloudsFront().clouds()->empty());

    // The roofs collapse and their bursts play out before the sky lights up, and not a tick later.
    for (ticks = 0; ticks < 100 && !w->constellationEffect(); ++ticks) {
        tick();
        const bool towersBare = w->tower(0).empty() && w->tower(1).empty() && w->tower(2).empty();
        if (!w->constellationEffect()) {
            EXPECT_FALSE(towersBare && !w->visualEffects()) << "waited too long";
        }
    }
    ASSERT_TRUE(w->constellationEffect());
    for (int t = 0; t < 3; ++t) EXPECT_TRUE(w->tower(t).empty());
    ASSERT_TRUE(w->visualEffects());
    ASSERT_EQ(w->visualEffects()->size(), 1u) << "no other effect runs with it";
    auto constellation = w->constellationEffect();
    EXPECT_DOUBLE_EQ(constellation->x, 960.0 / 2 - 418.0 / 2);
    EXPECT_DOUBLE_EQ(constellation->y, 720.0 / 2 - 417.0 / 2);
    EXPECT_EQ(mStarVoices.size(), 2u);
    EXPECT_EQ(mMain->getState(), Main::STATE_INVALID);

    // What the timer and score read when the constellation finishes is what the world keeps.
    score->updateScore(1234);
    passSeconds(75);
    for (int update = 1; update < 14; ++update) {
        tick();
        ASSERT_EQ(w->constellationEffect(), constellation) << update;
    }
    EXPECT_EQ(w->getMinutesElapsed(), 0);
    EXPECT_EQ(w->getPointsObtained(), 0);
    tick();
    EXPECT_FALSE(w->constellationEffect());
    EXPECT_FALSE(w->visualEffects()) << "no second constellation in the tick of the victory";
    EXPECT_TRUE(w->showingVictoryScreen());
    EXPECT_EQ(mMain->getState(), Main::STATE_STAGE_WIN);
    EXPECT_GE(timer->getMinutes(), 1);
    EXPECT_EQ(w->getMinutesElapsed(), timer->getMinutes());
    EXPECT_EQ(w->getSecondsElapsed(), timer->getSeconds());
    EXPECT_EQ(w->getPointsObtained(), score->getScore());
    EXPECT_GE(w->getPointsObtained(), 1234 + 100);  // the run of two scored too
    EXPECT_EQ(mStarVoices.size(), 2u);
    expectPlayLeft();

    // The world stays as it was under the overlay; its frozen timer no longer counts.
    const int shownSeconds = timer->getGameTime();
    passSeconds(10);
    runtime->runTick();
    EXPECT_EQ(timer->getGameTime(), shownSeconds);
}

TEST_F(EndOfWorldTest, AFullTowerEndsPlayWithFiguresOnlyInSurvival) {
    for (bool survival : {false, true}) {
        SCOPED_TRACE(survival);
        runtime->stage().removeAllChildren();
        auto w = world({{1, 2, 3, 4, 5, 6}, {}, {}});
        w->objective().setSurvivalMode(survival);
        cloudsDue();
        passSeconds(65);
        tick();
        w->symbolScore()->updateScore(500);
        auto timer = w->getSymbolTimer();
        ASSERT_EQ(timer->getMinutes(), 1);
        ASSERT_EQ(w->tower(0).size(), static_cast<std::size_t>(World::MAX_FLOORS));
        ASSERT_TRUE(w->cloudsBack().clouds() && !w->cloudsBack().clouds()->empty());

        w->addPiece(false, 0);
        EXPECT_EQ(w->tower(0).size(), static_cast<std::size_t>(World::MAX_FLOORS)) << "no eighth piece";
        EXPECT_EQ(mMain->getState(), Main::STATE_STAGE_LOSE);
        EXPECT_FALSE(w->showingVictoryScreen());
        expectPlayLeft();
        EXPECT_EQ(w->getMinutesElapsed(), survival ? 1 : 0);
        EXPECT_EQ(w->getSecondsElapsed(), survival ? timer->getSeconds() : 0);
        EXPECT_EQ(w->getPointsObtained(), survival ? 500 : 0);
        // The rest of the tick leaves the removed HUD alone.
        w->updatePieceShapes();
        w->updatePiecePositions();
    }
}

TEST_F(EndOfWorldTest, LeavingPlayWithoutMainChangesNothing) {
    auto w = std::make_shared<World>(nullptr, "", 1);
    runtime->stage().addChild(w);
    w->showGameOverScreen();
    w->showVictoryScreen();
    w->showEndSurvivalScreen();
    EXPECT_TRUE(w->getSymbolTimer());
    EXPECT_TRUE(w->symbolScore());
    EXPECT_TRUE(w->symbolBestScore());
    EXPECT_FALSE(w->showingVictoryScreen());
}

}  // namespace
