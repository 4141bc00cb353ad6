// The rules the world and the built-in player share: runs of free floors, and a bomb's reach.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "worlds/Rules.h"

namespace {

// The runs of a tower written as text, top first: a digit is a free floor of that type, a
// letter a floor that is not free (a = 1, b = 2, ...). Answers each run as [first, end).
std::vector<std::pair<int, int>> runsOf(const std::string& tower) {
    std::vector<std::pair<int, int>> runs;
    auto isFree = [&](int i) { return std::isdigit(static_cast<unsigned char>(tower[static_cast<std::size_t>(i)])) != 0; };
    auto type = [&](int i) {
        char c = tower[static_cast<std::size_t>(i)];
        return isFree(i) ? c - '0' : c - 'a' + 1;
    };
    worlds::forEachRun(0, static_cast<int>(tower.size()), isFree, type,
                       [&](int first, int end) { runs.push_back({first, end}); });
    return runs;
}

TEST(PlayRules, RunsAreTwoOrMoreFreeFloorsOfOneType) {
    using Runs = std::vector<std::pair<int, int>>;
    const std::vector<std::pair<std::string, Runs>> table = {
        {"", {}},
        {"1", {}},
        {"12", {}},
        {"11", {{0, 2}}},
        {"1112", {{0, 3}}},
        {"21122", {{1, 3}, {3, 5}}},
        {"11a11", {{0, 2}, {3, 5}}},  // a floor of the same type that is not free cuts the run
        {"1a1", {}},
        {"aa", {}},                   // floors that are not free never match each other
        {"3111113", {{1, 6}}},
    };
    for (const auto& [tower, runs] : table) EXPECT_EQ(runsOf(tower), runs) << '"' << tower << '"';
}

TEST(PlayRules, BlastSizeFollowsTheFloorsLeft) {
    const std::vector<std::pair<int, int>> table = {{-1, 0}, {0, 0}, {2, 0},  {3, 2},
                                                    {6, 2},  {7, 3}, {10, 3}, {11, 4}, {40, 4}};
    for (auto [left, blown] : table) EXPECT_EQ(worlds::blastSize(left), blown) << left;
}

TEST(PlayRules, SwapsJoinATowerAndItsNeighboursOnly) {
    EXPECT_TRUE(worlds::towersReachable(1, 1));
    EXPECT_TRUE(worlds::towersReachable(0, 1));
    EXPECT_TRUE(worlds::towersReachable(2, 1));
    EXPECT_FALSE(worlds::towersReachable(0, 2));
    EXPECT_FALSE(worlds::towersReachable(2, 0));
}

}  // namespace
