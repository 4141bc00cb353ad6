// How to play: the manual's strip is dragged sideways inside its frame, within its limits, and
// the drag ends wherever the pointer is released.
#include "runtime/Log.h"
#include "support/MenuFixture.h"
#include "titlescreen/HowToPlayStrip.h"
#include "titlescreen/SymbolHowToPlay.h"

using titlescreen::SymbolHowToPlay;

namespace {

class HowToPlayTest : public testing_support::MenuFixture {
protected:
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
        double x = px, y = py;
        panel->globalTransform().apply(x, y);
        runtime->stage().pointerMove(x, y);
        runtime->stage().pointerDown(x, y);
    }
    void moveBy(double dx, double dy) {
        auto& s = runtime->stage();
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
    EXPECT_DOUBLE_EQ(strip->x, SymbolHowToPlay::STRIP_LEFT - 100);
    EXPECT_DOUBLE_EQ(strip->y, SymbolHowToPlay::STRIP_TOP);
    for (int i = 0; i < 60; ++i) moveBy(-200, 0);
    auto s = std::dynamic_pointer_cast<titlescreen::HowToPlayStrip>(strip);
    EXPECT_DOUBLE_EQ(strip->x + s->stripWidth(), frameW - 27) << "the right edge at the far left";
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
    double x = strip->x;
    moveBy(-300, 0);
    EXPECT_DOUBLE_EQ(strip->x, x);
}

TEST_F(HowToPlayTest, EachOpeningWritesMainsChildCount) {
    open();
    EXPECT_EQ(linesWith("num children at SHTP = ").size(), 1u);
    EXPECT_TRUE(logged("Debug : Main : num children at SHTP = " + std::to_string(main->numChildren() - 1)))
        << "counted before the return button came";
    clickAndSettle("mButtonReturn", 30);
    clickAndSettle("mSymbolTouchPadHowTo");
    EXPECT_EQ(linesWith("num children at SHTP = ").size(), 2u);
}

}  // namespace
