#include "bot/Rules.h"

#include <algorithm>
#include <cstdlib>

namespace bot {
namespace {

Cell& at(Board& board, const Spot& s) {
    return board.towers[static_cast<std::size_t>(s.tower)][static_cast<std::size_t>(s.index)];
}

// Marks the runs of one tower; answers the floors marked and counts the bombs among them.
int markRuns(const std::vector<Cell>& tower, std::vector<bool>& marked, int& bombs) {
    int count = 0;
    std::size_t i = 0;
    while (i < tower.size()) {
        std::size_t j = i + 1;
        if (tower[i].matchable())
            while (j < tower.size() && tower[j].matchable() && tower[j].type == tower[i].type) ++j;
        if (j - i >= 2) {
            for (std::size_t k = i; k < j; ++k) {
                marked[k] = true;
                if (tower[k].bomb) ++bombs;
            }
            count += static_cast<int>(j - i);
        }
        i = j;
    }
    return count;
}

// One round: every run on the board is cleared at once.
int clearRound(Board& board, int& bombs) {
    int total = 0;
    for (auto& tower : board.towers) {
        std::vector<bool> marked(tower.size(), false);
        int n = markRuns(tower, marked, bombs);
        if (n == 0) continue;
        total += n;
        std::vector<Cell> kept;
        kept.reserve(tower.size());
        for (std::size_t k = 0; k < tower.size(); ++k)
            if (!marked[k]) kept.push_back(tower[k]);
        tower = std::move(kept);
    }
    return total;
}

}  // namespace

int Board::floors() const {
    int n = 0;
    for (const auto& t : towers) n += static_cast<int>(t.size());
    return n;
}

std::vector<Swap> legalSwaps(const Board& board) {
    std::vector<Swap> out;
    for (int ta = 0; ta < 3; ++ta) {
        const auto& a = board.towers[static_cast<std::size_t>(ta)];
        for (int tb = ta; tb <= ta + 1 && tb < 3; ++tb) {
            const auto& b = board.towers[static_cast<std::size_t>(tb)];
            for (int ia = 0; ia < static_cast<int>(a.size()); ++ia) {
                if (!a[static_cast<std::size_t>(ia)].movable()) continue;
                for (int ib = ta == tb ? ia + 1 : 0; ib < static_cast<int>(b.size()); ++ib) {
                    const Cell& ca = a[static_cast<std::size_t>(ia)];
                    const Cell& cb = b[static_cast<std::size_t>(ib)];
                    if (!cb.movable()) continue;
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
        if (c.bricks > 0) {
            --c.bricks;
            ++o.bricksKnocked;
        }
    }
    o.batch = clearRound(board, o.bombsMatched);
    o.destroyed = o.batch;
    if (o.batch > 0) o.destroyed += clearRuns(board);
    return o;
}

int clearRuns(Board& board) {
    int bombs = 0, total = 0;
    for (int n = clearRound(board, bombs); n > 0; n = clearRound(board, bombs)) total += n;
    return total;
}

int blastSize(int floorsLeft) {
    if (floorsLeft <= 2) return 0;
    return std::min(4, (floorsLeft + 2 + 3) / 4);
}

}  // namespace bot
