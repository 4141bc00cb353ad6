// The level selection: which worlds and films a player of each level is offered, the record
// times, the paintings, and the world buttons' way into a world.
#include <cairo.h>

#include <algorithm>

#include "player/Level.h"
#include "runtime/Button.h"
#include "runtime/FocusNavigator.h"
#include "runtime/LocalStore.h"
#include "runtime/TextField.h"
#include "support/MenuFixture.h"
#include "titlescreen/ButtonLevelSelection.h"
#include "titlescreen/SymbolLevelSelection.h"

using titlescreen::SymbolLevelSelection;

namespace {

// Runs the real game with a prepared save, clicks from the title to the level selection and reads
// the panel's children by name. Most tests get there through openAt(), which hands back the panel.
class LevelSelectionTest : public testing_support::MenuFixture {
protected:
    // The level is saved before start(), so that the game finds it when it comes up. The result is
    // null if the clicks did not bring up the panel, which is why callers that go deep into it
    // assert on it first.
    std::shared_ptr<rt::Container> openAt(int level) {
        saveBefore(level);
        start();
        clickAndSettle("mButtonPlay");
        clickAndSettle("mSymbolTouchPadPlayGame");
        return std::dynamic_pointer_cast<rt::Container>(main->getChildByName("mSymbolLevelSelection"));
    }
    // Builds the two-digit suffix of the child names: 1 gives "01" and 10 stays "10".
    static std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    // A missing child, or one that is not a button, counts as not usable, just like a hidden or
    // disabled button.
    static bool usable(const rt::DisplayObjectPtr& obj) {
        auto b = std::dynamic_pointer_cast<rt::Button>(obj);
        return b && b->visible && b->enabled();
    }
};

TEST_F(LevelSelectionTest, WorldsAndFilmsOpenWithThePlayersLevel) {
    struct Case {
        int level;
        int openWorlds;
        bool films[3];
    };
    // The rows sit on the edges: levels 5 and 6 lie on either side of the second film's opening,
    // and level 11 opens the third film while the worlds stop at 10.
    const Case cases[] = {{1, 1, {true, false, false}},
                          {5, 5, {true, false, false}},
                          {6, 6, {true, true, false}},
                          {11, 10, {true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("player level " + std::to_string(c.level));
        // Each row needs a fresh game. The first TearDown() undoes the SetUp() that the test
        // framework has already run, and the framework's own TearDown() closes the last row.
        TearDown();
        SetUp();
        auto panel = openAt(c.level);
        ASSERT_TRUE(panel);
        for (int n = 1; n <= 10; ++n) {
            bool open = n <= c.openWorlds;
            EXPECT_EQ(usable(panel->getChildByName("ButtonLevel" + two(n))), open) << "world " << n;
            // A locked world shows its ButtonDisabled twin in place of its button, so exactly one
            // of the two is visible. World 1 is open in every row and is not checked for a twin.
            if (n > 1) { EXPECT_EQ(panel->getChildByName("ButtonDisabled" + two(n))->visible, !open) << "world " << n; }
        }
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(usable(panel->getChildByName("mButtonCutscene" + two(f + 1))), c.films[f]) << "film " << f + 1;
        EXPECT_FALSE(panel->getChildByName("ButtonLevel11")) << "survival is entered from the menu";
    }
}

TEST_F(LevelSelectionTest, OpenWorldsShowTheirNumberTimeAndPainting) {
    {
        // The times are flushed and the store is let go at the end of this block, before openAt()
        // starts the game that reads them.
        auto store = rt::LocalStore::open("Brannoway");
        // Entry 0 belongs to world 1, so 2 and 5 become 2'05" and world 3 gets 12'40". The lists
        // end after three worlds, and the worlds past the end must show 0'00" rather than fail.
        store->setIntArray("LevelMinutes", {2, 0, 12});
        store->setIntArray("LevelSeconds", {5, 0, 40});
        store->flush();
    }
    auto panel = openAt(11);
    struct Case {
        int world;
        const char* time;
        const char* picture;
    };
    // Worlds 5 and 7 both expect mButtonLevel04: the middle worlds share one painting, while the
    // others listed here have their own.
    const Case cases[] = {{1, "time: 2'05\"", "mButtonLevel01"},  {2, "time: 0'00\"", "mButtonLevel02"},
                          {3, "time: 12'40\"", "mButtonLevel03"}, {5, "time: 0'00\"", "mButtonLevel04"},
                          {7, "time: 0'00\"", "mButtonLevel04"},   {10, "time: 0'00\"", "mButtonLevel10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world));
        auto button = std::dynamic_pointer_cast<titlescreen::ButtonLevelSelection>(
            panel->getChildByName("ButtonLevel" + two(c.world)));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->child<rt::TextField>("mTextLevel")->text(), std::to_string(c.world));
        EXPECT_EQ(button->getLevel(), c.world);
        auto time = button->child<rt::TextField>("mTextTime");
        EXPECT_TRUE(time->visible);
        EXPECT_EQ(time->text(), c.time);
        // Counting matters as well as comparing names: with no painting visible, the comparison in
        // the loop would never run and the test would pass on an empty button.
        int shown = 0;
        for (const char* p : {"mButtonLevel01", "mButtonLevel02", "mButtonLevel03", "mButtonLevel04",
                              "mButtonLevel08", "mButtonLevel09", "mButtonLevel10"})
            if (button->getChildByName(p)->visible) {
                ++shown;
                EXPECT_STREQ(p, c.picture);
            }
        EXPECT_EQ(shown, 1);
        for (const char* star : {"mSymbolStar01", "mSymbolStar02", "mSymbolStar03"})
            EXPECT_FALSE(button->getChildByName(star)->visible);
    }
}

TEST_F(LevelSelectionTest, ALevelTextOutsideTheWorldsShowsNoPainting) {
    titlescreen::ButtonLevelSelection button;
    // 0 and 11 lie just outside worlds 1 to 10, -4 is negative and x is no number at all. None of
    // them names a world, so no painting may be up afterwards.
    for (const char* text : {"0", "11", "-4", "x"}) button.setTextLevel(text);
    // rfind with position 0 matches only at the start of the name, so this picks out the paintings
    // and passes over the other children.
    for (const auto& child : button.children())
        if (child->name.rfind("mButtonLevel", 0) == 0) { EXPECT_FALSE(child->visible) << child->name; }
}

TEST_F(LevelSelectionTest, ALockedWorldTakesNoClick) {
    auto panel = openAt(1);
    EXPECT_FALSE(click("ButtonLevel02"));  // hidden: nothing there to click but its locked look
    clickAt(0, 0);
    EXPECT_EQ(main->getState(), maingame::Main::STATE_INVALID);
    ASSERT_TRUE(click("ButtonLevel01"));
    // No tick runs between the click and this check: the click itself moves the game to loading.
    EXPECT_EQ(main->getState(), maingame::Main::STATE_STAGE_LOAD);
    EXPECT_EQ(main->getCurrentWorldOrder(), 1);
}

TEST_F(LevelSelectionTest, TheFocusRingPassesOverLockedWorldsAndTheWayBackStandsWhereItAlwaysDoes) {
    auto panel = openAt(2);
    ticks(20);
    std::vector<std::string> names;
    for (const auto& b : runtime->stage().focus().reachable()) names.push_back(b->name);
    for (const auto& n : names) EXPECT_EQ(n.rfind("ButtonDisabled", 0), std::string::npos) << n << " is a padlock";
    EXPECT_NE(std::find(names.begin(), names.end(), "ButtonLevel02"), names.end());
    // The way back stands in one place on every panel.
    auto back = find("mButtonReturn");
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->x, titlescreen::SlidingPanel::RETURN_BUTTON_X);
    clickAndSettle("mButtonReturn", 30);
    // Each panel is closed again before the next pad is clicked, because a standing panel keeps
    // the menu's pads from taking clicks.
    for (const char* pad : {"mSymbolTouchPadHowTo", "mSymbolTouchPadCredits"}) {
        clickAndSettle(pad);
        back = find("mButtonReturn");
        ASSERT_TRUE(back) << pad;
        EXPECT_DOUBLE_EQ(back->x, titlescreen::SlidingPanel::RETURN_BUTTON_X) << pad;
        clickAndSettle("mButtonReturn", 30);
    }
}

// The longest time a world's timer can give is written on its plate without leaving it.
TEST_F(LevelSelectionTest, TheLongestRecordableTimeFitsItsPlate) {
    {
        auto store = rt::LocalStore::open("Brannoway");
        store->setIntArray("LevelMinutes", {player::Level::MOST_MINUTES});
        store->setIntArray("LevelSeconds", {59});
        store->flush();
    }
    auto panel = openAt(2);
    auto button = panel->getChildByName("ButtonLevel01");
    auto time = std::dynamic_pointer_cast<rt::Container>(button)->child<rt::TextField>("mTextTime");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->text(), "time: " + std::to_string(player::Level::MOST_MINUTES) + "'59\"");
    const rt::Rect box = time->contentBounds();
    // The surface is 80 pixels wider than the text box on both sides, so that ink spilling over
    // the edge is caught and counted instead of being clipped. A box 100 wide gives a surface 260
    // wide, with the box at columns 80 to 179.
    const int margin = 80, w = static_cast<int>(box.w) + 2 * margin, h = static_cast<int>(box.h);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    // Moves the field's origin to the right of the left margin, to match the column test below.
    cairo_translate(cr, margin, 0);
    time->paintContent(cr);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(surface);
    int inkOutside = 0, inkInside = 0;
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may be larger than four times the width, so the row is found
        // by bytes first and only then read as 32-bit pixels.
        auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                           y * cairo_image_surface_get_stride(surface));
        // The top byte of an ARGB32 pixel is its alpha, so even the faintest edge of a letter
        // counts as ink.
        for (int x = 0; x < w; ++x)
            if (row[x] >> 24) ++(x < margin || x >= margin + static_cast<int>(box.w) ? inkOutside : inkInside);
    }
    cairo_surface_destroy(surface);
    // Without this, a field that painted nothing would pass the check for ink outside.
    EXPECT_GT(inkInside, 0);
    EXPECT_EQ(inkOutside, 0);
}

}  // namespace
