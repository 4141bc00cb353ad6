// The floor generator's draws: the tower, the type, the special property, the bag and the
// endgame pool, and fast mode.
//
// The pressure of a world comes from here. The rules keep the three towers within two pieces
// of each other, never give a new floor a free match with the floor above it (except the partner
// that lets the player clear the last floor), deal every type of the pool once before any comes
// again, and after the objective stop bringing new types, special floors and empty outer towers,
// so that the world can be emptied.
#include "worlds/FloorGenerator.h"

#include <algorithm>
#include <unordered_set>

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "worlds/TowerPiece.h"
#include "worlds/WorldHost.h"

namespace worlds {
namespace {

// The tallest tower's share of the tower draw, by the number of open towers (one alone gets all).
constexpr double BIGGEST_CHANCE_THREE_OPEN = 0.24;
constexpr double BIGGEST_CHANCE_TWO_OPEN = 0.4;

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A uniform entry index of a list of n entries (−1 for an empty list: nothing to draw).
int drawIndex(std::size_t n) {
    if (n == 0) return -1;
    return rt::random().index(static_cast<int>(n));
}

int positionOf(const std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool hasNoFloor(const Tower& t) { return t.size() <= 1; }

void extend(IntList& list, const IntList& types) {
    if (!types) return;
    if (!list) list.emplace();
    list->insert(list->end(), types->begin(), types->end());
}

}  // namespace

// --- The pool, the bag and the initial floors

void FloorGenerator::extendFloorTypePool(const IntList& types) { extend(mFloorTypePool, types); }

void FloorGenerator::extendPlannedTower(int tower, const IntList& types) {
    extend(mPlannedTowers[static_cast<std::size_t>(tower)], types);
}

// Linear however long the pool.
void FloorGenerator::dropPoolRepeats() {
    if (!mFloorTypePool) return;
    std::unordered_set<int> seen;
    std::size_t kept = 0;
    for (int v : *mFloorTypePool)
        if (seen.insert(v).second) (*mFloorTypePool)[kept++] = v;
    mFloorTypePool->resize(kept);
}

void FloorGenerator::resetPendingTypes() {
    if (mFloorTypePool) {
        mPendingTypes = *mFloorTypePool;
        return;
    }
    std::vector<int> all;
    for (int t = Floor::SMALLEST_FLOOR_TYPE; t <= Floor::BIGGEST_FLOOR_TYPE; ++t) all.push_back(t);
    mPendingTypes = std::move(all);
}

void FloorGenerator::takeFromBag(int bagIndex) {
    if (bagIndex >= 0 && mPendingTypes) mPendingTypes->erase(mPendingTypes->begin() + bagIndex);
}

void FloorGenerator::dealSurvivalPool(int groupSize) {
    if (mFloorTypePool) return;
    std::vector<int> left;
    for (int t = Floor::SMALLEST_FLOOR_TYPE; t <= Floor::BIGGEST_FLOOR_TYPE; ++t) left.push_back(t);
    std::vector<int> pool;
    for (int i = 0; i < groupSize && !left.empty(); ++i) {
        auto at = static_cast<std::size_t>(rt::random().index(static_cast<int>(left.size())));
        pool.push_back(left[at]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    mFloorTypePool = std::move(pool);
    for (IntList& planned : mPlannedTowers) planned.reset();
}

// --- Choosing the tower

int FloorGenerator::selectTowerToRaise(const Towers& towers, bool minimumReached, bool oneFloorLeft) const {
    const int len[3] = {static_cast<int>(towers[0].size()), static_cast<int>(towers[1].size()),
                        static_cast<int>(towers[2].size())};
    bool closed[3] = {false, false, false};
    if (mCrippleMode && minimumReached) {
        // After the objective an empty outer tower stops growing; the middle one only when it
        // is empty beside a closed neighbour, so that the board can be emptied.
        closed[0] = hasNoFloor(towers[0]);
        closed[2] = hasNoFloor(towers[2]);
        closed[1] = hasNoFloor(towers[1]) && (closed[0] || closed[2]);
    }
    int reference = -1;
    for (int i = 0; i < TOWERS && reference < 0; ++i)
        if (!closed[i]) reference = i;
    if (reference < 0) return -1;

    int biggest = reference, smallest = reference, ties = 0;
    if (!closed[1] && reference != 1) {
        if (len[1] > len[biggest]) biggest = 1;
        else if (len[1] == len[biggest]) ++ties;
        else smallest = 1;
    }
    if (!closed[2] && reference != 2) {
        if (len[2] > len[biggest]) biggest = 2;
        else if (len[2] == len[biggest]) ++ties;
        else if (len[2] < len[smallest]) smallest = 2;
    }

    // The last floor after the objective gets its partner beneath it.
    if (len[biggest] == 2 && oneFloorLeft && minimumReached && mHelpingLuck) return biggest;
    if (len[biggest] - len[smallest] > MAX_FLOOR_DIFFERENCE) return smallest;

    const int open = 3 - static_cast<int>(closed[0]) - static_cast<int>(closed[1]) - static_cast<int>(closed[2]);
    if (ties == 2) {
        biggest = rt::random().index(3);
    } else if (ties == 1 && open == 2) {
        const int pick = rt::random().index(2);
        if (closed[0]) biggest = 1 + pick;
        else if (closed[1]) biggest = pick == 0 ? 0 : 2;
        else biggest = pick;
    }

    // The tallest tower is the least likely to grow; the others share the rest.
    double chance[3] = {0, 0, 0};
    const double biggestChance = open == 3 ? BIGGEST_CHANCE_THREE_OPEN : open == 2 ? BIGGEST_CHANCE_TWO_OPEN : 1.0;
    for (int i = 0; i < 3; ++i) {
        if (closed[i]) continue;
        chance[i] = i == biggest ? biggestChance : (1.0 - biggestChance) / (open - 1);
    }
    const double r = rt::random().next();
    if (r < chance[0]) return 0;
    if (r < chance[0] + chance[1]) return 1;
    return 2;
}

// --- Drawing the floor's type

// The help's partner is the type of the floor above the new one, which is the last floor in
// play. But the floor above may already be collapsing while the last one stands in another
// tower: a partner for a vanishing floor would be a stray of a type the endgame no longer
// deals, and in survival such strays can keep a group from ever being cleared. So the partner
// is the last standing floor's type whenever no standing floor has the type above.
int FloorGenerator::partnerOfLastFloor(const Towers& towers, int typeAbove) {
    int standing = -1;
    for (const Tower& t : towers)
        for (const TowerPiecePtr& piece : t) {
            const auto* floor = dynamic_cast<const Floor*>(piece.get());
            if (!floor || piece->getBeingDestroyed()) continue;
            if (floor->getFloorType() == typeAbove) return typeAbove;
            if (inRange(floor->getFloorType(), Floor::SMALLEST_FLOOR_TYPE, Floor::BIGGEST_FLOOR_TYPE))
                standing = floor->getFloorType();
        }
    return standing > 0 ? standing : typeAbove;
}

FloorGenerator::TypeDraw FloorGenerator::drawFloorType(const Towers& towers, int floorNumber,
                                                       int forbiddenFloorNumber, bool lastFloor) {
    int type = 0;  // a plain floor when nothing can be drawn (an empty pool or bag)
    int bagIndex = -1;
    auto fromBag = [&](int index) {
        bagIndex = index;
        if (index >= 0) type = (*mPendingTypes)[static_cast<std::size_t>(index)];
    };
    auto fromPool = [&](int index) {
        if (index >= 0) type = (*mFloorTypePool)[static_cast<std::size_t>(index)];
    };

    if (inRange(floorNumber, Floor::SMALLEST_FLOOR_TYPE, Floor::BIGGEST_FLOOR_TYPE)) {
        type = floorNumber;
    } else {
        if (mTetrisMode && (!mPendingTypes || mPendingTypes->empty())) resetPendingTypes();
        const int forbidden = forbiddenFloorNumber;
        if (!inRange(forbidden, Floor::SMALLEST_FLOOR_TYPE, Floor::BIGGEST_FLOOR_TYPE)) {
            // Nothing above the new floor: any type will do.
            if (mPendingTypes) fromBag(drawIndex(mPendingTypes->size()));
            else if (mFloorTypePool) fromPool(drawIndex(mFloorTypePool->size()));
            else type = rt::random().index(Floor::FLOOR_TYPES) + 1;
        } else if (lastFloor && mHelpingLuck) {
            // Help: the partner of the last floor. The bag starts afresh at the next draw.
            type = partnerOfLastFloor(towers, forbidden);
            mPendingTypes.reset();
        } else {
            if (lastFloor) {
                --mHelpDenials;
                if (mHelpDenials <= 0) {
                    mHelpingLuck = true;
                    rt::Log::debug("World", "four leaf clover.");
                }
            }
            if (mPendingTypes) {
                std::vector<int>* bag = &*mPendingTypes;
                int f = positionOf(*bag, forbidden);
                if (f >= 0 && bag->size() == 1) {
                    // Only the forbidden type is left: a new cycle begins (the leftover is lost).
                    resetPendingTypes();
                    bag = &*mPendingTypes;
                    f = positionOf(*bag, forbidden);
                    if (bag->size() == 1 && f == 0) fromBag(0);  // a pool of one type: no way round it
                }
                if (bagIndex < 0) {
                    if (f < 0) {
                        fromBag(drawIndex(bag->size()));
                    } else {
                        int j = rt::random().index(static_cast<int>(bag->size()) - 1);
                        if (j >= f) ++j;
                        fromBag(j);
                    }
                }
            } else if (mFloorTypePool) {
                const std::vector<int>& pool = *mFloorTypePool;
                int i = drawIndex(pool.size());
                if (i >= 0 && pool[static_cast<std::size_t>(i)] == forbidden) {
                    if (i > 0) --i;
                    else if (pool.size() > 1) ++i;
                }
                fromPool(i);
            } else {
                int n = rt::random().index(Floor::FLOOR_TYPES - 1) + 1;
                if (n >= forbidden) ++n;
                type = n;
            }
        }
    }

    return {type, bagIndex};
}

FloorGenerator::Special FloorGenerator::rollSpecialFloor(bool minimumReached, bool bombActive) const {
    // Special floors stop with the objective, and the initial towers have none.
    if (!mCrippleMode || minimumReached || mFirstLoadFloor) return Special::None;
    // Bomb first, then wall, then scaffold; each later draw only when the earlier one failed.
    const double bombDraw = rt::random().next();
    if (bombDraw < mBombChance && !bombActive) return Special::Bomb;
    if (rt::random().next() < mWallCoverChance) return Special::Wall;
    if (rt::random().next() < mConstructionChance) return Special::Scaffold;
    return Special::None;
}

// --- The endgame pool

void FloorGenerator::crippleDomain(const Towers& towers, int typeToRemove) {
    auto logPool = [this](const char* opening) {
        rt::Log::debug("World", opening);
        if (!mFloorTypePool) return;
        for (std::size_t i = 0; i < mFloorTypePool->size(); ++i)
            rt::Log::debug("World", "type pool " + std::to_string(i) + " = " + std::to_string((*mFloorTypePool)[i]));
    };
    auto standing = [&towers](int type) {
        for (const Tower& t : towers)
            for (std::size_t i = 1; i < t.size(); ++i) {
                const auto& p = t[i];
                if (!p->getBeingDestroyed() && p->getFloorType() == type) return true;
            }
        return false;
    };

    if (typeToRemove == -1) {
        // The objective is met: from now on only types still on the board are drawn.
        std::vector<int> pool;
        for (const Tower& t : towers)
            for (std::size_t i = 1; i < t.size(); ++i) {
                const auto& p = t[i];
                if (!p->getBeingDestroyed() && positionOf(pool, p->getFloorType()) < 0) pool.push_back(p->getFloorType());
            }
        if (mPendingTypes)
            std::erase_if(*mPendingTypes, [&](int type) { return positionOf(pool, type) < 0; });
        mFloorTypePool = std::move(pool);
        logPool("initializing cripple mechanics.");
        return;
    }

    if (standing(typeToRemove)) return;
    if (mFloorTypePool) std::erase(*mFloorTypePool, typeToRemove);
    if (mPendingTypes) std::erase(*mPendingTypes, typeToRemove);
    logPool("continuing cripple mechanics.");
}

// --- Fast mode

void FloorGenerator::floorAdded(int floorsLeft) {
    if (mFastMode && !mGeneratingFaster && mFastFramesElapsed > -1 && floorsLeft > mFastTriggerQuantity)
        mFastFramesElapsed = -1;
}

void FloorGenerator::updateFastGeneration(const Towers& towers, int floorsLeft, bool minimumReached) {
    if (!mFastMode || mFastEffectDuration <= 0) return;
    const double fps = WorldHost::SCREEN_FPS;
    // Near the end of a won board, floors must not rain on two empty towers.
    const int empty = static_cast<int>(std::count_if(towers.begin(), towers.end(), hasNoFloor));
    const bool danger = mCrippleMode && minimumReached && empty >= 2;

    if (!mGeneratingFaster) {
        if (floorsLeft <= mFastTriggerQuantity) {
            ++mFastFramesElapsed;
            if (mFastFramesElapsed / fps >= mFastTriggerDuration) {
                if (!danger) {
                    mGeneratingFaster = true;
                    mFastFramesElapsed = 0;
                } else {
                    mFastFramesElapsed = -1;
                }
            }
        }
    } else if (!danger) {
        ++mFastFramesElapsed;
        if (mFastFramesElapsed / fps >= mFastEffectDuration) {
            mFastFramesElapsed = -1;
            mGeneratingFaster = false;
        }
    } else {
        mFastFramesElapsed = -1;
        mGeneratingFaster = false;
    }
}

}  // namespace worlds
