/*
 * Turns a frame number into values between 0 and 1, and paints the shapes and lettering that the
 * effect drawings build from them. A drawing typically calls progress once, bends the result with
 * easeOut, easeIn or smooth, and hands the sizes and alphas to the painters. The painters share
 * the caller's cairo context, so the current path, source and line width pass from one to the
 * next. For that reason the order of stroke, fill and path reset matters inside each of them.
 * stampText measures its text before drawing and reuses one nudged outline for every layer, so
 * that shadow, rim and fill match.
 */
#include "art/effects/EffectKit.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "runtime/TextFit.h"
#include "runtime/TextLine.h"

namespace art::fx {

// Counts the steps between frames, not the frames: frame 4 of 9 gives 3/8 = 0.375. A single-frame
// effect stays at 0 instead of dividing by zero, and frames outside the range are held at 0 or 1.
double progress(int frame, int frames) {
    if (frames <= 1) return 0;
    return std::clamp(static_cast<double>(frame - 1) / (frames - 1), 0.0, 1.0);
}

// Clamps first, so callers may overshoot: without it the parabola would turn back down past t = 1.
// Halfway in time, 0.5 already gives 0.75.
double easeOut(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return 1 - (1 - t) * (1 - t);
}

// The mirror of easeOut: halfway in time gives only 0.25.
double easeIn(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t;
}

// The edges must differ, because their distance is the divisor. A quarter of the way between them
// gives 0.0625 * 2.5, about 0.16, and the slope is flat at both ends.
double smooth(double edge0, double edge1, double t) {
    double k = std::clamp((t - edge0) / (edge1 - edge0), 0.0, 1.0);
    return k * k * (3 - 2 * k);
}

// Near full alpha it paints straight onto the context, so state set by `paint` stays set; in
// between, the group restores the state and leaves itself as the source. Callers should therefore
// set their own source and line width afterwards. Near zero, `paint` is not run at all.
void withAlpha(cairo_t* cr, double alpha, const std::function<void()>& paint) {
    if (alpha >= 0.999) {
        paint();
        return;
    }
    if (alpha <= 0.001) return;
    cairo_push_group(cr);
    paint();
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void puff(cairo_t* cr, Pen& pen, const std::vector<Bump>& bumps, const std::function<void()>& setFill,
          double inkWidth, const Color& ink) {
    cairo_new_path(cr);
    for (const Bump& b : bumps) pen.circle(b.x, b.y, b.r);
    // The rim is stroked twice as wide and then half covered by the fill: only the outer edge
    // of the union stays inked, the seams between bumps vanish.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (inkWidth > 0) {
        ink.use(cr);
        cairo_set_line_width(cr, inkWidth * 2);
        cairo_stroke_preserve(cr);
    }
    // Must come after the rim, because the ink has replaced the source by then. An inkWidth of 2.2
    // strokes 4.4 wide, and this fill hides the inner 2.2.
    setFill();
    cairo_fill(cr);
}

void puff(cairo_t* cr, Pen& pen, const std::vector<Bump>& bumps, const Color& fill, double inkWidth,
          const Color& ink) {
    puff(cr, pen, bumps, [&] { fill.use(cr); }, inkWidth, ink);
}

void paperStar(Pen& pen, double cx, double cy, double r, double rotation, const Color& c, double inkWidth) {
    cairo_t* cr = pen.cr();
    // Used for both the outline and the facets, so that the notches of the two fall on the same
    // spots.
    const double inner = r * 0.46;
    pen.star(cx, cy, r, inner, 5, rotation);
    pen.fillSoft(c, 0.12);
    // Filling the facets uses up the current path, so the outline is kept aside for the ink, which
    // has to go on last to cover the facet edges.
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_new_path(cr);
    // Folded facets: the right half of every point a shade darker.
    c.darker(0.16).use(cr);
    for (int i = 0; i < 5; ++i) {
        // With y pointing down, -pi/2 puts the first point at the top when rotation is 0. The
        // notch b lies 36 degrees further round, half the 72 degrees between points.
        double a = rotation - M_PI / 2 + 2 * M_PI * i / 5;
        double b = a + M_PI / 5;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        cairo_line_to(cr, cx + std::cos(b) * inner, cy + std::sin(b) * inner);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    pen.ink(inkWidth);
    cairo_new_path(cr);
}

void confetti(Pen& pen, double cx, double cy, double length, double width, double angle, double turn,
              const Color& c, double inkWidth) {
    cairo_t* cr = pen.cr();
    double face = std::cos(turn);
    // Edge-on, the cosine is 0 and the strip would vanish; the floor keeps 18% of the width, so a
    // strip 10 wide never gets thinner than 1.8.
    double w = std::max(0.18, std::abs(face)) * width;
    double ca = std::cos(angle), sa = std::sin(angle);
    // u runs along the strip and v across it; the pair is turned by `angle` and then moved to the
    // centre.
    auto pt = [&](double u, double v) { return std::pair{cx + u * ca - v * sa, cy + u * sa + v * ca}; };
    pen.polygon({pt(-length / 2, -w / 2), pt(length / 2, -w / 2), pt(length / 2, w / 2), pt(-length / 2, w / 2)});
    (face >= 0 ? c : c.darker(0.22)).use(cr);
    cairo_fill_preserve(cr);
    pen.ink(inkWidth);
    cairo_new_path(cr);
}

void rays(cairo_t* cr, double cx, double cy, double inner, double outerX, double outerY, int count, double rotation,
          const Color& c) {
    cairo_save(cr);
    // Brightest near the middle, gone at the rim.
    double reach = std::max(outerX, outerY);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, inner, cx, cy, reach);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 0.6, c.r, c.g, c.b, c.a * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    // A ray fills half its slot at the rim: with 12 rays the slot is 30 degrees, half is 7.5, and
    // ray and gap take 15 each. At the inner end the ray narrows to 0.4 of that angle.
    const double half = M_PI / count * 0.5;
    for (int i = 0; i < count; ++i) {
        double a = rotation + 2 * M_PI * i / count;
        cairo_move_to(cr, cx + std::cos(a - half * 0.4) * inner, cy + std::sin(a - half * 0.4) * inner);
        cairo_line_to(cr, cx + std::cos(a - half) * outerX, cy + std::sin(a - half) * outerY);
        cairo_line_to(cr, cx + std::cos(a + half) * outerX, cy + std::sin(a + half) * outerY);
        cairo_line_to(cr, cx + std::cos(a + half * 0.4) * inner, cy + std::sin(a + half * 0.4) * inner);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& c) {
    cairo_new_path(cr);
    softGlow(cr, cx, cy, rx, ry, c, c.a, 0.45, 0.45);
}

namespace {
// The glyph outlines of `text`, each point nudged a little so the letters look hand-inked.
cairo_path_t* wobblyTextPath(cairo_t* cr, std::string_view seed, const rt::TextLine& line, double x, double y,
                             double amp) {
    cairo_new_path(cr);
    line.addPath(cr, x, y);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    Wobble w(seed, 0);
    // Each element is a header followed by its points, and header.length counts the header too, so
    // points start at 1. A close-path element has length 1 and is passed over.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        cairo_path_data_t* d = &path->data[i];
        for (int k = 1; k < d->header.length; ++k) {
            d[k].point.x += w.jitter(amp);
            d[k].point.y += w.jitter(amp);
        }
    }
    // The caller owns the copy and must release it with cairo_path_destroy, as stampText does
    // after its last layer.
    return path;
}

// The points are transformed as they are appended, so the shift survives the restore while the
// caller's matrix comes back unchanged.
void appendShifted(cairo_t* cr, const cairo_path_t* path, double dx, double dy) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_append_path(cr, path);
    cairo_restore(cr);
}
}  // namespace

void stampText(cairo_t* cr, std::string_view seed, std::string_view text, double size, double cx, double cy,
               double maxWidth, const Color& fill, double inkWidth, bool paperEdge) {
    cairo_save(cr);
    const double asked = size;
    const double edge = paperEdge ? 2.2 : 0;  // the cream border outside the ink rim
    // Room for the glyphs alone, once rim and border are taken off both sides: maxWidth 200 with
    // inkWidth 3 and a paper edge leaves 200 - 6 - 4.4 = 189.6. Text 237 wide is then set at 0.8
    // of its size.
    const double room = maxWidth - inkWidth * 2 - edge * 2;
    auto line = std::make_unique<rt::TextLine>(cr, text, rt::FontSpec{"Quicksand", size, true});
    const double natural = line->ink().w;
    // The second test keeps text without ink from dividing by zero when the room is negative.
    if (natural > room && natural > 0) {
        size *= room / natural;
        line = std::make_unique<rt::TextLine>(cr, text, rt::FontSpec{"Quicksand", size, true});
    }
    const rt::Rect ink = line->ink();
    // Centres the visible ink, whose box need not start at the line's origin.
    double x = cx - ink.x - ink.w / 2, y = cy - ink.y - ink.h / 2;
    const double margin = inkWidth * 1.5 + edge;
    rt::reportTextFit(cr, text, natural, room, size / asked,
                      {x + ink.x - margin, y + ink.y - margin, ink.w + margin * 2, ink.h + margin * 2});
    cairo_path_t* path = wobblyTextPath(cr, seed, *line, x, y, size * 0.012);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    if (paperEdge) {
        cairo_append_path(cr, path);
        Color::hex(pal::PAPER, 0.92).use(cr);
        // Half of this stroke falls outside the glyphs, inkWidth + edge; the ink rim laid over it
        // later covers the inner part and leaves only `edge` showing.
        cairo_set_line_width(cr, inkWidth * 2 + edge * 2);
        cairo_stroke(cr);
    }
    // The stamp's shadow, a little down and right, as if pressed into the paper.
    appendShifted(cr, path, inkWidth * 0.5, inkWidth * 0.9);
    Color::hex(pal::INK, 0.45).use(cr);
    cairo_set_line_width(cr, inkWidth * 2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);

    cairo_append_path(cr, path);
    Color::hex(pal::INK).use(cr);
    cairo_set_line_width(cr, inkWidth * 2);
    cairo_stroke_preserve(cr);
    double top = cy - ink.h / 2, bottom = cy + ink.h / 2;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    Color hi = fill.lighter(0.45), lo = fill.darker(0.06);
    cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.55, fill.r, fill.g, fill.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

namespace {
// Built on the first call and kept for the whole run, so the references festiveColor hands out
// stay valid.
const std::vector<Color>& festive() {
    static const std::vector<Color> c = {
        Color::hex(pal::WINDOW), Color::hex(pal::ROSE),  Color::hex(pal::SKY),        Color::hex(pal::SAGE),
        Color::hex(pal::STAR),   Color::hex(pal::LILAC), Color::hex(pal::TERRACOTTA), Color::hex(pal::WINDOW_WARM),
        Color::hex(pal::TEAL),   Color::hex(pal::SAND),
    };
    return c;
}
}  // namespace

// Any index wraps round the ten colours, negatives included: -1 gives (-1 + 10) % 10 = 9, the last
// one. The size is cast to int because an unsigned remainder would break this for negative i.
const Color& festiveColor(int i) {
    const auto& c = festive();
    return c[static_cast<std::size_t>(((i % static_cast<int>(c.size())) + static_cast<int>(c.size())) %
                                      static_cast<int>(c.size()))];
}

int festiveColorCount() { return static_cast<int>(festive().size()); }

}  // namespace art::fx
