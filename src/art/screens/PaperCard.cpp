// Paper cards: a sheet of warm paper torn along its edges, lying on the page with a soft shadow,
// with an ink border drawn by hand a little inside the tear.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/screens/ScreenKit.h"

#include "runtime/TextFit.h"
#include "runtime/TextLine.h"

namespace art::screens {
namespace {

constexpr double SHADOW = 6;   // room kept at the right and bottom for the shadow
constexpr double TEAR = 3.2;   // how deep the torn edge bites into the sheet at most
constexpr double BORDER = 11;  // the ink border's distance from the sheet's box

struct Pt {
    double x, y;
};

// The torn outline, clockwise from the top-left corner, inside (x, y, w, h).
std::vector<Pt> tornOutline(double x, double y, double w, double h, std::string_view seed) {
    Wobble r(std::string(seed) + "-tear", 0);
    std::vector<Pt> pts;
    auto side = [&](double x0, double y0, double x1, double y1, double nx, double ny) {
        const double len = std::hypot(x1 - x0, y1 - y0);
        const double phase = r.range(0, 6.3);
        for (double d = 0; d < len; d += r.range(3, 7)) {
            // A gentle wave with fine fibres on it; the tear always bites inward.
            double bite = TEAR * (0.5 + 0.3 * std::sin(d / 37 + phase)) + r.jitter(0.9);
            if (r.next() < 0.04) bite += r.range(1, 2.5);
            bite = std::clamp(bite, 1.8, TEAR + 2.5);  // the edge's line stays inside the box
            const double t = d / len;
            pts.push_back({x0 + (x1 - x0) * t + nx * bite, y0 + (y1 - y0) * t + ny * bite});
        }
    };
    // The normals point into the sheet.
    side(x, y, x + w, y, 0, 1);
    side(x + w, y, x + w, y + h, -1, 0);
    side(x + w, y + h, x, y + h, 0, -1);
    side(x, y + h, x, y, 1, 0);
    for (Pt& p : pts) {  // the corners too keep the edge's line inside the box
        p.x = std::clamp(p.x, x + 1.8, x + w - 1.8);
        p.y = std::clamp(p.y, y + 1.8, y + h - 1.8);
    }
    return pts;
}

void outlinePath(cairo_t* cr, const std::vector<Pt>& pts, double dx = 0, double dy = 0) {
    cairo_new_path(cr);
    cairo_move_to(cr, pts[0].x + dx, pts[0].y + dy);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x + dx, pts[i].y + dy);
    cairo_close_path(cr);
}

}  // namespace

void paperCardPath(cairo_t* cr, double x, double y, double w, double h, std::string_view seed) {
    outlinePath(cr, tornOutline(x, y, w - SHADOW, h - SHADOW, seed));
}

void paperCard(cairo_t* cr, double x, double y, double w, double h, std::string_view seed, const Color& paper) {
    const double sw = w - SHADOW, sh = h - SHADOW;
    const std::vector<Pt> edge = tornOutline(x, y, sw, sh, seed);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    // The shadow: a few stacked, offset copies of the sheet, faint ink.
    for (int k = 1; k <= 4; ++k) {
        outlinePath(cr, edge, k * 1.4, k * 1.5);
        Color::hex(pal::INK, 0.11).use(cr);
        cairo_fill(cr);
    }

    // The sheet: warm paper, a touch lighter at the top, darkening toward its edges.
    outlinePath(cr, edge);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + sh);
    Color top = paper.lighter(0.1), bottom = paper.mix(Color::hex(pal::PAPER_SHADOW), 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_pattern_t* v = cairo_pattern_create_radial(x + sw / 2, y + sh / 2, std::min(sw, sh) * 0.35, x + sw / 2,
                                                     y + sh / 2, std::hypot(sw, sh) * 0.55);
    Color shade = Color::hex(pal::PAPER_EDGE);
    cairo_pattern_add_color_stop_rgba(v, 0, shade.r, shade.g, shade.b, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, shade.r, shade.g, shade.b, 0.55);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    if (sw * sh > 128 * 91) paperGrain(cr, x, y, sw, sh, 0.07);
    cairo_restore(cr);

    // White fibres along the tear, and its soft ink line.
    outlinePath(cr, edge);
    Color::hex(0xFFFCF2, 0.9).use(cr);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    outlinePath(cr, edge);
    Color::hex(pal::PAPER_EDGE).use(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    // The hand-drawn ink border: a firm line and a fine second one inside it.
    if (sw > 3 * BORDER && sh > 3 * BORDER) {
        const double inset = std::min(BORDER, std::min(sw, sh) / 6);
        Pen pen(cr, std::string(seed) + "-border", 1);
        pen.roundRect(x + inset, y + inset, sw - 2 * inset, sh - 2 * inset, 7);
        pen.ink(INK_WIDTH);
        pen.newPath();
        pen.roundRect(x + inset + 4.5, y + inset + 4.5, sw - 2 * inset - 9, sh - 2 * inset - 9, 5);
        pen.ink(1.0, Color::hex(pal::INK_SOFT, 0.7));
        pen.newPath();
    }
    cairo_restore(cr);
}

double labelWidth(cairo_t* cr, const std::string& text, double size, bool bold) {
    return rt::TextLine(cr, text, {LABEL_FONT, size, bold}).advance();
}

void labelText(cairo_t* cr, const std::string& text, double cx, double y, double size, const Color& c, bool bold,
               double maxWidth) {
    cairo_save(cr);
    const double natural = labelWidth(cr, text, size, bold), scale = rt::shrinkScale(natural, maxWidth);
    const rt::TextLine line(cr, text, {LABEL_FONT, size * scale, bold});
    const double x = cx - line.advance() / 2;
    rt::reportTextFit(cr, text, natural, maxWidth, scale, {x + line.ink().x, y + line.ink().y, line.ink().w, line.ink().h});
    cairo_new_path(cr);
    line.addPath(cr, x, y);
    c.use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace art::screens
