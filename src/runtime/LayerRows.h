#pragma once
// The drawings of one damaged rectangle that are painted pixel for pixel (unscaled, unturned,
// laid over plainly), composed straight into the frame's pixels a row at a time: the covering
// drawing's row copied, then each one above it laid over in drawing order, so that every pixel
// is touched once while its row is at hand, with no clip or state of the rasterizer's per
// drawing. A faded group of them is laid over one another on a clear picture of its own first,
// then laid over the frame faded as one. The arithmetic is the rasterizer's own (RowBlend), so
// the frame is the same.
#include <cstddef>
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
    // The drawings added from here to the matching closeGroup are a faded group within rect:
    // they are composed together, then laid over what lies below faded by weight.
    void openGroup(const PixelRect& rect);
    void closeGroup(std::uint8_t weight);
    // Composes the drawings added so far into the frame and forgets them (every group closed).
    void compose();

private:
    struct Layer {
        const Raster* raster;         // or, for a group composed:
        const std::uint32_t* block;   // its pixels, rows of within.w from within's top-left
        int dx, dy;
        PixelRect within;  // frame pixels it paints: the area's share of its picture
        std::uint8_t weight;
        bool replace;
    };
    // The frame, or a group's picture, and the drawings laid on it.
    struct Level {
        std::uint32_t* pixels = nullptr;  // the pixel (ox, oy)
        int ox = 0, oy = 0, stride = 0;   // stride in pixels
        PixelRect area{};                 // pixels its drawings may paint
        PixelRect touched{};              // of those, the ones they do paint
        std::vector<Layer> layers;
    };
    static constexpr std::size_t KEPT_BLOCK_PIXELS = 64u << 10;  // a group's picture kept for the next one
    static void composeLevel(Level& level);
    cairo_surface_t* mFrame = nullptr;
    std::vector<Level> mLevels;  // the frame, then the groups open within it
    std::size_t mDepth = 0;      // levels in use
    std::vector<std::vector<std::uint32_t>> mBlocks;  // groups' pictures, kept for their memory
    std::size_t mBlocksUsed = 0;
};

}  // namespace rt
