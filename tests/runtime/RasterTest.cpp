// A kept raster: a mostly clear picture is kept as tiles yet paints exactly as the whole one,
// and two pictures of one drawing are told apart only where they differ.
#include "runtime/Raster.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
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
    EXPECT_LE(area, 14 * 14) << "just round the star, not its tiles";
    auto none = rt::changedTiles(a, same);
    ASSERT_TRUE(none.has_value()) << "tiled against whole compares too";
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(rt::changedTiles(a, rt::Raster(drawDots(330, 320, SKY), true)).has_value());
}

// What a picture can change when it is painted: its tiles that hold something, whether it is
// kept as tiles or whole; all of it when it may be painted scaled.
TEST(RasterTest, ThePaintedTilesCoverEveryDrawnPixelAndLeaveTheClearOnesOut) {
    struct Case {
        const char* what;
        int w, h;
        std::vector<Dot> dots;
        bool sparse;
        long long most;  // at most this much of the picture
    } cases[] = {
        {"a tiled sky", 320, 320, SKY, true, 320 * 320 / 4},
        {"a small picture kept whole", 100, 60, {{10, 10, 5}, {90, 50, 4}}, true, 100 * 60 / 2},
        {"a clear picture", 200, 200, {}, true, 0},
        {"a picture painted scaled", 100, 60, {{10, 10, 5}}, false, 100 * 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cairo_surface_t* probe = drawDots(c.w, c.h, c.dots);
        rt::Raster r(drawDots(c.w, c.h, c.dots), c.sparse);
        long long area = 0;
        for (const rt::PixelRect& d : r.drawnRects()) {
            area += d.area();
            EXPECT_EQ(d.clipped({0, 0, c.w, c.h}), d) << "within the picture";
        }
        EXPECT_LE(area, c.most);
        if (!c.sparse) { EXPECT_EQ(area, c.most) << "all of it"; }
        const unsigned char* data = cairo_image_surface_get_data(probe);
        int stride = cairo_image_surface_get_stride(probe), missed = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                if (!reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]) continue;
                rt::PixelRect px{x, y, 1, 1};
                missed += std::none_of(r.drawnRects().begin(), r.drawnRects().end(),
                                       [&](const rt::PixelRect& d) { return d.intersects(px); });
            }
        EXPECT_EQ(missed, 0);
        // Closer still: the extent of the drawn pixels in each small tile.
        const std::vector<rt::PixelRect> spots = rt::drawnSpots(r);
        long long spotted = 0;
        for (const rt::PixelRect& d : spots) spotted += d.area();
        EXPECT_LE(spotted, area);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                if (!reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]) continue;
                rt::PixelRect px{x, y, 1, 1};
                missed += std::none_of(spots.begin(), spots.end(), [&](const rt::PixelRect& d) { return d.intersects(px); });
            }
        EXPECT_EQ(missed, 0) << "a drawn pixel outside the spots";
        cairo_surface_destroy(probe);
    }
}

}  // namespace

namespace {

// A cloud as the sky shows them: puffs shaded from top to bottom, soft at their rims, and one
// grainy patch whose pixels differ from their neighbours along a row.
cairo_surface_t* drawCloud(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(body, 0, 0.95, 0.95, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(body, 1, 0.5, 0.45, 0.7, 0.9);
    cairo_set_source(cr, body);
    for (auto [x, y, r] : {Dot{60, 70, 40}, Dot{120, 55, 50}, Dot{190, 72, 36}}) cairo_arc(cr, x, y, r, 0, 6.3);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    cairo_surface_flush(s);
    for (int y = 60; y < 70; ++y)
        for (int x = 100; x < 110; ++x) data[y * stride + x * 4] ^= static_cast<unsigned char>((x * 7 + y * 3) & 15);
    cairo_surface_mark_dirty(s);
    cairo_destroy(cr);
    return s;
}

// Whatever the move, every pixel that changes on screen when the picture moves on by it is in
// a spot; a sideways move of a body shaded from top to bottom changes its rims and grain only.
TEST(RasterTest, AMovedPictureChangesOnlyWhereItDiffersFromItselfShifted) {
    const int w = 240, h = 130;
    rt::Raster r(drawCloud(w, h), true);
    auto value = [&](int x, int y) {
        const std::uint32_t* p = r.pixels(x, y);
        return p ? *p : 0u;
    };
    struct Case {
        int mx, my;
        long long most;  // at most this many pixels in spots
    } cases[] = {{1, 0, w * h / 4}, {2, 0, w * h / 4}, {-1, 0, w * h / 4}, {0, 3, w * h}, {-2, 1, w * h}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mx << ", " << c.my);
        const std::vector<rt::PixelRect> spots = rt::movedSpots(r, c.mx, c.my);
        long long area = 0;
        for (const rt::PixelRect& s : spots) area += s.area();
        EXPECT_LE(area, c.most);
        for (std::size_t i = 0; i < spots.size(); ++i)
            for (std::size_t j = i + 1; j < spots.size(); ++j) EXPECT_FALSE(spots[i].intersects(spots[j]));
        int missed = 0, changed = 0;
        for (int y = -9; y < h + 9; ++y)
            for (int x = -9; x < w + 9; ++x) {
                if (value(x, y) == value(x + c.mx, y + c.my)) continue;
                ++changed;
                rt::PixelRect px{x, y, 1, 1};
                missed += std::none_of(spots.begin(), spots.end(), [&](const rt::PixelRect& s) { return s.intersects(px); });
            }
        EXPECT_EQ(missed, 0) << "of " << changed << " changed pixels";
        if (c.mx || c.my) { EXPECT_GT(changed, 0); }
    }
}

}  // namespace
