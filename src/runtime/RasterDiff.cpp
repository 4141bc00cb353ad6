/*
 * Gathers changed or non-clear pixels into a DamageRegion and returns its rectangles. changedTiles
 * and drawnSpots walk a picture in DIFF_TILE squares and shrink each to the extent of the pixels
 * that count. movedSpots compares one picture with itself shifted, so its rows no longer line up
 * with the kept tiles; it works on a flat copy, in bands of rows.
 */
#include "runtime/RasterDiff.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "runtime/Raster.h"

namespace rt {

namespace {
const std::uint32_t CLEAR[DIFF_TILE] = {};

// A null row means clear pixels, so CLEAR takes its place. That array holds DIFF_TILE pixels, so n
// must not be larger.
bool sameSpan(const std::uint32_t* a, const std::uint32_t* b, int n) {
    if (!a && !b) return true;
    std::size_t bytes = static_cast<std::size_t>(n) * 4;
    return std::memcmp(a ? a : CLEAR, b ? b : CLEAR, bytes) == 0;
}
}  // namespace

std::optional<std::vector<PixelRect>> changedTiles(const Raster& a, const Raster& b) {
    int w = a.width(), h = a.height();
    if (w != b.width() || h != b.height()) return std::nullopt;
    constexpr int TILE = DIFF_TILE;
    // pixels() is good only up to the end of a raster tile's row, so a diff tile must not straddle
    // two raster tiles.
    static_assert(Raster::TILE % DIFF_TILE == 0);
    // In each tile that differs, just the pixels that do: a star that breathes changes a few.
    DamageRegion spots;
    for (int y0 = 0; y0 < h; y0 += TILE) {
        const int y1 = std::min(h, y0 + TILE);
        for (int x0 = 0; x0 < w; x0 += TILE) {
            const int x1 = std::min(w, x0 + TILE);
            // The extent starts inside out, with right and bottom exclusive. Differences at x 18
            // and 20 in row 5 give left 18, right 21, top 5, bottom 6: a 3 by 1 rectangle.
            int left = x1, right = x0, top = y1, bottom = y0;
            for (int y = y0; y < y1; ++y) {
                const std::uint32_t *p = a.pixels(x0, y), *q = b.pixels(x0, y);
                if (sameSpan(p, q, x1 - x0)) continue;
                for (int x = x0; x < x1; ++x)
                    if ((p ? p[x - x0] : 0u) != (q ? q[x - x0] : 0u)) left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
            if (top < bottom) spots.add({left, top, right - left, bottom - top});
        }
    }
    return spots.rects();
}

std::vector<PixelRect> drawnSpots(const Raster& r) {
    const int w = r.width(), h = r.height();
    DamageRegion spots;
    for (int y0 = 0; y0 < h; y0 += DIFF_TILE) {
        const int y1 = std::min(h, y0 + DIFF_TILE);
        for (int x0 = 0; x0 < w; x0 += DIFF_TILE) {
            const int x1 = std::min(w, x0 + DIFF_TILE);
            int left = x1, right = x0, top = y1, bottom = y0;
            for (int y = y0; y < y1; ++y) {
                const std::uint32_t* p = r.pixels(x0, y);
                if (sameSpan(p, nullptr, x1 - x0)) continue;
                // p cannot be null here, since a null row has already matched the clear one.
                for (int x = x0; x < x1; ++x)
                    if (p[x - x0]) left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
            if (top < bottom) spots.add({left, top, right - left, bottom - top});
        }
    }
    return spots.rects();
}

std::vector<PixelRect> movedSpots(const Raster& r, int mx, int my) {
    cairo_surface_t* picture = r.picture();
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const int w = r.width(), h = r.height();
    auto row = [&](int y) {
        // The stride counts bytes, so it is applied before the cast to pixels. Rows outside the
        // picture are null and read as clear.
        return y < 0 || y >= h ? nullptr : reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    };
    auto at = [&](const std::uint32_t* line, int x) { return line && x >= 0 && x < w ? line[x] : 0u; };
    // Where it lies now and where it lay, in its pixels at the new place.
    const int left = std::min(0, -mx), right = std::max(w, w - mx);
    // With a width of 100 and mx of 3 the columns run from -3 to 100; with mx of -3, from 0 to
    // 103.
    const int top = std::min(0, -my), bottom = std::max(h, h - my);
    const int span = right - left;
    DamageRegion spots;
    std::vector<char> changed(static_cast<std::size_t>(span));
    for (int y0 = top; y0 < bottom; y0 += MOVE_BAND) {
        const int y1 = std::min(bottom, y0 + MOVE_BAND);
        std::fill(changed.begin(), changed.end(), 0);
        // first stays above last while the band has no change, which makes the run loop below skip
        // it.
        int first = y1, last = y0 - 1;
        for (int y = y0; y < y1; ++y) {
            const std::uint32_t *now = row(y), *was = row(y + my);
            if (!now && !was) continue;
            bool any = false;
            for (int x = left; x < right; ++x)
                if (at(now, x) != at(was, x + mx)) {
                    changed[static_cast<std::size_t>(x - left)] = 1;
                    any = true;
                }
            if (any) {
                first = std::min(first, y);
                last = y;
            }
        }
        for (int x = 0; x < span && first <= last;) {
            if (!changed[static_cast<std::size_t>(x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < span && changed[static_cast<std::size_t>(end)]) ++end;
            // Each run takes the rows of the whole band's change, so it may cover unchanged pixels
            // but misses no changed one.
            spots.add({left + x, first, end - x, last + 1 - first});
            x = end;
        }
    }
    cairo_surface_destroy(picture);
    return spots.rects();
}

}  // namespace rt
