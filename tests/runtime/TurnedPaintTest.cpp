// A turned picture painted straight onto the frame's pixels must come out exactly as the same
// picture turned into a scratch picture and painted over by the rasterizer, and every pixel as
// the bilinear sampling makes it, whichever of the painter's runs paints it.
#include "runtime/TurnedPaint.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "support/PixelGap.h"

namespace {

// How a picture's outermost pixels stand: shaded as the rest, clear (a raster's margin), clear
// but for one pixel of its last column, or clear but for its top row (a rope drawn up to it).
enum class Border { Shaded, Clear, OnePixel, TopRow };

// Translucent and opaque pixels of every shade, and a clear band across, over a frame that is
// not one colour either.
cairo_surface_t* picture(Border border = Border::Shaded) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 120, 50);
    auto* p = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 120; ++x) {
            const std::uint32_t a = y >= 20 && y < 28 ? 0 : x < 40 ? 255 : (x * 37 + y * 11) % 256;
            const std::uint32_t r = (x * 3) % (a + 1), g = (y * 5) % (a + 1), b = ((x + y) * 7) % (a + 1);
            const bool outermost = x == 0 || y == 0 || x == 119 || y == 49;
            const bool clear = outermost && border != Border::Shaded && !(border == Border::TopRow && y == 0);
            p[y * stride + x] = clear ? 0 : a << 24 | r << 16 | g << 8 | b;
        }
    if (border == Border::OnePixel) p[33 * stride + 119] = 0xFF336699;
    cairo_surface_mark_dirty(s);
    return s;
}

cairo_surface_t* frame() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 160);
    cairo_t* cr = cairo_create(s);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 200, 160);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.9, 0.2, 0.1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.3, 0.8);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_destroy(cr);
    return s;
}

// The painter run straight onto a frame, within area, as the compositor runs it.
void paintStraight(cairo_surface_t* target, rt::TurnedPainter& painter, cairo_surface_t* pic, const double m[6],
                   const rt::PixelRect& area) {
    cairo_t* cr = cairo_create(target);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    painter.paint(cr, pic, m, 1, area);
    cairo_destroy(cr);
}

TEST(TurnedPaintTest, PaintedStraightOntoTheFrameItIsWhatTheRasterizerPaintsOver) {
    cairo_surface_t* pic = picture();
    for (double angle : {0.018, -0.3, 1.2}) {
        SCOPED_TRACE(angle);
        const double c = std::cos(angle), s = std::sin(angle);
        const double m[6] = {c * 1.1, s * 1.1, -s * 1.1, c * 1.1, 40.3, 30.7};
        const rt::PixelRect area{10, 5, 170, 150};
        cairo_surface_t* straight = frame();
        cairo_surface_t* scratch = frame();
        rt::TurnedPainter painter;
        paintStraight(straight, painter, pic, m, area);
        // Drawn inside a group, the painter cannot reach the frame's pixels.
        cairo_t* cr = cairo_create(scratch);
        cairo_rectangle(cr, area.x, area.y, area.w, area.h);
        cairo_clip(cr);
        cairo_push_group_with_content(cr, CAIRO_CONTENT_COLOR);
        cairo_set_source_surface(cr, scratch, 0, 0);
        cairo_paint(cr);
        painter.paint(cr, pic, m, 1, area);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        cairo_destroy(cr);

        cairo_surface_flush(straight);
        cairo_surface_flush(scratch);
        int differ = 0, painted = 0;
        for (int y = 0; y < 160; ++y) {
            auto* a = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(straight) +
                                                             y * cairo_image_surface_get_stride(straight));
            auto* b = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(scratch) +
                                                             y * cairo_image_surface_get_stride(scratch));
            for (int x = 0; x < 200; ++x) differ += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
        }
        cairo_surface_t* untouched = frame();
        for (int y = 0; y < 160; ++y) {
            auto* a = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(straight) +
                                                             y * cairo_image_surface_get_stride(straight));
            auto* u = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(untouched) +
                                                             y * cairo_image_surface_get_stride(untouched));
            for (int x = 0; x < 200; ++x) {
                const bool changed = (a[x] & 0xFFFFFF) != (u[x] & 0xFFFFFF);
                painted += changed;
                if (changed) {
                    EXPECT_TRUE(area.intersects({x, y, 1, 1})) << x << "," << y << " lies outside the clip";
                }
            }
        }
        EXPECT_EQ(differ, 0);
        EXPECT_GT(painted, 3000);
        for (cairo_surface_t* f : {straight, scratch, untouched}) cairo_surface_destroy(f);
    }
    cairo_surface_destroy(pic);
}

// The sampling, pixel by pixel: each pixel's centre taken back onto the picture in 16.16 fixed
// point (a row's first pixel rounded, the rest a step on), less half a pixel; its four
// neighbours weighted in 128ths, the sum cut to whole levels; painted over the frame.
void paintOneByOne(cairo_surface_t* onto, cairo_surface_t* pic, const double m[6], const rt::PixelRect& area) {
    cairo_matrix_t back;
    cairo_matrix_init(&back, m[0], m[1], m[2], m[3], m[4], m[5]);
    ASSERT_EQ(cairo_matrix_invert(&back), CAIRO_STATUS_SUCCESS);
    const auto fixed = [](double v) { return static_cast<std::int64_t>(std::llround(v * 65536.0)); };
    const int pw = cairo_image_surface_get_width(pic), ph = cairo_image_surface_get_height(pic);
    const auto at = [&](std::int64_t x, std::int64_t y) -> std::uint32_t {
        if (x < 0 || y < 0 || x >= pw || y >= ph) return 0;
        return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(pic) +
                                                      y * cairo_image_surface_get_stride(pic))[x];
    };
    cairo_surface_flush(onto);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(onto) + y * cairo_image_surface_get_stride(onto));
        const double cx = area.x + 0.5, cy = y + 0.5;
        const std::int64_t u0 = fixed(back.xx * cx + back.xy * cy + back.x0) - 32768;
        const std::int64_t v0 = fixed(back.yx * cx + back.yy * cy + back.y0) - 32768;
        for (int i = 0; i < area.w; ++i) {
            const std::int64_t u = u0 + i * fixed(back.xx), v = v0 + i * fixed(back.yx);
            const std::int64_t x0 = u >> 16, y0 = v >> 16;
            const std::uint32_t wx = (u >> 9) & 127, wy = (v >> 9) & 127;
            const std::uint32_t near[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
            const std::uint32_t weights[4] = {(128 - wx) * (128 - wy), wx * (128 - wy), (128 - wx) * wy, wx * wy};
            std::uint32_t src = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                std::uint32_t sum = 0;
                for (int k = 0; k < 4; ++k) sum += ((near[k] >> shift) & 255) * weights[k];
                src |= (sum >> 14) << shift;
            }
            std::uint32_t& dst = row[area.x + i];
            std::uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const std::uint32_t t = ((dst >> shift) & 255) * (255 - (src >> 24)) + 0x80;
                out |= std::min<std::uint32_t>((((t >> 8) + t) >> 8) + ((src >> shift) & 255), 255) << shift;
            }
            dst = out;
        }
    }
    cairo_surface_mark_dirty(onto);
}

struct Gap {
    int largest = 0, pixels = 0;
};
Gap gapOf(cairo_surface_t* a, cairo_surface_t* b) {
    Gap g;
    for (int y = 0; y < cairo_image_surface_get_height(a); ++y) {
        auto* ra = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a));
        auto* rb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b));
        for (int x = 0; x < cairo_image_surface_get_width(a); ++x) {
            const int gap = testing_support::channelGap(ra[x], rb[x]);
            g.largest = std::max(g.largest, gap);
            g.pixels += gap > 0;
        }
    }
    return g;
}

// The sign's own small swing (rows one picture pixel a step, now and then onto the next picture
// row), larger turns whose pixels lie apart on the picture, steps backwards, and scales either
// way, four and eight pixels at once, pictures with and without a clear margin: every run the
// painter has, against the pixel-by-pixel sampling, and against the rasterizer's own bilinear
// filter for the look.
TEST(TurnedPaintTest, EveryPixelIsTheBilinearSampleWhicheverRunPaintsIt) {
    struct Case {
        double angle, scale;
        bool eight;
        Border border = Border::Shaded;
    };
    for (const Case& c : std::vector<Case>{{0, 1, true},
                                           {0.018, 1, true},
                                           {0.018, 1, false},
                                           {-0.018, 1.5, true},
                                           {-0.018, 1.5, false},
                                           {0.004, 0.93, true},
                                           {0.1, 1, false},
                                           {0.3, 1, true},
                                           {-1.2, 1.1, true},
                                           {2.0, 1, true},
                                           {3.14159, 1, true},
                                           {0.018, 1, true, Border::Clear},
                                           {0.018, 1, true, Border::OnePixel},
                                           {-1.2, 1.1, true, Border::OnePixel},
                                           {0.3, 1, true, Border::TopRow}}) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << ", scale " << c.scale << (c.eight ? "" : ", four at once")
                                        << ", border " << static_cast<int>(c.border));
        cairo_surface_t* pic = picture(c.border);
        rt::TurnedPainter::allowEightAtOnce(c.eight);
        const double co = std::cos(c.angle) * c.scale, si = std::sin(c.angle) * c.scale;
        const double m[6] = {co, si, -si, co, c.angle > 1.5 ? 150.6 : 40.3, c.angle > 1.5 ? 120.2 : 30.7};
        const rt::PixelRect area{3, 2, 194, 155};
        cairo_surface_t* painted = frame();
        cairo_surface_t* sampled = frame();
        cairo_surface_t* rasterized = frame();
        rt::TurnedPainter painter;
        paintStraight(painted, painter, pic, m, area);
        paintOneByOne(sampled, pic, m, area);
        cairo_t* cr = cairo_create(rasterized);
        cairo_rectangle(cr, area.x, area.y, area.w, area.h);
        cairo_clip(cr);
        cairo_matrix_t turn;
        cairo_matrix_init(&turn, m[0], m[1], m[2], m[3], m[4], m[5]);
        cairo_transform(cr, &turn);
        cairo_set_source_surface(cr, pic, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(painted);
        cairo_surface_flush(rasterized);

        const Gap exact = gapOf(painted, sampled);
        EXPECT_EQ(exact.largest, 0) << exact.pixels << " pixels differ";
        EXPECT_EQ(exact.pixels, 0);
        // The rasterizer rounds the coordinates its own way: a few levels, here and there.
        const Gap look = gapOf(painted, rasterized);
        EXPECT_LE(look.largest, 3) << look.pixels << " pixels differ";
        cairo_surface_t* untouched = frame();
        EXPECT_GT(gapOf(painted, untouched).pixels, 1500);
        for (cairo_surface_t* f : {painted, sampled, rasterized, untouched, pic}) cairo_surface_destroy(f);
    }
    rt::TurnedPainter::allowEightAtOnce(true);
}

}  // namespace
