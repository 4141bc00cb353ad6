/*
 * Draws the pieces of the night scenes straight onto a cairo context: sky, stars, moons, clouds,
 * land, trees, houses and light on water. Later calls cover earlier ones, so a scene is built from
 * back to front, and most shapes do the same inside themselves. Hill lines are plain point lists:
 * ridge makes one, land fills and inks it, and heightAt reads it again so that things can stand on
 * it. Random detail comes either from a Wobble built from the caller's seed or from the pen's own
 * generator. The pen's generator is shared, so adding or removing one draw changes what is drawn
 * after it with the same pen.
 */
#include "art/worlds/Scenery.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art::scenery {

// Tells whether a point lies in an area to be left free of stars: an ellipse around the moon or
// one of two corner boxes. All the tests are strict, so a point exactly on a border is allowed.
bool layout::starKeepOut(double x, double y) {
    // Dividing by the half-axes, 170 and 95, turns the ellipse into a unit circle centred 22 below
    // the moon's centre. A point 100 to the right of that centre gives 0.59 squared, about 0.35,
    // and is kept out; at 170 it gives exactly 1 and is allowed.
    const double mx = (x - MOON_X) / 170, my = (y - MOON_Y - 22) / 95;
    if (mx * mx + my * my < 1) return true;
    if (x < 400 && y < 100) return true;  // best score, top left
    if (x > 650 && y < 120) return true;  // score and timer, top right
    return false;
}

// Fills the whole canvas, not just the band from y0 to y1. Cairo extends a gradient with its end
// colours, so the stops need not reach 1: with y0 = 0, y1 = 518 and a last stop at 0.7, everything
// below about y = 363 has the last colour.
void sky(cairo_t* cr, std::initializer_list<Stop> stops, double y0, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const Stop& s : stops) {
        Color c = Color::hex(s.rgb);
        cairo_pattern_add_color_stop_rgb(p, s.at, c.r, c.g, c.b);
    }
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_fill(cr);
    // The context holds its own reference to a source pattern, so this gives up only ours; without
    // it each call would leak a pattern.
    cairo_pattern_destroy(p);
}

// Fixes the last two softGlow arguments in one place, so changing them changes moons, windows,
// mist and fireflies together.
void glowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& c, double alpha) {
    softGlow(cr, cx, cy, rx, ry, c, alpha, 0.35, 0.55);
}

void glow(cairo_t* cr, double cx, double cy, double r, const Color& c, double alpha) {
    glowEllipse(cr, cx, cy, r, r, c, alpha);
}

// Scatters dots evenly over the box, with sizes and brightness that vary from star to star.
void starDust(cairo_t* cr, std::string_view seed, int count, double x0, double y0, double x1, double y1,
              double alpha, double maxR) {
    Wobble w(seed, 0);
    Color star = Color::hex(pal::STAR), cool = Color::hex(0xCFE0FF);
    for (int i = 0; i < count; ++i) {
        double x = w.range(x0, x1), y = w.range(y0, y1);
        // Cubing the draw makes small stars common and large ones rare: a draw of 0.5 adds only an
        // eighth of the span between 0.35 and maxR.
        double r = 0.35 + std::pow(w.next(), 3) * (maxR - 0.35);
        double a = alpha * w.range(0.35, 1);
        Color c = star.mix(cool, w.next());
        c.withAlpha(a).use(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        // With maxR = 1.5 the limit is 1.2, which takes a draw above roughly 0.9. The fill has
        // already cleared the dot's path, so the stroke draws just the two arms.
        if (r > maxR * 0.8) {  // the brightest few get a little cross of light
            c.withAlpha(a * 0.5).use(cr);
            cairo_set_line_width(cr, 0.6);
            cairo_move_to(cr, x - r * 3, y);
            cairo_line_to(cr, x + r * 3, y);
            cairo_move_to(cr, x, y - r * 3);
            cairo_line_to(cr, x, y + r * 3);
            cairo_stroke(cr);
        }
    }
}

// Builds the moon in layers: a wide faint halo, a tighter stronger one, the disc, its markings and
// last the ink ring. With r = 62 and haloAlpha = 0.55 the halos reach about 260 and 118, at alphas
// of about 0.19 and 0.33.
void moon(cairo_t* cr, std::string_view seed, double cx, double cy, double r, const Color& face, double haloAlpha) {
    glow(cr, cx, cy, r * 4.2, face, haloAlpha * 0.35);
    glow(cr, cx, cy, r * 1.9, face, haloAlpha * 0.6);
    // A pen of its own keeps the moon's random draws from disturbing the pen that the scene uses.
    Pen pen(cr, seed, 0);
    pen.circle(cx, cy, r);
    pen.fillGradient(face.lighter(0.25), face.darker(0.06));
    // The disc's path must go first, because cairo_arc would otherwise join the clip circle to it
    // with a line.
    cairo_new_path(cr);
    // Seas: flat greyish blobs, kept inside the disc.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    Wobble& w = pen.random();
    Color sea = face.darker(0.12).mix(Color::hex(0xA8B4D8), 0.45);
    // Each row is centre x, centre y and size as fractions of r, so the pattern scales with the
    // moon. For r = 62 the first sea sits 18.6 left of and 15.5 above the centre, with a base
    // radius of about 15.
    const double seas[][3] = {{-0.3, -0.25, 0.24}, {0.22, -0.38, 0.15}, {0.2, 0.18, 0.26}, {-0.36, 0.36, 0.13}};
    for (auto& s : seas) {
        pen.ellipse(cx + s[0] * r, cy + s[1] * r, s[2] * r * w.range(0.9, 1.2), s[2] * r * w.range(0.7, 1.0));
        pen.fillFlat(sea.withAlpha(0.4));
        cairo_new_path(cr);
    }
    // Small craters with a lit lower lip.
    for (int i = 0; i < 5; ++i) {
        // The farthest centre is 0.75 r out and the largest crater 0.1 r wide from its centre, so
        // craters end by 0.85 r and stay clear of the rim.
        double a = w.range(0, 2 * M_PI), d = w.range(0.2, 0.75) * r, cr0 = w.range(0.05, 0.1) * r;
        double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
        pen.circle(x, y, cr0);
        pen.fillFlat(sea.withAlpha(0.35));
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    // The ring is inked after the restore, since the clip would cut off the outer half of its
    // stroke.
    pen.circle(cx, cy, r);
    pen.ink(INK_WIDTH, Color::hex(pal::INK_SOFT));
    cairo_new_path(cr);
}

// Draws a crescent in a frame of its own, centred on the moon and turned by tilt, so the shape can
// be worked out with the light along +x. On that axis the lit part is d wide, from r - d to r.
void crescent(cairo_t* cr, std::string_view seed, double cx, double cy, double r, double tilt, const Color& c) {
    glow(cr, cx, cy, r * 3.2, c, 0.22);
    // The lit part: the disc minus the same disc shifted away from the light by d. The two
    // circles cross at x = -d / 2 (in the moon's own frame, light toward +x).
    const double d = r * 0.62;
    // Half the distance between the two crossing points. For r = 10, d is 6.2 and yi about 9.51,
    // which puts the outer angle near 108 degrees and the inner one near 72.
    const double yi = std::sqrt(r * r - d * d / 4);
    const double outer = std::atan2(yi, -d / 2), inner = std::atan2(yi, d / 2);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, -outer, outer);
    // The second arc starts where the first ended: -d + r cos(inner) is -d / 2, the crossing
    // point. It runs the other way round to carve out the dark side and return to the start.
    cairo_arc_negative(cr, -d, 0, r, inner, -inner);
    cairo_close_path(cr);
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -r, 0, r);
    Color top = c.lighter(0.25);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The fill used up the path, so the saved copy is put back for the ink. It has to happen under
    // the same translation and rotation in which it was copied.
    cairo_append_path(cr, shape);
    Color::hex(pal::INK_SOFT).use(cr);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_path_destroy(shape);
    cairo_restore(cr);
    (void)seed;
}

namespace {
// The outline of a puffy cloud: billows along the top, a flat soft underside.
void cloudPath(Pen& pen, double x, double y, double w, double h) {
    Wobble& rnd = pen.random();
    // One billow for each 1.1 h of width, but at least three: a 240 by 40 cloud gets 5, and a 60
    // by 40 one gets 3 instead of 1.
    int n = std::max(3, static_cast<int>(w / (h * 1.1)));
    double base = y + h;
    std::vector<double> xs{x};
    // Only the inner seams are shifted, by a share of one billow's width; the two ends stay exact
    // so the cloud keeps its width w.
    for (int i = 1; i < n; ++i) xs.push_back(x + w * (i + rnd.jitter(0.3)) / n);
    xs.push_back(x + w);
    pen.moveTo(x, base - h * 0.18);
    for (int i = 0; i < n; ++i) {
        double a = xs[i], b = xs[i + 1];
        // Billows are tallest in the middle of the cloud.
        double mid = 1 - std::abs((a + b) / 2 - (x + w / 2)) / (w / 2);
        // With five even billows the outer ones have mid = 0.2 and reach 0.52 h, the middle one
        // the full h, before the random factor lowers them.
        double bh = h * (0.4 + 0.6 * mid) * rnd.range(0.7, 1.0);
        // Inner seams sit 0.4 h above the base, while the two ends come down close to it, so that
        // they meet the underside.
        double ya = i == 0 ? base - h * 0.18 : base - h * 0.4, yb = i == n - 1 ? base - h * 0.12 : base - h * 0.4;
        // The control points lie 12% outside the billow on both sides, which makes it bulge over
        // its neighbours. A curve like this rises to three quarters of its control height, so the
        // top is about 0.86 bh above the seams.
        pen.curveTo(a - (b - a) * 0.12, ya - bh * 1.15, b + (b - a) * 0.12, yb - bh * 1.15, b, yb);
    }
    // The underside runs back from the right end through the middle of the base and finishes
    // exactly on the starting point.
    pen.curveTo(x + w + h * 0.15, base, x + w * 0.7, base + h * 0.06, x + w * 0.5, base);
    pen.curveTo(x + w * 0.3, base + h * 0.06, x - h * 0.15, base, x, base - h * 0.18);
    cairo_close_path(pen.cr());
}
}  // namespace

// Here x and y are the left and top of the cloud's box. An ink of 0 or less leaves out the
// outline.
void cloud(Pen& pen, double x, double y, double w, double h, const Color& rim, const Color& body, double ink,
           double inkAlpha) {
    cloudPath(pen, x, y, w, h);
    pen.fillGradient(rim, body);
    if (ink > 0) pen.ink(ink, Color::hex(pal::INK).withAlpha(inkAlpha));
    cairo_new_path(pen.cr());
}

// Draws a cloud with a bright lining on the side opposite to (dx, dy): with dx = 4 and dy = 3 the
// rim shows along the upper left.
void litCloud(Pen& pen, double x, double y, double w, double h, const Color& rim, const Color& body, double dx,
              double dy, double ink) {
    cairo_t* cr = pen.cr();
    cloudPath(pen, x, y, w, h);
    // The outline contains random draws, so calling cloudPath again would give a different cloud.
    // All the later steps reuse this one copy.
    cairo_path_t* shape = cairo_copy_path(cr);
    rim.use(cr);
    cairo_fill(cr);
    // The body is the same shape pushed away from the light: what stays uncovered is the lining.
    cairo_save(cr);
    cairo_append_path(cr, shape);
    cairo_clip(cr);
    // The clip is already set and does not move with the translation; only the body and its
    // gradient shift, and the clip keeps them inside the original outline.
    cairo_translate(cr, dx, dy);
    cairo_append_path(cr, shape);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    Color top = body.lighter(0.1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, body.r, body.g, body.b, body.a);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Back in the unshifted frame and free of the clip, so the ink falls on the true outline at
    // its full width.
    cairo_append_path(cr, shape);
    Color::hex(pal::INK).withAlpha(0.85).use(cr);
    cairo_set_line_width(cr, ink);
    cairo_stroke(cr);
    cairo_path_destroy(shape);
}

// Unlike cloud, this one is placed by its centre. Two curves form a thin lens that rises about
// three quarters of h above cy and drops less than half of h below it.
void streakCloud(Pen& pen, double cx, double cy, double w, double h, const Color& body, const Color& under) {
    double l = cx - w / 2, r = cx + w / 2;
    pen.moveTo(l, cy);
    pen.curveTo(l + w * 0.25, cy - h * 1.1, r - w * 0.35, cy - h * 0.9, r, cy - h * 0.1);
    pen.curveTo(r - w * 0.2, cy + h * 0.55, l + w * 0.3, cy + h * 0.6, l, cy);
    cairo_close_path(pen.cr());
    pen.fillGradient(body, under);
    pen.ink(1.2, Color::hex(pal::INK).withAlpha(0.45));
    cairo_new_path(pen.cr());
}

// Makes a hill line from three sine waves, long, middling and short, whose frequencies and phases
// come from the seed. The weights 0.6, 0.3 and 0.1 add up to 1, so y stays within amp of baseY.
std::vector<Pt> ridge(std::string_view seed, double baseY, double amp, double x0, double x1, double step) {
    Wobble w(seed, 0);
    double f1 = w.range(0.6, 1.4) / 170, f2 = w.range(0.6, 1.4) / 73, f3 = w.range(0.6, 1.4) / 31;
    double p1 = w.range(0, 6.3), p2 = w.range(0, 6.3), p3 = w.range(0, 6.3);
    std::vector<Pt> pts;
    // The small allowance keeps the last point when rounding pushes x just past x1. If step does
    // not divide the range the line ends early: -30 to 100 by 40 stops at 90. The step must be
    // positive, or the loop would not end.
    for (double x = x0; x <= x1 + 0.01; x += step) {
        double y = baseY - amp * (0.6 * std::sin(x * f1 + p1) + 0.3 * std::sin(x * f2 + p2) + 0.1 * std::sin(x * f3 + p3));
        pts.push_back({x, y});
    }
    return pts;
}

// Reads the line's height at x by straight interpolation; the points must be sorted by x. Between
// (10, 480) and (50, 500), x = 20 gives 485. Beyond either end the end height is used. Since land
// draws a curve through the points, the result can be slightly off the drawn edge.
double heightAt(const std::vector<Pt>& line, double x) {
    if (line.empty()) return H;
    if (x <= line.front().x) return line.front().y;
    for (std::size_t i = 1; i < line.size(); ++i)
        if (x <= line[i].x) {
            // The earlier tests have shown that x lies beyond the previous point, so the divisor
            // is greater than zero.
            double t = (x - line[i - 1].x) / (line[i].x - line[i - 1].x);
            return line[i - 1].y + (line[i].y - line[i - 1].y) * t;
        }
    return line.back().y;
}

// Runs a curve through every point. At each point the direction follows the line between its two
// neighbours, and a sixth of that distance places the control points, so the pieces join without a
// kink. With moveFirst false the curve is attached to the current path by a straight line.
void smooth(Pen& pen, const std::vector<Pt>& p, bool moveFirst) {
    if (p.empty()) return;
    if (moveFirst) pen.moveTo(p[0].x, p[0].y);
    else pen.lineTo(p[0].x, p[0].y);
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        // At the two ends there is no outer neighbour, so the end point stands in for it.
        const Pt& a = p[i > 0 ? i - 1 : i];
        const Pt& b = p[i];
        const Pt& c = p[i + 1];
        const Pt& d = p[i + 2 < p.size() ? i + 2 : i + 1];
        pen.curveTo(b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6, c.x,
                    c.y);
    }
}

// The same curve as smooth, but the neighbours wrap around, so the joint at the first point is as
// smooth as the others. Fewer than three points add nothing to the path.
void smoothClosed(Pen& pen, const std::vector<Pt>& p) {
    const std::size_t n = p.size();
    if (n < 3) return;
    pen.moveTo(p[0].x, p[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from dropping below zero when i is
        // 0.
        const Pt& a = p[(i + n - 1) % n];
        const Pt& b = p[i];
        const Pt& c = p[(i + 1) % n];
        const Pt& d = p[(i + 2) % n];
        pen.curveTo(b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6, c.x,
                    c.y);
    }
    cairo_close_path(pen.cr());
}

// Fills from the hill line down to bottomY. The ink follows the whole closed outline, sides
// included, so a line should overrun the canvas on both sides if its vertical edges are not to
// show.
void land(Pen& pen, const std::vector<Pt>& line, const Color& top, const Color& bottom, double ink,
          const Color& inkColor, double bottomY) {
    if (line.empty()) return;
    cairo_t* cr = pen.cr();
    smooth(pen, line);
    pen.lineTo(line.back().x, bottomY);
    pen.lineTo(line.front().x, bottomY);
    cairo_close_path(cr);
    double minY = H;
    for (const Pt& p : line) minY = std::min(minY, p.y);
    // The gradient starts at the highest point of the line and covers at least 40 units, so a thin
    // strip does not squeeze in the full change: with minY = 500 and bottomY = 520 it runs to 540.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, minY, 0, std::max(minY + 40, std::min(bottomY, H)));
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, g);
    // The path is kept for the ink that may follow.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    if (ink > 0) pen.ink(ink, inkColor);
    cairo_new_path(cr);
}

// Traces the tree as one polygon: down the right side, around the trunk and up the left.
void pine(Pen& pen, double x, double baseY, double h, const Color& c, double ink) {
    double w = h * 0.42;
    std::vector<std::pair<double, double>> pts;
    pts.push_back({x, baseY - h});
    const int tiers = 3;
    for (int i = 1; i <= tiers; ++i) {  // right side, tier by tier, each with a notch
        double t = static_cast<double>(i) / tiers;
        // For h = 100 the three tiers end 28.7, 57.3 and 86 below the tip, with half-widths of 7,
        // 14 and 21; the last 14 units are trunk.
        pts.push_back({x + w * 0.5 * t, baseY - h + h * 0.86 * t});
        if (i < tiers) pts.push_back({x + w * 0.22 * t, baseY - h + h * 0.86 * t - h * 0.02});
    }
    pts.push_back({x + w * 0.06, baseY - h * 0.14});
    pts.push_back({x + w * 0.06, baseY});
    pts.push_back({x - w * 0.06, baseY});
    pts.push_back({x - w * 0.06, baseY - h * 0.14});
    for (int i = tiers; i >= 1; --i) {
        double t = static_cast<double>(i) / tiers;
        // Going upward, the notch comes before its tier's point, the reverse of the right side;
        // swapping them would make the outline cross itself.
        if (i < tiers) pts.push_back({x - w * 0.22 * t, baseY - h + h * 0.86 * t - h * 0.02});
        pts.push_back({x - w * 0.5 * t, baseY - h + h * 0.86 * t});
    }
    // The last right-side point and first left-side point pair up: drop the duplicate notch order.
    pen.polygon(pts);
    pen.fillSoft(c);
    if (ink > 0) pen.ink(ink);
    cairo_new_path(pen.cr());
}

// The trunk is 0.45 h tall but the crown reaches down to 0.28 h above the ground, so drawing the
// crown second hides the trunk's top.
void roundTree(Pen& pen, double x, double baseY, double h, const Color& c, double ink) {
    double r = h * 0.36;
    pen.rect(x - h * 0.04, baseY - h * 0.45, h * 0.08, h * 0.45);
    pen.fillSoft(c.darker(0.25));
    if (ink > 0) pen.ink(ink);
    cairo_new_path(pen.cr());
    Wobble& w = pen.random();
    pen.ellipse(x, baseY - h + r, r * w.range(0.95, 1.1), r);
    pen.fillSoft(c, 0.14);
    if (ink > 0) pen.ink(ink);
    cairo_new_path(pen.cr());
}

// The outline starts and ends at the tip and mirrors itself about x. The crown is about 0.3 h
// across at its widest.
void poplar(Pen& pen, double x, double baseY, double h, const Color& c, double ink) {
    double r = h * 0.16;
    pen.moveTo(x, baseY - h);
    pen.curveTo(x + r * 1.3, baseY - h * 0.75, x + r * 1.1, baseY - h * 0.2, x + r * 0.2, baseY - h * 0.05);
    pen.lineTo(x + r * 0.15, baseY);
    pen.lineTo(x - r * 0.15, baseY);
    pen.lineTo(x - r * 0.2, baseY - h * 0.05);
    pen.curveTo(x - r * 1.1, baseY - h * 0.2, x - r * 1.3, baseY - h * 0.75, x, baseY - h);
    cairo_close_path(pen.cr());
    pen.fillSoft(c, 0.12);
    if (ink > 0) pen.ink(ink);
    cairo_new_path(pen.cr());
}

// Draws trunk, crown outline, crown fill and highlights in that order. The lobes are kept in a
// list so that all the crown's passes use the same circles.
void bushyTree(Pen& pen, double x, double baseY, double h, const Color& c, double lightX, double ink) {
    cairo_t* cr = pen.cr();
    Wobble& w = pen.random();
    // Trunk forking into two limbs under the crown.
    pen.moveTo(x - h * 0.05, baseY);
    pen.curveTo(x - h * 0.03, baseY - h * 0.3, x - h * 0.12, baseY - h * 0.45, x - h * 0.16, baseY - h * 0.58);
    pen.lineTo(x - h * 0.1, baseY - h * 0.6);
    pen.curveTo(x - h * 0.04, baseY - h * 0.5, x + h * 0.06, baseY - h * 0.52, x + h * 0.14, baseY - h * 0.62);
    pen.lineTo(x + h * 0.18, baseY - h * 0.58);
    pen.curveTo(x + h * 0.08, baseY - h * 0.45, x + h * 0.05, baseY - h * 0.3, x + h * 0.06, baseY);
    cairo_close_path(cr);
    pen.fillAndInk(c.darker(0.35).mix(Color::hex(0x2A2030), 0.3), ink);
    // The crown: billows inked first, then filled over, so that only the outer edge keeps its ink.
    const double r = h * 0.2;
    double cx = x, cy = baseY - h + r * 1.5;
    std::vector<std::array<double, 3>> lobes;
    // Seven billows fan out around straight up, left to right. The middle one, i = 3, is pulled in
    // close to the centre, and the larger eighth lobe added afterwards fills the gap inside the
    // fan.
    for (int i = 0; i < 7; ++i) {
        double a = -M_PI / 2 + (i - 3) * 0.55;
        double d = i == 3 ? 0.3 * r : r * w.range(0.95, 1.25);
        lobes.push_back({cx + std::cos(a) * d * 1.3, cy + std::sin(a) * d * 0.6 + r * 0.6, r * w.range(0.8, 1.05)});
    }
    lobes.push_back({cx, cy + r * 0.3, r * 1.2});
    for (auto& l : lobes) pen.circle(l[0], l[1], l[2]);
    Color::hex(pal::INK).use(cr);
    // The fill will hide the inner half of the stroke, so it is drawn twice as wide: an ink of 1.4
    // is stroked at 2.8 and leaves 1.4 showing.
    cairo_set_line_width(cr, ink * 2);
    cairo_stroke(cr);
    for (auto& l : lobes) pen.circle(l[0], l[1], l[2]);
    cairo_path_t* crown = cairo_copy_path(cr);
    pen.fillGradient(c.lighter(0.1), c.darker(0.12));
    cairo_new_path(cr);
    // Light on the billows that face the moon, as flat lighter crescents.
    cairo_save(cr);
    cairo_append_path(cr, crown);
    cairo_clip(cr);
    double side = lightX > x ? 1 : -1;
    for (int i = 0; i < 7; ++i) {
        // With the light on the right, billows 3 to 6 are lit; on the left, 0 to 3. The top one is
        // lit either way, and the eighth lobe is not in this loop.
        if ((i - 3) * side < 0) continue;  // only the billows turned toward the light
        const auto& l = lobes[i];
        cairo_new_path(cr);
        cairo_arc(cr, l[0] + side * l[2] * 0.25, l[1] - l[2] * 0.25, l[2] * 0.8, 0, 2 * M_PI);
        // Without a new sub-path cairo would link the two circles with a line. The even-odd rule
        // then leaves their overlap unpainted.
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, l[0] - side * l[2] * 0.05, l[1] + l[2] * 0.05, l[2] * 0.85, 2 * M_PI, 0);
        c.lighter(0.14).withAlpha(0.5).use(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_path_destroy(crown);
}

// Each blade is a pointed shape 3.2 wide at the foot, 55 to 100% of h tall, leaning by up to 35%
// of its own height.
void reeds(Pen& pen, double x, double baseY, double h, int blades, const Color& c, bool cattails) {
    cairo_t* cr = pen.cr();
    Wobble& w = pen.random();
    for (int i = 0; i < blades; ++i) {
        double bx = x + w.range(-h * 0.15, h * 0.15), bh = h * w.range(0.55, 1.0), lean = w.range(-0.35, 0.35) * bh;
        pen.moveTo(bx - 1.6, baseY);
        pen.curveTo(bx - 1, baseY - bh * 0.5, bx + lean * 0.5, baseY - bh * 0.8, bx + lean, baseY - bh);
        pen.curveTo(bx + lean * 0.5 + 1.2, baseY - bh * 0.8, bx + 1.2, baseY - bh * 0.5, bx + 1.6, baseY);
        cairo_close_path(cr);
        pen.fillFlat(c);
        pen.ink(1.0, Color::hex(pal::INK).withAlpha(0.8));
        cairo_new_path(cr);
        // Every second blade carries a head, starting with the first: three for 5 blades, two for
        // 4.
        if (cattails && i % 2 == 0) {
            double tx = bx + lean * 0.82, ty = baseY - bh * 0.82;
            pen.ellipse(tx, ty, 2.6, 7);
            pen.fillFlat(c.mix(Color::hex(0x5A3A2A), 0.6));
            pen.ink(1.0);
            cairo_new_path(cr);
        }
    }
}

void litWindow(cairo_t* cr, double x, double y, double w, double h, const Color& c, double glowAlpha,
               bool mullion) {
    // The glow goes beneath the pane. For a 6 by 8 window its radii are 13.6 and 15.2.
    if (glowAlpha > 0) glowEllipse(cr, x + w / 2, y + h / 2, w * 1.6 + 4, h * 1.4 + 4, c, glowAlpha);
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    Color top = c.lighter(0.25);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Color::hex(pal::INK).use(cr);
    // Small windows get thinner lines so the ink does not swallow the pane: 1.08 for a width of 6,
    // and the 1.4 limit from about 7.8 upward.
    cairo_set_line_width(cr, std::min(1.4, w * 0.18));
    if (mullion && w >= 5 && h >= 5) {
        cairo_move_to(cr, x + w / 2, y);
        cairo_line_to(cr, x + w / 2, y + h);
        cairo_move_to(cr, x, y + h / 2);
        cairo_line_to(cr, x + w, y + h / 2);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, x, y, w, h);
    cairo_stroke(cr);
}

// Here x is the middle of the house and baseY the ground. Chimney, roof, wall and windows are
// drawn in that order, each covering part of the one before; the chimney's foot ends up behind the
// roof slope.
void house(Pen& pen, const House& hs) {
    cairo_t* cr = pen.cr();
    Wobble& w = pen.random();
    double l = hs.x - hs.w / 2, top = hs.baseY - hs.h;
    if (hs.chimney) {
        pen.rect(l + hs.w * 0.68, top - hs.roofH * 0.85, hs.w * 0.12, hs.roofH * 0.6);
        pen.fillAndInk(hs.roof.darker(0.15), 1.6);
    }
    pen.polygon({{l - hs.w * 0.08, top}, {hs.x, top - hs.roofH}, {l + hs.w * 1.08, top}});
    pen.fillAndInk(hs.roof, 1.8);
    pen.rect(l, top, hs.w, hs.h);
    pen.fillAndInk(hs.wall, 1.8);
    // Windows in one or two rows; some lit, the others dark panes.
    int cols = std::max(1, static_cast<int>(hs.w / 16));
    int rows = std::max(1, static_cast<int>(hs.h / 22));
    // A pane takes at most 1 / 2.2 of its column, so neighbours cannot touch. A house 50 wide has
    // 3 columns with panes about 7.6 wide.
    double ww = std::min(8.0, hs.w / (cols * 2.2)), wh = ww * 1.3;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            double wx = l + hs.w * (c + 0.5) / cols - ww / 2, wy = top + hs.h * (r + 0.4) / rows - wh / 2;
            // A lit window uses two random draws and a dark one uses one, so changing litChance
            // also alters whatever the same pen draws later.
            if (w.next() < hs.litChance) {
                litWindow(cr, wx, wy, ww, wh, Color::hex(w.next() < 0.5 ? pal::WINDOW : pal::WINDOW_WARM), 0.14);
            } else {
                cairo_rectangle(cr, wx, wy, ww, wh);
                hs.wall.darker(0.45).use(cr);
                cairo_fill_preserve(cr);
                Color::hex(pal::INK).use(cr);
                cairo_set_line_width(cr, 1.1);
                cairo_stroke(cr);
            }
        }
}

// Lays horizontal dashes in a band that widens from w0 at y0 to w1 at y1. Toward y1 they grow
// longer and thicker but fainter. A dash may stick out past the band, so a caller that needs a
// hard edge must clip.
void shimmer(cairo_t* cr, std::string_view seed, double cx, double y0, double y1, double w0, double w1,
             const Color& c, double alpha, int count) {
    Wobble w(seed, 0);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // The power below 1 shifts the dashes toward y1: a draw of 0.5 becomes about 0.57.
        double t = std::pow(w.next(), 0.8);
        double y = y0 + (y1 - y0) * t, half = (w0 + (w1 - w0) * t) / 2;
        double len = half * w.range(0.15, 0.6), x = cx + w.range(-half, half);
        c.withAlpha(alpha * w.range(0.4, 1) * (1 - 0.4 * t)).use(cr);
        cairo_set_line_width(cr, 1.2 + 2.2 * t);
        cairo_move_to(cr, x - len / 2, y);
        cairo_line_to(cr, x + len / 2, y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void mist(cairo_t* cr, std::string_view seed, double y, double h, const Color& c, double alpha) {
    Wobble w(seed, 0);
    cairo_save(cr);
    // A row of wide soft lobes makes the wavy top; a flat soft band holds them together.
    for (double x = -60; x < W + 60; x += w.range(70, 130)) {
        double rx = w.range(90, 170), ry = h * w.range(0.35, 0.6);
        glowEllipse(cr, x, y + h * 0.45, rx, ry, c, alpha * w.range(0.5, 0.9));
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0);
    // The band is strongest halfway down and fades to nothing at y and y + h, so the rectangle
    // shows no edges.
    cairo_pattern_add_color_stop_rgba(g, 0.5, c.r, c.g, c.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, y, W, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Two glows around a pale core: for r = 1.6 their radii are 8 and 3.2, and the core's is 1.12.
void firefly(cairo_t* cr, double x, double y, double r, const Color& c) {
    glow(cr, x, y, r * 5, c, 0.35);
    glow(cr, x, y, r * 2, c, 0.6);
    c.lighter(0.5).use(cr);
    cairo_arc(cr, x, y, r * 0.7, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Scatters short parallel strokes whose starting points lie in the box; their tips may reach past
// it.
void strokes(cairo_t* cr, std::string_view seed, int count, double x0, double y0, double x1, double y1, double dx,
             double dy, const Color& c, double width) {
    Wobble w(seed, 0);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    for (int i = 0; i < count; ++i) {
        // One factor scales both dx and dy, so the length varies but the direction does not: with
        // dy = -7 the strokes rise between 4.2 and 8.4.
        double x = w.range(x0, x1), y = w.range(y0, y1), k = w.range(0.6, 1.2);
        // The colour's own alpha is the upper limit: 0.8 gives strokes between 0.32 and 0.8.
        c.withAlpha(c.a * w.range(0.4, 1)).use(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dx * k, y + dy * k);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace art::scenery
