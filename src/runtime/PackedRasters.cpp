/*
 * Packs a raster's pixels and layout into one entry and makes an equal raster from it later.
 * mEntries holds the data, mLru the order of use with one node per entry, and mBytes the sum of
 * the entries' sizes, so adding or removing an entry must update all three. pack() adds at the
 * front and drops from the back to stay within the budget; unpack() takes the entry out.
 */
#include "runtime/PackedRasters.h"

#include <cairo.h>

#include "runtime/PixelRuns.h"

namespace rt {
namespace {
std::size_t layoutBytes(const Raster::Layout& l) {
    return (l.chunks.size() + l.drawn.size()) * sizeof(PixelRect) + l.tileChunk.size() * sizeof(int) +
           l.tileOpaque.size() / 8 + sizeof(Raster::Layout);
}
}  // namespace

void PackedRasters::setBudget(std::size_t bytes) {
    mBudget = bytes;
    shrinkTo(mBudget);
}

void PackedRasters::shrinkTo(std::size_t bytes) {
    while (mBytes > bytes && !mLru.empty()) {
        auto old = mEntries.find(mLru.back());
        mBytes -= old->second.bytes;
        mEntries.erase(old);
        mLru.pop_back();
    }
}

void PackedRasters::pack(Key key, const Raster& raster) {
    if (mBudget == 0) return;
    if (auto it = mEntries.find(key); it != mEntries.end()) {
        // splice moves the node itself, so the iterator held by the entry stays valid. The pixels
        // are not compared: the key alone decides.
        mLru.splice(mLru.begin(), mLru, it->second.lru);
        return;
    }
    const std::vector<cairo_surface_t*> surfaces = raster.surfaces();
    std::size_t raw = 0;
    for (cairo_surface_t* s : surfaces) {
        if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) return;
        raw += static_cast<std::size_t>(cairo_image_surface_get_stride(s)) * cairo_image_surface_get_height(s);
    }
    if (raw > mMaxPicture || raw == 0) return;
    mScratch.clear();
    for (cairo_surface_t* s : surfaces) {
        cairo_surface_flush(s);
        // ARGB32 rows are whole pixels with no padding: a surface's pixels are one run of them.
        const std::size_t width = static_cast<std::size_t>(cairo_image_surface_get_stride(s)) / 4;
        packPixelRuns(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s)),
                      width * static_cast<std::size_t>(cairo_image_surface_get_height(s)), width, mScratch);
    }
    Entry e;
    // Copied, not moved, so that mScratch keeps its room for the next picture.
    e.data.assign(mScratch.begin(), mScratch.end());
    // The room a big picture packed into goes back at once: kept, its pages would stay resident.
    if (mScratch.capacity() > SCRATCH_KEPT) std::vector<unsigned char>().swap(mScratch);
    e.layout = raster.layout();
    e.bytes = e.data.size() + layoutBytes(e.layout);
    if (e.bytes > mBudget) return;
    // Room is made before the entry goes in: with a budget of 100 and an entry of 30, the store
    // first shrinks to 70. The test above keeps the subtraction from wrapping below zero.
    shrinkTo(mBudget - e.bytes);
    mLru.push_front(key);
    e.lru = mLru.begin();
    mBytes += e.bytes;
    mEntries.emplace(key, std::move(e));
}

std::unique_ptr<Raster> PackedRasters::unpack(Key key) {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) return nullptr;
    Entry& e = it->second;
    const Raster::Layout& l = e.layout;
    std::vector<cairo_surface_t*> surfaces;
    const unsigned char* from = e.data.data();
    const unsigned char* end = from + e.data.size();
    const std::size_t count = l.whole ? 1 : l.chunks.size();
    for (std::size_t i = 0; i < count; ++i) {
        const int w = l.whole ? l.w : l.chunks[i].w, h = l.whole ? l.h : l.chunks[i].h;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        surfaces.push_back(s);
        const int stride = cairo_image_surface_get_stride(s);
        // The runs are unpacked as rows with no gap, so the stride must be exactly w * 4. Each
        // call moves `from` past what it read, so the surfaces must be made in the order pack()
        // wrote them.
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || stride != w * 4 ||
            !unpackPixelRuns(from, end, reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s)),
                             static_cast<std::size_t>(w) * static_cast<std::size_t>(h), static_cast<std::size_t>(w))) {
            // The list already includes the surface that failed. The entry stays in the store.
            for (cairo_surface_t* made : surfaces) cairo_surface_destroy(made);
            return nullptr;
        }
        cairo_surface_mark_dirty(s);
    }
    // The raster gets its own copy of the layout and owns the surfaces from here on. l and e refer
    // into the entry, so it is erased last.
    auto back = std::make_unique<Raster>(l, surfaces);
    mBytes -= e.bytes;
    mLru.erase(e.lru);
    mEntries.erase(it);
    return back;
}

void PackedRasters::clear() {
    mEntries.clear();
    mLru.clear();
    mBytes = 0;
}

}  // namespace rt
