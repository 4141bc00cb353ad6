// Timelines: frames from 1, one frame a tick while playing, wrapping at the end.
#include "runtime/Clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RuntimeTestSupport.h"
#include "runtime/Button.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace {

// Fixture for the timeline tests: the constructor registers a five-frame symbol that the tests
// build their clips from, and each test gets a runtime of its own. As a member, the runtime
// already exists when the constructor body runs, and it goes away with the fixture after the test.
class ClipTest : public testing::Test {
protected:
    ClipTest() { rttest::addSolid("RtStrip", 10, 10, 0x102030, 5); }
    // Reads the frame after each tick, so the first entry is the frame one step on, not the one
    // the clip started from: a clip playing from 3 gives 4 first. The clip must be under the
    // stage, or the ticks leave it where it is.
    std::vector<int> framesOver(rt::Clip& clip, int ticks) {
        std::vector<int> out;
        for (int i = 0; i < ticks; ++i) {
            runtime.runTick();
            out.push_back(clip.currentFrame());
        }
        return out;
    }
    rt::Runtime runtime{1, "."};
};

TEST_F(ClipTest, PlayingClipOnStageStepsOneFrameATickAndWraps) {
    auto clip = std::make_shared<rt::Clip>("RtStrip");
    rt::stage().addChild(clip);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->totalFrames(), 5);
    EXPECT_EQ(framesOver(*clip, 2), (std::vector<int>{1, 1})) << "a new clip waits for play()";
    clip->gotoAndPlay(3);
    // The steps go 3 to 4, 5, then round to 1, 2, 3, so the stop below holds the clip on 3.
    EXPECT_EQ(framesOver(*clip, 5), (std::vector<int>{4, 5, 1, 2, 3}));
    clip->stop();
    EXPECT_EQ(framesOver(*clip, 2), (std::vector<int>{3, 3}));
}

TEST_F(ClipTest, ClipsOffTheStageOrInsideAClipStepAsTheirPlaceSays) {
    auto off = std::make_shared<rt::Clip>("RtStrip");
    off->play();
    auto outer = std::make_shared<rt::Clip>("RtStrip");
    auto inner = std::make_shared<rt::Clip>("RtStrip");
    outer->addChild(inner);
    rt::stage().addChild(outer);
    inner->play();  // the parent stands still, the child plays
    runtime.runTick();
    runtime.runTick();
    EXPECT_EQ(off->currentFrame(), 1) << "not shown: not stepped";
    EXPECT_EQ(outer->currentFrame(), 1);
    // Two ticks from frame 1 give 3. The outer clip's standing still does not hold back what lies
    // inside it.
    EXPECT_EQ(inner->currentFrame(), 3);
}

// A layer of its parent's picture shows the parent's frame, however the parent gets there, and
// leaves the pointer to it; its picture follows with it.
TEST_F(ClipTest, ALayerShowsItsParentsFrameAndTakesNoPointer) {
    rt::SymbolDef sky;
    sky.name = "RtLayered";
    sky.bounds = sky.hitArea = {0, 0, 10, 10};
    sky.frames = 5;
    rt::ChildPlacement layer = rt::placedChild("RtStrip", "mLayer");
    // Only this placement follows. mOwn uses the same symbol without the flag, so any difference
    // between the two comes from following.
    layer.followsFrame = true;
    sky.children = {layer, rt::placedChild("RtStrip", "mOwn")};
    rt::SymbolCatalog::add(sky);
    auto clip = std::make_shared<rt::Clip>("RtLayered");
    auto* follower = clip->getChildByName("mLayer")->asClip();
    auto* own = clip->getChildByName("mOwn")->asClip();
    ASSERT_TRUE(follower && own);
    rt::stage().addChild(clip);
    clip->gotoAndPlay(3);
    EXPECT_EQ(framesOver(*follower, 3), (std::vector<int>{4, 5, 1}));
    EXPECT_EQ(own->currentFrame(), 1) << "a placed child keeps a timeline of its own";
    // No tick runs between this call and the check, so the layer must show the parent's new frame
    // at once.
    clip->gotoAndStop(2);
    EXPECT_EQ(follower->currentFrame(), 2);
    EXPECT_NE(follower->contentId(), own->contentId()) << "the layer shows frame 2's picture, not frame 1's";
    rt::Clip alone("RtStrip");
    alone.gotoAndStop(2);
    EXPECT_EQ(follower->contentId(), alone.contentId());
    EXPECT_FALSE(follower->mouseEnabled);
    EXPECT_TRUE(own->mouseEnabled);
    auto loose = std::make_shared<rt::Clip>("RtLayered");
    auto* away = loose->getChildByName("mLayer")->asClip();
    // Holds a reference across the removal, so that the raw pointer in away stays valid for the
    // last check.
    auto kept = loose->getChildByName("mLayer");
    loose->removeChild(kept);
    loose->gotoAndStop(4);
    EXPECT_EQ(away->currentFrame(), 1) << "taken out of its parent, it shows its own frame";
}

TEST_F(ClipTest, GotoClampsToTheTimelineAndStopOrPlayAsNamed) {
    struct Case {
        int asked, shown;
    };
    auto clip = std::make_shared<rt::Clip>("RtStrip");
    // One clip goes through all the cases without a tick between, so the frame seen is the one
    // asked for, clamped to 1 to 5: -3 gives 1 and 1000 gives 5.
    for (Case c : {Case{1, 1}, Case{5, 5}, Case{0, 1}, Case{-3, 1}, Case{6, 5}, Case{1000, 5}}) {
        clip->gotoAndPlay(c.asked);
        EXPECT_EQ(clip->currentFrame(), c.shown) << c.asked;
        EXPECT_TRUE(clip->isPlaying());
        clip->gotoAndStop(c.asked);
        EXPECT_EQ(clip->currentFrame(), c.shown) << c.asked;
        EXPECT_FALSE(clip->isPlaying());
    }
    clip->gotoAndStop(5);
    // Stepping on from the last frame wraps to 1, whereas asking for a frame past the end stays on
    // 5.
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(ClipTest, TheFrameShownChoosesTheDrawing) {
    auto clip = std::make_shared<rt::Clip>("RtStrip");
    clip->gotoAndStop(2);
    std::string two = clip->contentKey();
    clip->gotoAndStop(4);
    EXPECT_NE(clip->contentKey(), two);
}

TEST_F(ClipTest, PlacedChildrenAreBuiltWithTheirInstanceNamesAndPositions) {
    rt::SymbolDef def;
    def.name = "RtPanel";
    def.bounds = {0, 0, 300, 200};
    def.draw = [](cairo_t*, int) {};
    rt::ChildPlacement strip;
    strip.className = "RtStrip";
    strip.instanceName = "mStrip";
    strip.x = 12;
    strip.y = 34;
    rt::ChildPlacement ok;
    ok.className = "ButtonRt";
    ok.instanceName = "mButtonOk";
    rt::ChildPlacement label;
    label.isText = true;
    label.instanceName = "mLabel";
    label.width = 200;
    label.height = 30;
    label.initialText = "Ready";
    def.children = {strip, ok, label};
    rt::SymbolCatalog::add(def);
    // Registered after the panel that names it: child classes are looked up when a clip is built,
    // so this only has to come before the panel is made below.
    rttest::addSolid("ButtonRt", 80, 40, 0x3366AA, 3);

    rt::Clip panel("RtPanel");
    ASSERT_EQ(panel.numChildren(), 3);
    auto s = panel.child<rt::Clip>("mStrip");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->symbol(), "RtStrip");
    EXPECT_DOUBLE_EQ(s->x, 12);
    EXPECT_DOUBLE_EQ(s->y, 34);
    EXPECT_TRUE(panel.child<rt::Button>("mButtonOk")) << "a Button… class becomes a button";
    auto t = panel.child<rt::TextField>("mLabel");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(), "Ready");
}

TEST_F(ClipTest, APlacedChildMarkedPlayingPlaysFromTheStart) {
    rt::SymbolDef def;
    def.name = "RtLamp";
    def.bounds = {0, 0, 50, 50};
    def.draw = [](cairo_t*, int) {};
    def.children = {rt::placedChild("RtStrip", "mStill"), rt::placedChild("RtStrip", "mTwinkle")};
    def.children[1].playing = true;
    rt::SymbolCatalog::add(def);
    auto lamp = std::make_shared<rt::Clip>("RtLamp");
    rt::stage().addChild(lamp);
    auto twinkle = lamp->child<rt::Clip>("mTwinkle");
    ASSERT_TRUE(twinkle);
    EXPECT_EQ(framesOver(*twinkle, 3), (std::vector<int>{2, 3, 4})) << "while its parent stands still";
    EXPECT_EQ(lamp->child<rt::Clip>("mStill")->currentFrame(), 1);
}

TEST_F(ClipTest, ATurnedDrawingIsPressedWhereItIsShown) {
    rt::SymbolDef def;
    def.name = "RtSwing";
    def.bounds = {0, 0, 200, 20};
    def.frames = 2;
    def.draw = [](cairo_t*, int) {};
    // The pivot is the drawing's own corner (0, 0), and y grows downwards, so a quarter turn takes
    // (x, y) to (-y, x).
    def.turn = [](int f) { return rt::Turn{f == 2 ? M_PI / 2 : 0, 0, 0}; };  // frame 2 hangs straight down
    rt::SymbolCatalog::add(def);
    rt::Clip swing("RtSwing");
    EXPECT_TRUE(swing.hitsContent(150, 10));
    EXPECT_FALSE(swing.hitsContent(-10, 150));
    swing.gotoAndStop(2);
    // Turned back, (150, 10) becomes (10, -150), which lies above the 200 by 20 bounds, so the old
    // place no longer counts.
    EXPECT_FALSE(swing.hitsContent(150, 10));
    EXPECT_TRUE(swing.hitsContent(-10, 150)) << "(150, 10) turned a quarter clockwise";
}

TEST_F(ClipTest, UnknownSymbolGivesAnEmptyOneFrameClipAndAnErrorLine) {
    rt::Log::startCapture();
    rt::Clip clip("RtNoSuchDrawing");
    // Capture ends before the goto and step below, so the single line expected comes from building
    // the clip alone.
    auto lines = rt::Log::stopCapture();
    EXPECT_EQ(clip.totalFrames(), 1);
    EXPECT_EQ(clip.contentKey(), "");
    // With one frame, 3 clamps to 1 and the next step wraps from 1 to 1.
    clip.gotoAndPlay(3);
    clip.nextFrame();
    EXPECT_EQ(clip.currentFrame(), 1);
    ASSERT_EQ(lines.size(), 1u);
    // rfind from position 0 can match only at the start, so this checks the line's prefix and
    // leaves the rest of its wording free.
    EXPECT_EQ(lines[0].rfind("Error : Clip : ", 0), 0u) << lines[0];
}

}  // namespace
