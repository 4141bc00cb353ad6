#pragma once
// Paints a raster turned (the title's swinging sign) with a bilinear filter of our own: the
// same sampling as cairo's bilinear filter (each pixel's centre taken back onto the picture,
// weights in 128ths), in a fraction of the time of the rasterizer's general path, which takes
// some 20 ns a pixel for a turned picture.
#include <cstdint>
#include <vector>

#include "runtime/Damage.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class TurnedPainter {
public:
    // Paints picture (ARGB32) placed by `toDevice` (a 2 × 3 matrix xx, yx, xy, yy, x0, y0 from
    // picture pixels to device pixels) over what cr holds, within the device rectangle `within`,
    // faded by alpha. cr must have no transform of its own (device space).
    void paint(cairo_t* cr, cairo_surface_t* picture, const double toDevice[6], double alpha, const PixelRect& within);

    // Whether painters may take eight pixels at once where the processor can (they do unless
    // told otherwise); the pixels come out the same either way. For tests and benchmarks.
    static void allowEightAtOnce(bool allow);

private:
    std::vector<std::uint32_t> mScratch;
};

}  // namespace rt
