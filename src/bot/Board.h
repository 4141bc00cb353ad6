#pragma once
// What the autoplayer knows of a world: the three towers as a player reads them off the screen,
// floor by floor, with the floors that are already collapsing left out (they are as good as
// gone). Plain values in fixed places, so that moves can be tried out on copies cheaply.
#include <array>
#include <cstddef>
#include <initializer_list>

#include "worlds/World.h"

namespace worlds {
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
    // The same floor as far as the rules go (the piece it stands for aside).
    bool sameAs(const Cell& o) const {
        return type == o.type && bricks == o.bricks && stagesToBuild == o.stagesToBuild && bomb == o.bomb;
    }
};

// A list that keeps its entries in place, up to a fixed number: copies cost no allocation.
template <class T, std::size_t N>
class FixedList {
public:
    FixedList() = default;
    FixedList(std::initializer_list<T> items) {
        for (const T& t : items) push_back(t);
    }
    static constexpr std::size_t capacity() { return N; }
    std::size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    T& operator[](std::size_t i) { return mItems[i]; }
    const T& operator[](std::size_t i) const { return mItems[i]; }
    T* begin() { return mItems.data(); }
    T* end() { return mItems.data() + mSize; }
    const T* begin() const { return mItems.data(); }
    const T* end() const { return mItems.data() + mSize; }
    // Adds at the end; a full list keeps what it has.
    void push_back(const T& t) {
        if (mSize < N) mItems[mSize++] = t;
    }
    void resize(std::size_t n) { mSize = n < N ? n : N; }

private:
    std::array<T, N> mItems{};
    std::size_t mSize = 0;
};

// A tower's floors, from the top (under the roof) down to the newest floor at the bottom.
using Column = FixedList<Cell, worlds::World::MAX_FLOORS>;

// Towers 0, 1, 2 (left to right).
struct Board {
    std::array<Column, 3> towers;
    bool rowsOnly = false;  // swaps across towers only between floors at the same height

    int floors() const;
    int height(int tower) const { return static_cast<int>(towers[static_cast<std::size_t>(tower)].size()); }
    // The same board as far as the rules go: same floors in the same places.
    bool sameAs(const Board& o) const;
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
