#pragma once
// Chooses the next swap. Each swap is played out on a copy of the board and judged by what it
// clears now (a bigger batch and a matched bomb count extra), by the swap it opens up next (with
// look-ahead), and by the board it leaves: low towers, walls knocked down, pairs within reach.
#include <optional>
#include <vector>

#include "bot/Board.h"
#include "bot/Rules.h"

namespace bot {

struct PlanSettings {
    int depth = 2;          // 1: the best swap now; 2: also the best swap that follows it
    int followUps = 10;     // swaps of the first level that are looked at more deeply
};

struct Plan {
    Swap swap;
    double gain = 0;        // how much better than waiting
    Outcome outcome;        // what the swap itself clears
};

// The value of a board as it stands: higher is better.
double boardValue(const Board& board);

// What a swap earns at once on that board.
double reward(const Outcome& outcome, const Board& after);

// The swaps worth making, best first; empty when waiting is as good as any swap.
std::vector<Plan> rankSwaps(const Board& board, const PlanSettings& settings);

}  // namespace bot
