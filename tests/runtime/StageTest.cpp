// Pointer dispatch and the tick: what the player's clicks reach, and in what order a tick works.
#include "runtime/Stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RuntimeTestSupport.h"
#include "runtime/Button.h"
#include "runtime/Clip.h"
#include "runtime/Runtime.h"
#include "support/CaseName.h"

namespace {

using rt::Clip;
using rt::Container;
using rt::PointerEvent;

class StageTest : public testing::Test {
public:
    StageTest() { rttest::addSolid("RtBox", 100, 100, 0xCC3322); }

    std::shared_ptr<Clip> box(const std::string& name, double x, double y, Container* parent = nullptr) {
        auto b = std::make_shared<Clip>("RtBox");
        b->name = name;
        b->x = x;
        b->y = y;
        (parent ? *parent : stage).addChild(b);
        return b;
    }
    std::shared_ptr<Container> group(const std::string& name, double x, double y) {
        auto g = std::make_shared<Container>();
        g->name = name;
        g->x = x;
        g->y = y;
        stage.addChild(g);
        return g;
    }
    // Records "event:object" for every pointer signal of obj.
    void watch(const std::shared_ptr<rt::DisplayObject>& obj) {
        auto note = [this, n = obj->name](const char* what) {
            return [this, n, what](const PointerEvent&) { log.push_back(std::string(what) + ":" + n); };
        };
        links += obj->onPress.connect(note("press"));
        links += obj->onRelease.connect(note("release"));
        links += obj->onClick.connect(note("click"));
        links += obj->onRollOver.connect(note("over"));
        links += obj->onRollOut.connect(note("out"));
        links += obj->onReleaseOutside.connect(note("outside"));
    }
    std::string hitName(double x, double y) {
        auto h = stage.hitTest(x, y);
        return h ? h->name : "-";
    }

    rt::Runtime runtime{1, "."};
    rt::Stage& stage = runtime.stage();
    rt::Connections links;
    std::vector<std::string> log;
};

// --- Hit testing

struct HitCase {
    const char* what;
    std::function<void(StageTest&, Clip& back, Clip& front, Container& g)> setup;
    double x, y;
    const char* expect;
};

class StageHitTest : public StageTest, public testing::WithParamInterface<HitCase> {};

TEST_P(StageHitTest, TopmostTakerWins) {
    // back (0,0)-(100,100) under front (50,50)-(150,150); group at (300,0) holds g1 and g2 (g2 on
    // top, overlapping g1 by half).
    auto back = box("back", 0, 0), front = box("front", 50, 50);
    auto g = group("g", 300, 0);
    box("g1", 0, 0, g.get());
    box("g2", 50, 0, g.get());
    GetParam().setup(*this, *back, *front, *g);
    EXPECT_EQ(hitName(GetParam().x, GetParam().y), GetParam().expect) << GetParam().what;
}

auto none = [](StageTest&, Clip&, Clip&, Container&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, StageHitTest,
    testing::Values(
        HitCase{"only the back box", none, 25, 25, "back"},
        HitCase{"overlap: the one on top", none, 75, 75, "front"},
        HitCase{"only the front box", none, 125, 125, "front"},
        HitCase{"right edge is outside", none, 150, 120, "-"},
        HitCase{"empty stage", none, 200, 200, "-"},
        HitCase{"front ignores clicks: the one below takes it",
                [](StageTest&, Clip&, Clip& f, Container&) { f.mouseEnabled = false; }, 75, 75, "back"},
        HitCase{"hidden front: the one below takes it",
                [](StageTest&, Clip&, Clip& f, Container&) { f.visible = false; }, 75, 75, "back"},
        HitCase{"transparent objects still take clicks",
                [](StageTest&, Clip&, Clip& f, Container&) { f.alpha = 0; }, 75, 75, "front"},
        HitCase{"back moved on top", [](StageTest& t, Clip& b, Clip&, Container&) { t.stage.addChild(b.shared_from_this()); },
                75, 75, "back"},
        HitCase{"children of a group are hit themselves", none, 375, 50, "g2"},
        HitCase{"group with mouseChildren off takes its children's clicks",
                [](StageTest&, Clip&, Clip&, Container& g) { g.mouseChildren = false; }, 375, 50, "g"},
        HitCase{"group that ignores clicks still lets its children take them",
                [](StageTest&, Clip&, Clip&, Container& g) { g.mouseEnabled = false; }, 375, 50, "g2"},
        HitCase{"group ignoring clicks with mouseChildren off takes nothing",
                [](StageTest&, Clip&, Clip&, Container& g) {
                    g.mouseEnabled = false;
                    g.mouseChildren = false;
                },
                375, 50, "-"},
        HitCase{"scaled group: children hit where they are drawn",
                [](StageTest&, Clip&, Clip&, Container& g) { g.scaleX = g.scaleY = 2; }, 300 + 190, 150, "g2"},
        HitCase{"scaled to nothing: no hit", [](StageTest&, Clip&, Clip& f, Container&) { f.scaleX = 0; }, 125, 125,
                "-"}),
    testing_support::NameBy<&HitCase::what>{});

// --- Press, release, click

TEST_F(StageTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    auto a = box("a", 0, 0), b = box("b", 200, 0);
    watch(a);
    watch(b);
    stage.pointerDown(10, 10);
    stage.pointerUp(20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"over:a", "press:a", "release:a", "click:a"}));

    log.clear();
    stage.pointerDown(10, 10);
    stage.pointerUp(210, 10);  // dragged over to b: no click for anyone
    EXPECT_EQ(log, (std::vector<std::string>{"press:a", "out:a", "over:b", "release:b", "outside:a"}));

    log.clear();
    stage.pointerDown(500, 500);  // pressed on nothing
    stage.pointerUp(210, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"out:b", "over:b", "release:b"}));
}

TEST_F(StageTest, PressReleaseAndClickReachEveryParentOfTheObjectHit) {
    auto g = group("g", 0, 0);
    auto a = box("a", 0, 0, g.get()), b = box("b", 100, 0, g.get());
    watch(g);
    watch(a);
    stage.pointerDown(10, 10);
    stage.pointerUp(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"over:a", "over:g", "press:a", "press:g", "release:a", "release:g",
                                             "click:a", "click:g"}));
    // Pressed on one child, released on its sibling: the parent hears the release but no
    // click, and no release outside because the pointer is still over it.
    log.clear();
    stage.pointerDown(10, 10);
    stage.pointerUp(110, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"press:a", "press:g", "out:a", "release:g", "outside:a"}));
}

TEST_F(StageTest, ReleaseAnywhereHearsEveryRelease) {
    box("a", 0, 0);
    std::vector<std::string> seen;
    links += stage.onReleaseAnywhere.connect(
        [&](const PointerEvent& e) { seen.push_back(e.target ? e.target->name : "-"); });
    stage.pointerDown(10, 10);
    stage.pointerUp(700, 700);
    stage.pointerUp(10, 10);
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "a"}));
}

TEST_F(StageTest, RollOutWhenThePointerLeavesAnObjectOnly) {
    auto g = group("g", 0, 0);
    auto a = box("a", 0, 0, g.get()), b = box("b", 100, 0, g.get());
    watch(g);
    watch(a);
    watch(b);
    stage.pointerMove(10, 10);
    stage.pointerMove(20, 20);  // still on a: nothing new
    stage.pointerMove(110, 10);  // a → b, still inside g
    stage.pointerMove(500, 500);
    EXPECT_EQ(log, (std::vector<std::string>{"over:a", "over:g", "out:a", "over:b", "out:b", "out:g"}));
}

TEST_F(StageTest, PointerDispatchKeepsItsTargetAliveWhileAHandlerDropsTheScreen) {
    // Nearly every click handler of the game removes the screen that owns the clicked button.
    rttest::addSolid("ButtonRt", 80, 40, 0x3366AA, 3);
    struct Screen : Container {
        rt::Connections links;
        std::shared_ptr<rt::Button> button = std::make_shared<rt::Button>("ButtonRt");
        Screen() { addChild(button); }
    };
    auto screen = std::make_shared<Screen>();
    std::weak_ptr<Screen> alive = screen;
    stage.addChild(screen);
    int later = 0;
    auto* owner = screen.get();
    screen->links += screen->button->clicked.connect([&, owner] {
        owner->links.clear();  // what removeAllEventListeners does
        owner->removeFromParent();
        screen.reset();  // the last owner lets go, inside the dispatch
    });
    screen->links += screen->button->clicked.connect([&] { ++later; });
    screen->links += screen->onClick.connect([&](const PointerEvent&) { ++later; });

    stage.pointerDown(10, 10);
    stage.pointerUp(10, 10);
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(alive.expired()) << "freed once the dispatch is over";
    EXPECT_EQ(stage.numChildren(), 0);
    stage.pointerMove(20, 20);  // the hovered button is gone: no roll-out to a dead object
    stage.pointerDown(10, 10);
    stage.pointerUp(10, 10);
}

TEST_F(StageTest, ScreenDroppedOnPressLeavesTheReleaseNothingToReach) {
    auto g = group("screen", 0, 0);
    auto a = box("a", 0, 0, g.get());
    std::weak_ptr<Container> alive = g;
    links += a->onPress.connect([&](const PointerEvent&) {
        g->removeFromParent();
        g.reset();
    });
    a.reset();
    stage.pointerDown(10, 10);
    EXPECT_TRUE(alive.expired());
    int releases = 0;
    links += stage.onReleaseAnywhere.connect([&](const PointerEvent& e) {
        ++releases;
        EXPECT_EQ(e.target, nullptr);
    });
    stage.pointerUp(10, 10);
    EXPECT_EQ(releases, 1);
}

TEST_F(StageTest, DraggedObjectFollowsThePointerInsideItsRectangle) {
    auto g = group("g", 100, 100);
    auto a = box("a", 0, 0, g.get());
    stage.pointerMove(110, 120);  // grabbed 10, 20 from its corner
    stage.startDrag(a, {0, 0, 200, 50});
    stage.pointerMove(160, 150);
    EXPECT_DOUBLE_EQ(a->x, 50);
    EXPECT_DOUBLE_EQ(a->y, 30);
    stage.pointerMove(900, 10);  // far past the rectangle: held at its edge
    EXPECT_DOUBLE_EQ(a->x, 200);
    EXPECT_DOUBLE_EQ(a->y, 0);
    stage.stopDrag();
    stage.pointerMove(160, 150);
    EXPECT_DOUBLE_EQ(a->x, 200);
}

// --- The tick

TEST_F(StageTest, ATickRunsPostedWorkThenTweensThenTimelinesThenListenersInOrder) {
    rttest::addSolid("RtStrip", 10, 10, 0x102030, 5);
    auto clip = std::make_shared<Clip>("RtStrip");
    stage.addChild(clip);
    clip->play();
    auto tweened = box("t", 0, 0);
    stage.tween(tweened, rt::TweenProperty::X, rt::Ease::Linear, 0, 100, 4);
    std::vector<std::string> seen;
    auto snap = [&](const std::string& who) {
        seen.push_back(who + " x=" + std::to_string(static_cast<int>(tweened->x)) +
                       " f=" + std::to_string(clip->currentFrame()));
    };
    links += runtime.beforeTick.connect([&] { snap("before"); });
    links += stage.onTick.connect([&] { snap("first"); });
    links += stage.onTick.connect([&] { snap("second"); });
    stage.post([&] { snap("posted"); });
    runtime.runTick();
    EXPECT_EQ(seen, (std::vector<std::string>{"before x=0 f=1", "posted x=0 f=1", "first x=25 f=2",
                                              "second x=25 f=2"}));
    EXPECT_EQ(runtime.clock().ticks(), 1);
    EXPECT_NEAR(runtime.clock().now(), 1000.0 / 24, 1e-9);
}

TEST_F(StageTest, WorkPostedDuringATickWaitsForTheNextTick) {
    int runs = 0;
    stage.post([&] {
        ++runs;
        stage.post([&] { ++runs; });
    });
    runtime.runTick();
    EXPECT_EQ(runs, 1);
    runtime.runTick();
    EXPECT_EQ(runs, 2);
}

}  // namespace
