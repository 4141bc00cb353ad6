#pragma once
// The rules of play that need no world to answer: which floors make a run, how far a bomb
// reaches, which towers a swap may join. The world plays by them, and the built-in player
// reads the board by the same functions.
namespace worlds {

// Calls onRun(first, end) for every run of two or more neighbouring free floors of one type
// among the places [begin, end) of a tower, top to bottom. free(i) and type(i) describe place i;
// a floor that is not free cuts a stretch of one type in two.
template <class Free, class Type, class OnRun>
void forEachRun(int begin, int end, Free free, Type type, OnRun onRun) {
    for (int i = begin; i < end;) {
        int j = i + 1;
        if (free(i))
            while (j < end && free(j) && type(j) == type(i)) ++j;
        if (j - i >= 2) onRun(i, j);
        i = j;
    }
}

// Floors a matched bomb blows up when this many floors are left standing: ceil((F + 2) / 4),
// so 2 for 3 to 6 floors, 3 for 7 to 10, 4 beyond; none for 2 floors or fewer.
int blastSize(int floorsLeft);

// Floors are exchanged within a tower or between neighbouring towers, never first with third.
inline bool towersReachable(int originTower, int floorTower) {
    return originTower - floorTower <= 1 && floorTower - originTower <= 1;
}

}  // namespace worlds
