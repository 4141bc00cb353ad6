// The autoplayer's picture of the rules: what a swap clears on a hand-made board, and which swaps
// it may make at all.
#include <gtest/gtest.h>

#include "bot/Planner.h"
#include "bot/Rules.h"

namespace {

using bot::Board;
using bot::Cell;
using bot::Outcome;
using bot::Swap;

// A tower from text, top floor first: a digit is a floor of that type; "w" after it a wall of
// one brick, "W" of two, "s" a scaffold, "b" a bomb. "1 2w 1" is 1, a walled 2, then 1.
bot::Column tower(const std::string& text) {
    bot::Column cells;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        Cell c;
        c.type = text[i++] - '0';
        for (; i < text.size() && text[i] != ' '; ++i) {
            if (text[i] == 'w') c.bricks = 1;
            if (text[i] == 'W') c.bricks = 2;
            if (text[i] == 's') c.stagesToBuild = 3;
            if (text[i] == 'b') c.bomb = true;
        }
        cells.push_back(c);
    }
    return cells;
}

Board board(const std::string& a, const std::string& b, const std::string& c) {
    Board x;
    x.towers = {tower(a), tower(b), tower(c)};
    return x;
}

std::vector<int> types(const bot::Column& t) {
    std::vector<int> out;
    for (const Cell& c : t) out.push_back(c.type);
    return out;
}

struct SwapCase {
    const char* what;
    const char* a;
    const char* b;
    const char* c;
    Swap swap;
    int destroyed, batch, bombs;
    std::vector<int> firstAfter, secondAfter;
};

void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.what; }

class SwapOutcome : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwapOutcome, ClearsWhatTheGameClears) {
    const SwapCase& k = GetParam();
    Board b = board(k.a, k.b, k.c);
    Outcome o = bot::play(b, k.swap);
    EXPECT_EQ(o.destroyed, k.destroyed);
    EXPECT_EQ(o.batch, k.batch);
    EXPECT_EQ(o.bombsMatched, k.bombs);
    EXPECT_EQ(types(b.towers[0]), k.firstAfter);
    EXPECT_EQ(types(b.towers[1]), k.secondAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SwapOutcome,
    ::testing::Values(
        SwapCase{"within a tower", "1 2 1", "", "", {{0, 1}, {0, 2}}, 2, 2, 0, {2}, {}},
        SwapCase{"across towers, a run in each", "1 2", "2 1", "", {{0, 1}, {1, 1}}, 4, 4, 0, {}, {}},
        SwapCase{"the fall makes a second run", "3 1 2 3", "1", "", {{0, 2}, {1, 0}}, 4, 2, 0, {}, {2}},
        SwapCase{"a run of three", "1 1 2 1", "", "", {{0, 2}, {0, 3}}, 3, 3, 0, {2}, {}},
        SwapCase{"a wall with one brick falls and matches", "1 2 1w", "", "", {{0, 1}, {0, 2}}, 2, 2, 0, {2}, {}},
        SwapCase{"a wall with two bricks stands", "1 2 1W", "", "", {{0, 1}, {0, 2}}, 0, 0, 0, {1, 1, 2}, {}},
        SwapCase{"a wall cuts a run", "1 1w 3", "1", "", {{0, 2}, {1, 0}}, 0, 0, 0, {1, 1, 1}, {3}},
        SwapCase{"a scaffold cuts a run", "1 3s 2", "1", "", {{0, 2}, {1, 0}}, 0, 0, 0, {1, 3, 1}, {2}},
        SwapCase{"a matched bomb is counted", "1b 2 1", "", "", {{0, 1}, {0, 2}}, 2, 2, 1, {2}, {}},
        SwapCase{"no run, nothing cleared", "1 2 3", "4", "", {{0, 0}, {1, 0}}, 0, 0, 0, {4, 2, 3}, {1}}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(LegalSwaps, KeepToNeighbouringTowersAndMovableFloors) {
    Board b = board("1 2", "3 4s", "5");
    bot::SwapList swaps = bot::legalSwaps(b);
    for (const Swap& s : swaps) {
        EXPECT_LE(std::abs(s.a.tower - s.b.tower), 1) << "first and third towers never swap";
        EXPECT_FALSE(s.a.tower == 1 && s.a.index == 1) << "a scaffold cannot move";
        EXPECT_FALSE(s.b.tower == 1 && s.b.index == 1) << "a scaffold cannot move";
    }
    // 1-2 inside the first tower, 1-3 and 2-3 across, 3-5 across.
    EXPECT_EQ(swaps.size(), 4u);

    // Across towers, floors level with each other only: the rows count from the bottom.
    b = board("1 2 3", "4 5", "");
    b.rowsOnly = true;
    std::vector<std::pair<int, int>> across;
    for (const Swap& s : bot::legalSwaps(b))
        if (s.a.tower != s.b.tower) across.push_back({s.a.index, s.b.index});
    EXPECT_EQ(across, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}}));
}

TEST(Planner, PrefersClearingTheTallTowerAndWaitsWhenNothingHelps) {
    // Two runs on offer: one in the tower of six, one in a low tower. The tall one goes first.
    Board b = board("1 2 3 4 5 1", "6 7 6", "8");
    std::vector<bot::Plan> plans = bot::rankSwaps(b, {});
    ASSERT_FALSE(plans.empty());
    EXPECT_EQ(plans[0].swap.a.tower, 0);
    EXPECT_EQ(plans[0].outcome.destroyed, 2);

    // Nothing in reach matches and there is no wall to knock: no swap is worth making.
    EXPECT_TRUE(bot::rankSwaps(board("1 2", "3", "4"), {}).empty());
    // A wall is worth knocking when nothing else is on offer.
    plans = bot::rankSwaps(board("1 2W", "3", "4"), {});
    ASSERT_FALSE(plans.empty());
    EXPECT_GT(plans[0].outcome.bricksKnocked, 0);
}

TEST(Planner, BringsAPairWithinReach) {
    // The two 1s stand in the outer towers, which never swap with each other: the way to a run
    // is to bring one of them into the middle tower first.
    std::vector<bot::Plan> plans = bot::rankSwaps(board("1", "2", "1 3"), {});
    ASSERT_FALSE(plans.empty());
    const Swap& s = plans[0].swap;
    Board b = board("1", "2", "1 3");
    bot::play(b, s);
    EXPECT_EQ(b.towers[1][0].type, 1) << "a 1 moved into the middle tower";
}

}  // namespace
