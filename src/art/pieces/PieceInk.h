#pragma once
// Small strokes shared by the tower-piece drawings: a wobbly ink line, a true round dot for
// things too small to wobble (knobs, rivets, blooms, lamps) and the soft light of a lamp.
#include <cairo.h>

#include "art/Style.h"

namespace art::pieces {

// A straight hand-drawn line from (x0, y0) to (x1, y1).
void inkLine(Pen& pen, double x0, double y0, double x1, double y1, double width, const Color& c);
// A filled round dot, ringed in ink when inkWidth > 0.
void dot(cairo_t* cr, double x, double y, double r, const Color& c, double inkWidth = 0);
// Light falling off from `alpha` at (x, y) to nothing at radius r.
void lampGlow(cairo_t* cr, double x, double y, double r, const Color& c, double alpha);

}  // namespace art::pieces
