#include "runtime/PackedRasters.h"

#include <cairo.h>
#include <zlib.h>

namespace rt {
namespace {
std::size_t layoutBytes(const Raster::Layout& l) {
    return (l.chunks.size() + l.drawn.size()) * sizeof(PixelRect) + l.tileChunk.size() * sizeof(int) +
           l.tileOpaque.size() / 8 + sizeof(Raster::Layout);
}
}  // namespace

PackedRasters::PackedRasters(std::size_t budget)
    : mBudget(budget), mDeflate(std::make_unique<z_stream>()), mInflate(std::make_unique<z_stream>()) {}

PackedRasters::~PackedRasters() {
    if (mDeflateReady) deflateEnd(mDeflate.get());
    if (mInflateReady) inflateEnd(mInflate.get());
}

void PackedRasters::pack(Key key, const Raster& raster) {
    if (mBudget == 0) return;
    if (auto it = mEntries.find(key); it != mEntries.end()) {
        mLru.splice(mLru.begin(), mLru, it->second.lru);
        return;
    }
    const std::vector<cairo_surface_t*> surfaces = raster.surfaces();
    Entry e;
    uLong raw = 0;
    for (cairo_surface_t* s : surfaces) {
        if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) return;
        cairo_surface_flush(s);
        e.strides.push_back(cairo_image_surface_get_stride(s));
        raw += static_cast<uLong>(e.strides.back()) * static_cast<uLong>(cairo_image_surface_get_height(s));
    }
    if (raw > mMaxPicture || raw == 0) return;
    // Raw deflate at its fastest level: most of a picture is clear or flat, which any level
    // packs well, and a picture in memory needs no checksum.
    z_stream& z = *mDeflate;
    if (!mDeflateReady) {
        if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
        mDeflateReady = true;
    } else if (deflateReset(&z) != Z_OK) {
        return;
    }
    const uLong bound = deflateBound(&z, raw);
    if (mScratch.size() < bound) mScratch.resize(bound);
    z.next_out = mScratch.data();
    z.avail_out = static_cast<uInt>(bound);
    bool done = true;
    for (std::size_t i = 0; i < surfaces.size() && done; ++i) {
        z.next_in = cairo_image_surface_get_data(surfaces[i]);
        z.avail_in = static_cast<uInt>(e.strides[i] * cairo_image_surface_get_height(surfaces[i]));
        const bool last = i + 1 == surfaces.size();
        const int got = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
        done = last ? got == Z_STREAM_END : got == Z_OK && z.avail_in == 0;
    }
    if (!done) return;
    e.data.assign(mScratch.data(), mScratch.data() + z.total_out);
    e.layout = raster.layout();
    e.bytes = e.data.size() + layoutBytes(e.layout) + e.strides.size() * sizeof(int);
    if (e.bytes > mBudget) return;
    while (mBytes + e.bytes > mBudget && !mLru.empty()) {
        auto old = mEntries.find(mLru.back());
        mBytes -= old->second.bytes;
        mEntries.erase(old);
        mLru.pop_back();
    }
    mLru.push_front(key);
    e.lru = mLru.begin();
    mBytes += e.bytes;
    mEntries.emplace(key, std::move(e));
}

std::unique_ptr<Raster> PackedRasters::unpack(Key key) {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) return nullptr;
    Entry& e = it->second;
    mLru.splice(mLru.begin(), mLru, e.lru);
    const Raster::Layout& l = e.layout;
    std::vector<cairo_surface_t*> surfaces;
    auto destroyAll = [&] {
        for (cairo_surface_t* s : surfaces) cairo_surface_destroy(s);
        return nullptr;
    };
    z_stream& z = *mInflate;
    if (!mInflateReady) {
        if (inflateInit2(&z, -15) != Z_OK) return nullptr;
        mInflateReady = true;
    } else if (inflateReset(&z) != Z_OK) {
        return nullptr;
    }
    z.next_in = e.data.data();
    z.avail_in = static_cast<uInt>(e.data.size());
    const std::size_t count = l.whole ? 1 : l.chunks.size();
    if (count != e.strides.size()) return nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        const int w = l.whole ? l.w : l.chunks[i].w, h = l.whole ? l.h : l.chunks[i].h;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        surfaces.push_back(s);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_stride(s) != e.strides[i])
            return destroyAll();
        z.next_out = cairo_image_surface_get_data(s);
        z.avail_out = static_cast<uInt>(e.strides[i] * h);
        const int got = inflate(&z, Z_SYNC_FLUSH);
        if ((got != Z_OK && got != Z_STREAM_END) || z.avail_out != 0 || (got == Z_STREAM_END && i + 1 != count))
            return destroyAll();
        cairo_surface_mark_dirty(s);
    }
    return std::make_unique<Raster>(l, surfaces);
}

void PackedRasters::clear() {
    mEntries.clear();
    mLru.clear();
    mBytes = 0;
}

}  // namespace rt
