#include "runtime/LayerRows.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "runtime/Raster.h"
#include "runtime/RowBlend.h"

namespace rt {

bool LayerRows::begin(cairo_surface_t* frame, const PixelRect& area) {
    mLayers.clear();
    mFrame = nullptr;
    if (cairo_surface_get_type(frame) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const cairo_format_t format = cairo_image_surface_get_format(frame);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
    mFrame = frame;
    mPixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(frame));
    mStride = cairo_image_surface_get_stride(frame) / 4;
    mArea = area;
    return mPixels != nullptr;
}

void LayerRows::add(const Raster& r, int dx, int dy, std::uint8_t weight, bool replace) {
    const PixelRect within = mArea.clipped({dx, dy, r.width(), r.height()});
    if (within.empty() || (weight == 0 && !replace)) return;
    if (mLayers.empty()) mTouched = within;
    else mTouched = mTouched.united(within);
    mLayers.push_back({&r, dx, dy, within, weight, replace});
}

void LayerRows::compose() {
    if (mLayers.empty()) return;
    cairo_surface_flush(mFrame);  // what the rasterizer painted before lies in the pixels
    for (int y = mTouched.y; y < mTouched.y + mTouched.h; ++y) {
        std::uint32_t* row = mPixels + static_cast<std::ptrdiff_t>(y) * mStride;
        for (const Layer& l : mLayers) {
            if (y < l.within.y || y >= l.within.y + l.within.h) continue;
            const int ry = y - l.dy, end = l.within.x + l.within.w;
            for (int x = l.within.x; x < end;) {
                int n = 0;
                const std::uint32_t* from = l.raster->run(x - l.dx, ry, n);
                n = std::min(n, end - x);
                if (from) {
                    if (l.replace) std::memcpy(row + x, from, static_cast<std::size_t>(n) * 4);
                    else overRowFaded(row + x, from, n, l.weight);
                }
                x += n;
            }
        }
    }
    cairo_surface_mark_dirty_rectangle(mFrame, mTouched.x, mTouched.y, mTouched.w, mTouched.h);
    mLayers.clear();
}

}  // namespace rt
