#pragma once
// A world's bombs: at most one bomb floor waits to be matched at a time; a matched bomb sets off
// a detonation that blows up further floors at the end of the tick's position pass, once for
// every bomb type matched in that pass.
#include <algorithm>
#include <optional>
#include <vector>

namespace worlds {

class Bombs {
public:
    // A bomb floor stands, not yet matched: no other is made meanwhile.
    bool bombActive() const { return mBombActive; }
    void setBombActive(bool active) { mBombActive = active; }
    // A detonation is pending, with the types of the bombs matched for it.
    bool bombDetonated() const { return mBombDetonated; }
    const std::optional<std::vector<int>>& bombTargets() const { return mBombTargets; }
    // A bomb of that type was matched: the detonation is pending, and a new bomb may be made.
    void detonate(int bombType) {
        if (!mBombDetonated) {
            mBombDetonated = true;
            mBombTargets = std::vector<int>{};
        }
        if (std::find(mBombTargets->begin(), mBombTargets->end(), bombType) == mBombTargets->end())
            mBombTargets->push_back(bombType);
        mBombActive = false;
    }
    // The detonation is resolved (or there was none to resolve).
    void endDetonation() {
        mBombTargets.reset();
        mBombDetonated = false;
    }
    // A detonation set up by hand, as play would have left it.
    void setDetonation(bool detonated, std::optional<std::vector<int>> targets) {
        mBombDetonated = detonated;
        mBombTargets = std::move(targets);
    }

private:
    bool mBombActive = false;
    bool mBombDetonated = false;
    std::optional<std::vector<int>> mBombTargets;
};

}  // namespace worlds
