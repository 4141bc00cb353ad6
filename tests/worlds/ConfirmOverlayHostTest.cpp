// The pause card's two questions, on a small fake of the shell: what each answer asks of the
// shell, and in which order. Retry must drop the old world before it asks for a new one, and
// every answer takes its own question down.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "player/PlayerInfo.h"
#include "runtime/Button.h"
#include "support/GameFixture.h"
#include "worlds/World.h"
#include "worlds/WorldHost.h"
#include "worlds/overlays/PauseOverlays.h"

namespace {

using worlds::GameState;

// Writes down every call a screen makes of the shell.
class FakeWorldHost : public worlds::WorldHost {
public:
    // The log is compared as a whole vector, so a missing, extra or swapped call each fails a
    // case.
    std::vector<std::string> calls;
    // Starts at the paused stage, the value the "No" cases expect to find untouched afterwards.
    GameState state = GameState::StagePause;
    player::PlayerInfo info{nullptr};

    // Keeps the state as well as logging it, so a test can check both the call and its result. The
    // enum goes into the log as its number, so renumbering GameState changes strings such as
    // "setState 0" that the cases expect.
    void setState(GameState s) override {
        state = s;
        note("setState " + std::to_string(static_cast<int>(s)));
    }
    GameState getState() const override { return state; }
    void enterGameLevel(int level) override { note("enterGameLevel " + std::to_string(level)); }
    void destroyWorld() override { note("destroyWorld"); }
    // With no world to hand out, a card gets null when it asks for the one beneath it.
    std::shared_ptr<worlds::World> getCurrentWorld() const override { return nullptr; }
    int getCurrentWorldOrder() const override { return 1; }
    bool isFadingIntoWorld() const override { return false; }
    bool isShowing(const rt::DisplayObject&) const override { return true; }
    rt::Stage* hostStage() const override { return nullptr; }
    player::PlayerInfo& getPlayerInfo() override { return info; }
    int getPlayerLevel() const override { return 1; }
    int getScorePerLevel(int) const override { return 0; }
    // Only the first flag reaches the log; the unnamed second one is dropped, so a test cannot
    // tell calls apart by it.
    void showPause(bool show, bool) override { shown("showPause", show); }
    void showQuitScreen(bool show) override { shown("showQuitScreen", show); }
    void showRetryScreen(bool show) override { shown("showRetryScreen", show); }
    void showGameOverScreen(bool show) override { shown("showGameOverScreen", show); }
    void showVictoryScreen(bool show) override { shown("showVictoryScreen", show); }
    void showEndSurvivalScreen(bool show) override { shown("showEndSurvivalScreen", show); }
    void showAnnoucementWall(bool show) override { shown("showAnnoucementWall", show); }
    void showAnnoucementBomb(bool show) override { shown("showAnnoucementBomb", show); }
    void showAnnoucementScaffold(bool show) override { shown("showAnnoucementScaffold", show); }
    void showAnnoucementGoal(bool show) override { shown("showAnnoucementGoal", show); }
    void showAnnoucementFog(bool show) override { shown("showAnnoucementFog", show); }
    bool isResultUp() const override { return false; }
    bool isVictoryUp() const override { return false; }
    bool isWorldAnnouncementUp() const override { return false; }
    std::shared_ptr<rt::DisplayObject> createPauseButton() override { return nullptr; }
    void showTitlescreen(bool show) override { shown("showTitlescreen", show); }
    void showMainMenu(bool show, bool) override { shown("showMainMenu", show); }
    void showLevelSelection(bool show) override { shown("showLevelSelection", show); }
    void showSurvivalAnnouncement(bool show) override { shown("showSurvivalAnnouncement", show); }
    void showIntermissionScene(bool show, bool) override { shown("showIntermissionScene", show); }
    void showFinalScene(bool show, bool) override { shown("showFinalScene", show); }

private:
    void note(const std::string& call) { calls.push_back(call); }
    // Turns a show flag into the log's wording: showQuitScreen(false) becomes "showQuitScreen
    // down".
    void shown(const std::string& what, bool show) { note(what + (show ? " up" : " down")); }
};

class ConfirmOverlayHostTest : public testing_support::GameFixture {};

// Builds each card on a fresh fake, clicks one of its buttons and compares the full log. For
// "quit" with mButtonConfirm the log must be the state change, then the title screen going up,
// then the card coming down.
TEST_F(ConfirmOverlayHostTest, EachAnswerAsksTheShellInOrder) {
    struct Case {
        const char* question;
        const char* button;
        std::vector<std::string> calls;
    };
    // Each row is one question, one answer and the exact calls expected. The "No" rows hold a
    // single call, so any state change or world teardown there would show up as an extra entry.
    const Case cases[] = {
        {"quit", "mButtonConfirm", {"setState 0", "showTitlescreen up", "showQuitScreen down"}},
        {"quit", "mButtonExit", {"showQuitScreen down"}},
        {"retry", "mButtonConfirm", {"destroyWorld", "setState 2", "showRetryScreen down"}},
        {"retry", "mButtonExit", {"showRetryScreen down"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.question) + " " + c.button);
        // A new host per case starts with an empty log and the paused state. It is declared before
        // the overlay, which is given its raw address, so it is destroyed after this function's
        // hold on the overlay is released.
        FakeWorldHost host;
        std::shared_ptr<worlds::ConfirmOverlay> overlay;
        // Wrapping the name in std::string compares the text; comparing two const char pointers
        // would compare addresses.
        if (std::string(c.question) == "quit")
            overlay = std::make_shared<worlds::SymbolQuit>(&host);
        else
            overlay = std::make_shared<worlds::SymbolRetry>(&host);
        // The cast yields null both when no child has that name and when the child is not a
        // button. The assertion below then leaves the whole test, so later rows do not run.
        auto button = std::dynamic_pointer_cast<rt::Button>(overlay->getChildByName(c.button));
        ASSERT_TRUE(button);
        // Fires the click signal directly, without any mouse input or ticks. The log is read
        // straight afterwards, so an answer has to make its calls within the click.
        button->clicked.emit();
        EXPECT_EQ(host.calls, c.calls);
        // "No" with no world under the card leaves the state as it was.
        if (std::string(c.button) == "mButtonExit") {
            // The fake overwrites this field on any setState, so it still reads StagePause only if
            // no other state was left behind.
            EXPECT_EQ(host.state, GameState::StagePause);
        }
    }
}

}  // namespace
