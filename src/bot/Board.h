#pragma once
// What the autoplayer knows of a world: the three towers as a player reads them off the screen,
// floor by floor, with the floors that are already collapsing left out (they are as good as
// gone). Plain values, so that moves can be tried out on copies.
#include <array>
#include <cstdint>
#include <vector>

namespace worlds {
class World;
class Floor;
}  // namespace worlds

namespace bot {

struct Cell {
    int type = 0;
    int bricks = 0;           // a wall still standing over the floor: it cannot match yet
    int stagesToBuild = 0;    // a scaffold still standing: it can be neither moved nor matched
    bool bomb = false;
    const worlds::Floor* floor = nullptr;  // the piece in the game; null on hand-made boards

    bool movable() const { return stagesToBuild == 0; }
    bool matchable() const { return bricks == 0 && stagesToBuild == 0; }
};

// Towers 0, 1, 2 (left to right); each lists its floors from the top (under the roof) down to the
// newest floor at the bottom.
struct Board {
    std::array<std::vector<Cell>, 3> towers;
    bool rowsOnly = false;  // swaps across towers only between floors at the same height

    int floors() const;
    int height(int tower) const { return static_cast<int>(towers[static_cast<std::size_t>(tower)].size()); }
};

// A floor by its tower and its place in that tower's list.
struct Spot {
    int tower = 0;
    int index = 0;
    bool operator==(const Spot&) const = default;
};

struct Swap {
    Spot a, b;
};

// The board as it stands in the world now. Floors that are being destroyed are left out; the
// floor a swap is gliding with is kept in the place it is gliding from.
Board readBoard(const worlds::World& world);

}  // namespace bot
