#pragma once
// Rasters the compositor has let go of, kept packed (as runs of pixels) so that one shown again
// is unpacked, pixel for pixel as it was drawn, instead of being drawn again. Packing and
// unpacking cost about what copying the pixels does, a small share of drawing them; the store
// keeps the most recently packed or unpacked within its budget. A raster kept as tiles is packed
// as its tiles with their layout, and comes back as the same tiles with no scan of its pixels.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/Raster.h"

namespace rt {

class PackedRasters {
public:
    using Key = std::uint64_t;
    // Pictures bigger than this (at the stage's own size) are not packed: they are few (a screen's backdrop), shown for
    // as long as their screen is, and packing them would cost a frame's time.
    static constexpr std::size_t MAX_PICTURE_BYTES = 2u << 20;

    explicit PackedRasters(std::size_t budget) : mBudget(budget) {}

    // The largest picture packed from now on (the stage shown at another scale).
    void setMaxPicture(std::size_t bytes) { mMaxPicture = bytes; }
    // Another budget from now on; the least recently used go until the store is within it.
    void setBudget(std::size_t bytes);

    // Keeps a packed copy of a raster (one already kept is left as it is).
    void pack(Key key, const Raster& raster);
    // The raster kept under key made again, or null when none is. It leaves the store: a raster
    // is kept either unpacked or packed, never both, and packing it again costs little.
    std::unique_ptr<Raster> unpack(Key key);
    bool contains(Key key) const { return mEntries.count(key) != 0; }

    std::size_t bytes() const { return mBytes; }
    std::size_t entries() const { return mEntries.size(); }
    void clear();

private:
    void shrinkTo(std::size_t bytes);  // lets the least recently used go
    struct Entry {
        Raster::Layout layout;
            std::vector<unsigned char> data;
        std::size_t bytes = 0;  // what it holds: its packed pixels and its layout
        std::list<Key>::iterator lru;
    };
    std::unordered_map<Key, Entry> mEntries;
    std::list<Key> mLru;  // most recently used first
    std::size_t mBytes = 0, mBudget;
    std::size_t mMaxPicture = MAX_PICTURE_BYTES;
    static constexpr std::size_t SCRATCH_KEPT = 256u << 10;
    // What a picture packs into, kept from one to the next while it is no bigger than SCRATCH_KEPT.
    std::vector<unsigned char> mScratch;
};

}  // namespace rt
