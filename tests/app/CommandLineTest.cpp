// The built game, driven from its command line as automated checks and bug reports drive it:
// exit codes, the headless run, the screenshot, and record then replay.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "../runtime/RuntimeTestSupport.h"
#include "runtime/InputScript.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

using Outcome = testing_support::GameRun;

// GoogleTest builds a new fixture for each test, so each one works in a temporary folder of its
// own and no record or output passes from one test to another.
class CommandLineTest : public testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so no test tries to start a game that
    // is not there.
    void SetUp() override {
        if (testing_support::gameBinary().empty()) GTEST_SKIP() << "the game is not built";
    }
    // Runs the game with these arguments, with no display, its output in this test's folder.
    Outcome run(const std::vector<std::string>& args) { return testing_support::runGame(args, tmp.path()); }
    // Only joins the path: nothing is created here, so a run given this folder may find it
    // missing.
    std::string dataDir(const std::string& name) { return (tmp / name).string(); }

    rttest::TempDir tmp;
};

// A refused command line puts the usage on stderr with code 2; a request for help puts it on
// stdout with code 0.
TEST_F(CommandLineTest, ABadCommandLineGivesTheUsageAndExitCode2) {
    // One case for each kind of mistake: an unknown option, a value that is no number, a world out
    // of range, an option whose value is missing at the end of the line, and a stray word.
    for (std::vector<std::string> args : {std::vector<std::string>{"--frobnicate"}, {"--ticks", "x"},
                                          {"--world", "99"}, {"--headless", "--seed"}, {"stray"}}) {
        Outcome r = run(args);
        EXPECT_EQ(r.code, 2) << args[0];
        EXPECT_NE(r.err.find("Usage: tobo-towers"), std::string::npos) << r.err;
    }
    Outcome help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--screenshot"), std::string::npos);
}

// What the game tells the player on the terminal speaks the desktop's language; the names of
// the options and what the system says stay as they are.
TEST_F(CommandLineTest, TheTerminalMessagesSpeakTheDesktopsLanguage) {
    struct Case {
        const char* lang;
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    // The first three are refused as command lines, with code 2. The last two are valid but lack
    // --headless, so they get as far as looking for a display and end with code 1. Their expected
    // text stops at the open bracket because the reason that follows comes from the system.
    const Case cases[] = {
        {"de_DE.UTF-8", {"--world", "99"}, 2, "tobo-towers: --world braucht eine Weltnummer von 1 bis 11, nicht „99“\n"},
        {"fr_FR.UTF-8", {"--frobnicate"}, 2, "tobo-towers: Argument inattendu : --frobnicate\n"},
        {"pl_PL.UTF-8", {"--seed"}, 2, "tobo-towers: --seed wymaga wartości\n"},
        {"ru_RU.UTF-8", {"--ticks", "1"}, 1, "tobo-towers: нет доступного экрана ("},
        {"C.UTF-8", {"--ticks", "1"}, 1, "tobo-towers: no display available ("},
    };
    for (const Case& c : cases) {
        // LC_ALL outranks LANG, so it is emptied to let the case's language decide whatever the
        // machine running the tests has set. The fixture's run() takes no such prefix, hence the
        // direct call.
        Outcome r = testing_support::runGame(c.args, tmp.path(), std::string("env LC_ALL= LANG=") + c.lang);
        EXPECT_EQ(r.code, c.code) << c.lang;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.lang << ": " << r.err;
    }
}

TEST_F(CommandLineTest, AMalformedReplayNamesTheFileAndLineAndExitsWith2) {
    const std::string replay = (tmp / "bad-replay.txt").string();
    rttest::writeFile(replay, "# a replay\n0 move 10 10\n\n4 prss 10 10\n");
    Outcome r = run({"--headless", "--ticks", "10", "--replay", replay, "--data-dir", dataDir("d")});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(replay + ":4:"), std::string::npos) << r.err;

    Outcome missing = run({"--headless", "--ticks", "10", "--replay", (tmp / "none.txt").string()});
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;

    // A folder is no replay: it must not run as an empty one.
    Outcome folder = run({"--headless", "--ticks", "10", "--replay", tmp.path().string(), "--data-dir", dataDir("d")});
    EXPECT_EQ(folder.code, 2);
    EXPECT_NE(folder.err.find("not a regular file"), std::string::npos) << folder.err;

    // The parent folders do not exist, so the record cannot be created; this too counts as a bad
    // command line, not as a failed run.
    Outcome unwritable = run({"--headless", "--ticks", "1", "--record", (tmp / "no" / "dir" / "r.txt").string()});
    EXPECT_EQ(unwritable.code, 2);
}

TEST_F(CommandLineTest, AHeadlessRunWritesAScreenshotOfTheStage) {
    const std::string shot = (tmp / "shot.png").string();
    Outcome r = run({"--headless", "--ticks", "48", "--seed", "1", "--screenshot", shot, "--data-dir", dataDir("d")});
    ASSERT_EQ(r.code, 0) << r.err;
    cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
    // Cairo returns a surface object even when loading fails, so the status has to be asked before
    // the size or pixels mean anything.
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 960);
    EXPECT_EQ(cairo_image_surface_get_height(png), 720);
    // Every fifth pixel both ways gives 144 rows of 192 samples, enough to tell a scene from a
    // flat fill. The stride is in bytes and may include padding, so it is added to the byte
    // pointer before the cast. The mask drops the top byte, leaving only the colour.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 720; y += 5) {
        auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png) +
                                                           y * cairo_image_surface_get_stride(png));
        for (int x = 0; x < 960; x += 5) colours.insert(row[x] & 0xFFFFFF);
    }
    cairo_surface_destroy(png);
    EXPECT_GT(colours.size(), 16u) << "a drawn scene, not a blank picture";
}

// The game starts and plays on whatever lies where its saved record should be.
TEST_F(CommandLineTest, AStrangeSavedRecordNeverStopsTheGame) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* says;
    };
    // Each case defeats a simple reader differently. Opening a pipe that has no writer blocks,
    // 100000 nested brackets can exhaust the stack of a recursive parser, and the torn file ends
    // in the middle of a key.
    const Case cases[] = {
        {"fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "is not a regular file"},
        {"deep", [](const fs::path& p) { rttest::writeFile(p, "{\"Level\": 2, \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}"); },
         "too large for a record (\"x\")"},
        {"torn", [](const fs::path& p) { rttest::writeFile(p, "{\"Level\": 2, \"Mus"); }, "is not a valid record"},
    };
    for (const Case& c : cases) {
        const fs::path dir = tmp / c.name;
        fs::create_directories(dir);
        c.make(dir / "Brannoway.json");
        Outcome r = run({"--headless", "--ticks", "24", "--data-dir", dir.string()});
        // Both checks matter: the run must reach its end, and it must also say why the record was
        // not used.
        EXPECT_EQ(r.code, 0) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
    }
}

// Checked before the run, not found out after a long one.
TEST_F(CommandLineTest, AScreenshotThatCannotBeWrittenIsRefusedAtStart) {
    // The first path lies in a folder that does not exist; the second is itself a folder.
    for (const fs::path& shot : {tmp / "no" / "dir" / "s.png", tmp.path()}) {
        Outcome r = run({"--headless", "--ticks", "1", "--screenshot", shot.string(), "--data-dir", dataDir("d")});
        EXPECT_EQ(r.code, 2) << shot;
        EXPECT_NE(r.err.find("cannot write the screenshot " + shot.string()), std::string::npos) << r.err;
    }
}

TEST_F(CommandLineTest, TheTreeDumpShowsTheWorldAtTheLastTick) {
    const std::string tree = (tmp / "tree.json").string();
    Outcome r = run({"--headless", "--ticks", "30", "--seed", "1", "--world", "1", "--dump-tree", tree,
                     "--data-dir", dataDir("d")});
    ASSERT_EQ(r.code, 0) << r.err;
    auto doc = nlohmann::json::parse(rttest::readFile(tree));
    EXPECT_EQ(doc["tick"], 30);
    std::set<std::string> classes;
    // The dump is a flat list, and every object in it must carry all seven keys, whatever its
    // class.
    for (auto& o : doc["objects"]) {
        classes.insert(o["class"].get<std::string>());
        for (const char* key : {"name", "x", "y", "width", "height", "visible", "mouseEnabled"})
            EXPECT_TRUE(o.contains(key)) << key << " in " << o.dump();
    }
    // The classes were gathered in a set, so this asks for at least one object of each, not for a
    // number or an order.
    for (const char* c : {"Main", "World", "SymbolTimer"}) EXPECT_TRUE(classes.count(c)) << c;

    Outcome unwritable = run({"--headless", "--ticks", "1", "--dump-tree", (tmp / "no" / "t.json").string()});
    EXPECT_EQ(unwritable.code, 2);
    EXPECT_NE(unwritable.err.find("t.json"), std::string::npos) << unwritable.err;
}

TEST_F(CommandLineTest, ARecordReplayedWithTheSameSeedGivesTheSameLog) {
    const std::string script = (tmp / "input.txt").string(), recorded = (tmp / "recorded.txt").string();
    // Presses and drags across the middle of the stage, where the first screens put their buttons.
    rttest::writeFile(script,
                      "5 move 480.3333333333333 455.1428571428571\n"
                      "8 press 480.3333333333333 455.1428571428571\n"
                      "10 release 481.0000000000001 455.5\n"
                      "12 key tab\n14 key right\n20 blur\n24 focus\n26 pad dpleft\n28 key return\n"
                      "30 press 470.25 450.125\n31 move 500 460\n33 release 500.7142857142857 460\n");
    // The last scripted event is at tick 33, so 72 ticks play them all and leave time for their
    // effects. --verbose adds debug lines to stderr, which gives the comparison of the two logs
    // more to catch.
    const std::vector<std::string> common = {"--headless", "--ticks", "72", "--seed", "1234", "--verbose"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> a = common;
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    };
    // Fresh data folders: the first run may save, and the second must start from the same record.
    Outcome first = run(with({"--replay", script, "--record", recorded, "--data-dir", dataDir("d1")}));
    ASSERT_EQ(first.code, 0) << first.err;
    // Replays what the first run recorded, not the script, so a loss in writing or reading the
    // record can show up as a different log.
    Outcome second = run(with({"--replay", recorded, "--data-dir", dataDir("d2")}));
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(second.err, first.err);

    std::string error;
    auto a = rt::InputScript::load(script, error), b = rt::InputScript::load(recorded, error);
    ASSERT_TRUE(a && b) << error;
    // Must stop the test on a mismatch, since the loop below indexes both lists by the length of
    // the first.
    ASSERT_EQ(b->events().size(), a->events().size());
    // The coordinates are compared exactly, with no tolerance. A position such as
    // 481.0000000000001 must come back as the same double, so a record that rounded it to 481
    // would fail here.
    for (std::size_t i = 0; i < a->events().size(); ++i) {
        EXPECT_EQ(b->events()[i].tick, a->events()[i].tick) << i;
        EXPECT_EQ(b->events()[i].kind, a->events()[i].kind) << i;
        EXPECT_EQ(b->events()[i].name, a->events()[i].name) << i;
        EXPECT_EQ(b->events()[i].x, a->events()[i].x) << i;
        EXPECT_EQ(b->events()[i].y, a->events()[i].y) << i;
    }

    // The same seed and script without --verbose, so only the option can account for debug lines
    // being gone.
    Outcome quiet = run({"--headless", "--ticks", "72", "--seed", "1234", "--replay", script, "--data-dir", dataDir("d3")});
    EXPECT_EQ(quiet.code, 0);
    EXPECT_EQ(quiet.err.find("Debug"), std::string::npos) << "debug lines only with --verbose:\n" << quiet.err;
}

}  // namespace
