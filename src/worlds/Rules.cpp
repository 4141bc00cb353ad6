/*
 * Sizes a bomb's blast from the floors left, treating a result under two as no blast.
 */
#include "worlds/Rules.h"

#include <algorithm>
#include <cmath>

namespace worlds {

namespace {
constexpr int MIN_BLAST = 2;
constexpr int MAX_BLAST = 4;
}  // namespace

int blastSize(int floorsLeft) {
    // Dividing by 4.0 keeps the fraction: 7 floors give 2.25, rounded up to 3.
    const int size = static_cast<int>(std::ceil((floorsLeft + 2) / 4.0));
    return size < MIN_BLAST ? 0 : std::min(size, MAX_BLAST);
}

}  // namespace worlds
