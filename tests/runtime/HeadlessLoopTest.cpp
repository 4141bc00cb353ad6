// The headless loop runs the game on the virtual clock: exactly the ticks asked for, replayed
// input just before its tick, and a replay that reproduces the recorded run line for line.
#include "runtime/headless/HeadlessLoop.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>

#include "RuntimeTestSupport.h"
#include "runtime/Button.h"
#include "runtime/Log.h"

namespace {

// Drives rt::runHeadless with a fresh Runtime per case and judges the loop by what the stage's
// signals, the clock, the log and the exit code show afterwards. A test connects its handlers
// first, fills a LoopConfig with a tick limit, replay, recorder or screenshot path, and then runs
// the loop to its end. script() turns text into the replay, and a text that fails to parse marks
// the test as failed and yields an empty script. runScene() puts a ReplayScene on the stage and
// returns the log lines of one run, so that two runs can be compared as text.
rt::InputScript script(const std::string& text) {
    std::string error;
    auto s = rt::InputScript::parse(text, "test", error);
    EXPECT_TRUE(s) << error;
    return s ? *s : rt::InputScript{};
}

// A limit of 0 means no tick at all, unlike the unset limit of the next test: the loop returns 0
// and the handler never runs. Each round has its own Runtime, so the clock starts from zero and
// must agree with the handler's count.
TEST(HeadlessLoopTest, TicksOptionRunsExactlyThatManyTicks) {
    for (std::int64_t n : {0, 1, 48}) {
        rt::Runtime runtime(1, ".");
        int ticks = 0;
        rt::Connection c = runtime.stage().onTick.connect([&] { ++ticks; });
        rt::LoopConfig cfg;
        cfg.maxTicks = n;
        EXPECT_EQ(rt::runHeadless(runtime, cfg), 0);
        EXPECT_EQ(ticks, n);
        EXPECT_EQ(runtime.clock().ticks(), n);
    }
}

// The sixth call of the handler asks to quit, in the middle of a tick. The loop ends with code 0
// and no seventh tick, although no limit is set.
TEST(HeadlessLoopTest, TheGamesOwnQuitEndsTheLoopAfterTheCurrentTick) {
    rt::Runtime runtime(1, ".");
    int ticks = 0;
    rt::Connection c = runtime.stage().onTick.connect([&] {
        if (++ticks == 6) rt::requestQuit();
    });
    rt::LoopConfig cfg;  // no tick limit
    EXPECT_EQ(rt::runHeadless(runtime, cfg), 0);
    // The request is made through a free function and not through this Runtime, so it is cleared
    // here lest it end a later test's loop.
    rt::clearQuit();
    EXPECT_EQ(ticks, 6);
}

// ticksDone counts finished ticks, so the number in front of an event tells when it came: "3 move
// 30" arrived after ticks 0, 1 and 2 and before tick 3 ran.
TEST(HeadlessLoopTest, ReplayedEventsArriveJustBeforeTheirTickInFileOrder) {
    rt::Runtime runtime(1, ".");
    int ticksDone = 0;
    std::vector<std::string> seen;
    rt::Connections links;
    links += runtime.stage().onTick.connect([&] { ++ticksDone; });
    links += runtime.stage().onPointerMove.connect([&](const rt::PointerEvent& e) {
        seen.push_back(std::to_string(ticksDone) + " move " + std::to_string(static_cast<int>(e.stageX)));
    });
    links += runtime.stage().onFocusLost.connect([&] { seen.push_back(std::to_string(ticksDone) + " blur"); });
    rt::LoopConfig cfg;
    cfg.maxTicks = 5;
    // The line for tick 0 stands second and must still come first, while the three events of tick
    // 3 keep their written order. Five ticks are numbered 0 to 4, so the move at tick 5 is not
    // delivered.
    cfg.replay = script("3 move 30 0\n0 move 1 0\n3 blur\n3 move 31 0\n5 move 99 0\n");
    rt::runHeadless(runtime, cfg);
    EXPECT_EQ(seen, (std::vector<std::string>{"0 move 1", "3 move 30", "3 blur", "3 move 31"}))
        << "an event of tick 5 is past the last tick";
}

// A scene whose log depends on the input, the random source and the clock.
struct ReplayScene {
    std::shared_ptr<rt::Button> button = std::make_shared<rt::Button>("ButtonRt");
    std::shared_ptr<rt::Clip> handle = std::make_shared<rt::Clip>("RtBox");
    rt::Connections links;
    // The handlers capture this and the runtime by reference, so the scene must stay where it was
    // built and the runtime must outlive the run.
    explicit ReplayScene(rt::Runtime& rtm) {
        rt::Stage& st = rtm.stage();
        button->x = 100;
        button->y = 100;
        handle->x = 400;
        handle->y = 300;
        st.addChild(button);
        st.addChild(handle);
        // The line holds both the tick and a number drawn at the click, so a click that comes at
        // another tick or another seed changes the log.
        links += button->clicked.connect([&rtm] {
            rt::Log::debug("Scene", "click at tick " + std::to_string(rtm.clock().ticks()) + " draw " +
                                        std::to_string(rtm.random().next()));
        });
        // The limits 860 and 620 are the 960 by 720 stage less the 100 pixels of the box.
        links += handle->onPress.connect([&st, this](const rt::PointerEvent&) { st.startDrag(handle, {0, 0, 860, 620}); });
        // This fires on any release, so the release that clicks the button also logs a drop, with
        // the handle still at its starting place. Seventeen significant digits tell any two
        // different doubles apart, so equal lines mean equal positions.
        links += st.onReleaseAnywhere.connect([&st, this](const rt::PointerEvent&) {
            st.stopDrag();
            char buf[96];
            std::snprintf(buf, sizeof buf, "dropped at %.17g %.17g", handle->x, handle->y);
            rt::Log::debug("Scene", buf);
        });
        links += st.onFocusLost.connect([] { rt::Log::debug("Scene", "paused"); });
    }
};

// Capture starts once the scene stands, so the result holds only what the run logged. The config
// comes by reference because the caller still has to close its recorder. The scene is declared
// after the runtime and so is destroyed before it.
std::vector<std::string> runScene(std::uint64_t seed, rt::LoopConfig& cfg) {
    rt::Runtime runtime(seed, ".");
    ReplayScene scene(runtime);
    rt::Log::startCapture();
    rt::runHeadless(runtime, cfg);
    return rt::Log::stopCapture();
}

TEST(HeadlessLoopTest, ARecordedRunReplaysLineForLineWithTheSameSeed) {
    rttest::addSolid("ButtonRt", 80, 40, 0x3366AA, 3);
    rttest::addSolid("RtBox", 100, 100, 0xCC3322);
    rttest::TempDir tmp;
    const std::string recorded = (tmp / "run.txt").string();
    // Positions as a window gives them: window pixels over the letterbox scale, any real.
    const double f = 1.0 / 7;
    // The press at tick 3 and release at tick 4 fall on the button, which covers 100 to 180 across
    // and 100 to 140 down. The press at tick 6, near 430, 311, falls on the box at 400, 300 and
    // starts the drag that tick 9 ends.
    char text[512];
    std::snprintf(text, sizeof text,
                  "2 move %.17g %.17g\n3 press %.17g %.17g\n4 release %.17g %.17g\n"
                  "6 press %.17g %.17g\n7 move %.17g %.17g\n9 release %.17g %.17g\n11 blur\n12 focus\n",
                  101 + f, 101 + f, 110 + f, 120 + 2 * f, 111 + 3 * f, 121 + f, 430 + f, 310 + 5 * f, 489 + f,
                  377 + 3 * f, 512 + f, 401 + 2 * f);
    rt::LoopConfig first;
    first.maxTicks = 20;
    first.replay = script(text);
    first.record = std::make_unique<rt::InputRecorder>(recorded);
    // A copy taken before the run, to hold against what the recorder wrote.
    auto original = first.replay->events();
    auto firstLog = runScene(42, first);
    first.record.reset();  // closes the record file

    std::string error;
    auto back = rt::InputScript::load(recorded, error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->events().size(), original.size());
    for (std::size_t i = 0; i < original.size(); ++i) {
        EXPECT_EQ(back->events()[i].tick, original[i].tick) << i;
        EXPECT_EQ(back->events()[i].kind, original[i].kind) << i;
        EXPECT_EQ(back->events()[i].x, original[i].x) << i << ": recorded positions must read back exactly";
        EXPECT_EQ(back->events()[i].y, original[i].y) << i;
    }

    rt::LoopConfig second;
    second.maxTicks = 20;
    second.replay = std::move(back);
    auto secondLog = runScene(42, second);
    ASSERT_EQ(firstLog.size(), 4u) << "a click, two releases and a pause";
    EXPECT_EQ(firstLog[0].rfind("Debug : Scene : click at tick 4 draw ", 0), 0u) << firstLog[0];
    EXPECT_EQ(secondLog, firstLog);

    // Same input, other seed: ticks and drop positions stay as they were, so the number drawn at
    // the click is what must differ.
    rt::LoopConfig other;
    other.maxTicks = 20;
    other.replay = script(text);
    EXPECT_NE(runScene(43, other), firstLog) << "the seed reaches the random source";
}

TEST(HeadlessLoopTest, TheScreenshotIsTheStageAsItStandsAtTheEnd) {
    rttest::addSolid("RtBox", 100, 100, 0xCC3322);
    rttest::TempDir tmp;
    rt::Runtime runtime(1, ".");
    auto box = std::make_shared<rt::Clip>("RtBox");
    runtime.stage().addChild(box);
    // The tween lasts ten ticks and the loop runs ten, so the box ends at 500 and covers 500 to
    // 599: pixel 550 shows it, and pixel 50, where it began, is black again.
    runtime.stage().tween(box, rt::TweenProperty::X, rt::Ease::Linear, 0, 500, 10);
    rt::LoopConfig cfg;
    cfg.maxTicks = 10;
    cfg.screenshot = (tmp / "shot.png").string();
    ASSERT_EQ(rt::runHeadless(runtime, cfg), 0);

    cairo_surface_t* png = cairo_image_surface_create_from_png(cfg.screenshot.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 960);
    EXPECT_EQ(cairo_image_surface_get_height(png), 720);
    // The stride counts bytes, so the row is found on the byte pointer before the cast. The mask
    // drops the top byte, which holds alpha or nothing, and leaves red, green and blue.
    auto pixel = [&](int x, int y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png) +
                                                           y * cairo_image_surface_get_stride(png));
        return row[x] & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(550, 50), 0xCC3322u) << "the box where the tween left it";
    EXPECT_EQ(pixel(50, 50), 0x000000u);
    cairo_surface_destroy(png);

    // The folders in this path do not exist, so the picture cannot be written: the loop must
    // return 1 and name the file on stderr.
    cfg.screenshot = (tmp / "no" / "such" / "folder.png").string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(rt::runHeadless(runtime, cfg), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("folder.png"), std::string::npos);
}

}  // namespace
