// Survival mode: groups of floor types that grow, with a rising objective and a faster pace.
#include <cmath>
#include <limits>

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "worlds/World.h"

namespace worlds {

void World::initializeSurvivalTypes() { mGenerator.dealSurvivalPool(mObjective.survivalGroupSize()); }

void World::advanceSurvivalGroup() {
    mGenerator.scaleFloorTime(mObjective.survivalTimeMultiplier());  // the fast-mode floor time stays as it is
    mObjective.advanceSurvivalGroup();
    mGenerator.setPendingTypes(std::nullopt);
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
