/*
 * Paints small marks straight onto the caller's cairo context, each leaving the current path empty
 * so the next shape starts fresh.
 */
#include "art/pieces/PieceInk.h"

#include <cmath>

namespace art::pieces {

void inkLine(Pen& pen, double x0, double y0, double x1, double y1, double width, const Color& c) {
    pen.moveTo(x0, y0);
    pen.lineTo(x1, y1);
    pen.ink(width, c);
    pen.newPath();
}

void dot(cairo_t* cr, double x, double y, double r, const Color& c, double inkWidth) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    c.use(cr);
    cairo_fill_preserve(cr);
    if (inkWidth > 0) {
        Color::hex(pal::INK).use(cr);
        cairo_set_line_width(cr, inkWidth);
        cairo_stroke(cr);
    }
    // With inkWidth 0 the path kept by the fill is still here and would join the next shape.
    cairo_new_path(cr);
}

void lampGlow(cairo_t* cr, double x, double y, double r, const Color& c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the gradient, so this drops only ours.
    cairo_pattern_destroy(g);
}

}  // namespace art::pieces
