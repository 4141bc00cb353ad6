// A rectangle of the frame composed in rows, drawings and faded groups alike, is byte for byte
// the rectangle the rasterizer paints from the same pictures, whole or kept as tiles.
#include "runtime/LayerRows.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "runtime/Raster.h"
#include "runtime/RowBlend.h"

namespace {

// Translucent blobs and an opaque block, on a clear ground (tiled when kept sparse) or on an
// opaque one.
cairo_surface_t* blobs(int w, int h, unsigned seed, bool opaque) {
    // A fixed seed repeats the same blobs from run to run. Both painters are handed the same
    // surface, so the exact shapes don't matter, only that colours, alphas and overlaps vary.
    std::mt19937 rng(seed);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    if (opaque) {
        cairo_set_source_rgb(cr, 0.9, 0.7, 0.2);
        cairo_paint(cr);
    }
    for (int i = 0; i < 5; ++i) {
        cairo_set_source_rgba(cr, (rng() % 256) / 255.0, (rng() % 256) / 255.0, (rng() % 256) / 255.0, (rng() % 256) / 255.0);
        // Centres may fall near the border, so some blobs are cut off by it. 6.3 is just over a
        // full turn in radians, which closes the circle.
        cairo_arc(cr, rng() % w, rng() % h, 4 + rng() % 20, 0, 6.3);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0.2, 0.5, 0.3);
    cairo_rectangle(cr, 40, 40, 30, 20);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Drawing must be flushed before pixels are read straight from memory.
    cairo_surface_flush(s);
    return s;
}

// A step of the frame: a drawing, or a faded group's open or close.
struct Step {
    enum Kind { Paint, Open, Close } kind;
    int picture = 0, x = 0, y = 0;
    // Used by Paint and by Close: a group gets its fade when it closes, while its rectangle is
    // given when it opens.
    double alpha = 1;
    rt::PixelRect rect{};
    // The picture takes the place of what lies below instead of blending over it.
    bool replace = false;
};

// Each painter gets its own copy, so both start from the same bytes.
cairo_surface_t* ground() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 300, 240);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.3, 0.1, 0.6);
    cairo_paint(cr);
    cairo_destroy(cr);
    return s;
}

TEST(LayerRowsTest, DrawingsAndFadedGroupsComposedInRowsAreWhatTheRasterizerPaints) {
    std::vector<std::unique_ptr<rt::Raster>> rasters;
    std::vector<cairo_surface_t*> pictures;
    for (unsigned i = 0; i < 4; ++i) {
        // The ground that replaces what was there; a whole picture, a tiled one, a whole one.
        rasters.push_back(std::make_unique<rt::Raster>(blobs(i == 0 ? 320 : 200, i == 0 ? 260 : 160, i, i == 0), i == 2));
        pictures.push_back(rasters.back()->picture());
    }
    // Without this the comparison could pass with no tiled picture in it.
    ASSERT_TRUE(rasters[2]->tiled());
    // The groups nest, and the inner one starts at row 0, above the outer one's row 10, so its top
    // rows must be cut by the outer. Picture 1 inside it is faded three times, 0.3 × 0.7 × 0.45,
    // so a different rounding at any stage can show.
    const std::vector<Step> steps = {
        {Step::Paint, 0, -10, -10, 1, {}, true},
        {Step::Paint, 1, 30, 20, 0.55},
        {Step::Open, 0, 0, 0, 1, {20, 10, 240, 200}},
        {Step::Paint, 2, 10, 40, 0.8},
        {Step::Open, 0, 0, 0, 1, {60, 0, 200, 150}},
        {Step::Paint, 3, 50, 5, 1},
        {Step::Paint, 1, 90, 60, 0.3},
        {Step::Close, 0, 0, 0, 0.7},
        {Step::Paint, 3, 120, 90, 1},
        {Step::Close, 0, 0, 0, 0.45},
        {Step::Paint, 2, 150, 100, 1},
        {Step::Open, 0, 0, 0, 1, {0, 0, 300, 240}},  // nothing in it
        {Step::Close, 0, 0, 0, 0.5},
    };
    // The whole frame, a part at odd offsets, and a sliver at rows 150 to 152, just below the
    // inner group, which ends at row 149.
    for (rt::PixelRect area : {rt::PixelRect{0, 0, 300, 240}, rt::PixelRect{37, 23, 150, 101}, rt::PixelRect{200, 150, 7, 3}}) {
        SCOPED_TRACE(::testing::Message() << "area " << area.x << "," << area.y << " " << area.w << "×" << area.h);
        cairo_surface_t* painted = ground();
        cairo_t* cr = cairo_create(painted);
        cairo_rectangle(cr, area.x, area.y, area.w, area.h);
        cairo_clip(cr);
        for (const Step& s : steps) {
            if (s.kind == Step::Open) {
                // The clip bounds the group's content and is still in force when the group is
                // painted back; only the restore at the close lifts it.
                cairo_save(cr);
                cairo_rectangle(cr, s.rect.x, s.rect.y, s.rect.w, s.rect.h);
                cairo_clip(cr);
                cairo_push_group(cr);
            } else if (s.kind == Step::Close) {
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, s.alpha);
                cairo_restore(cr);
            } else {
                cairo_set_source_surface(cr, pictures[static_cast<std::size_t>(s.picture)], s.x, s.y);
                if (s.replace) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_paint_with_alpha(cr, s.alpha);
                // The operator stays set in the context, so it goes back to OVER or the next
                // picture would replace too.
                cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            }
        }
        cairo_destroy(cr);
        cairo_surface_flush(painted);

        cairo_surface_t* composed = ground();
        rt::LayerRows rows;
        // begin() names the target and area, the steps follow from back to front, and compose()
        // comes last.
        ASSERT_TRUE(rows.begin(composed, area));
        for (const Step& s : steps) {
            if (s.kind == Step::Open) rows.openGroup(s.rect);
            else if (s.kind == Step::Close) rows.closeGroup(rt::fadeWeight(s.alpha));
            else rows.add(*rasters[static_cast<std::size_t>(s.picture)], s.x, s.y, rt::fadeWeight(s.alpha), s.replace);
        }
        rows.compose();

        const int stride = cairo_image_surface_get_stride(painted);
        int differ = 0;
        // All 240 rows are compared, so a write outside the area counts as well. Only the 300 × 4
        // bytes of pixels are compared, not any padding at the row's end.
        for (int y = 0; y < 240; ++y)
            differ += std::memcmp(cairo_image_surface_get_data(painted) + y * stride,
                                  cairo_image_surface_get_data(composed) + y * stride, 300 * 4) != 0;
        EXPECT_EQ(differ, 0) << "rows that differ";
        cairo_surface_destroy(painted);
        cairo_surface_destroy(composed);
    }
    for (cairo_surface_t* p : pictures) cairo_surface_destroy(p);
}

// An A8 surface has one byte a pixel and a recording surface holds drawing commands, not pixels.
// begin() refuses both by returning false.
TEST(LayerRowsTest, OnlyAnImageOfPixelsIsComposedInRows) {
    cairo_surface_t* a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, 10, 10);
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    rt::LayerRows rows;
    EXPECT_FALSE(rows.begin(a8, {0, 0, 10, 10}));
    EXPECT_FALSE(rows.begin(recording, {0, 0, 10, 10}));
    cairo_surface_destroy(a8);
    cairo_surface_destroy(recording);
}

}  // namespace
