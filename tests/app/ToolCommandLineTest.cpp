// The tools read their command lines as the game does: --help prints what they take and starts
// nothing, and a wrong command line is one clear line and exit code 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "../runtime/RuntimeTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Runs built tool binaries through the shell and checks their exit code, standard output and
// standard error. Both tests walk a table of cases, hand each to runTool and compare the ToolRun
// it returns with what the table expects. All runs of a test share one temporary directory, so
// they must go one after another: each overwrites the captured output of the last.
struct ToolRun {
    int code = -1;
    std::string out, err;
};

// Runs a built tool; a run that does not end within a minute is killed (exit code 124).
ToolRun runTool(const rttest::TempDir& tmp, const std::string& tool, const std::string& args) {
    const char* lsan = std::getenv("LSAN_OPTIONS");
    // Options already in the environment stay in front, joined by a colon: "a=1" becomes
    // "a=1:suppressions=...". Unset or empty adds no stray colon.
    std::string leaks = std::string(lsan && *lsan ? std::string(lsan) + ":" : "") + "suppressions=" + TT_SOURCE_DIR +
                        "/tests/lsan.supp";
    // The cd makes relative output paths land in the temporary directory. args stays unquoted so
    // that the shell splits it: "--ticks 0" arrives as two arguments. Input from /dev/null keeps a
    // tool from waiting on the terminal.
    std::string cmd = "cd '" + tmp.path().string() + "' && env -u DISPLAY LSAN_OPTIONS='" + leaks + "' timeout 60 '" +
                      TT_BUILD_DIR + "/" + tool + "' " + args + " >out 2>err </dev/null";
    int status = std::system(cmd.c_str());
    ToolRun r;
    // std::system gives a wait status, not an exit code, so it has to be unpacked first. Death by
    // signal 9 would read as 137.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = rttest::readFile(tmp.path() / "out");
    r.err = rttest::readFile(tmp.path() / "err");
    return r;
}

TEST(ToolCommandLineTest, HelpSaysWhatEachToolTakesAndRunsNothing) {
    struct Case {
        const char* tool;
        const char* option;  // the help names it
    };
    const Case cases[] = {
        {"soak", "--samples"},      {"monkey", "--first-seed"},   {"difficulty", "--survival-minutes"},
        {"gallery", "--grey"},      {"filmshots", "FILM"},        {"overlay_shots", "GAME_DATA_DIR"},
        {"draw_icons", "OUT_DIR"},
    };
    rttest::TempDir tmp;
    for (const Case& c : cases) {
        // A tool that was not built is skipped, not failed.
        if (!fs::exists(std::string(TT_BUILD_DIR) + "/" + c.tool)) continue;
        ToolRun r = runTool(tmp, c.tool, "--help");
        EXPECT_EQ(r.code, 0) << c.tool << ": " << r.err;
        EXPECT_NE(r.out.find(std::string("Usage: ") + c.tool), std::string::npos) << c.tool << ":\n" << r.out;
        EXPECT_NE(r.out.find(c.option), std::string::npos) << c.tool << ":\n" << r.out;
        EXPECT_EQ(r.err, "") << c.tool;
    }
    EXPECT_FALSE(fs::exists(tmp.path() / "difficulty.csv")) << "difficulty --help played its trials";
}

TEST(ToolCommandLineTest, AWrongCommandLineIsOneLineAndExitCode2) {
    struct Case {
        const char* tool;
        const char* args;
        // A fragment the first error line must contain, not the whole message.
        const char* says;
    };
    const Case cases[] = {
        {"soak", "--ticks 0", "--ticks needs a whole number of 1 or more, not \"0\""},
        {"soak", "--ticks", "--ticks"},
        {"soak", "--skill wild", "wild"},
        {"soak", "--world 12", "--world needs a world number from 1 to 11"},
        {"soak", "--bogus 1", "--bogus"},
        {"monkey", "--seeds -4", "\"-4\""},
        {"monkey", "--jobs 0", "--jobs"},
        {"monkey", "--first-seed 0x10", "0x10"},
        {"difficulty", "--worlds 3-2", "--worlds"},
        {"difficulty", "--worlds 0-4", "--worlds"},
        {"difficulty", "--skills casual,wild", "wild"},
        {"difficulty", "--minutes -1", "--minutes"},
        {"difficulty", "stray", "stray"},
        {"filmshots", "out opera 1", "opera"},
        {"gallery", "", "OUT_DIR"},
    };
    rttest::TempDir tmp;
    for (const Case& c : cases) {
        if (!fs::exists(std::string(TT_BUILD_DIR) + "/" + c.tool)) continue;
        ToolRun r = runTool(tmp, c.tool, c.args);
        EXPECT_EQ(r.code, 2) << c.tool << " " << c.args << ": " << r.err;
        // Without a newline, find gives npos and substr keeps the whole text.
        const std::string first = r.err.substr(0, r.err.find('\n'));
        // Searching backwards from position 0 can match only at the very start, making this a
        // prefix check.
        EXPECT_EQ(first.rfind(std::string(c.tool) + ": ", 0), 0u) << first;
        EXPECT_NE(first.find(c.says), std::string::npos) << c.tool << " " << c.args << " said: " << first;
    }
}

}  // namespace
