/*
 * Provides the colours, the repeatable randomness and the path building that drawings share. A
 * name and a frame seed a Wobble, and Pen takes its jitter from that one stream, so adding or
 * reordering calls changes what the same pen draws next. Path methods append to the context's
 * current path; fills and ink paint it and leave it there, except fillAndInk, which clears it.
 */
#include "art/Style.h"

#include <algorithm>
#include <cmath>

#include "art/MaskedFill.h"

namespace art {
namespace {
// The state only moves on by a constant and the mixing works on a copy, so the stream depends on
// nothing but the starting state.
std::uint64_t splitmix(std::uint64_t& s) {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t hashName(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}
}  // namespace

Color Color::hex(std::uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha};
}
Color Color::lighter(double f) const { return {r + (1 - r) * f, g + (1 - g) * f, b + (1 - b) * f, a}; }
Color Color::darker(double f) const { return {r * (1 - f), g * (1 - f), b * (1 - f), a}; }
Color Color::mix(const Color& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

// The multiplication spreads neighbouring frame numbers over the 64-bit seed; frame 0 leaves the
// name's hash as it is.
Wobble::Wobble(std::string_view seedName, int frame)
    : mState(hashName(seedName) ^ (static_cast<std::uint64_t>(frame) * 0xA24BAED4963EE407ull)) {}

// Keeps the top 53 bits, as many as a double holds exactly, and scales by 2 to the power -53, so
// the result stays below 1.
double Wobble::next() { return static_cast<double>(splitmix(mState) >> 11) * (1.0 / 9007199254740992.0); }

Pen::Pen(cairo_t* cr, std::string_view seedName, int frame, double wobble)
    : mCr(cr), mWobble(seedName, frame), mAmp(wobble) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

void Pen::moveTo(double x, double y) {
    x += mWobble.jitter(mAmp);
    y += mWobble.jitter(mAmp);
    cairo_move_to(mCr, x, y);
    // The jittered point is kept, not the one asked for, so that close() comes back to where the
    // outline really began.
    mCurX = mStartX = x;
    mCurY = mStartY = y;
}

void Pen::jitteredLine(double x0, double y0, double x1, double y1) {
    double len = std::hypot(x1 - x0, y1 - y0);
    // About one step per 14 units: a length of 50 gives 3 steps, and anything under 28 is a single
    // straight line.
    int steps = std::max(1, static_cast<int>(len / 14.0));
    // A gentle bow along the stroke plus small per-point jitter.
    double bow = mWobble.jitter(mAmp);
    double nx = len > 0 ? -(y1 - y0) / len : 0, ny = len > 0 ? (x1 - x0) / len : 0;
    for (int i = 1; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        double px = x0 + (x1 - x0) * t, py = y0 + (y1 - y0) * t;
        // The last point is left alone, because the callers have already settled it. The sine
        // makes the bow vanish at both ends and peak half-way.
        if (i < steps) {
            double b = std::sin(t * M_PI) * bow;
            px += nx * b + mWobble.jitter(mAmp * 0.5);
            py += ny * b + mWobble.jitter(mAmp * 0.5);
        }
        cairo_line_to(mCr, px, py);
    }
}

void Pen::lineTo(double x, double y) {
    x += mWobble.jitter(mAmp);
    y += mWobble.jitter(mAmp);
    jitteredLine(mCurX, mCurY, x, y);
    mCurX = x;
    mCurY = y;
}

void Pen::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    x3 += mWobble.jitter(mAmp);
    y3 += mWobble.jitter(mAmp);
    cairo_curve_to(mCr, x1 + mWobble.jitter(mAmp), y1 + mWobble.jitter(mAmp), x2 + mWobble.jitter(mAmp),
                   y2 + mWobble.jitter(mAmp), x3, y3);
    mCurX = x3;
    mCurY = y3;
}

void Pen::close() {
    // cairo_close_path alone would add a dead straight edge, so the wobbly one is drawn first.
    jitteredLine(mCurX, mCurY, mStartX, mStartY);
    cairo_close_path(mCr);
    mCurX = mStartX;
    mCurY = mStartY;
}

void Pen::polygon(const std::vector<std::pair<double, double>>& pts) {
    if (pts.empty()) return;
    moveTo(pts[0].first, pts[0].second);
    for (std::size_t i = 1; i < pts.size(); ++i) lineTo(pts[i].first, pts[i].second);
    close();
}

void Pen::rect(double x, double y, double w, double h) { polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}); }

void Pen::roundRect(double x, double y, double w, double h, double r) {
    // A larger radius would make the edges run backwards: 20 by 10 with r = 8 becomes 5. The
    // factor below places the control points so that each curve approximates a quarter circle.
    r = std::min({r, w / 2, h / 2});
    const double k = 0.5523 * r;
    moveTo(x + r, y);
    lineTo(x + w - r, y);
    curveTo(x + w - r + k, y, x + w, y + r - k, x + w, y + r);
    lineTo(x + w, y + h - r);
    curveTo(x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h);
    lineTo(x + r, y + h);
    curveTo(x + r - k, y + h, x, y + h - r + k, x, y + h - r);
    lineTo(x, y + r);
    curveTo(x, y + r - k, x + r - k, y, x + r, y);
    cairo_close_path(mCr);
}

void Pen::ellipse(double cx, double cy, double rx, double ry) {
    int n = std::clamp(static_cast<int>((rx + ry) * 0.6), 12, 64);
    double phase = mWobble.next() * 2 * M_PI;
    double amp = mAmp * 0.8;
    for (int i = 0; i <= n; ++i) {
        double a = 2 * M_PI * i / n;
        // Three whole waves fit round the outline, so the last point meets the first. Dividing by
        // the mean radius keeps the bulge near amp at larger sizes: 0.48 / 30 = 0.016, and 0.016 *
        // 30 = 0.48.
        double wob = 1 + (amp / std::max(1.0, (rx + ry) / 2)) * std::sin(3 * a + phase);
        double px = cx + std::cos(a) * rx * wob, py = cy + std::sin(a) * ry * wob;
        if (i == 0) cairo_move_to(mCr, px, py);
        else cairo_line_to(mCr, px, py);
    }
    cairo_close_path(mCr);
}

void Pen::circle(double cx, double cy, double r) { ellipse(cx, cy, r, r); }

void Pen::star(double cx, double cy, double outer, double inner, int points, double rotation) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back puts the first tip at the top, since y grows downward. Five points
        // make ten vertices, 36 degrees apart.
        double a = rotation - M_PI / 2 + M_PI * i / points;
        double r = i % 2 == 0 ? outer : inner;
        pts.emplace_back(cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    polygon(pts);
}

void Pen::fillFlat(const Color& c) {
    c.use(mCr);
    cairo_fill_preserve(mCr);
}

void Pen::fillSoft(const Color& c, double lighten) {
    fillGradient(c.lighter(lighten), c);
}

void Pen::fillGradient(const Color& top, const Color& bottom) {
    double x0, y0, x1, y1;
    cairo_path_extents(mCr, &x0, &y0, &x1, &y1);
    // A path with no height gets a gradient one unit long rather than one of no length.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1 > y0 ? y1 : y0 + 1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(mCr, p);
    fillPreserve(mCr);
    cairo_pattern_destroy(p);
}

void Pen::ink(double width, const Color& c) {
    c.use(mCr);
    cairo_set_line_width(mCr, width);
    cairo_stroke_preserve(mCr);
}

void Pen::fillAndInk(const Color& c, double width) {
    // Ink follows the fill, which would otherwise cover the inner half of the stroke.
    fillSoft(c);
    ink(width);
    cairo_new_path(mCr);
}

void paperGrain(cairo_t* cr, double x, double y, double w, double h, double opacity) {
    // The tile is made on the first call and kept for the life of the program.
    static cairo_surface_t* noise = [] {
        const int n = 128;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, n, n);
        unsigned char* d = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        Wobble w("paper-grain", 0);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                auto v = static_cast<unsigned char>(w.next() * 255);
                unsigned char a = static_cast<unsigned char>(w.next() < 0.5 ? 255 : 0);
                unsigned char* p = d + j * stride + i * 4;
                // premultiplied: grey grain, half of the pixels transparent
                unsigned char c = static_cast<unsigned char>(v * a / 255);
                p[0] = c; p[1] = c; p[2] = c; p[3] = a;
            }
        cairo_surface_mark_dirty(s);
        return s;
    }();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // The tile is anchored at the user-space origin, not at x and y, so neighbouring areas under
    // one matrix share a continuous grain.
    cairo_pattern_t* p = cairo_pattern_create_for_surface(noise);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
    cairo_set_source(cr, p);
    cairo_paint_with_alpha(cr, opacity);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void softGlow(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& c, double centreAlpha,
              double midStop, double midFactor) {
    // Scaling by zero would put the context into an error state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // The scale stretches this unit circle into the ellipse. With centreAlpha 0.5 and midFactor
    // 0.4, the alpha at midStop is 0.2; c.a plays no part.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, centreAlpha);
    cairo_pattern_add_color_stop_rgba(g, midStop, c.r, c.g, c.b, centreAlpha * midFactor);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    fillPreserve(cr);
    // cairo_restore does not bring back the path, so the circle that fillPreserve kept would
    // otherwise join the next drawing's path.
    cairo_new_path(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void twinkle(cairo_t* cr, double cx, double cy, double r, const Color& c) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 2.2);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.45 * c.a);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r * 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    c.use(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points sit near the centre, which pulls each side inward and leaves four sharp
    // tips.
    cairo_curve_to(cr, cx + r * 0.15, cy - r * 0.15, cx + r * 0.15, cy - r * 0.15, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.15, cy + r * 0.15, cx + r * 0.15, cy + r * 0.15, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.15, cy + r * 0.15, cx - r * 0.15, cy + r * 0.15, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.15, cy - r * 0.15, cx - r * 0.15, cy - r * 0.15, cx, cy - r);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace art
