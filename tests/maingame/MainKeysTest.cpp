// The game's own keys: Escape (or the pad's Start) pauses a world in play and closes the pause
// again; Ctrl+Q saves and quits from anywhere.
#include <filesystem>

#include "maingame/Main.h"
#include "runtime/FocusNavigator.h"
#include "runtime/GameLoop.h"
#include "worlds/overlays/PauseOverlays.h"
#include "support/MainFixture.h"
#include "worlds/World.h"

using maingame::Main;
using testing_support::MainFixture;

namespace {

class MainKeysTest : public MainFixture {};

TEST_F(MainKeysTest, EscapeAndStartPauseAWorldInPlayAndCloseThePause) {
    for (const char* how : {"key escape", "pad start", "pad b"}) {
        SCOPED_TRACE(how);
        auto m = start();
        // Both prefixes are four characters long, so substr(4) leaves "escape", "start" or "b";
        // the prefix alone picks the keyboard or the pad.
        auto press = [&] {
            std::string h = how;
            if (h.rfind("key ", 0) == 0) runtime->stage().keyDown(h.substr(4));
            else runtime->stage().padDown(h.substr(4));
        };
        press();  // still loading: nothing to pause
        EXPECT_FALSE(m->isPauseUp());
        ASSERT_GT(untilFlow(*m), 0);
        ticks(5);
        // Taken just before the pause, so that 30 paused ticks can be shown to add nothing to the
        // count.
        double frames = m->getFramesPassed();
        press();
        EXPECT_TRUE(m->isPauseUp());
        EXPECT_EQ(m->getState(), Main::STATE_STAGE_PAUSE);
        ticks(30);
        EXPECT_EQ(m->getFramesPassed(), frames);
        press();
        EXPECT_FALSE(m->isPauseUp());
        EXPECT_EQ(m->getState(), Main::STATE_STAGE_FLOW);
        // One tick after resuming, the count is exactly one higher: it neither restarts nor
        // catches up on the paused ticks.
        ticks(1);
        EXPECT_EQ(m->getFramesPassed(), frames + 1);
        runtime->stage().removeChild(m);
    }
}

TEST_F(MainKeysTest, EscapeOnTheQuitQuestionAnswersNo) {
    auto m = start();
    ASSERT_GT(untilFlow(*m), 0);
    runtime->stage().keyDown("escape");
    ticks(30);
    ASSERT_TRUE(m->getPauseScreen());
    auto quit = m->getPauseScreen()->child<rt::Button>("mButtonExit");
    ASSERT_TRUE(quit);
    // The bounds are read only after the 30 ticks above, because the press goes to where the
    // button stands at that moment.
    rt::Rect r = rt::stageBounds(*quit);
    runtime->stage().pressAt(r.x + r.w / 2, r.y + r.h / 2);
    ticks(30);
    ASSERT_TRUE(m->isQuitUp());
    runtime->stage().keyDown("escape");
    ticks(30);
    EXPECT_FALSE(m->isQuitUp());
    // Confirming the quit would set STATE_INVALID, so another state with a world still current
    // tells a "no" from a "yes".
    EXPECT_NE(m->getState(), Main::STATE_INVALID) << "the world stays: the question was answered no";
    EXPECT_TRUE(m->getCurrentWorld());
}

TEST_F(MainKeysTest, CtrlQSavesAndQuitsFromAnywhere) {
    auto m = start();
    ticks(3);  // loading a world
    // Emptied after start-up, so a record found below can only have been written since.
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    rt::clearQuit();
    runtime->stage().keyDown("q");  // a q alone is no quit
    EXPECT_FALSE(rt::quitRequested());
    runtime->stage().keyDown("ctrl+q");
    EXPECT_TRUE(rt::quitRequested());
    // No tick runs after the key, so the save must happen within keyDown itself.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dataDir()) / "Brannoway.json"));
    // The request lives outside the game object and would otherwise outlast this test.
    rt::clearQuit();
}

}  // namespace
