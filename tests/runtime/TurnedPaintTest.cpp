// A turned picture painted straight onto the frame's pixels must come out exactly as the same
// picture turned into a scratch picture and painted over by the rasterizer.
#include "runtime/TurnedPaint.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

// Translucent and opaque pixels of every shade, over a frame that is not one colour either.
cairo_surface_t* picture() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 120, 50);
    auto* p = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 120; ++x) {
            const std::uint32_t a = x < 40 ? 255 : (x * 37 + y * 11) % 256;
            const std::uint32_t r = (x * 3) % (a + 1), g = (y * 5) % (a + 1), b = ((x + y) * 7) % (a + 1);
            p[y * stride + x] = a << 24 | r << 16 | g << 8 | b;
        }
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
        cairo_t* cr = cairo_create(straight);
        cairo_rectangle(cr, area.x, area.y, area.w, area.h);
        cairo_clip(cr);
        painter.paint(cr, pic, m, 1, area);
        cairo_destroy(cr);
        // Drawn inside a group, the painter cannot reach the frame's pixels.
        cr = cairo_create(scratch);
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

}  // namespace
