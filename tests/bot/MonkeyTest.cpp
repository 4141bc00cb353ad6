// The monkey in CI: short runs from every way of starting the game, each checked after every
// tick; the long runs are tools/monkey's.
#include <gtest/gtest.h>

#include "bot/MonkeyRun.h"

namespace {

class MonkeyRun : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyRun, BreaksNothing) {
    bot::MonkeyResult r = bot::runMonkey(static_cast<std::uint64_t>(GetParam()), 6000, TT_BUILD_DIR);
    std::string seen;
    for (const auto& s : r.screens) seen += s + " ";
    for (const auto& v : r.violations) ADD_FAILURE() << r.start << ": " << v;
    EXPECT_EQ(r.ticks, 6000);
    EXPECT_GT(r.events, 100) << "the monkey did something";
    EXPECT_GT(r.screens.size(), 1u) << r.start << "; screens seen: " << seen;
}

// Seeds 0 to 7: every way of starting twice (the seed's remainder by four picks the way).
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, ::testing::Range(0, 8), ::testing::PrintToStringParamName());

}  // namespace
