// A kept raster: a mostly clear picture is kept as tiles yet paints exactly as the whole one,
// and two pictures of one drawing are told apart only where they differ.
#include "runtime/Raster.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

#include "runtime/RasterDiff.h"

namespace {

struct Dot {
    double x, y, r;
};

cairo_surface_t* drawDots(int w, int h, const std::vector<Dot>& dots) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 1, 0.9, 0.6, 0.8);
    for (auto& d : dots) {
        cairo_arc(cr, d.x, d.y, d.r, 0, 6.3);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// The raster painted at (dx, dy) over a dark ground, within area, as the compositor does.
std::vector<std::uint32_t> paintedAt(const rt::Raster& r, int dx, int dy, rt::PixelRect area, double alpha = 1) {
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 400);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.1, 0.2, 0.3);
    cairo_paint(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    cairo_translate(cr, dx, dy);
    r.paint(cr, alpha, false, false, dx, dy, area);
    cairo_destroy(cr);
    cairo_surface_flush(out);
    std::vector<std::uint32_t> px;
    for (int y = 0; y < 400; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(out) +
                                                           y * cairo_image_surface_get_stride(out));
        px.insert(px.end(), row, row + 400);
    }
    cairo_surface_destroy(out);
    return px;
}

const std::vector<Dot> SKY = {{20, 20, 6}, {150, 40, 9}, {300, 200, 4}, {90, 260, 12}, {310, 310, 5}};

TEST(RasterTest, AMostlyClearPictureIsTiledSmallerAndPaintsTheSame) {
    rt::Raster tiled(drawDots(320, 320, SKY), true);
    rt::Raster whole(drawDots(320, 320, SKY), false);
    EXPECT_TRUE(tiled.tiled());
    EXPECT_FALSE(whole.tiled());
    EXPECT_LT(tiled.bytes() * 3, whole.bytes());
    for (rt::PixelRect area : {rt::PixelRect{0, 0, 400, 400}, rt::PixelRect{100, 30, 90, 70}}) {
        SCOPED_TRACE(area.x);
        EXPECT_EQ(paintedAt(tiled, 37, 11, area), paintedAt(whole, 37, 11, area));
        EXPECT_EQ(paintedAt(tiled, 37, 11, area, 0.4), paintedAt(whole, 37, 11, area, 0.4));
    }
    EXPECT_EQ(tiled.pixels(200, 100), nullptr) << "a clear tile";
    ASSERT_NE(tiled.pixels(150, 40), nullptr);
    EXPECT_EQ(*tiled.pixels(150, 40), *whole.pixels(150, 40));
}

TEST(RasterTest, APictureFullOfDrawingOrTooSmallStaysWhole) {
    std::vector<Dot> crowd;
    for (int y = 10; y < 320; y += 30)
        for (int x = 10; x < 320; x += 30) crowd.push_back({double(x), double(y), 8});
    EXPECT_FALSE(rt::Raster(drawDots(320, 320, crowd), true).tiled());
    EXPECT_FALSE(rt::Raster(drawDots(64, 64, {{5, 5, 2}}), true).tiled()) << "four tiles";
}

TEST(RasterTest, TwoPicturesDifferOnlyAroundWhatChanged) {
    std::vector<Dot> moved = SKY;
    moved[2].r = 6;  // one star breathes out
    rt::Raster a(drawDots(320, 320, SKY), true), b(drawDots(320, 320, moved), true);
    rt::Raster same(drawDots(320, 320, SKY), false);
    auto spots = rt::changedTiles(a, b);
    ASSERT_TRUE(spots.has_value());
    ASSERT_FALSE(spots->empty());
    long long area = 0;
    for (auto& r : *spots) {
        EXPECT_TRUE(r.intersects({294, 194, 12, 12}));
        area += r.area();
    }
    EXPECT_LE(area, 4 * rt::DIFF_TILE * rt::DIFF_TILE);
    auto none = rt::changedTiles(a, same);
    ASSERT_TRUE(none.has_value()) << "tiled against whole compares too";
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(rt::changedTiles(a, rt::Raster(drawDots(330, 320, SKY), true)).has_value());
}

}  // namespace
