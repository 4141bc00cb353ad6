// Rasters let go by the compositor are kept packed: one unpacked must be the very raster that
// was drawn, and the store must stay within its budget by letting the least recently used go.
#include "runtime/PackedRasters.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// A picture with every kind of pixel: clear, opaque, half covered at edges, a gradient.
cairo_surface_t* picture(int w, int h, double hue) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgba(g, 0, hue, 0.2, 0.9, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, hue, 0.3, 0.4);
    cairo_set_source(cr, g);
    cairo_arc(cr, w / 2.0, h / 2.0, w / 3.0, 0, 6.3);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
    int h = cairo_image_surface_get_height(a), stride = cairo_image_surface_get_stride(a);
    return cairo_image_surface_get_width(a) == cairo_image_surface_get_width(b) &&
           h == cairo_image_surface_get_height(b) && stride == cairo_image_surface_get_stride(b) &&
           std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                       static_cast<std::size_t>(stride) * h) == 0;
}

// A sky mostly clear, kept as tiles: a few opaque blocks and soft dots far apart.
cairo_surface_t* sky(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.9);
    cairo_rectangle(cr, 1, 1, 70, 70);  // whole opaque tiles inside the margin
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 0.9, 0.6, 0.7);
    for (double x : {150.0, 230.0, 300.0}) {
        cairo_arc(cr, x, x - 40, 7, 0, 6.3);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// The raster unpacked is the raster packed: the same pixels, tiles, drawn rectangles and
// opaque tiles, whether it was kept whole or as tiles.
void expectSame(const rt::Raster& a, const rt::Raster& b) {
    EXPECT_EQ(a.tiled(), b.tiled());
    EXPECT_EQ(a.bytes(), b.bytes());
    cairo_surface_t* pa = a.picture();
    cairo_surface_t* pb = b.picture();
    EXPECT_TRUE(samePixels(pa, pb));
    cairo_surface_destroy(pa);
    cairo_surface_destroy(pb);
    ASSERT_EQ(a.drawnRects().size(), b.drawnRects().size());
    for (std::size_t i = 0; i < a.drawnRects().size(); ++i) {
        const rt::PixelRect &ra = a.drawnRects()[i], &rb = b.drawnRects()[i];
        EXPECT_TRUE(ra.x == rb.x && ra.y == rb.y && ra.w == rb.w && ra.h == rb.h) << "drawn rectangle " << i;
    }
    for (rt::PixelRect r : {rt::PixelRect{2, 2, 60, 60}, rt::PixelRect{2, 2, 100, 10}, rt::PixelRect{140, 100, 20, 20}})
        EXPECT_EQ(a.opaqueOver(r), b.opaqueOver(r));
    for (int y : {0, 5, 33, 110, 259})
        for (int x : {0, 3, 64, 150, 301}) {
            const std::uint32_t *qa = a.pixels(x, y), *qb = b.pixels(x, y);
            ASSERT_EQ(qa == nullptr, qb == nullptr) << x << "," << y;
            if (qa) {
                EXPECT_EQ(*qa, *qb);
            }
        }
}

TEST(PackedRastersTest, ARasterUnpacksToTheVeryRasterPacked) {
    struct Case {
        const char* what;
        cairo_surface_t* (*draw)();
        bool sparse;
    };
    const Case cases[] = {
        {"a picture kept whole, rows padded", [] { return picture(61, 37, 0.7); }, false},
        {"a picture painted scaled: whole", [] { return sky(320, 260); }, false},
        {"a mostly clear picture: tiles", [] { return sky(320, 260); }, true},
        {"a full picture shown exact: whole", [] { return picture(90, 90, 0.3); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Raster drawn(c.draw(), c.sparse);
        rt::PackedRasters store(1 << 20);
        store.pack(7, drawn);
        EXPECT_TRUE(store.contains(7));
        std::size_t raw = 0;
        for (cairo_surface_t* s : drawn.surfaces())
            raw += static_cast<std::size_t>(cairo_image_surface_get_stride(s)) * cairo_image_surface_get_height(s);
        EXPECT_LT(store.bytes(), raw) << "packed smaller than kept";
        EXPECT_EQ(store.unpack(8), nullptr) << "a key never packed";
        std::unique_ptr<rt::Raster> back = store.unpack(7);
        ASSERT_NE(back, nullptr);
        expectSame(drawn, *back);
        EXPECT_FALSE(store.contains(7)) << "unpacked, it is no longer kept packed";
        EXPECT_EQ(store.bytes(), 0u);
        store.pack(7, *back);  // let go again, from the raster unpacked
        back = store.unpack(7);
        ASSERT_NE(back, nullptr);
        expectSame(drawn, *back);
    }
}

TEST(PackedRastersTest, OverBudgetTheLeastRecentlyUsedGoesAndHugePicturesAreNotKept) {
    rt::Raster a(picture(200, 200, 0.1), false);
    rt::PackedRasters probe(1 << 20);
    probe.pack(1, a);
    const std::size_t one = probe.bytes();
    rt::PackedRasters store(one * 2 + one / 2);  // room for two
    store.pack(1, a);
    store.pack(2, a);
    store.pack(1, a);  // kept already: 1 is now the most recently used
    store.pack(3, a);
    EXPECT_TRUE(store.contains(1));
    EXPECT_FALSE(store.contains(2));
    EXPECT_TRUE(store.contains(3));
    EXPECT_LE(store.bytes(), one * 2 + one / 2);

    rt::Raster huge(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 1024), false);  // 4 MiB
    rt::PackedRasters roomy(64u << 20);
    roomy.pack(9, huge);
    EXPECT_FALSE(roomy.contains(9));
}

}  // namespace
