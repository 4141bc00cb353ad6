// A layer painted from memory must be the picture drawn directly on an empty raster (give or take
// the rounding of a coordinate), at any scale and sub-pixel placement, and over other paint; the memory is
// bounded and tells layers apart by key and by placement.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "art/LayerMemo.h"
#include "art/Style.h"

namespace {

const rt::Rect kBounds{0, 0, 40, 60};

// A small drawing in the house style: a soft-filled, inked, wobbly post with a glow.
void post(cairo_t* cr) {
    art::Pen pen(cr, "MemoPost", 1);
    art::softGlow(cr, 20, 12, 14, 11, art::Color::hex(art::pal::WINDOW), 0.6, 0.45, 0.45);
    pen.roundRect(15, 8, 10, 48, 3);
    pen.fillAndInk(art::Color::hex(art::pal::SLATE), 2.0);
}

std::vector<unsigned char> pixels(double scale, double tx, double ty, bool ground,
                                  const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 90, 130);
    cairo_t* cr = cairo_create(s);
    if (ground) {
        cairo_set_source_rgb(cr, 0.3, 0.5, 0.2);
        cairo_paint(cr);
    }
    cairo_translate(cr, tx, ty);
    cairo_scale(cr, scale, scale);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    std::vector<unsigned char> out(d, d + cairo_image_surface_get_stride(s) * 130);
    cairo_surface_destroy(s);
    return out;
}

auto memo(const char* key) {
    return [key](cairo_t* cr) { art::paintMemoLayer(cr, key, kBounds, post); };
}

int worstDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    if (a.size() != b.size()) return 256;
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

TEST(LayerMemo, PaintsWhatDrawingOnAnEmptyRasterPaints) {
    art::clearMemoLayers();
    const struct { double scale, tx, ty; } places[] = {{1, 1, 1}, {1.111, 1, 1}, {2, 3.25, 0.5}, {1.5, 10.75, 7.4}};
    for (auto p : places) {
        auto direct = pixels(p.scale, p.tx, p.ty, false, post);
        // At most the rounding of a coordinate apart: one step of one channel at an edge.
        EXPECT_LE(worstDifference(pixels(p.scale, p.tx, p.ty, false, memo("post")), direct), 1) << "first paint, scale " << p.scale;
        EXPECT_LE(worstDifference(pixels(p.scale, p.tx, p.ty, false, memo("post")), direct), 1) << "from memory, scale " << p.scale;
        // Whole pixels further on, the same layer serves.
        EXPECT_LE(worstDifference(pixels(p.scale, p.tx + 5, p.ty + 2, false, memo("post")),
                                  pixels(p.scale, p.tx + 5, p.ty + 2, false, post)), 1);
    }
    EXPECT_EQ(art::memoLayersKept(), 4);
}

TEST(LayerMemo, OverOtherPaintItDiffersOnlyByRounding) {
    art::clearMemoLayers();
    auto direct = pixels(1.111, 2.5, 3, true, post);
    EXPECT_LE(worstDifference(pixels(1.111, 2.5, 3, true, memo("post")), direct), 2);
}

TEST(LayerMemo, KeysAndMemoryAreKeptApart) {
    art::clearMemoLayers();
    int drawn = 0;
    auto counting = [&](const char* key) {
        return [&, key](cairo_t* cr) { art::paintMemoLayer(cr, key, kBounds, [&](cairo_t* c) { ++drawn, post(c); }); };
    };
    pixels(1, 0, 0, false, counting("a"));
    pixels(1, 0, 0, false, counting("a"));
    EXPECT_EQ(drawn, 1);
    pixels(1, 0, 0, false, counting("b"));     // another key
    pixels(1, 0.5, 0, false, counting("a"));   // another sub-pixel place
    pixels(1.25, 0, 0, false, counting("a"));  // another scale
    EXPECT_EQ(drawn, 4);
    for (int i = 0; i < art::MEMO_LAYERS + 5; ++i) pixels(1, 0.01 * i, 0, false, counting("c"));
    EXPECT_EQ(art::memoLayersKept(), art::MEMO_LAYERS);
    art::clearMemoLayers();
    EXPECT_EQ(art::memoLayersKept(), 0);
}

}  // namespace
