/*
 * Collects the drawings for one area of a frame and then paints them into its pixels, row by row,
 * in the order they were added. After begin succeeds the frame is level 0; openGroup adds a level
 * on top, and closeGroup composes that level into a block, which becomes a single layer of the
 * level below. Layers hold plain pointers to their rasters, which must therefore live until the
 * layers are composed.
 */
#include "runtime/LayerRows.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "runtime/Raster.h"
#include "runtime/RowBlend.h"

namespace rt {

bool LayerRows::begin(cairo_surface_t* frame, const PixelRect& area) {
    // Cleared before the checks, so that after a refusal compose finds no frame and does nothing.
    mFrame = nullptr;
    mDepth = 0;
    mBlocksUsed = 0;
    if (cairo_surface_get_type(frame) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const cairo_format_t format = cairo_image_surface_get_format(frame);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(frame));
    if (!pixels) return false;
    mFrame = frame;
    if (mLevels.empty()) mLevels.emplace_back();
    Level& top = mLevels[0];
    top.pixels = pixels;
    top.ox = top.oy = 0;
    // Cairo gives the stride in bytes, and a pixel takes 4: 1600 bytes are 400 pixels.
    top.stride = cairo_image_surface_get_stride(frame) / 4;
    top.area = area;
    top.layers.clear();
    mDepth = 1;
    return true;
}

void LayerRows::add(const Raster& r, int dx, int dy, std::uint8_t weight, bool replace) {
    Level& level = mLevels[mDepth - 1];
    const PixelRect within = level.area.clipped({dx, dy, r.width(), r.height()});
    // A weight of 0 still matters with replace, since copying ignores the weight.
    if (within.empty() || (weight == 0 && !replace)) return;
    // touched is not reset by begin or openGroup; the first layer overwrites what an earlier use
    // left.
    level.touched = level.layers.empty() ? within : level.touched.united(within);
    level.layers.push_back({&r, nullptr, dx, dy, within, weight, replace});
}

void LayerRows::openGroup(const PixelRect& rect) {
    const PixelRect area = mLevels[mDepth - 1].area.clipped(rect);
    // Growing mLevels can move every Level, so the area is copied before this and the reference
    // taken after.
    if (mDepth == mLevels.size()) mLevels.emplace_back();
    Level& group = mLevels[mDepth++];
    group.area = area;
    group.layers.clear();
}

void LayerRows::closeGroup(std::uint8_t weight) {
    Level& group = mLevels[--mDepth];
    if (group.layers.empty() || weight == 0) return;
    // Its picture: clear where its drawings paint, as a group begins.
    if (mBlocksUsed == mBlocks.size()) mBlocks.emplace_back();
    // If mBlocks grows, the inner vectors move but their pixels stay put, so layers already
    // pointing at earlier blocks remain valid.
    std::vector<std::uint32_t>& block = mBlocks[mBlocksUsed++];
    const PixelRect at = group.touched;
    block.assign(static_cast<std::size_t>(at.w) * static_cast<std::size_t>(at.h), 0);
    group.pixels = block.data();
    // Layers keep frame coordinates inside a group. With touched at (100, 50) and 20 wide, frame
    // pixel (103, 52) is block entry 2 * 20 + 3 = 43.
    group.ox = at.x;
    group.oy = at.y;
    group.stride = at.w;
    composeLevel(group);
    Level& below = mLevels[mDepth - 1];
    below.touched = below.layers.empty() ? at : below.touched.united(at);
    below.layers.push_back({nullptr, block.data(), at.x, at.y, at, weight, false});
}

void LayerRows::composeLevel(Level& level) {
    const PixelRect& t = level.touched;
    for (int y = t.y; y < t.y + t.h; ++y) {
        std::uint32_t* row = level.pixels + static_cast<std::ptrdiff_t>(y - level.oy) * level.stride;
        auto at = [&](int x) { return row + (x - level.ox); };
        for (const Layer& l : level.layers) {
            if (y < l.within.y || y >= l.within.y + l.within.h) continue;
            const int end = l.within.x + l.within.w;
            if (l.block) {
                const std::uint32_t* from = l.block + static_cast<std::ptrdiff_t>(y - l.dy) * l.within.w;
                overRowFaded(at(l.within.x), from, l.within.w, l.weight);
                continue;
            }
            const int ry = y - l.dy;
            for (int x = l.within.x; x < end;) {
                int n = 0;
                const std::uint32_t* from = l.raster->run(x - l.dx, ry, n);
                // A run can reach past the area: at x = 26 with end = 30, a run of 8 is cut to 4.
                // A null from means nothing to paint, and x just moves on.
                n = std::min(n, end - x);
                if (from) {
                    if (l.replace) std::memcpy(at(x), from, static_cast<std::size_t>(n) * 4);
                    else overRowFaded(at(x), from, n, l.weight);
                }
                x += n;
            }
        }
    }
    level.layers.clear();
}

void LayerRows::compose() {
    if (!mFrame || mLevels[0].layers.empty()) return;
    cairo_surface_flush(mFrame);  // what the rasterizer painted before lies in the pixels
    const PixelRect t = mLevels[0].touched;
    composeLevel(mLevels[0]);
    // Cairo must be told of pixels changed behind its back.
    cairo_surface_mark_dirty_rectangle(mFrame, t.x, t.y, t.w, t.h);
    // A screen fading in as a group needs a picture of the whole window for a few frames: its
    // memory goes back rather than staying with the compositor for good.
    for (std::size_t i = 0; i < mBlocksUsed; ++i)
        if (mBlocks[i].capacity() > KEPT_BLOCK_PIXELS) std::vector<std::uint32_t>().swap(mBlocks[i]);
    // The blocks are free for reuse, as composeLevel has cleared the layers that pointed to them.
    mBlocksUsed = 0;
}

}  // namespace rt
