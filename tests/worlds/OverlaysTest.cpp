// The overlays over a world: pause, quit and retry, the three result screens with their slides
// and choices, the announcements of the special floors, and the hand-inked digit rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "maingame/Main.h"
#include "runtime/LocalStore.h"
#include "sound/SoundManager.h"
#include "support/GameFixture.h"
#include "worlds/SymbolTimer.h"
#include "worlds/World.h"
#include "worlds/overlays/Announcements.h"
#include "worlds/overlays/PauseOverlays.h"
#include "worlds/overlays/ResultScreens.h"

using maingame::Main;
using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;
using worlds::World;

namespace {

constexpr int SLIDE_TICKS = 17;  // 0.7 s at 24 ticks a second, rounded up to a whole tick

class OverlaysTest : public testing_support::GameFixture {
protected:
    // A Main on the stage, playing world `level` once it has faded in.
    std::shared_ptr<Main> play(int level = 1, const std::string& assets = TT_SOURCE_DIR "/assets") {
        useAssetDir(assets);
        auto m = std::make_shared<Main>();
        runtime->stage().addChild(m);
        m->enterGameLevel(level);
        for (int i = 0; i < 200 && m->getState() != Main::STATE_STAGE_FLOW; ++i) ticks(1);
        EXPECT_EQ(m->getState(), Main::STATE_STAGE_FLOW);
        return m;
    }
    // A press and release in the middle of a shown object.
    void press(const rt::DisplayObject& o) {
        rt::Rect b = o.localBounds();
        double x = b.x + b.w / 2, y = b.y + b.h / 2;
        o.globalTransform().apply(x, y);
        runtime->stage().pointerDown(x, y);
        runtime->stage().pointerUp(x, y);
    }
    void press(const rt::Container& screen, const std::string& button) {
        auto b = screen.getChildByName(button);
        ASSERT_TRUE(b) << button;
        press(*b);
    }
    // The effects that sounded since the slots were last looked at, by code.
    std::vector<int> effectsPlaying() const {
        std::vector<int> codes;
        for (int slot = 0; slot < 10; ++slot)
            if (SoundManager::soundSlotPlayback(slot) != audio::NO_VOICE) codes.push_back(SoundManager::soundSlotCode(slot));
        return codes;
    }
    static bool has(const std::vector<int>& v, int code) { return std::find(v.begin(), v.end(), code) != v.end(); }
    // A game folder with one world file of our own as world 1.
    std::string assetsWithWorld1(const std::string& lines) {
        auto dir = std::filesystem::path(dataDir()) / "game";
        testing_support::writeFile(dir / "worlds" / "WorldSpecs1.txt", lines);
        return dir.string();
    }
};

// --- Result screens

struct ResultCase {
    const char* name;
    void (World::*end)();
    double restY;
    std::shared_ptr<worlds::ResultScreen> (*screen)(const Main&);
};

const ResultCase kResults[] = {
    {"victory", &World::showVictoryScreen, (720 - 500) / 2.0, [](const Main& m) -> std::shared_ptr<worlds::ResultScreen> { return m.getVictoryScreen(); }},
    {"game over", &World::showGameOverScreen, 0, [](const Main& m) -> std::shared_ptr<worlds::ResultScreen> { return m.getGameOverScreen(); }},
    {"end of survival", &World::showEndSurvivalScreen, 0, [](const Main& m) -> std::shared_ptr<worlds::ResultScreen> { return m.getEndSurvivalScreen(); }},
};

TEST_F(OverlaysTest, ResultScreensSlideUpAndWakeTheirButtonsOnlyAtTheEnd) {
    for (const ResultCase& c : kResults) {
        SCOPED_TRACE(c.name);
        runtime->stage().removeAllChildren();
        auto m = play();
        ((*m->getCurrentWorld()).*c.end)();
        auto screen = c.screen(*m);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->y, 720) << "it starts below the stage";
        ticks(SLIDE_TICKS - 1);
        EXPECT_GT(screen->y, c.restY);
        press(*screen, "mButtonRetry");  // asleep: nothing happens
        EXPECT_FALSE(screen->areButtonsActive());
        ticks(1);
        EXPECT_EQ(screen->y, c.restY);
        EXPECT_TRUE(screen->areButtonsActive());
        EXPECT_FALSE(screen->isSliding()) << "the early press started no slide-out";

        // Retry: the screen slides down, then the same world is built afresh.
        auto before = m->getCurrentWorld();
        press(*screen, "mButtonRetry");
        EXPECT_TRUE(screen->isSliding());
        EXPECT_TRUE(has(effectsPlaying(), SoundManager::SFX_RETURN));
        ticks(SLIDE_TICKS);
        EXPECT_EQ(screen->y, 720);
        EXPECT_FALSE(c.screen(*m));
        EXPECT_FALSE(m->hasChild(screen.get()));
        EXPECT_EQ(m->getState(), Main::STATE_STAGE_LOAD);
        for (int i = 0; i < 200 && m->getState() != Main::STATE_STAGE_FLOW; ++i) ticks(1);
        EXPECT_NE(m->getCurrentWorld(), before);
        EXPECT_EQ(m->getCurrentWorld()->getWorldOrder(), 1);
        EXPECT_FALSE(m->getChildByName("mOverlayDim")) << "the veil went with the screen";
    }
}

TEST_F(OverlaysTest, AResultScreenWithoutAStageNeverSlidesNorWakes) {
    Main* none = nullptr;
    auto lone = worlds::makeResultScreen<worlds::VictoryScreen>(none);
    ticks(SLIDE_TICKS + 1);
    EXPECT_FALSE(lone->isSliding());
    EXPECT_FALSE(lone->areButtonsActive());
}

// Where each choice of a victory leads, by world: the next world, or the story's film first.
TEST_F(OverlaysTest, VictoryChoicesLeadOnOrToTheFilmAfterWorldsFiveAndTen) {
    struct Case {
        int world;
        const char* button;
        worlds::GameState state;  // Main's state once the screen has slid out
        int nextOrder;  // the world then entered, 0 for none
    };
    const std::vector<Case> cases = {
        {3, "mButtonNext", Main::STATE_STAGE_LOAD, 4},
        {3, "mButtonMenu", Main::STATE_INVALID, 0},
        {5, "mButtonNext", Main::STATE_INVALID, 0},  // the intermission film
        {5, "mButtonMenu", Main::STATE_INVALID, 0},
        {10, "mButtonNext", Main::STATE_INVALID, 0},  // the final film
        {10, "mButtonMenu", Main::STATE_INVALID, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + " " + c.button);
        runtime->stage().removeAllChildren();
        std::filesystem::remove_all(dataDir());
        auto m = play(c.world);
        auto won = m->getCurrentWorld();
        won->showVictoryScreen();
        EXPECT_EQ(m->getPlayerLevel(), c.world + 1);
        auto screen = m->getVictoryScreen();
        ticks(SLIDE_TICKS);
        press(*screen, c.button);
        ticks(SLIDE_TICKS);
        EXPECT_FALSE(m->isVictoryUp());
        EXPECT_EQ(m->getState(), c.state);
        EXPECT_FALSE(m->hasChild(won.get())) << "the won world is dropped";
        if (c.nextOrder) EXPECT_EQ(m->getCurrentWorldOrder(), c.nextOrder);
        else EXPECT_FALSE(m->getCurrentWorld());
    }
}

// Where the quit and menu choices of a lost world lead: the title (the world goes once the title
// has faded in), or the main menu, with the level selection unless the world was survival.
TEST_F(OverlaysTest, ALostWorldsQuitAndMenuLeadToTheTitleAndTheMenus) {
    struct Case {
        const char* name;
        int world;
        void (World::*end)();
        std::shared_ptr<worlds::ResultScreen> (*screen)(const Main&);
        const char* button;
        bool title, menu, levels;
    };
    const std::vector<Case> cases = {
        {"game over, quit", 2, &World::showGameOverScreen, kResults[1].screen, "mButtonQuit", true, false, false},
        {"game over, menu", 2, &World::showGameOverScreen, kResults[1].screen, "mButtonMenu", false, true, true},
        {"survival, quit", 11, &World::showEndSurvivalScreen, kResults[2].screen, "mButtonQuit", true, false, false},
        {"survival, menu", 11, &World::showEndSurvivalScreen, kResults[2].screen, "mButtonMenu", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime->stage().removeAllChildren();
        auto m = play(c.world);
        auto lost = m->getCurrentWorld();
        ((*lost).*c.end)();
        ticks(SLIDE_TICKS);
        press(*c.screen(*m), c.button);
        ticks(SLIDE_TICKS);
        EXPECT_EQ(m->getState(), Main::STATE_INVALID);
        EXPECT_EQ(m->isTitleUp(), c.title);
        EXPECT_EQ(m->isMainMenuUp(), c.menu);
        EXPECT_EQ(m->isLevelSelectionUp(), c.levels);
        ticks(30);  // the title's fade-in
        EXPECT_FALSE(m->getCurrentWorld());
        EXPECT_FALSE(m->hasChild(lost.get()));
    }
}

TEST_F(OverlaysTest, TheLastChoiceBeforeTheSlideOutEndsIsCarriedOut) {
    auto m = play(3);
    m->getCurrentWorld()->showVictoryScreen();
    auto screen = m->getVictoryScreen();
    ticks(SLIDE_TICKS);
    press(*screen, "mButtonNext");
    ticks(5);
    press(*screen, "mButtonMenu");  // changes the choice, not the slide
    EXPECT_EQ(screen->getChosenOption(), worlds::VictoryScreen::CHOICE_MENU);
    ticks(SLIDE_TICKS - 5);
    EXPECT_FALSE(m->isVictoryUp());
    EXPECT_EQ(m->getState(), Main::STATE_INVALID) << "the menu, not world 4";
    EXPECT_FALSE(m->getCurrentWorld());
}

// A victory and the end of a survival run keep the run's record; a game over keeps nothing.
TEST_F(OverlaysTest, RecordsAreKeptForVictoriesAndSurvivalRunsOnly) {
    for (const ResultCase& c : kResults) {
        SCOPED_TRACE(c.name);
        runtime->stage().removeAllChildren();
        std::filesystem::remove_all(dataDir());
        auto m = play();
        auto w = m->getCurrentWorld();
        w->score().recordPoints(420);
        for (int i = 0; i < 9; ++i) w->score().countSwap();
        ((*w).*c.end)();
        const bool kept = std::string(c.name) != "game over";
        auto store = rt::LocalStore::open("Brannoway");
        EXPECT_EQ(store->has("LevelPoints"), kept);
        EXPECT_EQ(m->getScorePerLevel(1), kept ? 420 : 0);
        EXPECT_EQ(m->getPlayerLevel(), std::string(c.name) == "victory" ? 2 : 1);
        EXPECT_EQ(m->getState(), c.end == &World::showVictoryScreen ? Main::STATE_STAGE_WIN : Main::STATE_STAGE_LOSE);
    }
}

// --- Digit rows

std::string row(const worlds::FiguresScreen::Digits& digits) {
    std::string s;
    for (auto& d : digits) s += d->symbol().substr(5);  // "Digit7" → "7"
    return s;
}

TEST_F(OverlaysTest, FiguresAreDrawnInHandInkedDigitRows) {
    auto m = play(11);  // survival: a screen without a world number
    auto w = m->getCurrentWorld();
    struct Case {
        int swaps, minutes, seconds;
        const char* swapsRow;
        const char* minutesRow;
        const char* secondsRow;
    };
    // Seconds always read with two figures: 12'03.
    const std::vector<Case> cases = {{0, 0, 7, "0", "0", "07"}, {120, 12, 3, "120", "12", "03"},
                                     {5, 1, 42, "125", "1", "42"}};  // swaps add up over the cases
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swapsRow);
        m->showEndSurvivalScreen(false);
        for (int i = 0; i < c.swaps; ++i) w->score().countSwap();
        w->score().recordTime(c.minutes, c.seconds);
        m->showEndSurvivalScreen(true);
        auto s = m->getEndSurvivalScreen();
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->getLevelSymbol());
        EXPECT_EQ(row(s->getSwapDigits()), c.swapsRow);
        EXPECT_EQ(row(s->getTimeMinutesDigits()), c.minutesRow);
        EXPECT_EQ(row(s->getTimeSecondsDigits()), c.secondsRow);
        // Each digit stands a third of its neighbour's clip to the right, on the row's line.
        const auto& swaps = s->getSwapDigits();
        EXPECT_EQ(swaps[0]->x, worlds::EndSurvivalScreen::SWAP_X);
        for (std::size_t i = 1; i < swaps.size(); ++i) {
            EXPECT_DOUBLE_EQ(swaps[i]->x, swaps[i - 1]->x + swaps[i - 1]->width() / 3);
            EXPECT_EQ(swaps[i]->y, worlds::EndSurvivalScreen::SWAP_Y);
        }
        // The minutes mark between the minutes and the seconds.
        const auto& mark = s->getDigitApostrophe();
        const auto& lastMinute = s->getTimeMinutesDigits().back();
        EXPECT_DOUBLE_EQ(mark->x, lastMinute->x + lastMinute->width() / 3);
        EXPECT_EQ(mark->y, worlds::EndSurvivalScreen::TIME_MARK_Y);
        EXPECT_DOUBLE_EQ(s->getTimeSecondsDigits()[0]->x, mark->x + mark->width() / 3);
        // Stepped: the title and every digit, not the mark and not Tobo.
        const std::size_t digits = std::string(c.swapsRow).size() + std::string(c.minutesRow).size() +
                                   std::string(c.secondsRow).size() + 2 +  // combos and points are 0
                                   s->getGroupDigits().size();
        EXPECT_EQ(s->getAnimatedStuff().size(), 1 + digits);
    }
}

TEST_F(OverlaysTest, ResultFiguresStartInOneColumn) {
    using worlds::EndSurvivalScreen;
    using worlds::VictoryScreen;
    for (double x : {VictoryScreen::COMBO_X, VictoryScreen::TIME_X, VictoryScreen::POINT_X})
        EXPECT_EQ(x, VictoryScreen::SWAP_X);
    for (double x : {EndSurvivalScreen::GROUP_X, EndSurvivalScreen::COMBO_X, EndSurvivalScreen::TIME_X,
                     EndSurvivalScreen::POINT_X})
        EXPECT_EQ(x, EndSurvivalScreen::SWAP_X);
    auto m = play();
    auto w = m->getCurrentWorld();
    w->score().recordTime(3, 4);
    w->score().recordPoints(12480);
    w->showVictoryScreen();
    auto s = m->getVictoryScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getTimeMinutesDigits()[0]->x, s->getPointDigits()[0]->x);
    EXPECT_EQ(s->getSwapDigits()[0]->x, s->getComboDigits()[0]->x);
}

TEST_F(OverlaysTest, SurvivalCardShowsTheGroupReachedAndSpeaksOfTheRunItEnds) {
    auto m = play(11);
    auto w = m->getCurrentWorld();
    struct Case {
        int group;
        const char* title;
        const char* groupRow;
    };
    const Case cases[] = {{1, "EndSurvivalText", "1"},     {2, "EndSurvivalTextGood", "2"},
                          {3, "EndSurvivalTextGood", "3"}, {4, "EndSurvivalTextHeld", "4"},
                          {6, "EndSurvivalTextHeld", "6"}, {7, "EndSurvivalTextGrand", "7"},
                          {12, "EndSurvivalTextGrand", "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        m->showEndSurvivalScreen(false);
        while (w->objective().survivalGroupNumber() < c.group) w->objective().advanceSurvivalGroup();
        m->showEndSurvivalScreen(true);
        auto s = m->getEndSurvivalScreen();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->getTitle()->symbol(), c.title);
        EXPECT_EQ(row(s->getGroupDigits()), c.groupRow);
        EXPECT_EQ(s->getGroupDigits()[0]->x, worlds::EndSurvivalScreen::GROUP_X);
        EXPECT_EQ(s->getGroupDigits()[0]->y, worlds::EndSurvivalScreen::GROUP_Y);
        // The title shown is the one stepped, once, and at the title's place.
        const auto& stepped = s->getAnimatedStuff();
        EXPECT_EQ(std::count(stepped.begin(), stepped.end(), s->getTitle()), 1);
        EXPECT_EQ(s->getTitle()->x, worlds::EndSurvivalScreen::BASE_TEXT_X);
    }
}

TEST_F(OverlaysTest, DigitsShimmerOnlyWhileTheirScreenIsStepped) {
    auto m = play();
    m->getCurrentWorld()->showVictoryScreen();
    auto s = m->getVictoryScreen();
    auto digit = std::dynamic_pointer_cast<worlds::HandDrawnClip>(s->getSwapDigits()[0]);
    ASSERT_TRUE(digit);
    std::vector<int> frames;
    for (int i = 0; i < 7; ++i) {
        ticks(1);  // the win state steps the screen once a tick
        frames.push_back(digit->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 2, 3, 3, 1, 1}));
    EXPECT_EQ(s->getLevelSymbol()->symbol(), "LevelNumber01");
    EXPECT_EQ(worlds::createDigitClip(-47)->symbol(), "Digit7");
}

// --- Pause, quit and retry

TEST_F(OverlaysTest, PauseButtonAndEscapeFreezeTheWorldAndPlayOnResumesIt) {
    auto m = play();
    auto w = m->getCurrentWorld();
    auto pauseButton = w->getButtonPause();
    ASSERT_TRUE(pauseButton);
    EXPECT_EQ(pauseButton->x, 25);
    EXPECT_EQ(pauseButton->y, 487);
    for (const char* how : {"button", "escape"}) {
        SCOPED_TRACE(how);
        if (std::string(how) == "button") press(*pauseButton);
        else runtime->stage().keyDown("escape");
        EXPECT_EQ(m->getState(), Main::STATE_STAGE_PAUSE);
        EXPECT_TRUE(m->isPauseUp());
        EXPECT_FALSE(pauseButton->visible);
        EXPECT_EQ(SoundManager::isMusicPlaying(MusicChannel::Pause), SoundManager::MUSIC_PAUSE);
        const int time = w->getSymbolTimer()->getGameTime();
        const double frames = m->getFramesPassed();
        ticks(48);
        EXPECT_EQ(w->getSymbolTimer()->getGameTime(), time);
        EXPECT_EQ(m->getFramesPassed(), frames);
        if (std::string(how) == "button") press(*m->getPauseScreen(), "mButtonConfirm");
        else runtime->stage().keyDown("escape");
        EXPECT_FALSE(m->isPauseUp());
        EXPECT_EQ(m->getState(), Main::STATE_STAGE_FLOW);
        EXPECT_TRUE(pauseButton->visible);
        ticks(2);
        EXPECT_GT(w->getSymbolTimer()->getGameTime(), time);
    }
}

// Every overlay that stops a world holds its timer and its floors still.
TEST_F(OverlaysTest, TheTimerStandsStillUnderEveryOverlay) {
    struct Case {
        const char* name;
        void (*open)(Main&);
        bool (Main::*up)() const;
    };
    const std::vector<Case> cases = {
        {"pause", [](Main& m) { m.escapePressed(); }, &Main::isPauseUp},
        {"quit", [](Main& m) { m.escapePressed(); m.showQuitScreen(true); m.showPause(false); }, &Main::isQuitUp},
        {"retry", [](Main& m) { m.escapePressed(); m.showRetryScreen(true); m.showPause(false); }, &Main::isRetryUp},
        {"bomb", [](Main& m) { m.setState(Main::STATE_STAGE_PAUSE); m.showAnnoucementBomb(true); }, &Main::isAnnouncementBombUp},
        {"wall", [](Main& m) { m.setState(Main::STATE_STAGE_PAUSE); m.showAnnoucementWall(true); }, &Main::isAnnouncementWallUp},
        {"scaffold", [](Main& m) { m.setState(Main::STATE_STAGE_PAUSE); m.showAnnoucementScaffold(true); }, &Main::isAnnouncementScaffoldUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime->stage().removeAllChildren();
        auto m = play();
        auto w = m->getCurrentWorld();
        ticks(30);
        c.open(*m);
        ASSERT_TRUE(((*m).*c.up)());
        const int time = w->getSymbolTimer()->getGameTime();
        const auto floors = w->tower(0).size() + w->tower(1).size() + w->tower(2).size();
        ticks(24 * 10);
        EXPECT_EQ(w->getSymbolTimer()->getGameTime(), time);
        EXPECT_EQ(w->tower(0).size() + w->tower(1).size() + w->tower(2).size(), floors);
        EXPECT_EQ(m->getState(), Main::STATE_STAGE_PAUSE);
        EXPECT_TRUE(m->getChildByName("mOverlayDim"));
    }
}

TEST_F(OverlaysTest, QuitAndRetryQuestionsConfirmOrPlayOn) {
    auto m = play();
    auto w = m->getCurrentWorld();
    // Cancelling either question plays two sounds and the world goes on.
    for (auto show : {&Main::showQuitScreen, &Main::showRetryScreen}) {
        press(*w->getButtonPause());
        ((*m).*show)(true);
        m->showPause(false);
        auto question = m->isQuitUp() ? m->getChildByName("mSymbolQuit") : m->getChildByName("mSymbolRetry");
        ASSERT_TRUE(question);
        // Its answers go by their class names, whatever words they wear.
        auto asked = std::static_pointer_cast<rt::Container>(question);
        EXPECT_EQ(asked->getChildByName("mButtonConfirm")->className(), "ButtonConfirm");
        EXPECT_EQ(asked->getChildByName("mButtonExit")->className(), "ButtonExit");
        press(*std::static_pointer_cast<rt::Container>(question), "mButtonExit");
        auto sounds = effectsPlaying();
        EXPECT_TRUE(has(sounds, SoundManager::SFX_RETURN));
        EXPECT_TRUE(has(sounds, SoundManager::SFX_SELECTSTAGE));
        EXPECT_FALSE(m->isQuitUp() || m->isRetryUp());
        EXPECT_EQ(m->getState(), Main::STATE_STAGE_FLOW);
        EXPECT_TRUE(w->getButtonPause()->visible);
    }
    // Retry from the pause card: the question, then a fresh build of the same world.
    press(*w->getButtonPause());
    press(*m->getPauseScreen(), "mButtonRetry");
    ASSERT_TRUE(m->isRetryUp());
    EXPECT_FALSE(m->isPauseUp());
    press(*std::static_pointer_cast<rt::Container>(m->getChildByName("mSymbolRetry")), "mButtonConfirm");
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_LOAD);
    EXPECT_FALSE(m->getCurrentWorld());
    // Quit from the pause card: the world stays under the title until it has faded in.
    auto again = play();
    auto w2 = again->getCurrentWorld();
    press(*w2->getButtonPause());
    press(*again->getPauseScreen(), "mButtonExit");
    press(*std::static_pointer_cast<rt::Container>(again->getChildByName("mSymbolQuit")), "mButtonConfirm");
    EXPECT_EQ(again->getState(), Main::STATE_INVALID);
    EXPECT_FALSE(again->isQuitUp());
}

// A focus loss under a result screen opens the pause card over it; playing on hands the game
// back to the result, whose buttons still work. While the window is away no music plays.
TEST_F(OverlaysTest, APauseOverAResultScreenOpensAndClosesCleanly) {
    auto m = play(3);
    m->getCurrentWorld()->showVictoryScreen();
    ticks(3);
    runtime->stage().focusLost();
    ASSERT_TRUE(m->isPauseUp());
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_PAUSE);
    auto card = m->getPauseScreen();
    EXPECT_TRUE(card->getChildByName("mButtonConfirm")->visible);
    EXPECT_FALSE(card->getChildByName("mButtonExit")->visible) << "the result screen leads on, not the card";
    EXPECT_FALSE(card->getChildByName("mButtonRetry")->visible);
    ticks(30);
    EXPECT_EQ(SoundManager::musicChannel(MusicChannel::Pause).playback, audio::NO_VOICE) << "no pause music while away";
    runtime->stage().focusGained();
    EXPECT_NE(SoundManager::musicChannel(MusicChannel::Pause).playback, audio::NO_VOICE);
    press(*card, "mButtonConfirm");
    EXPECT_FALSE(m->isPauseUp());
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_WIN);
    ticks(SLIDE_TICKS);
    press(*m->getVictoryScreen(), "mButtonNext");
    ticks(SLIDE_TICKS);
    EXPECT_EQ(m->getCurrentWorldOrder(), 4);
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_LOAD);
}

// A focus loss over an explanation: the card can only play on, back to the explanation, which
// still holds the world. A world that goes takes its in-play overlays with it, so that none is
// left to hand a world that is gone back to play.
TEST_F(OverlaysTest, APauseOverAnExplanationReturnsToItAndAGoneWorldTakesItsOverlays) {
    auto m = play();
    m->setState(Main::STATE_STAGE_PAUSE);
    m->showAnnoucementWall(true);
    runtime->stage().focusLost();
    runtime->stage().focusGained();
    auto card = m->getPauseScreen();
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->getChildByName("mButtonExit")->visible);
    EXPECT_FALSE(card->getChildByName("mButtonRetry")->visible);
    press(*card, "mButtonConfirm");
    EXPECT_TRUE(m->isAnnouncementWallUp());
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_PAUSE);
    ticks(24);
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_PAUSE);

    runtime->stage().focusLost();
    ASSERT_TRUE(m->isPauseUp());
    m->setState(Main::STATE_INVALID);
    m->destroyWorld();
    EXPECT_FALSE(m->isPauseUp() || m->isAnnouncementWallUp());
    EXPECT_FALSE(m->getChildByName("mOverlayDim"));
    EXPECT_EQ(m->getState(), Main::STATE_INVALID);
}

// Quitting a world paused in the middle of its fade-in: the end of the fade-in must not hand
// the world that is being left back to play.
TEST_F(OverlaysTest, AWorldQuitDuringItsFadeInStaysLeft) {
    useAssetDir(TT_SOURCE_DIR "/assets");
    auto m = std::make_shared<Main>();
    runtime->stage().addChild(m);
    m->enterGameLevel(1);
    for (int i = 0; i < 50 && !m->isFadingIntoWorld(); ++i) ticks(1);
    ASSERT_TRUE(m->isFadingIntoWorld());
    runtime->stage().focusLost();
    runtime->stage().focusGained();
    press(*m->getPauseScreen(), "mButtonExit");
    press(*std::static_pointer_cast<rt::Container>(m->getChildByName("mSymbolQuit")), "mButtonConfirm");
    ASSERT_EQ(m->getState(), Main::STATE_INVALID);
    ticks(30);  // past the end of the world's fade-in
    EXPECT_NE(m->getState(), Main::STATE_STAGE_FLOW);
}

// The window's first focus, before any loss, changes nothing and asks nothing of the music.
TEST_F(OverlaysTest, AFocusReturnWithoutALossDoesNothing) {
    auto m = play();
    rt::Log::clearCaptured();
    runtime->stage().focusGained();
    ticks(2);
    EXPECT_TRUE(linesWith("Error").empty());
    EXPECT_EQ(SoundManager::musicChannel(MusicChannel::Pause).playback, audio::NO_VOICE);
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_FLOW);
}

// Focus lost and back while a world is still loading, before its music is set: nothing to bring
// back, and no error line.
TEST_F(OverlaysTest, AFocusReturnOverALoadingWorldSaysNothing) {
    useAssetDir(TT_SOURCE_DIR "/assets");
    auto m = std::make_shared<Main>();
    runtime->stage().addChild(m);
    m->enterGameLevel(1);
    ticks(1);
    ASSERT_TRUE(m->getCurrentWorld());
    ASSERT_EQ(SoundManager::isMusicPlaying(MusicChannel::Pause), SoundManager::NO_MUSIC);
    rt::Log::clearCaptured();
    runtime->stage().focusLost();
    runtime->stage().focusGained();
    ticks(2);
    EXPECT_TRUE(linesWith("Error").empty());
}

// --- Announcements

TEST_F(OverlaysTest, TheFirstBombIsExplainedOncePerPlayerAcrossRestarts) {
    std::ifstream in(TT_SOURCE_DIR "/assets/worlds/WorldSpecs1.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string worldFile = text.str();
    worldFile.replace(worldFile.find("bomb_chance 0"), 13, "bomb_chance 1");
    const std::string assets = assetsWithWorld1(worldFile);

    auto m = play(1, assets);
    auto w = m->getCurrentWorld();
    for (int i = 0; i < 24 * 6 && !m->isAnnouncementBombUp(); ++i) ticks(1);
    ASSERT_TRUE(m->isAnnouncementBombUp());
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_PAUSE);
    EXPECT_FALSE(w->getButtonPause()->visible);
    EXPECT_TRUE(rt::LocalStore::open("Brannoway")->getBool("AnnoucementBomb").value_or(false));
    auto panel = std::static_pointer_cast<rt::Container>(m->getChildByName("AnnoucementBomb"));
    ASSERT_TRUE(panel);
    auto gotIt = panel->getChildByName("mButtonConfirm");
    EXPECT_EQ(gotIt->x, 25);
    EXPECT_EQ(gotIt->y, 487);
    press(*gotIt);
    EXPECT_FALSE(m->isAnnouncementBombUp());
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_FLOW);
    EXPECT_TRUE(w->getButtonPause()->visible);
    EXPECT_EQ(SoundManager::musicChannel(MusicChannel::Main).targetVolume, 1) << "the gameplay music fades back in";

    // A new run of the game, the same player: bombs come, no explanation.
    runtime->stage().removeAllChildren();
    auto again = play(1, assets);
    for (int i = 0; i < 24 * 10; ++i) {
        ticks(1);
        ASSERT_FALSE(again->isAnnouncementBombUp());
    }
    EXPECT_EQ(again->getState(), Main::STATE_STAGE_FLOW);
}

TEST_F(OverlaysTest, TheSurvivalAnnouncementShowsOnceAndLeavesTheStateAlone) {
    auto m = play();
    m->setState(Main::STATE_INVALID);
    m->showSurvivalAnnouncement(true);
    ASSERT_TRUE(m->isSurvivalAnnouncementUp());
    EXPECT_EQ(m->getState(), Main::STATE_INVALID);
    auto panel = std::static_pointer_cast<rt::Container>(m->getChildByName("SymbolSurvivalAnnouncement"));
    press(*panel, "mButtonConfirm");
    EXPECT_FALSE(m->isSurvivalAnnouncementUp());
    m->getPlayerInfo().setSurvival(true);
    m->showSurvivalAnnouncement(true);
    EXPECT_FALSE(m->isSurvivalAnnouncementUp());
}

}  // namespace
