#pragma once
// Builds one plaque glyph from several shapes and lines and paints them as a single figure: one
// ink rim around the whole silhouette, coloured fills inside, holes through which the plaque
// shows. Drawing the parts one by one would ink every overlap; a glyph this small must read as
// one bold shape.
//
//   Glyph g(pen, Color::hex(0xC22237));
//   g.shape([&] { pen.circle(0, 0, 8); }).stroke(2.4, [&] { pen.moveTo(0, 8); pen.lineTo(0, 12); });
//   g.hole([&] { pen.circle(0, 0, 3); });
//   g.draw();
#include <cairo.h>

#include <vector>

#include "art/Style.h"

namespace art::emblems {

class Glyph {
public:
    static constexpr double OUTLINE = 1.4;  // ink rim of a glyph, thinner than a piece's

    Glyph(Pen& pen, const Color& fill);
    ~Glyph();
    Glyph(const Glyph&) = delete;
    Glyph& operator=(const Glyph&) = delete;

    // Each builder makes a path with the pen; the glyph records it.
    // A filled shape in the glyph's colour, or in its own colour with an ink seam around it.
    template <class Build> Glyph& shape(Build&& build) { build(); return record(Kind::Fill, mFill, 0, false); }
    template <class Build> Glyph& shape(const Color& c, Build&& build, bool seam = true) {
        build();
        return record(Kind::Fill, c, 0, seam);
    }
    // A line of the given width, inked on both sides like a shape.
    template <class Build> Glyph& stroke(double width, Build&& build) {
        build();
        return record(Kind::Stroke, mFill, width, false);
    }
    template <class Build> Glyph& stroke(double width, const Color& c, Build&& build, bool seam = false) {
        build();
        return record(Kind::Stroke, c, width, seam);
    }
    // A cut through everything drawn so far; its edge is inked.
    template <class Build> Glyph& hole(Build&& build) { build(); return record(Kind::Hole, mFill, 0, false); }

    // Paints the whole figure.
    void draw();

private:
    enum class Kind { Fill, Stroke, Hole };
    struct Part {
        cairo_path_t* path;
        Kind kind;
        Color colour;
        double width;
        bool seam;
    };
    Glyph& record(Kind kind, const Color& c, double width, bool seam);

    Pen& mPen;
    Color mFill;
    std::vector<Part> mParts;
};

}  // namespace art::emblems
