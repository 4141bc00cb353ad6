#pragma once
// A world's floor generator: which tower grows next, the type of each new floor and whether it
// is special, the bag that deals every type of the pool once before any comes again, the world
// file's initial floors, and fast mode (floors come quicker while few stand).
//
// It reads the towers but never changes them; the world adds the pieces it decides on. Every
// draw comes from the game's one random source, in a fixed order, so a seed replays a world.
#include <array>
#include <optional>
#include <vector>

#include "worlds/Tower.h"

namespace worlds {

using IntList = std::optional<std::vector<int>>;  // an absent list differs from an empty one

class FloorGenerator {
public:
    static constexpr int TOWERS = 3;
    using Towers = std::array<Tower, TOWERS>;

    static constexpr int MAX_FLOOR_DIFFERENCE = 2;  // the most one tower may outgrow another
    static constexpr double DEFAULT_FLOOR_TIME = 2;
    static constexpr double DEFAULT_WALL_COVER_CHANCE = 0.05;
    static constexpr double DEFAULT_CONSTRUCTION_CHANCE = 0.05;
    static constexpr double DEFAULT_BOMB_CHANCE = 0.05;
    static constexpr int DEFAULT_BOMB_REQUIREMENT = 5;
    static constexpr double DEFAULT_FAST_FLOOR_TIME = 0.5;
    static constexpr int DEFAULT_FAST_TRIGGER_QUANTITY = 4;
    static constexpr double DEFAULT_FAST_TRIGGER_DURATION = 20;
    static constexpr double DEFAULT_FAST_EFFECT_DURATION = 2;

    // --- Settings (the world file sets them before play)
    double floorTime() const { return mFloorTime; }  // seconds between floors outside fast mode
    void setFloorTime(double seconds) { mFloorTime = seconds; }
    // Survival's faster pace: the floor time by that factor (fast mode's own time stays).
    void scaleFloorTime(double factor) { mFloorTime *= factor; }
    bool tetrisMode() const { return mTetrisMode; }  // types are dealt from the bag
    void setTetrisMode(bool on) { mTetrisMode = on; }
    // After the objective: no new types, no special floors, empty outer towers stay empty.
    bool crippleMode() const { return mCrippleMode; }
    void setCrippleMode(bool on) { mCrippleMode = on; }
    bool fastMode() const { return mFastMode; }
    // The last floor is refused its partner that many times before the help comes.
    int helpDenials() const { return mHelpDenials; }
    void setHelpDenials(int denials) { mHelpDenials = denials; }
    bool helpingLuck() const { return mHelpingLuck; }
    void setHelpingLuck(bool on) { mHelpingLuck = on; }
    double wallCoverChance() const { return mWallCoverChance; }
    double bombChance() const { return mBombChance; }
    double constructionChance() const { return mConstructionChance; }
    void setWallCoverChance(double chance) { mWallCoverChance = chance; }
    void setBombChance(double chance) { mBombChance = chance; }
    void setConstructionChance(double chance) { mConstructionChance = chance; }
    int bombRequirement() const { return mBombRequirement; }
    void setBombRequirement(int floors) { mBombRequirement = floors; }
    double fastFloorTime() const { return mFastFloorTime; }
    int fastTriggerQuantity() const { return mFastTriggerQuantity; }
    double fastTriggerDuration() const { return mFastTriggerDuration; }
    double fastEffectDuration() const { return mFastEffectDuration; }
    void setFastTriggerQuantity(int floors) { mFastTriggerQuantity = floors; }
    void setFastTriggerDuration(double seconds) { mFastTriggerDuration = seconds; }
    void setFastEffectDuration(double seconds) { mFastEffectDuration = seconds; }

    // --- The pool, the bag and the initial floors
    // The types a world deals (none: all 42).
    const IntList& floorTypePool() const { return mFloorTypePool; }
    void setFloorTypePool(IntList pool) { mFloorTypePool = std::move(pool); }
    // Adds the types to the pool (an absent list adds nothing, not even an empty pool).
    void extendFloorTypePool(const IntList& types);
    // Keeps each type of the pool once, at its first place.
    void dropPoolRepeats();
    // The bag: the types still to be dealt in this cycle.
    const IntList& pendingTypes() const { return mPendingTypes; }
    void setPendingTypes(IntList bag) { mPendingTypes = std::move(bag); }
    // Refills the bag from the pool (or with 1..42 when there is no pool).
    void resetPendingTypes();
    // The bag entry a new floor came from leaves the bag.
    void takeFromBag(int bagIndex);
    // The types of a tower's initial floors, bottom first.
    const IntList& plannedTower(int tower) const { return mPlannedTowers[static_cast<std::size_t>(tower)]; }
    void setPlannedTower(int tower, IntList types) { mPlannedTowers[static_cast<std::size_t>(tower)] = std::move(types); }
    void extendPlannedTower(int tower, const IntList& types);
    // Survival: a fresh pool of that many types drawn from all 42, with no initial floors;
    // nothing happens while a pool exists.
    void dealSurvivalPool(int groupSize);
    // True while the initial floors are being laid (they are never special).
    bool firstLoadFloor() const { return mFirstLoadFloor; }
    void setFirstLoadFloor(bool laying) { mFirstLoadFloor = laying; }

    // --- Drawing
    // The tower that should grow next (0, 1, 2), or −1 when every tower is closed.
    int selectTowerToRaise(const Towers& towers, bool minimumReached, bool oneFloorLeft) const;
    // The new floor's type: that type, else drawn from the bag, the pool or all types, with
    // the help's partner for the last floor (lastFloor: one floor left after the objective);
    // bagIndex is the bag entry it came from (−1: none), which the caller takes from the bag
    // once the floor exists.
    struct TypeDraw {
        int type;
        int bagIndex;
    };
    TypeDraw drawFloorType(const Towers& towers, int floorNumber, int forbiddenFloorNumber, bool lastFloor);
    // The type the help gives the last floor's partner (see FloorGenerator.cpp).
    static int partnerOfLastFloor(const Towers& towers, int typeAbove);
    // At most one special property for a new floor, drawn before the objective only.
    enum class Special { None, Bomb, Wall, Scaffold };
    Special rollSpecialFloor(bool minimumReached, bool bombActive) const;
    // After the objective: without a type, narrows the pool to the types still standing; with
    // a type, drops it from pool and bag once no unmarked floor of it stands.
    void crippleDomain(const Towers& towers, int typeToRemove);

    // --- Fast mode
    // Seconds until the next floor: fast mode's time while it runs.
    double getFloorTime() const { return mFastMode && mGeneratingFaster ? mFastFloorTime : mFloorTime; }
    bool generatingFaster() const { return mGeneratingFaster; }
    // Ticks counted toward fast mode or within it, −1 when not counting.
    int fastFramesElapsed() const { return mFastFramesElapsed; }
    void setFastState(bool generatingFaster, int framesElapsed) {
        mGeneratingFaster = generatingFaster;
        mFastFramesElapsed = framesElapsed;
    }
    // A floor arrived and that many stand: too many again before fast mode began restarts the count.
    void floorAdded(int floorsLeft);
    // Once per tick of play: counts towards fast mode while few floors stand, runs and ends it.
    void updateFastGeneration(const Towers& towers, int floorsLeft, bool minimumReached);

private:
    double mFloorTime = DEFAULT_FLOOR_TIME;
    IntList mFloorTypePool;
    IntList mPendingTypes;
    std::array<IntList, TOWERS> mPlannedTowers;  // the file's initial floors, by tower
    bool mTetrisMode = true;
    bool mCrippleMode = true;
    bool mFastMode = true;
    int mHelpDenials = 0;
    bool mHelpingLuck = true;
    bool mFirstLoadFloor = true;

    double mWallCoverChance = DEFAULT_WALL_COVER_CHANCE;
    double mBombChance = DEFAULT_BOMB_CHANCE;
    double mConstructionChance = DEFAULT_CONSTRUCTION_CHANCE;
    int mBombRequirement = DEFAULT_BOMB_REQUIREMENT;

    double mFastFloorTime = DEFAULT_FAST_FLOOR_TIME;
    int mFastTriggerQuantity = DEFAULT_FAST_TRIGGER_QUANTITY;
    double mFastTriggerDuration = DEFAULT_FAST_TRIGGER_DURATION;
    double mFastEffectDuration = DEFAULT_FAST_EFFECT_DURATION;
    int mFastFramesElapsed = -1;
    bool mGeneratingFaster = false;
};

}  // namespace worlds
