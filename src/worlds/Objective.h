#pragma once
// A world's objective: the floors to destroy and those destroyed, whether the minimum is met,
// the floors standing, and a won world; in survival, the groups of types that follow each other
// with a rising objective.
//
// Once the minimum is met the board only has to be emptied: the last floor destroyed wins the
// world, or in survival starts the next group.
namespace worlds {

class Objective {
public:
    static constexpr int DEFAULT_MINIMUM_TO_DESTROY = 10;
    static constexpr double SURVIVAL_TIME_MULTIPLIER = 0.9;
    static constexpr double SURVIVAL_OBJECTIVE_MULTIPLIER = 1.2;
    static constexpr int SURVIVAL_MINIMUM_OBJECTIVE = 20;
    static constexpr int SURVIVAL_MINIMUM_GROUP = 3;
    static constexpr int SURVIVAL_MAXIMUM_GROUP = 8;

    // --- The count
    int floorsToDestroy() const { return mFloorsToDestroy; }
    void setFloorsToDestroy(int floors) { mFloorsToDestroy = floors; }
    int destroyedFloors() const { return mDestroyedFloors; }
    bool minimumReached() const { return mMinimumReached; }
    int numberOfFloorsLeft() const { return mNumberOfFloorsLeft; }  // floors standing, not yet destroyed
    bool oneFloorLeft() const { return mOneFloorLeft; }
    bool playerWon() const { return mPlayerWon; }
    // A world in progress set up by hand: the counts as play would have left them.
    void setDestroyedFloors(int floors) { mDestroyedFloors = floors; }
    void setMinimumReached(bool reached) { mMinimumReached = reached; }
    void setNumberOfFloorsLeft(int floors) {
        mNumberOfFloorsLeft = floors;
        mOneFloorLeft = floors == 1;
    }
    void setPlayerWon(bool won) { mPlayerWon = won; }

    // A new floor stands.
    void floorAdded() {
        ++mNumberOfFloorsLeft;
        mOneFloorLeft = mNumberOfFloorsLeft == 1;
    }
    // What one floor marked destroyed did: it met the minimum now, or came after it was met;
    // it emptied the board of a survival group (a world is won by the objective itself).
    struct Destroyed {
        bool reachedMinimum = false;
        bool pastMinimum = false;
        bool groupCleared = false;
    };
    Destroyed floorDestroyed();

    // --- Survival
    bool survivalMode() const { return mSurvivalMode; }
    void setSurvivalMode(bool on) { mSurvivalMode = on; }
    int survivalMinimumGroup() const { return mSurvivalMinimumGroup; }
    int survivalMaximumGroup() const { return mSurvivalMaximumGroup; }
    void setSurvivalGroups(int minimumGroup, int maximumGroup) {
        mSurvivalMinimumGroup = minimumGroup;
        mSurvivalMaximumGroup = maximumGroup;
    }
    int survivalGroupSize() const { return mSurvivalGroupSize; }  // types in the running group
    void setSurvivalGroupSize(int types) { mSurvivalGroupSize = types; }
    int survivalGroupNumber() const { return mSurvivalGroupNumber; }  // the group reached, from 1
    double survivalObjective() const { return mSurvivalObjective; }
    int survivalIntObjective() const { return mSurvivalIntObjective; }
    int survivalMinimumObjective() const { return mSurvivalMinimumObjective; }
    void setSurvivalMinimumObjective(int floors) { mSurvivalMinimumObjective = floors; }
    double survivalObjectiveMultiplier() const { return mSurvivalObjectiveMultiplier; }
    void setSurvivalObjectiveMultiplier(double factor) { mSurvivalObjectiveMultiplier = factor; }
    double survivalTimeMultiplier() const { return mSurvivalTimeMultiplier; }
    void setSurvivalTimeMultiplier(double factor) { mSurvivalTimeMultiplier = factor; }
    // The first group, once the world file is read: the smallest group and objective.
    void startSurvival();
    // The next group: a higher objective counted from zero, one type more (up to the largest
    // group), the minimum not yet met.
    void advanceSurvivalGroup();

private:
    int mFloorsToDestroy = DEFAULT_MINIMUM_TO_DESTROY;
    int mDestroyedFloors = 0;
    bool mMinimumReached = false;
    int mNumberOfFloorsLeft = 0;
    bool mOneFloorLeft = false;
    bool mPlayerWon = false;

    bool mSurvivalMode = false;
    int mSurvivalMinimumGroup = SURVIVAL_MINIMUM_GROUP, mSurvivalMaximumGroup = SURVIVAL_MAXIMUM_GROUP;
    int mSurvivalGroupSize = 0;
    int mSurvivalGroupNumber = 1;
    double mSurvivalObjective = 0;
    int mSurvivalIntObjective = 0;
    int mSurvivalMinimumObjective = SURVIVAL_MINIMUM_OBJECTIVE;
    double mSurvivalObjectiveMultiplier = SURVIVAL_OBJECTIVE_MULTIPLIER;
    double mSurvivalTimeMultiplier = SURVIVAL_TIME_MULTIPLIER;
};

}  // namespace worlds
