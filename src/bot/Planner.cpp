#include "bot/Planner.h"

#include <algorithm>
#include <cstdint>

#include "worlds/Rules.h"

namespace bot {
namespace {

constexpr double FLOOR_CLEARED = 100;     // per floor destroyed
constexpr double BATCH_EXTRA = 15;        // per floor beyond two in one batch
constexpr double BLAST_FLOOR = 70;        // per floor a matched bomb is expected to blow up
constexpr double BRICK_LEFT = 12;         // per brick still standing
constexpr double PAIR_IN_REACH = 9;       // per type that one swap could line up
constexpr double FOLLOW_UP_WEIGHT = 0.8;  // a swap later is worth a little less than one now
constexpr double MIN_GAIN = 1;            // below this a swap is not worth the time it takes

// How much a tower of this many floors (roof not counted) costs: a tower of six is one floor
// from the end of the world.
double heightCost(int h) {
    double c = 2.0 * h * h;
    if (h >= 6) c += 400;
    else if (h == 5) c += 90;
    else if (h == 4) c += 20;
    return c;
}

// Types with two floors that one swap could bring together: both free, in one tower or in
// neighbouring towers.
int pairsInReach(const Board& board) {
    // Types run from 0 (a plain floor) to the last of the world's floor types.
    constexpr int TYPES = worlds::World::ALL_FLOOR_TYPES + 1;
    std::array<std::array<std::uint8_t, 3>, TYPES> perType{};
    FixedList<int, 3 * Column::capacity()> seen;
    for (std::size_t t = 0; t < board.towers.size(); ++t)
        for (const Cell& c : board.towers[t]) {
            if (!c.matchable() || c.type < 0 || c.type >= TYPES) continue;
            auto& n = perType[static_cast<std::size_t>(c.type)];
            if (n[0] + n[1] + n[2] == 0) seen.push_back(c.type);
            ++n[t];
        }
    int pairs = 0;
    for (int type : seen) {
        const auto& n = perType[static_cast<std::size_t>(type)];
        if (n[0] + n[1] >= 2 || n[1] + n[2] >= 2) ++pairs;
    }
    return pairs;
}

}  // namespace

double boardValue(const Board& board) {
    double v = 0;
    int bricks = 0;
    for (std::size_t t = 0; t < board.towers.size(); ++t) {
        v -= heightCost(board.height(static_cast<int>(t)));
        for (const Cell& c : board.towers[t]) bricks += c.bricks;
    }
    v -= BRICK_LEFT * bricks;
    v += PAIR_IN_REACH * std::min(pairsInReach(board), 4);
    return v;
}

double reward(const Outcome& outcome, const Board& after) {
    double r = FLOOR_CLEARED * outcome.destroyed;
    if (outcome.batch > 2) r += BATCH_EXTRA * (outcome.batch - 2);
    if (outcome.bombsMatched > 0) r += BLAST_FLOOR * worlds::blastSize(after.floors());
    return r;
}

std::vector<Plan> rankSwaps(const Board& board, const PlanSettings& settings) {
    struct Tried {
        Plan plan;
        Board after;
        double afterValue = 0;  // the value of the board left
        double now = 0;         // reward plus the value of the board left
    };
    const double waiting = boardValue(board);
    const SwapList swaps = legalSwaps(board);
    std::vector<Tried> tried;
    tried.reserve(swaps.size());
    for (const Swap& s : swaps) {
        Tried t;
        t.after = board;
        t.plan.swap = s;
        t.plan.outcome = play(t.after, s);
        t.afterValue = boardValue(t.after);
        t.now = reward(t.plan.outcome, t.after) + t.afterValue;
        tried.push_back(std::move(t));
    }
    std::stable_sort(tried.begin(), tried.end(), [](const Tried& x, const Tried& y) { return x.now > y.now; });

    for (std::size_t i = 0; i < tried.size(); ++i) {
        Tried& t = tried[i];
        double total = t.now;
        if (settings.depth > 1 && static_cast<int>(i) < settings.followUps) {
            // The best swap after this one, if it beats waiting on the board it leaves.
            double base = t.afterValue, best = 0;
            for (const Swap& s2 : legalSwaps(t.after)) {
                Board b2 = t.after;
                Outcome o2 = play(b2, s2);
                best = std::max(best, reward(o2, b2) + boardValue(b2) - base);
            }
            total += FOLLOW_UP_WEIGHT * best;
        }
        t.plan.gain = total - waiting;
    }
    std::vector<Plan> out;
    for (const Tried& t : tried)
        if (t.plan.gain >= MIN_GAIN) out.push_back(t.plan);
    std::stable_sort(out.begin(), out.end(), [](const Plan& x, const Plan& y) { return x.gain > y.gain; });
    return out;
}

}  // namespace bot
