// Survival mode: groups of floor types that grow, with a rising objective and a faster pace.
#include <cmath>
#include <limits>

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "worlds/World.h"

namespace worlds {

void World::initializeSurvivalTypes() { mGenerator.dealSurvivalPool(mSurvivalGroupSize); }

void World::advanceSurvivalGroup() {
    mGenerator.scaleFloorTime(mSurvivalTimeMultiplier);  // the fast-mode floor time stays as it is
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
    mGenerator.setPendingTypes(std::nullopt);
    ++mSurvivalGroupSize;
    ++mSurvivalGroupNumber;
    rt::Log::debug("World", "Survival group size = " + std::to_string(mSurvivalGroupSize) + ".");
    if (mSurvivalGroupSize > mSurvivalMaximumGroup) mSurvivalGroupSize = mSurvivalMaximumGroup;
    mGenerator.setFloorTypePool(std::nullopt);
    initializeSurvivalTypes();
    // Backgrounds 5 to 7 are the same picture as 4, so the run skips them.
    int next = mBackgroundNumber + 1;
    if (next >= 5 && next <= 7) next = 8;
    else if (next > 10) next = 1;
    mBackgroundNumber = next;
    createBackground(mBackgroundNumber);
}

}  // namespace worlds
