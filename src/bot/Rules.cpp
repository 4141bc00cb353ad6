/*
 * Finds the swaps a board allows and plays one out on it. legalSwaps only reads the board; play
 * changes it in place and doesn't test whether the swap is legal, so callers pass one that
 * legalSwaps gave. Both play and clearRuns rest on clearRound, which removes one generation of
 * runs and lets the floors above close the gap. Index 0 is the top of a tower and the last index
 * its bottom.
 */
#include "bot/Rules.h"

#include <utility>

#include "worlds/Rules.h"

namespace bot {
namespace {

Cell& at(Board& board, const Spot& s) {
    return board.towers[static_cast<std::size_t>(s.tower)][static_cast<std::size_t>(s.index)];
}

// One round: every run on the board is cleared at once, as the world marks them; answers the
// floors cleared and counts the bombs among them.
int clearRound(Board& board, int& bombs) {
    int total = 0;
    for (Column& tower : board.towers) {
        // Runs are only marked during the scan and removed after it, so the indexes forEachRun
        // works with stay valid. Each run is half-open: first 1 and end 4 mark floors 1, 2 and 3.
        std::array<bool, Column::capacity()> marked{};
        int n = 0;
        worlds::forEachRun(
            0, static_cast<int>(tower.size()),
            [&](int i) { return tower[static_cast<std::size_t>(i)].matchable(); },
            [&](int i) { return tower[static_cast<std::size_t>(i)].type; },
            [&](int first, int end) {
                for (int k = first; k < end; ++k) {
                    marked[static_cast<std::size_t>(k)] = true;
                    if (tower[static_cast<std::size_t>(k)].bomb) ++bombs;
                }
                n += end - first;
            });
        if (n == 0) continue;
        total += n;
        // Unmarked floors slide towards index 0 in their old order. With five floors and 1 to 3
        // marked, floor 4 moves to index 1 and the size becomes 2.
        std::size_t kept = 0;
        for (std::size_t k = 0; k < tower.size(); ++k)
            if (!marked[k]) tower[kept++] = tower[k];
        tower.resize(kept);
    }
    return total;
}

}  // namespace

SwapList legalSwaps(const Board& board) {
    SwapList out;
    const int towers = static_cast<int>(board.towers.size());
    for (int ta = 0; ta < towers; ++ta) {
        const Column& a = board.towers[static_cast<std::size_t>(ta)];
        for (int tb = ta; tb < towers; ++tb) {
            if (!worlds::towersReachable(ta, tb)) continue;
            const Column& b = board.towers[static_cast<std::size_t>(tb)];
            for (int ia = 0; ia < static_cast<int>(a.size()); ++ia) {
                if (!a[static_cast<std::size_t>(ia)].movable()) continue;
                // Starting past ia within one tower lists each pair once and never a floor with
                // itself.
                for (int ib = ta == tb ? ia + 1 : 0; ib < static_cast<int>(b.size()); ++ib) {
                    const Cell& ca = a[static_cast<std::size_t>(ia)];
                    const Cell& cb = b[static_cast<std::size_t>(ib)];
                    if (!cb.movable()) continue;
                    // Equal types still count as a swap when either floor has bricks, since play
                    // knocks one off.
                    if (ca.type == cb.type && ca.bricks == 0 && cb.bricks == 0) continue;
                    // Rows are counted from the bottom: floors at one height stand level.
                    if (board.rowsOnly && ta != tb &&
                        static_cast<int>(a.size()) - ia != static_cast<int>(b.size()) - ib)
                        continue;
                    out.push_back({{ta, ia}, {tb, ib}});
                }
            }
        }
    }
    return out;
}

Outcome play(Board& board, const Swap& swap) {
    Outcome o;
    std::swap(at(board, swap.a), at(board, swap.b));
    for (const Spot& s : {swap.a, swap.b}) {
        Cell& c = at(board, s);
        // Bricks come off before runs are sought, so the round sees the walls as the swap left
        // them.
        if (c.bricks > 0) {
            --c.bricks;
            ++o.bricksKnocked;
        }
    }
    o.batch = clearRound(board, o.bombsMatched);
    o.destroyed = o.batch;
    // If the swap clears 3 floors and the falls clear 4 more, batch stays 3 and destroyed is 7.
    // Bombs in the later rounds are not counted.
    if (o.batch > 0) o.destroyed += clearRuns(board);
    return o;
}

int clearRuns(Board& board) {
    int bombs = 0, total = 0;
    // Each round that continues the loop has removed at least one floor, so it must end.
    for (int n = clearRound(board, bombs); n > 0; n = clearRound(board, bombs)) total += n;
    return total;
}

}  // namespace bot
