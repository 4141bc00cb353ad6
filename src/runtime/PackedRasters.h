#pragma once
// Pictures the compositor has let go of, kept packed (deflated) so that one shown again is
// unpacked, pixel for pixel as it was drawn, instead of being drawn again. Unpacking a picture
// of Tobo costs a tenth of drawing it and its packed bytes a tenth of its raster; the store
// keeps the most recently packed or unpacked within its budget.
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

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

    // Keeps a packed copy of an ARGB32 image surface (one already kept is left as it is).
    void pack(Key key, cairo_surface_t* drawn);
    // A new ARGB32 image surface with the picture kept under key, or null when none is.
    cairo_surface_t* unpack(Key key);
    bool contains(Key key) const { return mEntries.count(key) != 0; }

    std::size_t bytes() const { return mBytes; }
    std::size_t entries() const { return mEntries.size(); }
    void clear();

private:
    struct Entry {
        int w = 0, h = 0, stride = 0;
        std::vector<unsigned char> data;
        std::list<Key>::iterator lru;
    };
    std::unordered_map<Key, Entry> mEntries;
    std::list<Key> mLru;  // most recently used first
    std::size_t mBytes = 0, mBudget;
    std::size_t mMaxPicture = MAX_PICTURE_BYTES;
};

}  // namespace rt
