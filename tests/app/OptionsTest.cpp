// The command line is part of the product: automated checks and bug reports rely on it.
#include "app/Options.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using app::Options;
using app::parseOptions;

// The defaults for ticks and world, -1 and 0, are values the command line refuses, so they cannot
// be mistaken for something the player gave. Zero ticks, by contrast, is a valid request.
TEST(OptionsTest, NoArgumentsStartTheGameAsUsual) {
    auto r = parseOptions({});
    // Stops here on an error, as the options below are only worth checking after a successful
    // parse.
    ASSERT_EQ(r.error, "");
    const Options& o = r.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.ticks, -1);
    EXPECT_FALSE(o.seed);
    EXPECT_EQ(o.world, 0);
    EXPECT_EQ(o.dataDir, "");
    EXPECT_FALSE(o.fullscreen);
    EXPECT_FALSE(o.verbose);
}

// The predicate sees the whole result, so a case can check that one option took effect and that
// another stayed untouched.
struct GoodCase {
    std::vector<std::string> args;
    std::function<bool(const Options&)> holds;
};

TEST(OptionsTest, EveryOptionSetsWhatItNames) {
    // The numbers sit on the edges of their ranges: worlds 1 and 11, and 18446744073709551615, the
    // largest 64-bit seed. An option that needs a value takes the next word whatever it looks
    // like, so "--data-dir --verbose" names a folder. --autoplay has an optional value, read only
    // after "=", so in "--autoplay --ticks 3" the next word is still an option of its own.
    const GoodCase cases[] = {
        {{"--headless", "--ticks", "48"}, [](const Options& o) { return o.headless && o.ticks == 48; }},
        {{"--ticks", "0"}, [](const Options& o) { return o.ticks == 0; }},
        {{"--seed", "0"}, [](const Options& o) { return o.seed == 0u; }},
        {{"--seed", "18446744073709551615"}, [](const Options& o) { return o.seed == 18446744073709551615u; }},
        {{"--world", "1"}, [](const Options& o) { return o.world == 1; }},
        {{"--world", "11"}, [](const Options& o) { return o.world == 11; }},
        {{"--data-dir", "/tmp/save"}, [](const Options& o) { return o.dataDir == "/tmp/save"; }},
        {{"--record", "r.txt", "--replay", "p.txt"},
         [](const Options& o) { return o.record == "r.txt" && o.replay == "p.txt"; }},
        {{"--screenshot", "shot.png"}, [](const Options& o) { return o.screenshot == "shot.png"; }},
        {{"--fullscreen"}, [](const Options& o) { return o.fullscreen; }},
        {{"--fullscreen", "--windowed"}, [](const Options& o) { return !o.fullscreen; }},
        {{"--verbose"}, [](const Options& o) { return o.verbose; }},
        {{"--help"}, [](const Options& o) { return o.help; }},
        {{"-h"}, [](const Options& o) { return o.help; }},
        {{"--data-dir", "--verbose"}, [](const Options& o) { return o.dataDir == "--verbose" && !o.verbose; }},
        {{"--ticks=5"}, [](const Options& o) { return o.ticks == 5; }},
        {{"--seed", "010"}, [](const Options& o) { return o.seed == 10u; }},  // decimal, not octal
        {{"--world", "2", "--world", "3"}, [](const Options& o) { return o.world == 3; }},  // the last one counts
        {{"--autoplay"}, [](const Options& o) { return o.autoplay == "expert"; }},
        {{"--autoplay=casual", "--headless"}, [](const Options& o) { return o.autoplay == "casual" && o.headless; }},
        {{"--autoplay", "--ticks", "3"}, [](const Options& o) { return o.autoplay == "expert" && o.ticks == 3; }},
    };
    for (const GoodCase& c : cases) {
        auto r = parseOptions(c.args);
        // Joins the arguments again so that a failure shows which command line it was.
        std::string line;
        for (auto& a : c.args) line += a + " ";
        EXPECT_EQ(r.error, "") << line;
        EXPECT_TRUE(c.holds(r.options)) << line;
    }
}

// Refusing is not enough: the message must quote the bad value, or the option itself when the
// value is missing or empty and there is nothing to quote.
TEST(OptionsTest, AnUnknownOptionOrABadValueIsAnErrorThatNamesIt) {
    struct BadCase {
        std::vector<std::string> args;
        const char* named;  // the error mentions this
    };
    // Worlds 0 and 12 lie just outside the range, and 18446744073709551616 is one more than a
    // 64-bit seed can hold. Blanks and signs in front are listed because the C number functions
    // accept them, as they accept the digits of "12abc" and ignore the rest; here the whole word
    // must be plain decimal digits.
    const BadCase cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"headless"}, "headless"},
        {{"--ticks"}, "--ticks"},
        {{"--ticks", "-1"}, "-1"},
        {{"--ticks", "ten"}, "ten"},
        {{"--ticks", "4.5"}, "4.5"},
        {{"--ticks", "12abc"}, "12abc"},
        {{"--ticks", "99999999999999999999"}, "99999999999999999999"},
        {{"--ticks", ""}, "--ticks"},
        {{"--seed", "-3"}, "-3"},
        {{"--seed", "18446744073709551616"}, "18446744073709551616"},
        {{"--seed", "0x10"}, "0x10"},
        {{"--seed", " -1"}, " -1"},  // once wrapped to the largest seed
        {{"--seed", " 7"}, " 7"},
        {{"--seed", "+7"}, "+7"},
        {{"--ticks", " 5"}, " 5"},
        {{"--world", "+3"}, "+3"},
        {{"--world", "0"}, "0"},
        {{"--world", "12"}, "12"},
        {{"--world", "three"}, "three"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--replay"}, "--replay"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--headless", "--ticks", "5", "--bogus"}, "--bogus"},
        {{"--ticks=five"}, "five"},
        {{"--autoplay=wild"}, "wild"},
        {{"--autoplay", "casual"}, "casual"},  // a skill is given with "="
        {{"--headless=1"}, "--headless takes no value"},
        {{"--world="}, "--world"},
    };
    for (const BadCase& c : cases) {
        auto r = parseOptions(c.args);
        std::string line;
        for (auto& a : c.args) line += a + " ";
        EXPECT_NE(r.error, "") << line;
        // Looks for the text anywhere in the message, so the wording around it may change freely.
        EXPECT_NE(r.error.find(c.named), std::string::npos) << line << " gave: " << r.error;
    }
}

// The list is kept by hand: a new option has to be added here too before its absence from the
// usage is noticed.
TEST(OptionsTest, TheUsageListsEveryOption) {
    const std::string u = app::usage();
    for (const char* opt : {"--world", "--seed", "--data-dir", "--headless", "--ticks", "--record", "--replay",
                            "--screenshot", "--dump-tree", "--fullscreen", "--windowed", "--verbose", "--autoplay",
                            "--help"})
        EXPECT_NE(u.find(opt), std::string::npos) << opt;
}

}  // namespace
