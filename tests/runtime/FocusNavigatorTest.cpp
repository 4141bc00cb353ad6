// Buttons without a mouse: Tab and the arrows move the focus ring over the buttons a click could
// reach, Enter presses the focused one, Escape the screen's back button; the pointer hides the
// ring again.
#include "runtime/FocusNavigator.h"

#include <gtest/gtest.h>

#include <sstream>

#include "RuntimeTestSupport.h"
#include "runtime/Runtime.h"
#include "support/CaseName.h"

namespace {

struct FocusCase {
    const char* steps;    // "key NAME", "pad NAME" or "move", separated by commas
    const char* focused;  // the focused button afterwards ("" for none)
    const char* clicks;   // the buttons clicked, in order, separated by spaces
    bool ring;            // the ring shows afterwards
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << '"' << c.steps << '"'; }

class FocusNavigatorTest : public testing::TestWithParam<FocusCase> {};

// Row one: A B C (C under a veil), with a disabled E beside them; row two: D, the way back.
TEST_P(FocusNavigatorTest, KeysMoveTheFocusAndPressTheReachableButtons) {
    rttest::addSolid("ButtonFocusTest", 80, 40, 0x3366AA, 3);
    rttest::addSolid("FocusVeilTest", 120, 80, 0x101010);
    rt::Runtime runtime(1, ".");
    rt::Stage& stage = rt::stage();
    auto screen = std::make_shared<rt::Container>();
    stage.addChild(screen);
    std::string clicks;
    rt::Connections links;
    auto add = [&](const char* name, double x, double y) {
        auto b = std::make_shared<rt::Button>("ButtonFocusTest");
        b->name = name;
        b->x = x;
        b->y = y;
        links += b->clicked.connect([&clicks, name] { clicks += (clicks.empty() ? "" : " ") + std::string(name); });
        screen->addChild(b);
        return b;
    };
    add("B", 300, 100);  // added before A: reading order comes from the places, not the tree
    add("A", 100, 105);
    add("C", 500, 100);
    add("E", 700, 100)->setEnabled(false);
    add("D", 300, 300)->isBack = true;
    auto veil = std::make_shared<rt::Clip>("FocusVeilTest");
    veil->x = 480;
    veil->y = 80;
    screen->addChild(veil);

    std::istringstream steps(GetParam().steps);
    for (std::string step; std::getline(steps, step, ',');) {
        while (!step.empty() && step.front() == ' ') step.erase(0, 1);
        if (step.rfind("key ", 0) == 0) stage.keyDown(step.substr(4));
        else if (step.rfind("pad ", 0) == 0) stage.padDown(step.substr(4));
        else if (step == "move") stage.pointerMove(5, 5);
        else if (step == "tick") stage.tick();
        else FAIL() << step;
    }
    auto focused = stage.focus().focused();
    EXPECT_EQ(focused ? focused->name : "", GetParam().focused);
    EXPECT_EQ(clicks, GetParam().clicks);
    EXPECT_EQ(stage.focus().ringShown(), GetParam().ring);
    if (stage.focus().ringShown()) {
        // The ring is the topmost object and frames the focused button.
        EXPECT_EQ(stage.childAt(stage.numChildren() - 1)->name, "FocusRing");
        rt::Rect ring = rt::stageBounds(*stage.childAt(stage.numChildren() - 1));
        rt::Rect button = rt::stageBounds(*focused);
        EXPECT_LT(ring.x, button.x);
        EXPECT_GT(ring.x + ring.w, button.x + button.w);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FocusNavigatorTest,
    testing::Values(FocusCase{"key tab", "A", "", true}, FocusCase{"key tab, key tab", "B", "", true},
                    // C lies under the veil and E is disabled: Tab goes round to the next row.
                    FocusCase{"key tab, key tab, key tab", "D", "", true},
                    FocusCase{"key tab, key tab, key tab, key tab", "A", "", true},
                    FocusCase{"key shift+tab", "D", "", true},
                    FocusCase{"key right, key right", "B", "", true},
                    FocusCase{"key right, key down", "D", "", true},
                    FocusCase{"key right, key right, key right", "D", "", true},  // none further right: next row
                    FocusCase{"key right, key right, key return", "B", "B", true},
                    // Enter on a screen with nothing focused only shows what it would press.
                    FocusCase{"key return", "A", "", true}, FocusCase{"key return, key space", "A", "A", true},
                    FocusCase{"key escape", "A", "D", true}, FocusCase{"pad b", "A", "D", true},
                    FocusCase{"pad dpright, pad dpright, pad a", "B", "B", true},
                    // The pointer hides the ring; the next key shows it where it was, and only then moves.
                    FocusCase{"key tab, key tab, move", "B", "", false},
                    FocusCase{"key tab, key tab, move, key tab", "B", "", true},
                    FocusCase{"key tab, key tab, move, key return", "B", "", true},
                    FocusCase{"key tab, tick, tick", "A", "", true}, FocusCase{"key q, key f1", "", "", false}),
    testing_support::NameBy<&FocusCase::steps>{});

TEST(FocusNavigatorStateTest, TheFocusLeavesAButtonThatGoesAndTheRingWaitsWhileSuspended) {
    rttest::addSolid("ButtonFocusTest", 80, 40, 0x3366AA, 3);
    rt::Runtime runtime(1, ".");
    rt::Stage& stage = rt::stage();
    auto first = std::make_shared<rt::Button>("ButtonFocusTest");
    auto second = std::make_shared<rt::Button>("ButtonFocusTest");
    second->x = 200;
    stage.addChild(first);
    stage.addChild(second);
    stage.keyDown("tab");
    ASSERT_EQ(stage.focus().focused(), first);

    first->removeFromParent();  // the screen was replaced
    stage.tick();
    EXPECT_EQ(stage.focus().focused(), second);
    EXPECT_TRUE(stage.focus().ringShown());

    // The floor cursor takes the keys during play: no ring, and keys are left to it.
    stage.focus().suspend(true);
    EXPECT_FALSE(stage.focus().ringShown());
    int clicks = 0;
    rt::Connection c = second->clicked.connect([&] { ++clicks; });
    stage.keyDown("return");
    EXPECT_EQ(clicks, 0);
    stage.focus().suspend(false);
    EXPECT_TRUE(stage.focus().ringShown());
    stage.keyDown("return");
    EXPECT_EQ(clicks, 1);

    // A handler that takes a key first keeps it from the buttons.
    rt::Connection takeAll = stage.onKeyAction.connect([](rt::KeyActionEvent& e) { e.handled = true; });
    stage.keyDown("return");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
