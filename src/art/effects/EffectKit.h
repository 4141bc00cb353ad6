#pragma once
// The small vocabulary shared by the in-world effect drawings: timing curves over an effect's
// frames, a whole frame fading as one picture, inked puffs (smoke, clouds), folded paper stars,
// confetti and ink-stamped lettering. Everything is drawn in the book's ink and palette.
#include <cairo.h>

#include <functional>
#include <string_view>
#include <vector>

#include "art/Style.h"

namespace art::fx {

// --- Timing over the frames of an effect
// Progress of frame `frame` (1-based) of `frames`: 0 on the first frame, 1 on the last.
double progress(int frame, int frames);
double easeOut(double t);                           // quick start, soft landing
double easeIn(double t);                            // slow start
double smooth(double edge0, double edge1, double t);  // 0 below edge0, 1 above edge1, smooth between

// Draws `paint` as one picture and lays it down at `alpha`, so overlapping parts fade together.
void withAlpha(cairo_t* cr, double alpha, const std::function<void()>& paint);

// --- Shapes
struct Bump {
    double x, y, r;
};
// A puff made of overlapping round bumps: one ink rim around the whole union, then the fill
// (a colour or a pattern, set as the source by `setFill`) over every bump.
void puff(cairo_t* cr, Pen& pen, const std::vector<Bump>& bumps, const std::function<void()>& setFill,
          double inkWidth = INK_WIDTH, const Color& ink = Color::hex(pal::INK));
void puff(cairo_t* cr, Pen& pen, const std::vector<Bump>& bumps, const Color& fill, double inkWidth = INK_WIDTH,
          const Color& ink = Color::hex(pal::INK));

// A five-pointed star folded from paper: alternate facets a shade darker, an ink outline.
void paperStar(Pen& pen, double cx, double cy, double r, double rotation, const Color& c, double inkWidth = 1.8);

// One strip of confetti turning in the air: `turn` is its spin phase (its width shrinks as it
// shows its edge, and its back is a shade darker).
void confetti(Pen& pen, double cx, double cy, double length, double width, double angle, double turn,
              const Color& c, double inkWidth = 1.2);

// A radial set of sun rays around (cx, cy), alternating with gaps.
void rays(cairo_t* cr, double cx, double cy, double inner, double outerX, double outerY, int count, double rotation,
          const Color& c);

// A soft round glow (light, not ink): colour at the centre fading to nothing at the rim.
void glow(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& c);

// --- Lettering
// Ink-stamped figures centred on (cx, cy): a soft stamp shadow, a thick wobbly ink rim and a
// fill lightened toward the top. Shrinks the size to fit `maxWidth`. With `paperEdge` the rim
// stands on a cream border, so that the figures read over a dark and a pale sky alike.
void stampText(cairo_t* cr, std::string_view seed, std::string_view text, double size, double cx, double cy,
               double maxWidth, const Color& fill, double inkWidth = 3.0, bool paperEdge = false);

// Festive colours for paper bits: façade colours and the warm lights of the night.
const Color& festiveColor(int i);
int festiveColorCount();

}  // namespace art::fx
