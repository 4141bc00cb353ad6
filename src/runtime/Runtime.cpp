/*
 * Keeps the current Runtime in one global pointer. Each Runtime remembers the one before it and
 * puts it back when destroyed, so nested ones must end in the reverse order of their making.
 */
#include "runtime/Runtime.h"

#include <cstdlib>
#include <cstdio>

namespace rt {
namespace {
Runtime* gCurrent = nullptr;
}

Runtime::Runtime(std::uint64_t seed, std::string assetDir)
    : mStage(std::make_shared<Stage>(STAGE_WIDTH, STAGE_HEIGHT)),
      mRandom(seed),
      mAssetDir(assetDir),
      mLoader(*mStage, assetDir),
      mPrevious(gCurrent) {
    gCurrent = this;
}

Runtime::~Runtime() { gCurrent = mPrevious; }

Runtime& Runtime::current() {
    if (!gCurrent) {
        std::fputs("internal error: no runtime is running\n", stderr);
        std::abort();
    }
    return *gCurrent;
}

bool Runtime::exists() { return gCurrent != nullptr; }

void Runtime::runTick() {
    beforeTick.emit();
    mStage->tick();
    afterTick.emit();
    // The clock moves last, after both sets of hooks and the stage.
    mClock.advanceTick();
}

}  // namespace rt
