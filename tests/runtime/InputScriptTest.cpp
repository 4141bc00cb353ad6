// Records and replays of the player's input: bug reports and automated checks stand on them.
#include "runtime/InputScript.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/Runtime.h"

namespace {

using rt::InputEvent;
using rt::InputScript;
using Kind = InputEvent::Kind;

// The ticks stand in the text as 12, 3, 12, 0, 3 and must come out as 0, 3, 3, 12, 12. Equal ticks
// keep their written order, so the release at 12 stays ahead of the move; an unstable sort could
// swap them.
TEST(InputScriptTest, ParsesEveryKindSkipsCommentsAndOrdersByTickThenFileOrder) {
    std::string error;
    // Nine lines, five events: two comments, an empty line and one of mere white space give none.
    // The press line also ends in a carriage return and writes 100 as 1e2, and neither may disturb
    // the numbers.
    auto script = InputScript::parse("# recorded by hand\n"
                                     "\n"
                                     "12 release 100.5 200\n"
                                     "   \t\n"
                                     "  # indented comment\n"
                                     "3 press 1e2 -4.25\r\n"
                                     "12 move 0 0\n"
                                     "0 blur\n"
                                     "3 focus\n",
                                     "run.txt", error);
    ASSERT_TRUE(script) << error;
    const auto& ev = script->events();
    ASSERT_EQ(ev.size(), 5u);
    struct Want {
        std::int64_t tick;
        Kind kind;
        double x, y;
    };
    // Blur and focus carry no position, so their x and y read as 0.
    const Want want[] = {{0, Kind::Blur, 0, 0}, {3, Kind::Press, 100, -4.25}, {3, Kind::Focus, 0, 0},
                         {12, Kind::Release, 100.5, 200}, {12, Kind::Move, 0, 0}};
    for (std::size_t i = 0; i < ev.size(); ++i) {
        EXPECT_EQ(ev[i].tick, want[i].tick) << i;
        EXPECT_EQ(ev[i].kind, want[i].kind) << i;
        EXPECT_DOUBLE_EQ(ev[i].x, want[i].x) << i;
        EXPECT_DOUBLE_EQ(ev[i].y, want[i].y) << i;
    }
}

// One bad line refuses the whole script, even with good lines around it. The cases cover a tick
// that is missing, negative, fractional or too large for 64 bits, an unknown kind, too few or too
// many values, trailing letters, and nan and inf, which common number parsers accept.
TEST(InputScriptTest, AMalformedLineIsAnErrorNamingFileAndLine) {
    for (const char* bad : {"press 1 2", "-1 press 1 2", "1.5 press 1 2", "7x press 1 2", "7", "7 tap 1 2",
                            "7 press 1", "7 press 1 2 3", "7 press a 2", "7 move 1 nan", "7 move inf 2",
                            "7 release 1 2px", "7 blur now", "7 focus 1 2", "99999999999999999999999 blur"}) {
        std::string error;
        auto script = InputScript::parse("# header\n0 move 1 1\n" + std::string(bad) + "\n1 blur\n", "runs/r.txt", error);
        EXPECT_FALSE(script) << bad;
        EXPECT_EQ(error.rfind("runs/r.txt:3:", 0), 0u) << bad << " gave " << error;
    }
}

// The odd line stands between two good events, so a count of two shows that it neither became an
// event nor stopped the reading. The last case shows that a comment may follow such white space.
TEST(InputScriptTest, LinesOfOddWhiteSpaceAreBlank) {
    // Each of these once made the reader take the first word of a line that had none.
    for (const char* blank : {"\f", "\v", "\r\r", "\r", " \f\v\t\r ", "\v# comment"}) {
        std::string error;
        auto script = InputScript::parse("0 blur\n" + std::string(blank) + "\n2 focus\n", "f", error);
        ASSERT_TRUE(script) << error;
        EXPECT_EQ(script->events().size(), 2u);
    }
}

TEST(InputScriptTest, KeyAndPadEventsCarryTheirNames) {
    std::string error;
    // A name may have several words: the two spaces inside "left  shift" shrink to one and the
    // form feed at the end is dropped, giving "left shift".
    auto script = InputScript::parse("3 key left\n3 pad dpleft\n4 key ctrl+q\n5 key left  shift\f\n", "f", error);
    ASSERT_TRUE(script) << error;
    const auto& ev = script->events();
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].kind, Kind::Key);
    EXPECT_EQ(ev[0].name, "left");
    EXPECT_EQ(ev[1].kind, Kind::Pad);
    EXPECT_EQ(ev[1].name, "dpleft");
    EXPECT_EQ(ev[2].name, "ctrl+q");
    EXPECT_EQ(ev[3].name, "left shift");
    // formatEvent's text must parse back to the same kind and name, including the name with a
    // space in it.
    for (const auto& e : ev) {
        auto back = InputScript::parse(rt::formatEvent(e), "f", error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->events()[0].kind, e.kind);
        EXPECT_EQ(back->events()[0].name, e.name);
    }
    // A key or pad event needs a name, and control bytes and bytes beyond ASCII are refused in it.
    for (const char* bad : {"3 key", "3 pad", "3 key \x01", "3 key caf\xc3\xa9"}) {
        EXPECT_FALSE(InputScript::parse(bad, "f", error)) << bad;
        EXPECT_EQ(error.rfind("f:1:", 0), 0u) << error;
    }
    // One character more than MAX_INPUT_NAME is already too long.
    EXPECT_FALSE(InputScript::parse("3 key " + std::string(rt::MAX_INPUT_NAME + 1, 'x'), "f", error));
}

TEST(InputScriptTest, AHugeBadLineIsQuotedOnlyInPart) {
    std::string error;
    // 10 << 20 is 10,485,760 nines; with the nine characters before them and the x behind, the
    // line has 10,485,770. The message must state that length yet stay under 400 characters
    // itself.
    std::string line = "7 move 1 " + std::string(10 << 20, '9') + "x";
    EXPECT_FALSE(InputScript::parse("0 blur\n" + line + "\n", "big.txt", error));
    EXPECT_EQ(error.rfind("big.txt:2:", 0), 0u);
    EXPECT_LT(error.size(), 400u);
    EXPECT_NE(error.find(std::to_string(line.size()) + " characters"), std::string::npos) << error;
}

// With no events to wait for, a script is finished before the first take().
TEST(InputScriptTest, EmptyAndCommentOnlyScriptsAreGood) {
    std::string error;
    for (const char* text : {"", "\n\n", "# nothing\n#\n"}) {
        auto script = InputScript::parse(text, "f", error);
        ASSERT_TRUE(script) << error;
        EXPECT_TRUE(script->finished());
    }
}

// These errors start with the path and a colon, with no line number, since no line was read.
// /dev/zero never reaches an end, so a loader that read until the end of the file would not
// return.
TEST(InputScriptTest, LoadNamesAMissingFileAFolderOrADevice) {
    for (const char* path : {"/nonexistent/replay.txt", "/tmp", "/dev/zero"}) {
        std::string error;
        EXPECT_FALSE(InputScript::load(path, error)) << path;
        EXPECT_EQ(error.rfind(std::string(path) + ": ", 0), 0u) << error;
    }
}

// take() removes what it returns, so asking for tick 2 again gives nothing. finished() turns true
// only when the last event is handed out: after tick 2 the blur of tick 5 still waits.
TEST(InputScriptTest, TakeHandsOutEachTicksEventsOnce) {
    std::string error;
    auto script = InputScript::parse("2 press 1 1\n2 release 1 1\n5 blur\n", "f", error);
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->take(0).empty());
    EXPECT_TRUE(script->take(1).empty());
    EXPECT_EQ(script->take(2).size(), 2u);
    EXPECT_TRUE(script->take(2).empty());
    EXPECT_FALSE(script->finished());
    EXPECT_EQ(script->take(5).size(), 1u);
    EXPECT_TRUE(script->finished());
}

TEST(InputScriptTest, AWrittenEventReadsBackExactly) {
    // Pointer positions come from window pixels divided by the letterbox scale: any real. A
    // replay must put the pointer at the very same stage position, or a drag ends elsewhere.
    const double awkward[] = {0, -0.0, 1.0 / 3, 960 * (2.0 / 3), 123.456789012345678, 1e-7, 719.99999999999989,
                              -431.0000000000001};
    // y is 960 - x, which puts a second hard value through the same trip. The comparison is exact
    // on purpose, as a nearly equal position would hide lost digits.
    for (double x : awkward) {
        InputEvent ev = InputEvent::pointer(Kind::Move, x, 960 - x);
        ev.tick = 17;
        std::string line = rt::formatEvent(ev);
        std::string error;
        auto back = InputScript::parse(line + "\n", "f", error);
        ASSERT_TRUE(back) << line << ": " << error;
        ASSERT_EQ(back->events().size(), 1u);
        EXPECT_EQ(back->events()[0].x, ev.x) << line;
        EXPECT_EQ(back->events()[0].y, ev.y) << line;
        EXPECT_EQ(back->events()[0].tick, 17);
    }
    // Blur and focus are given a position here as well. formatEvent has to leave it out, because
    // the parser refuses a line such as "7 focus 1 2".
    for (Kind k : {Kind::Press, Kind::Release, Kind::Move, Kind::Blur, Kind::Focus}) {
        std::string error;
        auto back = InputScript::parse(rt::formatEvent(InputEvent::pointer(k, 10, 20)), "f", error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->events()[0].kind, k);
    }
}

// Six events make seven entries: the release at 6, 6 first moves the pointer there, so "move 6"
// comes before "release". A handler thus knows the place before it hears of the release.
TEST(InputScriptTest, DeliverFeedsTheStage) {
    rt::Runtime runtime(1, ".");
    std::vector<std::string> seen;
    rt::Connections links;
    links += rt::stage().onPointerMove.connect([&](const rt::PointerEvent& e) {
        seen.push_back("move " + std::to_string(static_cast<int>(e.stageX)));
    });
    links += rt::stage().onReleaseAnywhere.connect([&](const rt::PointerEvent&) { seen.push_back("release"); });
    links += rt::stage().onFocusLost.connect([&] { seen.push_back("blur"); });
    links += rt::stage().onFocusGained.connect([&] { seen.push_back("focus"); });
    links += rt::stage().onKeyDown.connect([&](const std::string& n) { seen.push_back("key " + n); });
    links += rt::stage().onPadDown.connect([&](const std::string& n) { seen.push_back("pad " + n); });
    for (auto ev : {InputEvent::pointer(Kind::Move, 5, 5), InputEvent::pointer(Kind::Release, 6, 6),
                    InputEvent::of(Kind::Blur), InputEvent::of(Kind::Focus), InputEvent::of(Kind::Key, "tab"),
                    InputEvent::of(Kind::Pad, "start")})
        rt::deliver(rt::stage(), ev);
    EXPECT_EQ(seen, (std::vector<std::string>{"move 5", "move 6", "release", "blur", "focus", "key tab", "pad start"}));
}

}  // namespace
