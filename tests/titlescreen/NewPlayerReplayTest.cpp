// A new player walks from the start, past the opening film, through the title and the main menu
// into world 1 by clicks alone, replayed from the same file the game itself replays. World 1
// opens on its goal, once, until "Got it".
#include "app/Game.h"
#include "maingame/Main.h"
#include "runtime/LocalStore.h"
#include "runtime/headless/HeadlessLoop.h"
#include "support/GameFixture.h"
#include "worlds/World.h"

namespace {

using NewPlayerReplayTest = testing_support::GameFixture;

TEST_F(NewPlayerReplayTest, ClicksLeadFromTheTitleIntoTheFirstWorld) {
    useAssetDir(TT_SOURCE_DIR "/assets");
    std::string error;
    auto replay = rt::InputScript::load(TT_SOURCE_DIR "/tests/titlescreen/NewPlayer.replay", error);
    ASSERT_TRUE(replay) << error;
    auto root = app::startGame(*runtime, app::Options{});
    auto main = std::dynamic_pointer_cast<maingame::Main>(root);
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->getCurrentWorld());

    rt::LoopConfig cfg;
    cfg.maxTicks = 250;
    cfg.replay = std::move(*replay);
    ASSERT_EQ(rt::runHeadless(*runtime, cfg), 0);
    EXPECT_FALSE(main->isTitleUp() || main->isMainMenuUp() || main->isLevelSelectionUp());
    ASSERT_TRUE(main->getCurrentWorld());
    EXPECT_EQ(main->getCurrentWorld()->getWorldOrder(), 1);
    EXPECT_TRUE(main->isAnnouncementGoalUp()) << "a new player's first world opens on its goal";
    EXPECT_NE(main->getState(), maingame::Main::STATE_STAGE_FLOW) << "and the world waits for the player";
    EXPECT_EQ(rt::LocalStore::open("Brannoway")->getBool("AnnoucementGoal"), true);

    cfg.maxTicks = 280;  // "Got it"
    ASSERT_EQ(rt::runHeadless(*runtime, cfg), 0);
    EXPECT_FALSE(main->isAnnouncementGoalUp());
    EXPECT_EQ(main->getState(), maingame::Main::STATE_STAGE_FLOW);
}

}  // namespace
