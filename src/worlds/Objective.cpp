#include "worlds/Objective.h"

#include <cmath>
#include <limits>
#include <string>

#include "runtime/Log.h"

namespace worlds {

Objective::Destroyed Objective::floorDestroyed() {
    Destroyed what;
    ++mDestroyedFloors;
    rt::Log::debug("World", "floors destroyed " + std::to_string(mDestroyedFloors) + " / " +
                                std::to_string(mFloorsToDestroy));
    if (mDestroyedFloors >= mFloorsToDestroy) {
        if (!mMinimumReached) {
            rt::Log::debug("World", "minimum reached, world may end.");
            mMinimumReached = true;
            what.reachedMinimum = true;
        } else {
            what.pastMinimum = true;
        }
    }
    --mNumberOfFloorsLeft;
    mOneFloorLeft = mNumberOfFloorsLeft == 1;
    if (mNumberOfFloorsLeft == 0 && mMinimumReached) {
        if (!mSurvivalMode) mPlayerWon = true;
        else what.groupCleared = true;
    }
    return what;
}

void Objective::startSurvival() {
    if (mSurvivalMinimumGroup > mSurvivalMaximumGroup) mSurvivalMinimumGroup = mSurvivalMaximumGroup;
    mSurvivalGroupSize = mSurvivalMinimumGroup;
    mSurvivalObjective = mSurvivalMinimumObjective;
    mSurvivalIntObjective = static_cast<int>(std::floor(mSurvivalObjective));
    mFloorsToDestroy = mSurvivalIntObjective;
}

void Objective::advanceSurvivalGroup() {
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
    ++mSurvivalGroupSize;
    ++mSurvivalGroupNumber;
    rt::Log::debug("World", "Survival group size = " + std::to_string(mSurvivalGroupSize) + ".");
    if (mSurvivalGroupSize > mSurvivalMaximumGroup) mSurvivalGroupSize = mSurvivalMaximumGroup;
}

}  // namespace worlds
