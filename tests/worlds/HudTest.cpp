// The world's HUD displays: the timer's count and text, the score, and the best score a world
// shows from its record.
#include "maingame/Main.h"
#include "runtime/LocalStore.h"
#include "support/GameFixture.h"
#include "worlds/SymbolScore.h"
#include "worlds/SymbolTimer.h"
#include "worlds/World.h"

using testing_support::GameFixture;
using worlds::SymbolTimer;

namespace {

// Drives each display directly: the timer is stepped by the fixture's ticks, 24 to the second, the
// score is handed points, and the best score is read back from a store filled beforehand.
class HudTest : public GameFixture {};

TEST_F(HudTest, TheTimerTurnsTheMinuteAtSixtySeconds) {
    SymbolTimer timer;
    std::string before;
    int beforeMs = 0;
    // Stepping one tick at a time keeps the last reading below 60000 ms, so the text on both sides
    // of the turn can be checked.
    while (timer.getGameTime() < 60000) {
        before = timer.shownText();
        beforeMs = timer.getGameTime();
        ticks(1);
    }
    // A tick lasts about 42 ms, so the last reading must fall within 100 ms of the minute.
    EXPECT_GE(beforeMs, 59900);
    EXPECT_EQ(before, "00 ' 59 \" ");
    EXPECT_EQ(timer.shownText(), "01 ' 00 \" ");
    EXPECT_EQ(timer.getMinutes(), 1);
    EXPECT_EQ(timer.getSeconds(), 0);
}

TEST_F(HudTest, APausedTimerDoesNotCountThePause) {
    SymbolTimer timer;
    ticks(25);
    const int played = timer.getGameTime();
    // 25 ticks make about 1042 ms; the margin allows for one tick.
    EXPECT_NEAR(played, 1000, 42);
    timer.pauseTimer(true);
    timer.pauseTimer(true);  // a second pause changes nothing
    ticks(240);              // ten seconds away
    EXPECT_EQ(timer.getGameTime(), played);
    timer.pauseTimer(false);
    timer.pauseTimer(false);
    ticks(25);
    EXPECT_NEAR(timer.getGameTime(), played + 1000, 42) << "no jump when play goes on";
    EXPECT_EQ(timer.shownText(), "00 ' 02 \" ");
}

TEST_F(HudTest, TheScoreShowsItsRunningTotal) {
    worlds::SymbolScore score;
    score.updateScore(100);
    score.updateScore(12800);
    EXPECT_EQ(score.getScore(), 12900);
    auto text = score.child<rt::TextField>("mTextScore");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "12900");
}

TEST_F(HudTest, TheBestScoreIsTheWorldsRecordedPoints) {
    {
        // The record must be in the store before the worlds below look it up.
        auto store = rt::LocalStore::open("Brannoway");
        store->setIntArray("LevelPoints", {0, 2400});
        store->flush();
    }
    auto main = std::make_shared<maingame::Main>();
    main->setState(maingame::Main::STATE_INVALID);
    EXPECT_EQ(worlds::World(main.get(), "", 1).symbolBestScore()->text(), "Best: 0");
    // World numbers start at 1 and the array at 0, so world 2 shows index 1, 2400.
    EXPECT_EQ(worlds::World(main.get(), "", 2).symbolBestScore()->text(), "Best: 2400");
    // World 3 has neither a Main nor an entry in the two-element array, and still shows 0.
    EXPECT_EQ(worlds::World(nullptr, "", 3).symbolBestScore()->text(), "Best: 0");
}

}  // namespace
