#pragma once
// One monkey run: a fresh game, started one of several ways by the seed (the usual start-up,
// straight into a world, or with every world unlocked), played by the monkey for a number of
// ticks, with the game's invariants checked after every tick.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace bot {

struct MonkeyResult {
    std::int64_t ticks = 0;
    int events = 0;
    std::vector<std::string> violations;  // "tick N: what broke", the first few
    std::set<std::string> screens;        // every kind of screen the game showed
    std::string start;                    // how the game was started
};

MonkeyResult runMonkey(std::uint64_t seed, std::int64_t ticks, const std::string& assetDir);

}  // namespace bot
