#pragma once
// How far apart two pictures' pixels are: the largest difference of one colour channel, for
// tests that hold a picture made one way against the same picture made another.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace testing_support {

// Two pixels of a cairo image (RGB24 or ARGB32): the largest gap of red, green or blue.
inline int channelGap(std::uint32_t a, std::uint32_t b) {
    int gap = 0;
    for (int shift : {0, 8, 16}) gap = std::max(gap, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return gap;
}

// The largest channel gap over the top-left w × h pixels of two image surfaces.
inline int largestChannelGap(cairo_surface_t* a, cairo_surface_t* b, int w, int h) {
    int worst = 0;
    for (int y = 0; y < h; ++y) {
        auto* ra = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a));
        auto* rb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b));
        for (int x = 0; x < w; ++x) worst = std::max(worst, channelGap(ra[x], rb[x]));
    }
    return worst;
}

}  // namespace testing_support
