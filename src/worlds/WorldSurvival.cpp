// Survival mode: groups of floor types that grow, with a rising objective and a faster pace.
#include <cmath>
#include <limits>

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "worlds/World.h"

namespace worlds {

void World::initializeSurvivalTypes() {
    if (mFloorTypePool) return;
    std::vector<int> left;
    for (int t = 1; t <= ALL_FLOOR_TYPES; ++t) left.push_back(t);
    std::vector<int> pool;
    for (int i = 0; i < mSurvivalGroupSize && !left.empty(); ++i) {
        auto at = static_cast<std::size_t>(rt::random().index(static_cast<int>(left.size())));
        pool.push_back(left[at]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    mFloorTypePool = std::move(pool);
    for (IntList& planned : mPlannedTowers) planned.reset();
}

void World::advanceSurvivalGroup() {
    mFloorTime *= mSurvivalTimeMultiplier;  // the fast-mode floor time stays as it is
    mSurvivalObjective *= mSurvivalObjectiveMultiplier;
    // A steep objective factor outgrows any count of floors: the count is held at the largest
    // number it can hold rather than wrapping round to a goal that is met at once.
    constexpr double LARGEST_COUNT = std::numeric_limits<int>::max();
    mSurvivalIntObjective = mSurvivalObjective < LARGEST_COUNT ? static_cast<int>(std::floor(mSurvivalObjective))
                                                               : std::numeric_limits<int>::max();
    mFloorsToDestroy = mSurvivalIntObjective;
    // The new objective counts from zero, and the endgame rules are lifted.
    mDestroyedFloors = 0;
    mMinimumReached = false;
    mPendingTypes.reset();
    ++mSurvivalGroupSize;
    ++mSurvivalGroupNumber;
    rt::Log::debug("World", "Survival group size = " + std::to_string(mSurvivalGroupSize) + ".");
    if (mSurvivalGroupSize > mSurvivalMaximumGroup) mSurvivalGroupSize = mSurvivalMaximumGroup;
    mFloorTypePool.reset();
    initializeSurvivalTypes();
    // Backgrounds 5 to 7 are the same picture as 4, so the run skips them.
    int next = mBackgroundNumber + 1;
    if (next >= 5 && next <= 7) next = 8;
    else if (next > 10) next = 1;
    mBackgroundNumber = next;
    createBackground(mBackgroundNumber);
}

}  // namespace worlds
