#pragma once
// Filling a shape with a gradient, cheaper: drawn straight, a gradient fill pays for a paint of
// every pixel row of the shape on its own; through a mask of the shape's coverage it is one paint.
// Both give the same pixels, give or take a rounding step of a channel, wherever nothing but
// whole pixels are clipped, and only there is the mask used.
#include <cairo.h>

namespace art {

// Fills the current path with the current source, as cairo_fill_preserve does, and keeps the path.
void fillPreserve(cairo_t* cr);

}  // namespace art
