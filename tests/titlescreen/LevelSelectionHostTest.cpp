// The level selection on a small fake of the shell: it offers what the host says the player
// has reached, shows the host's records, and its buttons ask the host for a world or a film.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "player/Level.h"
#include "player/PlayerInfo.h"
#include "runtime/Button.h"
#include "runtime/TextField.h"
#include "support/GameFixture.h"
#include "titlescreen/MenuHost.h"
#include "titlescreen/SymbolLevelSelection.h"

namespace {

// Writes down every call a screen makes of the shell.
class FakeMenuHost : public titlescreen::MenuHost {
public:
    // One string for each recorded call, in the order the screen made them. The test compares the
    // whole list, so an extra, missing or reordered call fails it.
    std::vector<std::string> calls;
    int level = 1;
    // The index is the world number less one: records[2] holds the time of world 3.
    player::LevelArray records{};
    player::PlayerInfo info{nullptr};

    // The getters answer without writing anything down, so calls holds only what the screen asks
    // for, not what it reads.
    player::PlayerInfo& getPlayerInfo() override { return info; }
    int getPlayerLevel() const override { return level; }
    player::LevelArray& getLevelArray() override { return records; }
    void enterGameLevel(int world) override { calls.push_back("enterGameLevel " + std::to_string(world)); }
    void showSplashScreen(bool show) override { shown("showSplashScreen", show); }
    void showOpeningScene(bool show, bool cutscene) override { film("showOpeningScene", show, cutscene); }
    void showIntermissionScene(bool show, bool cutscene) override { film("showIntermissionScene", show, cutscene); }
    void showFinalScene(bool show, bool cutscene) override { film("showFinalScene", show, cutscene); }
    void showFinalCredits(bool show) override { shown("showFinalCredits", show); }
    void showCreditsFinalScene(bool show) override { shown("showCreditsFinalScene", show); }
    void showTitlescreen(bool show) override { shown("showTitlescreen", show); }
    // The second argument is left out of the record, so a menu shown with or without it reads the
    // same in calls.
    void showMainMenu(bool show, bool) override { shown("showMainMenu", show); }
    void showOptions(bool show) override { shown("showOptions", show); }
    void showCredits(bool show) override { shown("showCredits", show); }
    void showHowToPlay(bool show) override { shown("showHowToPlay", show); }
    void showLevelSelection(bool show) override { shown("showLevelSelection", show); }
    void showSurvivalAnnouncement(bool show) override { shown("showSurvivalAnnouncement", show); }
    // Adding to and removing from the shell leave no trace in calls, so the expected lists name
    // screens, films and worlds alone.
    void addToShell(const rt::DisplayObjectPtr&) override {}
    void removeFromShell(const rt::DisplayObjectPtr&) override {}

private:
    void shown(const std::string& what, bool show) { calls.push_back(what + (show ? " up" : " down")); }
    // shown() must run first, as it appends the entry that the suffix is then added to. A film put
    // up with cutscene true reads "showIntermissionScene up as a replay"; without it the entry
    // ends at "up".
    void film(const std::string& what, bool show, bool cutscene) {
        shown(what, show);
        if (cutscene) calls.back() += " as a replay";
    }
};

class LevelSelectionHostTest : public testing_support::GameFixture {
protected:
    // Gives null both when the panel has no child of that name and when the child is not a button.
    static rt::ButtonPtr button(const rt::Container& panel, const std::string& name) {
        return std::dynamic_pointer_cast<rt::Button>(panel.getChildByName(name));
    }
};

TEST_F(LevelSelectionHostTest, OffersTheHostsProgressAndAsksItForWorldsAndFilms) {
    FakeMenuHost host;
    // Level 6 is a useful edge: world 6 is the last one open, so world 7 must be hidden, and the
    // third film is still out of reach.
    host.level = 6;
    // The record is filled in before the panel is built, because nothing later in the test tells
    // the panel to read it again.
    host.records[2].setMinutes(3);
    host.records[2].setSeconds(9);
    auto panel = std::make_shared<titlescreen::SymbolLevelSelection>(&host);

    auto third = std::dynamic_pointer_cast<rt::Container>(panel->getChildByName("ButtonLevel03"));
    ASSERT_TRUE(third);
    auto time = std::dynamic_pointer_cast<rt::TextField>(third->getChildByName("mTextTime"));
    ASSERT_TRUE(time);
    // Seconds are padded to two digits, so 3 minutes and 9 seconds read 3'09".
    EXPECT_EQ(time->text(), "time: 3'09\"");
    EXPECT_FALSE(button(*panel, "ButtonLevel07")->visible) << "world 7 is past the player's level";
    EXPECT_FALSE(button(*panel, "mButtonCutscene03")->visible) << "the final film waits for world 11";

    // The signal is emitted directly, so the button's handler runs without a stage, a pointer or a
    // tick of the game loop.
    button(*panel, "ButtonLevel03")->clicked.emit();
    EXPECT_EQ(host.calls, std::vector<std::string>{"enterGameLevel 3"});

    host.calls.clear();
    button(*panel, "mButtonCutscene02")->clicked.emit();
    // The order counts: the level selection goes down, then the main menu under it, and only then
    // does the film come up.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"showLevelSelection down", "showMainMenu down",
                                                    "showIntermissionScene up as a replay"}));
}

}  // namespace
