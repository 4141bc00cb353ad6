#pragma once
// A world's score: the batch of floors marked close together that waits to be scored, the
// swaps and combos made, and what the end of the world shows (its time and points).
namespace worlds {

class Score {
public:
    // Floors marked by runs join the waiting batch.
    void addToBatch(int floors) { mScoreCount += floors; }
    int batch() const { return mScoreCount; }
    // The waiting batch becomes 50 × 2^(n − 1) points and empties; 0 when nothing waits.
    int settleBatch();

    void countSwap() { ++mSwapsMade; }
    void countCombos(int combos) { mCombosMade += combos; }
    int swaps() const { return mSwapsMade; }
    int combos() const { return mCombosMade; }

    // The world ended: its time and points as the HUD showed them.
    void recordTime(int minutes, int seconds) {
        mMinutesElapsed = minutes;
        mSecondsElapsed = seconds;
    }
    void recordPoints(int points) { mPointsObtained = points; }
    int minutes() const { return mMinutesElapsed; }
    int seconds() const { return mSecondsElapsed; }
    int points() const { return mPointsObtained; }

private:
    int mScoreCount = 0;
    int mPointsObtained = 0;
    int mCombosMade = 0;
    int mSwapsMade = 0;
    int mMinutesElapsed = 0, mSecondsElapsed = 0;
};

}  // namespace worlds
