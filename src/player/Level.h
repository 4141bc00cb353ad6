#pragma once
// The record of one world: its number and the last finished run (the time kept is the best).
#include <array>

namespace player {

// The worlds are numbered from 1 to 11; the eleventh is survival.
inline constexpr int SMALLEST_STAGE_NUMBER = 1;
inline constexpr int BIGGEST_STAGE_NUMBER = 11;

class Level {
public:
    // The longest time a world's timer can give: it counts milliseconds in 32 bits.
    static constexpr int MOST_MINUTES = static_cast<int>(0xFFFFFFFFu / 60000u);

    void setNumber(int v) { mNumber = v; }
    void setMinutes(int v) { mMinutes = v; }
    void setSeconds(int v) { mSeconds = v; }
    void setStars(int v) { mStars = v; }
    void setSwaps(int v) { mSwaps = v; }
    void setCombos(int v) { mCombos = v; }
    void setPoints(int v) { mPoints = v; }
    int getNumber() const { return mNumber; }
    int getMinutes() const { return mMinutes; }
    int getSeconds() const { return mSeconds; }
    int getStars() const { return mStars; }
    int getSwaps() const { return mSwaps; }
    int getCombos() const { return mCombos; }
    int getPoints() const { return mPoints; }

private:
    int mNumber = 0, mMinutes = 0, mSeconds = 0, mStars = 0, mSwaps = 0, mCombos = 0, mPoints = 0;
};

// The records of all the worlds, world 1 first.
using LevelArray = std::array<Level, BIGGEST_STAGE_NUMBER>;

}  // namespace player
