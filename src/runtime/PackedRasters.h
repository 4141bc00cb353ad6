#pragma once
// Rasters the compositor has let go of, kept packed (deflated) so that one shown again is
// unpacked, pixel for pixel as it was drawn, instead of being drawn again. Unpacking a picture
// of Tobo costs a tenth of drawing it and its packed bytes a tenth of its raster; the store
// keeps the most recently packed or unpacked within its budget. A raster kept as tiles is packed
// as its tiles with their layout, and comes back as the same tiles with no scan of its pixels.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/Raster.h"

typedef struct z_stream_s z_stream;

namespace rt {

class PackedRasters {
public:
    using Key = std::uint64_t;
    // Pictures bigger than this (at the stage's own size) are not packed: they are few (a screen's backdrop), shown for
    // as long as their screen is, and packing them would cost a frame's time.
    static constexpr std::size_t MAX_PICTURE_BYTES = 2u << 20;

    explicit PackedRasters(std::size_t budget);
    ~PackedRasters();
    PackedRasters(const PackedRasters&) = delete;
    PackedRasters& operator=(const PackedRasters&) = delete;

    // The largest picture packed from now on (the stage shown at another scale).
    void setMaxPicture(std::size_t bytes) { mMaxPicture = bytes; }

    // Keeps a packed copy of a raster (one already kept is left as it is).
    void pack(Key key, const Raster& raster);
    // The raster kept under key made again, or null when none is.
    std::unique_ptr<Raster> unpack(Key key);
    bool contains(Key key) const { return mEntries.count(key) != 0; }

    std::size_t bytes() const { return mBytes; }
    std::size_t entries() const { return mEntries.size(); }
    void clear();

private:
    struct Entry {
        Raster::Layout layout;
        std::vector<int> strides;  // per surface, in the layout's order
        std::vector<unsigned char> data;
        std::size_t bytes = 0;  // what it holds: its packed pixels and its layout
        std::list<Key>::iterator lru;
    };
    std::unordered_map<Key, Entry> mEntries;
    std::list<Key> mLru;  // most recently used first
    std::size_t mBytes = 0, mBudget;
    std::size_t mMaxPicture = MAX_PICTURE_BYTES;
    // Kept from one picture to the next: a stream's state and the room it packs into are a few
    // hundred KiB, fresh pages every time if they were made for each picture.
    std::unique_ptr<z_stream> mDeflate, mInflate;
    bool mDeflateReady = false, mInflateReady = false;
    std::vector<unsigned char> mScratch;
};

}  // namespace rt
