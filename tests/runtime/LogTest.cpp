// The game's log lines are read by people and by tests, so their form is exact.
#include "runtime/Log.h"

#include <gtest/gtest.h>

namespace {

using rt::Log;

// Pins down the text of log lines, the order in which a capture keeps them, and when a line
// reaches stderr. Capture and the verbose flag are static state shared by the whole process, so
// the tests stop each capture they start and put the flag back. Expected lines are written out in
// full, because a changed space counts as a failure.
TEST(LogTest, LinesJoinLevelClassAndMessageExactly) {
    struct Case {
        Log::Level level;
        const char* cls;
        const char* msg;
        Log::Join join;
        const char* line;
    };
    // Spaced puts a space on both sides of each colon and Tight only after it. An empty message
    // keeps its separator, so that line ends in a space.
    for (const Case& c : {
             Case{Log::Level::Debug, "Main", "Player information loaded.", Log::Join::Spaced,
                  "Debug : Main : Player information loaded."},
             Case{Log::Level::Error, "World", "cannot read WorldSpecs3.txt", Log::Join::Spaced,
                  "Error : World : cannot read WorldSpecs3.txt"},
             Case{Log::Level::Debug, "PlayerInfo", "wall: truebomb: false", Log::Join::Tight,
                  "Debug: PlayerInfo: wall: truebomb: false"},
             Case{Log::Level::Debug, "SoundManager", "delete sound at channel 4", Log::Join::Tight,
                  "Debug: SoundManager: delete sound at channel 4"},
             Case{Log::Level::Debug, "Main", "", Log::Join::Spaced, "Debug : Main : "},
         })
        EXPECT_EQ(Log::format(c.level, c.cls, c.msg, c.join), c.line);
}

TEST(LogTest, CaptureKeepsEveryLineInOrder) {
    Log::startCapture();
    Log::debug("Main", "one");
    Log::error("Main", "two");
    Log::debug("PlayerInfo", "three", Log::Join::Tight);
    auto lines = Log::stopCapture();
    EXPECT_EQ(lines, (std::vector<std::string>{"Debug : Main : one", "Error : Main : two", "Debug: PlayerInfo: three"}));
    // Logged between two captures, this line must not turn up in the second one.
    Log::debug("Main", "not captured");
    Log::startCapture();
    EXPECT_TRUE(Log::captured().empty()) << "a new capture starts empty";
    Log::stopCapture();
}

TEST(LogTest, DebugReachesStderrOnlyWhenVerboseErrorsAlways) {
    const bool was = Log::verbose();
    for (bool verbose : {false, true}) {
        Log::setVerbose(verbose);
        // Capturing restarts on each round, so the text compared belongs to one setting of the
        // flag.
        testing::internal::CaptureStderr();
        Log::debug("Main", "quiet");
        Log::error("Main", "loud");
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, verbose ? "Debug : Main : quiet\nError : Main : loud\n" : "Error : Main : loud\n");
    }
    Log::setVerbose(was);
}

// A message built from parts is built only for a line someone reads: verbose, or captured.
TEST(LogTest, ABuiltMessageIsBuiltOnlyWhenTheLineIsWritten) {
    const bool was = Log::verbose();
    int built = 0;
    auto message = [&] {
        ++built;
        return "music " + std::to_string(3) + " deleted.";
    };
    Log::setVerbose(false);
    Log::debug("SoundManager", message);
    EXPECT_EQ(built, 0);
    Log::startCapture();
    Log::debug("SoundManager", message);
    EXPECT_EQ(Log::stopCapture(), std::vector<std::string>{"Debug : SoundManager : music 3 deleted."});
    Log::setVerbose(true);
    testing::internal::CaptureStderr();
    Log::debug("PlayerInfo", message, Log::Join::Tight);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Debug: PlayerInfo: music 3 deleted.\n");
    // Three calls but two builds: the first call, neither verbose nor captured, never ran the
    // lambda.
    EXPECT_EQ(built, 2);
    Log::setVerbose(was);
}

}  // namespace
