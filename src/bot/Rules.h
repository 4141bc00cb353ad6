#pragma once
// A swap played out on a board by the game's own rules: which swaps a player may make, and what
// a swap destroys, counting the runs that form as the floors above a cleared run fall into place.
#include "bot/Board.h"

namespace bot {

struct Outcome {
    int destroyed = 0;      // every floor cleared, the falls after the swap included
    int batch = 0;          // floors cleared by the swap's own runs: they score as one batch
    int bombsMatched = 0;   // bomb floors among them: each blows up more floors
    int bricksKnocked = 0;  // bricks the swap took off walls
};

// Every pair of floors of two towers that may swap, within one tower (3 × 7·6/2) or between
// neighbours (2 × 7·7): the most swaps a board offers.
constexpr std::size_t MAX_SWAPS = 3 * Column::capacity() * (Column::capacity() - 1) / 2 +
                                  2 * Column::capacity() * Column::capacity();
using SwapList = FixedList<Swap, MAX_SWAPS>;

// Every swap a player may start: two different floors that can move, in one tower or in
// neighbouring towers (and, when the world asks it, only at the same height across towers).
// Swaps that change nothing (two free floors of one type) are left out.
SwapList legalSwaps(const Board& board);

// Makes the swap on the board: the floors change places, walls lose a brick, and every run that
// forms is cleared, again and again while the falls make new runs.
Outcome play(Board& board, const Swap& swap);

// Clears every run standing on the board, and the runs the falls then make; answers the floors
// cleared.
int clearRuns(Board& board);

}  // namespace bot
