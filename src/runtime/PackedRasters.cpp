#include "runtime/PackedRasters.h"

#include <cairo.h>
#include <zlib.h>

namespace rt {

void PackedRasters::pack(Key key, cairo_surface_t* drawn) {
    if (mBudget == 0 || cairo_image_surface_get_format(drawn) != CAIRO_FORMAT_ARGB32) return;
    if (auto it = mEntries.find(key); it != mEntries.end()) {
        mLru.splice(mLru.begin(), mLru, it->second.lru);
        return;
    }
    cairo_surface_flush(drawn);
    Entry e;
    e.w = cairo_image_surface_get_width(drawn);
    e.h = cairo_image_surface_get_height(drawn);
    e.stride = cairo_image_surface_get_stride(drawn);
    const uLong raw = static_cast<uLong>(e.stride) * static_cast<uLong>(e.h);
    if (raw > mMaxPicture || raw == 0) return;
    // Raw deflate at its fastest level: most of a picture is clear or flat, which any level
    // packs well, and a picture in memory needs no checksum.
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    e.data.resize(deflateBound(&z, raw));
    z.next_in = cairo_image_surface_get_data(drawn);
    z.avail_in = static_cast<uInt>(raw);
    z.next_out = e.data.data();
    z.avail_out = static_cast<uInt>(e.data.size());
    const bool done = deflate(&z, Z_FINISH) == Z_STREAM_END;
    const std::size_t size = z.total_out;
    deflateEnd(&z);
    if (!done) return;
    e.data.resize(size);
    e.data.shrink_to_fit();
    if (e.data.size() > mBudget) return;
    while (mBytes + e.data.size() > mBudget && !mLru.empty()) {
        auto old = mEntries.find(mLru.back());
        mBytes -= old->second.data.size();
        mEntries.erase(old);
        mLru.pop_back();
    }
    mLru.push_front(key);
    e.lru = mLru.begin();
    mBytes += e.data.size();
    mEntries.emplace(key, std::move(e));
}

cairo_surface_t* PackedRasters::unpack(Key key) {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) return nullptr;
    Entry& e = it->second;
    mLru.splice(mLru.begin(), mLru, e.lru);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.w, e.h);
    const std::size_t raw = static_cast<std::size_t>(e.stride) * static_cast<std::size_t>(e.h);
    bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_stride(s) == e.stride;
    z_stream z{};
    if (ok && inflateInit2(&z, -15) == Z_OK) {
        z.next_in = e.data.data();
        z.avail_in = static_cast<uInt>(e.data.size());
        z.next_out = cairo_image_surface_get_data(s);
        z.avail_out = static_cast<uInt>(raw);
        ok = inflate(&z, Z_FINISH) == Z_STREAM_END && z.total_out == raw;
        inflateEnd(&z);
    } else {
        ok = false;
    }
    if (!ok) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_mark_dirty(s);
    return s;
}

void PackedRasters::clear() {
    mEntries.clear();
    mLru.clear();
    mBytes = 0;
}

}  // namespace rt
