// A gradient fill through a mask must look like the straight fill in every state a drawing can
// leave the context in, and keep the path for the ink that follows.
#include "art/MaskedFill.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

constexpr int W = 160, H = 120;

// A wobbly blob filled with a gradient, the way a pen fills a floor or Tobo's arm.
void blob(cairo_t* cr) {
    // The angle at i = 40 comes back to that of i = 0, so the outline ends where it began, at
    // (105, 55). The factor r stays between 0.92 and 1.08, which keeps the blob within about x 11
    // to 109 and y 22 to 88, inside the picture while nothing moves it.
    for (int i = 0; i <= 40; ++i) {
        double a = 2 * M_PI * i / 40, r = 1 + 0.08 * std::sin(3 * a);
        double x = 60 + std::cos(a) * 45 * r, y = 55 + std::sin(a) * 30 * r;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 25, 0, 85);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.7, 0.4, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.5, 0.2, 0.1, 1);
    cairo_set_source(cr, g);
    // The context holds its own reference to the gradient, so only this function's is dropped
    // here.
    cairo_pattern_destroy(g);
}

// Draws the blob on a half-transparent ground with `fill`, then inks the path it left.
cairo_surface_t* drawn(const std::function<void(cairo_t*)>& state, void (*fill)(cairo_t*)) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 0.1, 0.3, 0.6, 0.5);
    cairo_paint(cr);
    // Set after the ground is painted, so a clip or operator touches only the blob and its ink,
    // and before the blob, so a transform moves path and gradient together.
    state(cr);
    blob(cr);
    fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 2);
    // Strokes whatever path `fill` left: had it lost or changed the path, the ink would differ
    // between the two pictures.
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// Largest difference of any one channel byte, 0 to 255. Both surfaces must be ARGB32 of W by H;
// the caller keeps them.
int largestGap(cairo_surface_t* a, cairo_surface_t* b) {
    int gap = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W * 4; ++x)
            gap = std::max(gap, std::abs(cairo_image_surface_get_data(a)[y * cairo_image_surface_get_stride(a) + x] -
                                         cairo_image_surface_get_data(b)[y * cairo_image_surface_get_stride(b) + x]));
    return gap;
}

TEST(MaskedFillTest, LooksLikeTheStraightFillWhateverTheContextHolds) {
    // The blob reaches x 109 at most, so a shift of 90 pushes it over the right edge, while one of
    // 400 leaves nothing to paint. The clip at 30.5 covers its first column of pixels by half.
    struct Case {
        const char* what;
        std::function<void(cairo_t*)> state;
    } cases[] = {
        {"nothing set", [](cairo_t*) {}},
        {"scaled and turned", [](cairo_t* cr) { cairo_translate(cr, 80, 0); cairo_scale(cr, 1.11, 0.9); cairo_rotate(cr, 0.4); }},
        {"clipped to whole pixels", [](cairo_t* cr) { cairo_rectangle(cr, 30, 20, 50, 60); cairo_clip(cr); }},
        {"clipped through pixels", [](cairo_t* cr) { cairo_rectangle(cr, 30.5, 20.25, 50, 60); cairo_clip(cr); }},
        {"clipped to a round shape", [](cairo_t* cr) { cairo_arc(cr, 60, 55, 28, 0, 2 * M_PI); cairo_clip(cr); }},
        {"partly off the picture", [](cairo_t* cr) { cairo_translate(cr, 90, -30); }},
        {"wholly off the picture", [](cairo_t* cr) { cairo_translate(cr, 400, 0); }},
        {"another operator", [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_ATOP); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cairo_surface_t* straight = drawn(c.state, cairo_fill_preserve);
        cairo_surface_t* masked = drawn(c.state, art::fillPreserve);
        EXPECT_LE(largestGap(straight, masked), 1) << "no more than a rounding step anywhere";
        cairo_surface_destroy(straight);
        cairo_surface_destroy(masked);
    }
}

TEST(MaskedFillTest, ADrawingInAGroupIsFilledAsWell) {
    // A group starts out transparent and is laid down at 0.7 afterwards, so here the fill meets no
    // ground and no ink follows it.
    auto inGroup = [](void (*fill)(cairo_t*)) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
        cairo_t* cr = cairo_create(s);
        cairo_push_group(cr);
        blob(cr);
        fill(cr);
        cairo_new_path(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.7);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        return s;
    };
    cairo_surface_t* straight = inGroup(cairo_fill_preserve);
    cairo_surface_t* masked = inGroup(art::fillPreserve);
    EXPECT_LE(largestGap(straight, masked), 1);
    // Two empty pictures would match as well, so the blob's centre is checked: the gradient's
    // alpha is 0.95 halfway down, and 0.95 * 0.7 * 255 is about 170, well over 100.
    EXPECT_GT(cairo_image_surface_get_data(masked)[55 * cairo_image_surface_get_stride(masked) + 60 * 4 + 3], 100)
        << "the blob is there";
    cairo_surface_destroy(straight);
    cairo_surface_destroy(masked);
}

}  // namespace
