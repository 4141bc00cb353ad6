#pragma once
// The drawings of one damaged rectangle that are painted pixel for pixel (unscaled, unturned,
// laid over plainly), composed straight into the frame's pixels a row at a time: the covering
// drawing's row copied, then each one above it laid over in drawing order, so that every pixel
// is touched once while its row is at hand, with no clip or state of the rasterizer's per
// drawing. The arithmetic is the rasterizer's own (RowBlend), so the frame is the same.
#include <cstdint>
#include <vector>

#include "runtime/Damage.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class Raster;

class LayerRows {
public:
    // Composes into frame (an image of 32-bit pixels) within area, which must lie in it. False,
    // and nothing taken, when frame is not one whose pixels can be composed here.
    bool begin(cairo_surface_t* frame, const PixelRect& area);
    // The next drawing up: r with its top-left at (dx, dy), faded by weight (RowBlend's
    // fadeWeight). replace: its pixels take the place of what is there.
    void add(const Raster& r, int dx, int dy, std::uint8_t weight, bool replace);
    // Composes the drawings added so far into the frame and forgets them.
    void compose();

private:
    struct Layer {
        const Raster* raster;
        int dx, dy;
        PixelRect within;  // frame pixels it paints: the area's share of its picture
        std::uint8_t weight;
        bool replace;
    };
    cairo_surface_t* mFrame = nullptr;
    std::uint32_t* mPixels = nullptr;
    int mStride = 0;  // in pixels
    PixelRect mArea{}, mTouched{};
    std::vector<Layer> mLayers;  // kept for its memory
};

}  // namespace rt
