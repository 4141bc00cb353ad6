#include "worlds/Score.h"

namespace worlds {

namespace {
constexpr int POINTS_BASE = 50;  // a batch of n floors scores 50 × 2^(n − 1)
}

int Score::settleBatch() {
    if (mScoreCount <= 0) return 0;
    // A batch holds at most the 18 floors of three full towers: the doubling stays in range.
    const int points = POINTS_BASE * (1 << (mScoreCount - 1));
    mScoreCount = 0;
    return points;
}

}  // namespace worlds
