// How to play: the manual's strip is dragged sideways inside its frame, within its limits; let
// go, it settles on the nearest page; the keys and the page turners turn a page.
#include "runtime/FocusNavigator.h"
#include "runtime/Log.h"
#include "support/MenuFixture.h"
#include "titlescreen/HowToPlayStrip.h"
#include "titlescreen/SymbolHowToPlay.h"

using titlescreen::SymbolHowToPlay;

namespace {

// Tests drag the strip with stage pointer moves and compare its x with the panel's page positions,
// which are in the same coordinates.
class HowToPlayTest : public testing_support::MenuFixture {
protected:
    // Goes the player's way, through the title and the main menu. Each click is followed by ticks,
    // so the next button is in place before it is looked for.
    void open() {
        start();
        clickAndSettle("mButtonPlay");
        clickAndSettle("mSymbolTouchPadHowTo");
        panel = std::dynamic_pointer_cast<SymbolHowToPlay>(main->getChildByName("mSymbolHowToPlay"));
        ASSERT_TRUE(panel);
        strip = panel->getChildByName("mSymbolhowToPlayContent");
        ASSERT_TRUE(strip);
    }
    // A press on the strip at a point of the frame's window (panel coordinates), then moves.
    void pressStripAt(double px, double py) {
        // The point is mapped through the panel's transform, so a test can name a spot in the
        // panel wherever the panel stands on the stage.
        double x = px, y = py;
        panel->globalTransform().apply(x, y);
        runtime->stage().pointerMove(x, y);
        runtime->stage().pointerDown(x, y);
    }
    void moveBy(double dx, double dy) {
        auto& s = runtime->stage();
        // Steps are taken from the pointer's last position, so repeated calls add up to one long
        // drag.
        s.pointerMove(s.pointerX() + dx, s.pointerY() + dy);
    }
    std::shared_ptr<SymbolHowToPlay> panel;
    rt::DisplayObjectPtr strip;
};

TEST_F(HowToPlayTest, TheStripMovesSidewaysOnlyAndStopsAtBothEnds) {
    open();
    const double frameW = panel->frameWidth();
    pressStripAt(400, 300);
    moveBy(-100, 40);
    // The strip follows the pointer one to one in x, and the 40 downwards is ignored.
    EXPECT_DOUBLE_EQ(strip->x, SymbolHowToPlay::STRIP_LEFT - 100);
    EXPECT_DOUBLE_EQ(strip->y, SymbolHowToPlay::STRIP_TOP);
    // 60 moves of 200 pull 12000 to the left, far past the strip's end, so the limit and not the
    // pointer decides where it stops.
    for (int i = 0; i < 60; ++i) moveBy(-200, 0);
    auto s = std::dynamic_pointer_cast<titlescreen::HowToPlayStrip>(strip);
    EXPECT_DOUBLE_EQ(strip->x + s->stripWidth(), frameW - 27) << "the right edge at the far left";
    // 90 moves of 200 go back 18000, more than the 12100 dragged left, so the strip comes up
    // against its other limit.
    for (int i = 0; i < 90; ++i) moveBy(200, -30);
    EXPECT_DOUBLE_EQ(strip->x, SymbolHowToPlay::STRIP_LEFT) << "the left edge at the far right";
    EXPECT_DOUBLE_EQ(strip->y, SymbolHowToPlay::STRIP_TOP);
}

TEST_F(HowToPlayTest, AReleaseFarOutsideThePanelEndsTheDrag) {
    open();
    pressStripAt(400, 300);
    moveBy(-50, 0);
    runtime->stage().pointerMove(5, 710);
    runtime->stage().pointerUp(5, 710);
    ticks(SymbolHowToPlay::PAGE_GLIDE_TICKS);
    // Read after the glide has ended. A strip still held by the pointer would follow the next move
    // away from this value.
    double x = strip->x;
    moveBy(-300, 0);
    ticks(2);
    EXPECT_DOUBLE_EQ(strip->x, x);
}

TEST_F(HowToPlayTest, ALetGoStripSettlesOnTheNearestPageNeverOnACutCard) {
    open();
    ASSERT_EQ(panel->pageCount(), 6);
    EXPECT_DOUBLE_EQ(panel->pageX(0), SymbolHowToPlay::STRIP_LEFT);
    auto s = std::dynamic_pointer_cast<titlescreen::HowToPlayStrip>(strip);
    EXPECT_DOUBLE_EQ(panel->pageX(5) + s->stripWidth(), panel->frameWidth() - 27) << "the last page is the far end";
    // Pages further on have a smaller x, so the stride is positive and a negative drag leads
    // towards later pages.
    const double stride = panel->pageX(0) - panel->pageX(1);
    // From page 0, a drag of 0.4 of a page falls back to 0 and one of 0.6 goes on to 1. From there
    // 1.3 lands near 2.3 and settles on 2. The drags of 9 pages run into the limits, at page 5 and
    // page 0.
    struct Case {
        double dragBy;
        int page;
    } cases[] = {// each drag starts where the one before settled
                 {-stride * 0.4, 0}, {-stride * 0.6, 1}, {-stride * 1.3, 2}, {-stride * 9, 5},
                 {stride * 2.9, 2},  {stride * 9, 0}};
    for (const Case& c : cases) {
        double from = strip->x;
        pressStripAt(400, 300);
        moveBy(c.dragBy, 0);
        // The release comes where the pointer already is, so it adds no movement to the drag.
        runtime->stage().pointerUp(runtime->stage().pointerX(), runtime->stage().pointerY());
        ticks(SymbolHowToPlay::PAGE_GLIDE_TICKS);
        EXPECT_DOUBLE_EQ(strip->x, panel->pageX(c.page)) << "from " << from << " dragged by " << c.dragBy;
        auto dots = std::dynamic_pointer_cast<rt::Clip>(panel->getChildByName("mSymbolHowToPlayPages"));
        ASSERT_TRUE(dots);
        // Clip frames start at 1 and pages at 0, hence the + 1.
        EXPECT_EQ(dots->currentFrame(), c.page + 1);
    }
}

TEST_F(HowToPlayTest, KeysAndTurnersReachEveryPage) {
    open();
    auto& stage = runtime->stage();
    // Lets each glide finish before the next key, so every press starts from a settled page.
    auto turnBy = [&](const std::string& key, int times) {
        for (int i = 0; i < times; ++i) {
            stage.keyDown(key);
            ticks(SymbolHowToPlay::PAGE_GLIDE_TICKS);
        }
    };
    turnBy("right", 1);
    EXPECT_DOUBLE_EQ(strip->x, panel->pageX(1));
    // Ten presses from page 1 are more than the four pages left, so the extra ones must do
    // nothing.
    turnBy("pagedown", 10);
    EXPECT_DOUBLE_EQ(strip->x, panel->pageX(5)) << "on to the last page, and no further";
    turnBy("left", 1);
    EXPECT_DOUBLE_EQ(strip->x, panel->pageX(4));
    turnBy("pageup", 10);
    EXPECT_DOUBLE_EQ(strip->x, panel->pageX(0));
    EXPECT_TRUE(main->isHowToPlayUp()) << "turning pages never leaves the manual";

    // The focus ring reaches the turners; Return on one turns the page.
    ASSERT_TRUE(click("mButtonPageNext"));
    ticks(SymbolHowToPlay::PAGE_GLIDE_TICKS);
    EXPECT_DOUBLE_EQ(strip->x, panel->pageX(1));
    bool reached = false;
    // Four presses of Tab at most, so a ring that misses the turner fails the assertion below
    // instead of looping on.
    for (int i = 0; i < 4 && !reached; ++i) {
        stage.keyDown("tab");
        auto f = stage.focus().focused();
        reached = f && f->name == "mButtonPageNext";
    }
    ASSERT_TRUE(reached);
    stage.keyDown("return");
    ticks(SymbolHowToPlay::PAGE_GLIDE_TICKS);
    EXPECT_DOUBLE_EQ(strip->x, panel->pageX(2));
}

TEST_F(HowToPlayTest, EachOpeningWritesMainsChildCount) {
    open();
    EXPECT_EQ(linesWith("num children at SHTP = ").size(), 1u);
    // The return button is a child of Main by now but was not when the line was written, hence the
    // - 1.
    EXPECT_TRUE(logged("Debug : Main : num children at SHTP = " + std::to_string(main->numChildren() - 1)))
        << "counted before the return button came";
    clickAndSettle("mButtonReturn", 30);
    clickAndSettle("mSymbolTouchPadHowTo");
    // The log keeps the first opening's line, so a second opening brings the total to 2.
    EXPECT_EQ(linesWith("num children at SHTP = ").size(), 2u);
}

}  // namespace
