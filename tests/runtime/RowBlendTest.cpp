// Rows laid over one another in our own code come out byte for byte as cairo paints them, on a
// frame with alpha and on one without, plain and faded.
#include "runtime/RowBlend.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// A premultiplied pixel: clear, opaque or anything between, each channel within its alpha.
std::uint32_t premultiplied(std::mt19937& rng) {
    // Of eight equally likely picks, one is clear, one opaque, one nearly clear with alpha 1 to 3,
    // and five take any alpha from 0 to 255.
    const unsigned pick = rng() % 8;
    if (pick == 0) return 0;
    const unsigned a = pick == 1 ? 255 : pick == 2 ? 1 + rng() % 3 : rng() % 256;
    // Premultiplied colour may not exceed its alpha, so with alpha 2 a channel is 0, 1 or 2.
    auto channel = [&] { return a ? rng() % (a + 1) : 0; };
    return a << 24 | channel() << 16 | channel() << 8 | channel();
}

// Copies n pixels in one block, which is right only for a surface one row high, where no padding
// between rows can get in.
std::vector<std::uint32_t> pixelsOf(cairo_surface_t* s, int n) {
    cairo_surface_flush(s);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(n));
    std::memcpy(px.data(), cairo_image_surface_get_data(s), px.size() * 4);
    return px;
}

TEST(RowBlendTest, RowsLaidOverOneAnotherAreWhatCairoPaints) {
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937 rng(18);
    // The last two lie on either side of 65280 / 65535, about 0.99611. Both are below 1 and so
    // still take the faded way.
    const double alphas[] = {1.0, 0.0, 1e-4, 0.0039, 0.25, 0.5, 0.6, 0.8, 0.99, 65280.0 / 65535.0 - 1e-9, 65280.0 / 65535.0};
    for (cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24})
        for (double alpha : alphas)
            for (int n : {1, 3, 4, 7, 37, 300}) {
                SCOPED_TRACE(::testing::Message() << "format " << format << ", alpha " << alpha << ", " << n << " pixels");
                std::vector<std::uint32_t> src(static_cast<std::size_t>(n)), dst(src.size());
                for (auto& p : src) p = premultiplied(rng);
                // Without alpha the top byte of a pixel has no meaning to cairo, so it gets random
                // bits too.
                for (auto& p : dst) p = format == CAIRO_FORMAT_ARGB32 ? premultiplied(rng) : static_cast<std::uint32_t>(rng());

                cairo_surface_t* from = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, n, 1);
                std::memcpy(cairo_image_surface_get_data(from), src.data(), src.size() * 4);
                // The pixels were written behind cairo's back, and it must be told before it
                // paints from them.
                cairo_surface_mark_dirty(from);
                cairo_surface_t* onto = cairo_image_surface_create(format, n, 1);
                std::memcpy(cairo_image_surface_get_data(onto), dst.data(), dst.size() * 4);
                cairo_surface_mark_dirty(onto);
                cairo_t* cr = cairo_create(onto);
                cairo_set_source_surface(cr, from, 0, 0);
                // This test of alpha must match the one that picks overRow or overRowFaded below,
                // or the two sides would compare different operations.
                if (alpha >= 1) cairo_paint(cr);
                else cairo_paint_with_alpha(cr, alpha);
                cairo_destroy(cr);
                const std::vector<std::uint32_t> painted = pixelsOf(onto, n);
                cairo_surface_destroy(onto);
                cairo_surface_destroy(from);

                // Starts from the same pixels the cairo surface was given, since blending changes
                // the row in place.
                std::vector<std::uint32_t> ours = dst;
                if (alpha >= 1) rt::overRow(ours.data(), src.data(), n);
                else rt::overRowFaded(ours.data(), src.data(), n, rt::fadeWeight(alpha));
                // Whole 32-bit values are compared, the unused top byte of RGB24 included. The
                // first difference ends the test and shows both inputs in hex.
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(ours[static_cast<std::size_t>(i)], painted[static_cast<std::size_t>(i)])
                        << "pixel " << i << ": " << std::hex << src[static_cast<std::size_t>(i)] << " over "
                        << dst[static_cast<std::size_t>(i)];
            }
}

}  // namespace
