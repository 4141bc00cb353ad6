#pragma once
// Rows of premultiplied ARGB32 pixels laid over one another, rounded exactly as the rasterizer
// rounds them, so that a frame composed here is byte for byte the frame it would compose:
// a colour channel times an 8-bit weight is (c·w + 128 + ((c·w + 128) >> 8)) >> 8, the product
// divided by 255 to the nearest; a pixel over another is s + d·(255 − sa), saturated.
// The fourth byte is worked like the alpha on a frame without alpha too, as the rasterizer does.
#include <cstdint>

namespace rt {

// The 8-bit weight a paint faded by alpha (0..1) is given: none for 0 and below, full from
// 0xff00 / 0xffff up.
std::uint8_t fadeWeight(double alpha);

// dst[i] = src[i] over dst[i].
void overRow(std::uint32_t* dst, const std::uint32_t* src, int n);
// The same with each source pixel first faded by weight (every channel times weight / 255).
void overRowFaded(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint8_t weight);

}  // namespace rt
