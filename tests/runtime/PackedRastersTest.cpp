// Pictures let go by the compositor are kept packed: one unpacked must be the very pixels that
// were drawn, and the store must stay within its budget by letting the least recently used go.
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

TEST(PackedRastersTest, APictureUnpacksToTheVeryPixelsPacked) {
    rt::PackedRasters store(1 << 20);
    cairo_surface_t* drawn = picture(61, 37, 0.7);  // an odd width: rows carry padding
    store.pack(7, drawn);
    EXPECT_TRUE(store.contains(7));
    EXPECT_LT(store.bytes(), 61u * 37 * 4) << "packed smaller than drawn";
    cairo_surface_t* back = store.unpack(7);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(samePixels(drawn, back));
    EXPECT_EQ(store.unpack(8), nullptr) << "a key never packed";
    cairo_surface_destroy(back);
    cairo_surface_destroy(drawn);
}

TEST(PackedRastersTest, OverBudgetTheLeastRecentlyUsedGoesAndHugePicturesAreNotKept) {
    cairo_surface_t* a = picture(200, 200, 0.1);
    rt::PackedRasters probe(1 << 20);
    probe.pack(1, a);
    const std::size_t one = probe.bytes();
    rt::PackedRasters store(one * 2 + one / 2);  // room for two
    store.pack(1, a);
    store.pack(2, a);
    cairo_surface_destroy(store.unpack(1));  // 1 is now the most recently used
    store.pack(3, a);
    EXPECT_TRUE(store.contains(1));
    EXPECT_FALSE(store.contains(2));
    EXPECT_TRUE(store.contains(3));
    EXPECT_LE(store.bytes(), one * 2 + one / 2);

    cairo_surface_t* huge = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 1024);  // 4 MiB
    rt::PackedRasters roomy(64u << 20);
    roomy.pack(9, huge);
    EXPECT_FALSE(roomy.contains(9));
    cairo_surface_destroy(huge);
    cairo_surface_destroy(a);
}

}  // namespace
