// The game shell: start-up, entering a world, the frame loop's pace, focus, saved data.
#include "maingame/Main.h"

#include <fstream>

#include "runtime/LocalStore.h"
#include "runtime/Log.h"
#include "sound/SoundManager.h"
#include "support/MainFixture.h"
#include "worlds/SymbolTimer.h"
#include "worlds/World.h"
#include "worlds/overlays/PauseOverlays.h"
#include "worlds/overlays/ResultScreens.h"

using maingame::Main;
using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;
using testing_support::MainFixture;
using worlds::World;

namespace {

class MainTest : public MainFixture {
protected:
    // A press and release in the middle of a named button of a screen of Main.
    void press(const rt::Container& screen, const std::string& button) {
        auto b = screen.getChildByName(button);
        ASSERT_TRUE(b) << button;
        rt::Rect r = b->localBounds();
        double x = r.x + r.w / 2, y = r.y + r.h / 2;
        b->globalTransform().apply(x, y);
        runtime->stage().pointerDown(x, y);
        runtime->stage().pointerUp(x, y);
    }
    // The pause card's resume button.
    void playOn(Main& m) {
        ASSERT_TRUE(m.getPauseScreen());
        press(*m.getPauseScreen(), "mButtonConfirm");
    }
    static constexpr int SLIDE_TICKS = 17;  // a result screen's slide, 0.7 s
};

TEST_F(MainTest, FirstStartLoadsDefaultsWithOnlyTheLoadedLine) {
    auto m = start();
    EXPECT_EQ(linesWith("Debug : Main : Player").size(), 1u);
    EXPECT_TRUE(logged("Debug : Main : Player information loaded."));
    auto& p = m->getPlayerInfo();
    EXPECT_TRUE(p.getSound());
    EXPECT_TRUE(p.getMusic());
    EXPECT_EQ(p.getCurrentLevel(), 1);
    EXPECT_FALSE(p.getSurvival() || p.getAnnoucementWall() || p.getAnnoucementBomb() || p.getAnnoucementScaffold());
    for (auto& l : m->getLevelArray()) EXPECT_EQ(l.getPoints(), 0);
}

TEST_F(MainTest, LoadsStoredSettingsWithTheirLines) {
    {
        auto store = rt::LocalStore::open("Brannoway");
        store->setBool("Music", false);
        store->setInt("Level", 4);
        store->setBool("AnnoucementBomb", true);
        store->setIntArray("LevelPoints", {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200});
        store->setIntArray("LevelMinutes", {3});
        store->flush();
    }
    auto m = start();
    EXPECT_TRUE(logged("Debug : Main : Player Music: false"));
    EXPECT_TRUE(logged("Debug : Main : Player current level: 4"));
    EXPECT_TRUE(logged("Debug : Main : Player annoucement bomb: true"));
    EXPECT_FALSE(m->getPlayerInfo().getMusic());
    EXPECT_EQ(m->getScorePerLevel(11), 1100);  // the twelfth element is ignored
    EXPECT_EQ(m->getLevelArray()[0].getMinutes(), 3);
    EXPECT_EQ(m->getLevelArray()[1].getMinutes(), 0);  // past the array's end: unchanged
}

// A hand-edited or foreign record may hold a figure that is no 32-bit integer. It costs only its
// own world's value: the other worlds' records load, and the next save writes them back.
TEST_F(MainTest, ABadFigureInAStoredListLeavesTheOtherWorldsRecords) {
    testing_support::writeFile(std::filesystem::path(dataDir()) / "Brannoway.json",
                               R"({"LevelPoints": [100, "lots", 3000000000, 400], "LevelSwaps": [5, 6.5, 7]})");
    auto m = start();
    auto& levels = m->getLevelArray();
    EXPECT_EQ(levels[0].getPoints(), 100);
    EXPECT_EQ(levels[1].getPoints(), 0);
    EXPECT_EQ(levels[2].getPoints(), 0);
    EXPECT_EQ(levels[3].getPoints(), 400);
    EXPECT_EQ(levels[0].getSwaps(), 5);
    EXPECT_EQ(levels[2].getSwaps(), 7);
    m->saveLevelRecords();
    auto points = rt::LocalStore::open("Brannoway")->getIntArray("LevelPoints");
    ASSERT_TRUE(points);
    EXPECT_EQ(*points, (std::vector<int>{100, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(MainTest, SavingWritesPresentFieldsOnly) {
    auto m = start();
    rt::Log::clearCaptured();
    player::InformationRecord r;
    r.level = 4;
    m->savePlayerInformation(r);
    std::vector<std::string> expected = {"Debug : Main : Player Level Saved as : 4",
                                         "Debug : Main : Player information saved."};
    EXPECT_EQ(log(), expected);
    EXPECT_EQ(rt::LocalStore::open("Brannoway")->getInt("Level"), 4);
    EXPECT_FALSE(rt::LocalStore::open("Brannoway")->has("Sound"));

    ticks(1);  // one write a tick: the next save is written at once again
    rt::Log::clearCaptured();
    m->getPlayerInfo().setMusic(false);
    m->getPlayerInfo().updateAndSavePlayerInformation();
    EXPECT_EQ(log().front(),
              "Debug: PlayerInfo: Sound: true Music: false Level: 1wall: falsebomb: falsescaffold: falsesurvival:false");
    EXPECT_TRUE(logged("Debug : Main : Player Music Saved as : false"));
    EXPECT_EQ(rt::LocalStore::open("Brannoway")->getBool("Music"), false);
}

TEST_F(MainTest, WorldLoadsFadesInAndStartsPlay) {
    auto m = start();
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_LOAD);
    ticks(1);  // the load state creates world 1
    auto w = m->getCurrentWorld();
    ASSERT_TRUE(w);
    EXPECT_FALSE(m->hasChild(w.get()));
    ticks(1);  // the file arrives at the start of the tick; the world opens and fades in
    EXPECT_TRUE(w->getWorldReady());
    EXPECT_TRUE(m->hasChild(w.get()));
    EXPECT_TRUE(m->isFadingIntoWorld());
    EXPECT_EQ(w->generator().floorTime(), 4);
    int more = untilFlow(*m);
    EXPECT_EQ(more, 24);  // the 24-tick fade-in; its last tick is already a flow tick
    EXPECT_FALSE(m->isFadingIntoWorld());
    EXPECT_DOUBLE_EQ(w->alpha, 1);
    EXPECT_GT(w->tower(1).x(), 415.9);
    EXPECT_LT(w->tower(1).x(), 416.1);
}

TEST_F(MainTest, EnterGameLevelIgnoresNumbersOutOfRange) {
    auto m = start();
    m->enterGameLevel(0);
    m->enterGameLevel(12);
    EXPECT_EQ(m->getCurrentWorldOrder(), 1);
    m->enterGameLevel(11);
    EXPECT_EQ(m->getCurrentWorldOrder(), 11);
}

// The counter is reset by each new floor and tested before its increment: a floor time of T
// adds a floor every n ticks, n the smallest whole number with n / 24 >= T.
TEST_F(MainTest, FloorPace) {
    for (auto [floorTime, period] : std::vector<std::pair<double, int>>{{4, 96}, {2.6, 63}, {0, 1}}) {
        SCOPED_TRACE(floorTime);
        runtime->stage().removeAllChildren();
        auto m = start();
        ASSERT_GT(untilFlow(*m), 0);
        m->getCurrentWorld()->generator().setFloorTime(floorTime);
        std::vector<int> resets;
        for (int t = 1; t <= 3 * period + 2; ++t) {
            ticks(1);
            if (m->getFramesPassed() == 1) resets.push_back(t);
        }
        ASSERT_GE(resets.size(), 2u);
        // untilFlow returns after the first flow tick: the first floor comes on the (n+1)-th.
        EXPECT_EQ(resets[0], period);
        EXPECT_EQ(resets[1] - resets[0], period);
    }
}

TEST_F(MainTest, FocusLossPausesAWorldAndTheCountResumes) {
    auto m = start();
    ASSERT_GT(untilFlow(*m), 0);
    ticks(10);
    double before = m->getFramesPassed();
    runtime->stage().focusLost();
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_PAUSE);
    EXPECT_TRUE(m->isPauseUp());
    ticks(50);
    EXPECT_EQ(m->getFramesPassed(), before);
    runtime->stage().focusGained();  // the world stays paused until the player resumes it
    ticks(5);
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_PAUSE);
    auto timer = m->getCurrentWorld()->getSymbolTimer();
    int paused = timer->getGameTime();
    playOn(*m);  // the card takes the click, not a floor
    EXPECT_FALSE(m->isPauseUp());
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_FLOW);
    EXPECT_EQ(m->getCurrentWorld()->originFloor(), nullptr);
    ticks(1);
    EXPECT_EQ(m->getFramesPassed(), before + 1);
    EXPECT_LE(timer->getGameTime() - paused, 42);  // the paused time is not counted
}

TEST_F(MainTest, FocusLossDuringTheFadeInKeepsTheWorldPaused) {
    auto m = start();
    ticks(5);
    ASSERT_TRUE(m->isFadingIntoWorld());
    runtime->stage().focusLost();
    ticks(30);
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_PAUSE);
    EXPECT_TRUE(m->isPauseUp());
    EXPECT_FALSE(m->isFadingIntoWorld());
    EXPECT_EQ(m->getCurrentWorld()->tower(1).x() > 0, true);
}

// However early the focus goes, the world the player comes back to is shown, built and in play.
TEST_F(MainTest, APauseBeforeOrDuringTheFadeInEndsInAShownWorld) {
    struct When { const char* name; int ticksBefore; int ticksPaused; };
    const std::vector<When> cases = {
        {"created, its file not yet read", 1, 3},
        {"fading in, resumed before the end", 5, 3},
        {"fading in, resumed after the end", 5, 40},
    };
    for (const When& c : cases) {
        SCOPED_TRACE(c.name);
        runtime->stage().removeAllChildren();
        auto m = start();
        ticks(c.ticksBefore);
        ASSERT_TRUE(m->getCurrentWorld());
        runtime->stage().focusLost();
        ASSERT_EQ(m->getState(), Main::STATE_STAGE_PAUSE);
        ticks(c.ticksPaused);
        runtime->stage().focusGained();
        playOn(*m);
        EXPECT_FALSE(m->isPauseUp());
        ASSERT_GT(untilFlow(*m), 0);
        auto w = m->getCurrentWorld();
        EXPECT_TRUE(m->hasChild(w.get()));
        EXPECT_DOUBLE_EQ(w->alpha, 1);
        EXPECT_FALSE(m->isFadingIntoWorld());
        EXPECT_EQ(w->tower(0).size(), 3u) << "roof and the two planned floors of world 1";
    }
}

// Quitting to the title leaves the world under it until the title's fade-in ends. In that
// second the music is the title's, and a player who leaves the title sooner gets the world he
// picks, not the one he quit.
TEST_F(MainTest, AWorldQuitToTheTitleMakesWayForTheNextOne) {
    auto m = start();
    ASSERT_GT(untilFlow(*m), 0);
    auto quit = m->getCurrentWorld();
    m->setState(Main::STATE_INVALID);
    SoundManager::setMusic(SoundManager::MUSIC_MAINTHEME, MusicChannel::Main);  // what the title plays
    SoundManager::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
    ticks(3);
    EXPECT_TRUE(m->hasChild(quit.get()));

    runtime->stage().focusLost();
    EXPECT_FALSE(m->isPauseUp());
    EXPECT_EQ(SoundManager::musicChannel(MusicChannel::Main).playback, audio::NO_VOICE);
    runtime->stage().focusGained();
    EXPECT_NE(SoundManager::musicChannel(MusicChannel::Main).playback, audio::NO_VOICE) << "the title's music plays on";
    EXPECT_EQ(SoundManager::isMusicPlaying(MusicChannel::Main), SoundManager::MUSIC_MAINTHEME);
    EXPECT_EQ(m->getState(), Main::STATE_INVALID);

    m->enterGameLevel(2);
    ASSERT_GT(untilFlow(*m), 0);
    EXPECT_EQ(m->getCurrentWorld()->getWorldOrder(), 2);
    EXPECT_FALSE(m->hasChild(quit.get()));
}

// Quit to the title while the world still fades in: the end of that fade-in leaves the game on
// the title instead of playing a world that is only waiting to be dropped.
TEST_F(MainTest, AWorldQuitDuringItsFadeInStaysLeft) {
    auto m = start();
    ticks(5);
    ASSERT_TRUE(m->isFadingIntoWorld());
    m->setState(Main::STATE_INVALID);  // what the quit card's confirm does
    ticks(30);
    EXPECT_EQ(m->getState(), Main::STATE_INVALID);
    EXPECT_FALSE(m->isFadingIntoWorld());
}

// An ended world's result screen leads on, so a run never ends in a game that can no longer be
// played.
TEST_F(MainTest, AVictoryKeepsTheRecordUnlocksTheNextWorldAndLeadsToIt) {
    auto m = start();
    ASSERT_GT(untilFlow(*m), 0);
    auto w = m->getCurrentWorld();
    w->score().recordTime(1, 5);
    w->score().recordPoints(700);
    rt::Log::clearCaptured();
    w->showVictoryScreen();
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_WIN);
    EXPECT_TRUE(m->isVictoryUp());
    EXPECT_EQ(linesWith("Player Level Saved as").size(), 1u);
    EXPECT_TRUE(logged("Debug : Main : Player Level Saved as : 2"));
    EXPECT_EQ(m->getPlayerLevel(), 2);
    auto store = rt::LocalStore::open("Brannoway");
    EXPECT_EQ(store->getInt("Level"), 2);
    EXPECT_EQ((*store->getIntArray("LevelPoints"))[0], 700);
    EXPECT_EQ((*store->getIntArray("LevelSeconds"))[0], 5);
    ticks(30);
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_WIN);

    press(*m->getVictoryScreen(), "mButtonNext");
    ticks(SLIDE_TICKS);
    EXPECT_FALSE(m->isVictoryUp());
    EXPECT_FALSE(m->hasChild(w.get()));
    ASSERT_GT(untilFlow(*m), 0);
    EXPECT_EQ(m->getCurrentWorld()->getWorldOrder(), 2);

    // Winning world 1 again unlocks nothing new: only the records are written.
    m->destroyWorld();
    m->enterGameLevel(1);
    ASSERT_GT(untilFlow(*m), 0);
    rt::Log::clearCaptured();
    m->getCurrentWorld()->showVictoryScreen();
    EXPECT_TRUE(m->isVictoryUp());
    EXPECT_TRUE(linesWith("Player Level Saved as").empty());
    EXPECT_EQ(m->getPlayerLevel(), 2);
}

TEST_F(MainTest, ALostRunShowsItsScreenAndRetryTriesTheSameWorldAgain) {
    struct Loss {
        const char* name;
        void (World::*end)();
        bool (Main::*up)() const;
        bool recorded;
        std::shared_ptr<rt::Container> (*screen)(const Main&);
    };
    const std::vector<Loss> losses = {
        {"game over", &World::showGameOverScreen, &Main::isGameOverUp, false,
         [](const Main& m) -> std::shared_ptr<rt::Container> { return m.getGameOverScreen(); }},
        {"end of survival", &World::showEndSurvivalScreen, &Main::isEndSurvivalUp, true,
         [](const Main& m) -> std::shared_ptr<rt::Container> { return m.getEndSurvivalScreen(); }},
    };
    for (const Loss& l : losses) {
        SCOPED_TRACE(l.name);
        runtime->stage().removeAllChildren();
        std::filesystem::remove_all(dataDir());
        auto m = start();
        ASSERT_GT(untilFlow(*m), 0);
        auto w = m->getCurrentWorld();
        w->score().recordPoints(300);
        ((*w).*l.end)();
        EXPECT_EQ(m->getState(), Main::STATE_STAGE_LOSE);
        EXPECT_TRUE(((*m).*l.up)());
        EXPECT_EQ(m->getScorePerLevel(1), l.recorded ? 300 : 0);
        EXPECT_EQ(rt::LocalStore::open("Brannoway")->has("LevelPoints"), l.recorded);
        EXPECT_EQ(m->getPlayerLevel(), 1);
        ticks(30);
        EXPECT_EQ(m->getState(), Main::STATE_STAGE_LOSE);

        press(*l.screen(*m), "mButtonRetry");
        ticks(SLIDE_TICKS);
        EXPECT_FALSE(((*m).*l.up)());
        ASSERT_GT(untilFlow(*m), 0);
        EXPECT_NE(m->getCurrentWorld(), w);
        EXPECT_EQ(m->getCurrentWorld()->getWorldOrder(), 1);
    }
}

TEST_F(MainTest, FocusLossWithNoWorldChangesNoState) {
    auto m = start();
    m->setState(Main::STATE_INVALID);
    runtime->stage().focusLost();
    runtime->stage().focusGained();
    EXPECT_EQ(m->getState(), Main::STATE_INVALID);
    EXPECT_FALSE(m->isPauseUp());
}

TEST_F(MainTest, LevelRecordKeepsTheBestTimeAndTheLastRun) {
    auto m = start();
    ASSERT_GT(untilFlow(*m), 0);
    auto w = m->getCurrentWorld();
    auto& rec = m->getLevelArray()[0];
    struct Run { int m, s, points; int wantM, wantS; };
    const std::vector<Run> runs = {
        {2, 10, 100, 2, 10},  // nothing recorded yet: any time is taken
        {1, 59, 200, 1, 59},  // fewer minutes
        {1, 30, 300, 1, 30},  // same minutes, fewer seconds
        {2, 30, 400, 1, 30},  // slower: the time stays, the run's figures do not
    };
    for (const Run& r : runs) {
        w->score().recordTime(r.m, r.s);
        w->score().recordPoints(r.points);
        while (w->getSwapsMade() < r.points / 10) w->score().countSwap();  // the runs make more swaps each
        m->updateCurrentLevelRecord();
        EXPECT_EQ(rec.getMinutes(), r.wantM);
        EXPECT_EQ(rec.getSeconds(), r.wantS);
        EXPECT_EQ(rec.getPoints(), r.points);
        EXPECT_EQ(rec.getSwaps(), r.points / 10);
    }
    m->saveLevelRecords();
    auto store = rt::LocalStore::open("Brannoway");
    EXPECT_EQ(store->getIntArray("LevelStars"), std::vector<int>(11, 0));
    EXPECT_EQ((*store->getIntArray("LevelPoints"))[0], 400);
}

}  // namespace
