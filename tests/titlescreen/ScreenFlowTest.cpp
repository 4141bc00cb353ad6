// The way in and out of the game: the title, the main menu and its panels, followed by clicks
// as a player makes them, with the music that goes with each screen.
#include <filesystem>
#include <functional>

#include "runtime/GameLoop.h"
#include "runtime/LocalStore.h"
#include "sound/SoundManager.h"
#include "support/MenuFixture.h"
#include "titlescreen/SymbolMainMenuBackground.h"
#include "worlds/World.h"

using maingame::Main;
using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;

namespace {

class ScreenFlowTest : public testing_support::MenuFixture {
protected:
    // Ticks until a world is in play; false if none comes.
    bool untilFlow(int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (main->getState() == Main::STATE_STAGE_FLOW) return true;
            ticks(1);
        }
        return false;
    }
    struct Up {
        bool title, menu, levels, options, credits, howTo;
    };
    Up up() const {
        return {main->isTitleUp(),   main->isMainMenuUp(), main->isLevelSelectionUp(),
                main->isOptionsUp(), main->isCreditsUp(),  main->isHowToPlayUp()};
    }
};

TEST_F(ScreenFlowTest, AUsualStartShowsTheTitleAndNoWorld) {
    start();
    ticks(2);
    EXPECT_TRUE(main->isTitleUp());
    EXPECT_FALSE(main->getCurrentWorld());
    EXPECT_EQ(main->getState(), Main::STATE_INVALID);
    EXPECT_EQ(SoundManager::isMusicPlaying(MusicChannel::Main), SoundManager::MUSIC_MAINTHEME);
}

// Each path is the names a player clicks, in order, from the title; then which screens stand.
TEST_F(ScreenFlowTest, ClicksLeadFromScreenToScreen) {
    struct Path {
        const char* name;
        std::vector<const char*> clicks;
        Up expected;
    };
    const std::vector<Path> paths = {
        {"title to menu", {"mButtonPlay"}, {false, true, false, false, false, false}},
        {"menu to level selection", {"mButtonPlay", "mSymbolTouchPadPlayGame"}, {false, true, true, false, false, false}},
        {"level selection and back", {"mButtonPlay", "mSymbolTouchPadPlayGame", "mButtonReturn"},
         {false, true, false, false, false, false}},
        {"the options pad opens the options, not the credits", {"mButtonPlay", "mSymbolTouchPadCredits"},
         {false, true, false, true, false, false}},
        {"options to credits", {"mButtonPlay", "mSymbolTouchPadCredits", "mButtonCredits"},
         {false, true, false, false, true, false}},
        {"credits back to the menu", {"mButtonPlay", "mSymbolTouchPadCredits", "mButtonCredits", "mButtonReturn"},
         {false, true, false, false, false, false}},
        {"how to play and back", {"mButtonPlay", "mSymbolTouchPadHowTo", "mButtonReturn"},
         {false, true, false, false, false, false}},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        TearDown();
        SetUp();
        start();
        ticks(30);
        for (const char* name : p.clicks) ASSERT_TRUE(clickAndSettle(name)) << name;
        Up u = up();
        EXPECT_EQ(u.title, p.expected.title);
        EXPECT_EQ(u.menu, p.expected.menu);
        EXPECT_EQ(u.levels, p.expected.levels);
        EXPECT_EQ(u.options, p.expected.options);
        EXPECT_EQ(u.credits, p.expected.credits);
        EXPECT_EQ(u.howTo, p.expected.howTo);
        // A panel that is up has its one return button; a closed one leaves none behind.
        bool panelUp = u.levels || u.options || u.credits || u.howTo;
        EXPECT_EQ(countNamed("mButtonReturn"), panelUp ? 1 : 0);
    }
}

// The panel opens over the pad that was clicked, with the pointer still on it: the pad finishes
// its press and rests instead of pulsing unseen (and still pulsing when the panel closes).
TEST_F(ScreenFlowTest, APadClickedComesToRestUnderThePanelItOpened) {
    for (const char* name : {"mSymbolTouchPadPlayGame", "mSymbolTouchPadHowTo"}) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        start();
        ticks(30);
        ASSERT_TRUE(clickAndSettle("mButtonPlay"));
        ASSERT_TRUE(clickAndSettle(name, 40));
        auto pad = std::dynamic_pointer_cast<rt::Clip>(find(name));
        ASSERT_TRUE(pad);
        EXPECT_FALSE(pad->isPlaying());
        EXPECT_EQ(pad->currentFrame(), pad->totalFrames());
    }
}

// Without a mouse: Enter presses the title's play pad, the arrows and Enter walk the menu, and
// Escape takes a panel's way back.
TEST_F(ScreenFlowTest, TheKeysWalkTheTitleTheMenuAndItsPanels) {
    start();
    ticks(30);
    auto& stage = runtime->stage();
    stage.keyDown("return");
    EXPECT_TRUE(main->isMainMenuUp());
    ticks(5);
    stage.keyDown("down");
    stage.keyDown("return");
    EXPECT_TRUE(main->isHowToPlayUp()) << "the focus starts on play; how to play is below it";
    ticks(20);
    stage.keyDown("escape");
    ticks(30);
    EXPECT_FALSE(main->isHowToPlayUp());
    EXPECT_EQ(countNamed("mButtonReturn"), 0);
}

// A film asked for again from the level selection takes the menus down while it plays and
// brings back the menu with the level selection, never the title or a world.
TEST_F(ScreenFlowTest, AFilmReplayedFromTheLevelSelectionReturnsToIt) {
    saveBefore(11);
    start();
    clickAndSettle("mButtonPlay");
    clickAndSettle("mSymbolTouchPadPlayGame");
    for (const char* film : {"mButtonCutscene01", "mButtonCutscene02", "mButtonCutscene03"}) {
        SCOPED_TRACE(film);
        ASSERT_TRUE(click(film));
        EXPECT_FALSE(main->isMainMenuUp() || main->isLevelSelectionUp());
        ticks(30);
        clickAt(480, 360);  // a click ends a film
        ticks(20);
        EXPECT_TRUE(main->isMainMenuUp() && main->isLevelSelectionUp());
        EXPECT_FALSE(main->isTitleUp() || main->getCurrentWorld());
    }
}

TEST_F(ScreenFlowTest, AWorldButtonEntersThatWorldAndTakesTheMenusDown) {
    saveBefore(3);
    start();
    ticks(5);
    clickAndSettle("mButtonPlay");
    clickAndSettle("mSymbolTouchPadPlayGame");
    ASSERT_TRUE(click("ButtonLevel03"));
    EXPECT_EQ(main->getState(), Main::STATE_STAGE_LOAD);
    ASSERT_TRUE(untilFlow());
    EXPECT_EQ(main->getCurrentWorld()->getWorldOrder(), 3);
    EXPECT_FALSE(main->isMainMenuUp() || main->isLevelSelectionUp());
    EXPECT_EQ(countNamed("mButtonReturn"), 0);
    EXPECT_EQ(SoundManager::isMusicPlaying(MusicChannel::Main), SoundManager::MUSIC_GAMEPLAY_MAIN);
}

// The menu after the title goes on with the theme the title started; a menu shown after a world
// (a result's menu choice) starts the theme from its beginning.
TEST_F(ScreenFlowTest, TheMenuKeepsTheTitlesThemeAndRestartsItAfterAWorld) {
    start();
    ticks(40);
    auto voice = SoundManager::musicChannel(MusicChannel::Main).playback;
    ASSERT_NE(voice, audio::NO_VOICE);
    clickAndSettle("mButtonPlay");
    EXPECT_EQ(SoundManager::musicChannel(MusicChannel::Main).playback, voice);

    main->enterGameLevel(1);
    ASSERT_TRUE(untilFlow());
    ticks(30);
    // What the result overlays' menu choice does.
    main->setState(Main::STATE_INVALID);
    main->destroyWorld();
    main->showMainMenu(true);
    main->showLevelSelection(true);
    EXPECT_EQ(SoundManager::isMusicPlaying(MusicChannel::Main), SoundManager::MUSIC_MAINTHEME);
    EXPECT_TRUE(main->isMainMenuUp() && main->isLevelSelectionUp());
    ticks(1);
    EXPECT_LT(audio::Mixer::instance().positionMs(SoundManager::musicChannel(MusicChannel::Main).playback), 200);
}

// Quitting a world shows the title over it; the world goes when the title's fade-in ends, or at
// once if the player leaves the title sooner.
TEST_F(ScreenFlowTest, AWorldQuitToTheTitleGoesWhenTheTitleStandsOrIsLeft) {
    for (bool leaveEarly : {false, true}) {
        SCOPED_TRACE(leaveEarly ? "title left early" : "title left to stand");
        TearDown();
        SetUp();
        start();
        clickAndSettle("mButtonPlay");
        main->enterGameLevel(1);
        ASSERT_TRUE(untilFlow());
        auto world = main->getCurrentWorld();
        main->setState(Main::STATE_INVALID);  // the quit overlay's confirm
        main->showTitlescreen(true);
        ticks(10);
        EXPECT_TRUE(main->hasChild(world.get()));
        if (leaveEarly) {
            click("mButtonPlay");
            EXPECT_FALSE(main->getCurrentWorld());
            EXPECT_FALSE(main->hasChild(world.get()));
            EXPECT_TRUE(main->isMainMenuUp());
        } else {
            ticks(14);
            EXPECT_FALSE(main->getCurrentWorld());
            EXPECT_TRUE(main->isTitleUp());
        }
    }
}

// Paused and quit while it still fades in, a world must not come into play under the title
// (and then be taken away, leaving a game in play with no world).
TEST_F(ScreenFlowTest, AWorldQuitDuringItsFadeInNeverComesIntoPlay) {
    start();
    clickAndSettle("mButtonPlay");
    main->enterGameLevel(1);
    ticks(4);
    ASSERT_TRUE(main->isFadingIntoWorld());
    main->setState(Main::STATE_INVALID);  // paused, then the quit overlay's confirm
    main->showTitlescreen(true);
    for (int i = 0; i < 40; ++i) {
        ticks(1);
        EXPECT_NE(main->getState(), Main::STATE_STAGE_FLOW) << "tick " << i;
    }
    EXPECT_FALSE(main->getCurrentWorld());
}

TEST_F(ScreenFlowTest, SecondShowsOfAGuardedScreenChangeNothing) {
    start();
    clickAndSettle("mButtonPlay");
    main->showLevelSelection(true);
    auto first = find("mSymbolLevelSelection");
    int children = main->numChildren();
    main->showLevelSelection(true);
    main->showMainMenu(true);
    main->showTitlescreen(false);  // no title up: nothing to take down
    EXPECT_EQ(find("mSymbolLevelSelection"), first);
    EXPECT_EQ(main->numChildren(), children);
}

// Clicked while its panel still rises, a world or the credits button must not leave a return
// button behind, nor make one for a panel that is gone.
TEST_F(ScreenFlowTest, ButtonsClickedWhileThePanelRisesLeaveNoReturnButton) {
    start();
    clickAndSettle("mButtonPlay");
    click("mSymbolTouchPadPlayGame");
    ticks(6);
    ASSERT_TRUE(click("ButtonLevel01"));
    ASSERT_TRUE(untilFlow());
    ticks(30);
    EXPECT_EQ(countNamed("mButtonReturn"), 0);

    main->setState(Main::STATE_INVALID);
    main->destroyWorld();
    main->showMainMenu(true);
    click("mSymbolTouchPadCredits");
    ticks(5);
    ASSERT_TRUE(click("mButtonCredits"));
    EXPECT_TRUE(main->isCreditsUp());
    ticks(40);
    EXPECT_FALSE(main->isOptionsUp());
    EXPECT_EQ(countNamed("mButtonReturn"), 1) << "the credits' own";
}

TEST_F(ScreenFlowTest, APanelKeepsTheMenusPadsFromTakingClicks) {
    start();
    clickAndSettle("mButtonPlay");
    clickAndSettle("mSymbolTouchPadCredits");
    auto pad = find("mSymbolTouchPadHowTo");
    ASSERT_TRUE(pad);
    EXPECT_FALSE(pad->mouseEnabled);
    clickAndSettle("mButtonReturn", 30);
    EXPECT_TRUE(pad->mouseEnabled);
}

// The survival unlock after the final credits: the survival page fades in over 24 ticks, then
// the unlock is saved and the survival pad appears; a menu already up runs no unlock.
TEST_F(ScreenFlowTest, SurvivalUnlocksOnceAndIsThereOnLaterStarts) {
    start();
    clickAndSettle("mButtonPlay");
    EXPECT_FALSE(find("mSymbolTouchPadSurvival"));
    EXPECT_TRUE(find("mSymbolMainMenu"));
    main->showMainMenu(true, true);  // a menu is up: no unlock
    ticks(30);
    EXPECT_FALSE(main->getPlayerInfo().getSurvival());

    main->showMainMenu(false);
    main->showMainMenu(true, true);
    auto survivalPage = find("mSymbolMainMenuSurvival");
    ASSERT_TRUE(survivalPage);
    ticks(12);
    EXPECT_GT(survivalPage->alpha, 0);
    EXPECT_LT(survivalPage->alpha, 1);
    EXPECT_FALSE(find("mSymbolTouchPadSurvival"));
    ticks(13);
    EXPECT_TRUE(main->getPlayerInfo().getSurvival());
    EXPECT_EQ(rt::LocalStore::open("Brannoway")->getBool("Survival"), true);
    EXPECT_FALSE(find("mSymbolMainMenu"));
    // The announcement of survival stands over the menu until the player has read it.
    ASSERT_TRUE(click("mButtonConfirm"));
    EXPECT_FALSE(find("mButtonConfirm"));
    ASSERT_TRUE(click("mSymbolTouchPadSurvival"));
    EXPECT_EQ(main->getState(), Main::STATE_STAGE_LOAD);
    EXPECT_EQ(main->getCurrentWorldOrder(), 11);

    // A later start: the survival pad from the first moment, over the plain page.
    TearDown();
    SetUp();
    saveBefore(11, true);
    start();
    clickAndSettle("mButtonPlay");
    EXPECT_TRUE(find("mSymbolTouchPadSurvival"));
    EXPECT_TRUE(find("mSymbolMainMenu"));
    EXPECT_DOUBLE_EQ(find("mSymbolMainMenuSurvival")->alpha, 1);
    main->showMainMenu(false);
    main->showMainMenu(true, true);  // the final credits seen again: no second announcement
    ticks(30);
    EXPECT_FALSE(find("mButtonConfirm"));
}

}  // namespace

namespace {

class MainMenuQuitTest : public testing_support::MenuFixture {};

TEST_F(MainMenuQuitTest, TheMenusQuitSavesAndEndsTheGameAndIsOutOfReachUnderAPanel) {
    start();
    clickAndSettle("mButtonPlay");
    ASSERT_TRUE(main->isMainMenuUp());
    rt::clearQuit();
    clickAndSettle("mSymbolTouchPadCredits");  // the options panel stands over the menu
    ASSERT_TRUE(main->isOptionsUp());
    click("mButtonQuitGame");
    EXPECT_FALSE(rt::quitRequested()) << "a panel over the menu keeps its Quit out of reach";
    clickAndSettle("mButtonReturn", 30);
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    ASSERT_TRUE(click("mButtonQuitGame"));
    EXPECT_TRUE(rt::quitRequested());
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir()) / "Brannoway.json")) << "saved on the way out";
    rt::clearQuit();
}

}  // namespace
