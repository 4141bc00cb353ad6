#pragma once
// Painting helpers for the world backgrounds: skies, glows, moons, ridges of land, trees, houses,
// water and mist, all in the book's look (flat shapes, soft gradients, wobbly ink).
//
//   auto hills = scenery::ridge("World01-near", 620, 18);
//   scenery::land(pen, hills, Color::hex(0x2E3563), Color::hex(0x1E2447));
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "art/Style.h"

namespace art::scenery {

constexpr double W = 960, H = 720;

// Sky features shared by several worlds. The star overlays are shared between backgrounds, so
// they keep clear of the moon's place and of the score displays in the top corners.
namespace layout {
constexpr double MOON_X = 616, MOON_Y = 168;  // between the middle and the right tower
constexpr double STAR_TOP = 40, STAR_BOTTOM = 300;  // overlay stars; clouds hang below or around the moon
// The middle band that the towers stand in front of: kept calm and dark.
constexpr double BAND_TOP = 220, BAND_BOTTOM = 480;
// True where an overlay star would sit on the moon (or the clouds around it) or under a display.
bool starKeepOut(double x, double y);
}  // namespace layout

struct Pt {
    double x, y;
};
struct Stop {
    double at;  // 0 at the top of the range, 1 at its bottom
    std::uint32_t rgb;
};

// --- Light and sky
// Fills the stage with a vertical gradient through the stops (y0..y1 is the gradient's range).
void sky(cairo_t* cr, std::initializer_list<Stop> stops, double y0 = 0, double y1 = H);
// A soft round light, strongest in the centre.
void glow(cairo_t* cr, double cx, double cy, double r, const Color& c, double alpha);
void glowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& c, double alpha);
// Faint painted stars (not the twinkling overlay): tiny dots, a few with a small cross.
void starDust(cairo_t* cr, std::string_view seed, int count, double x0, double y0, double x1, double y1,
              double alpha, double maxR = 1.3);
// A full moon with its halo, grey seas and an ink rim.
void moon(cairo_t* cr, std::string_view seed, double cx, double cy, double r, const Color& face,
          double haloAlpha = 0.5);
// A crescent moon, its horns pointing away from `tilt` (radians, 0: lit side to the right).
void crescent(cairo_t* cr, std::string_view seed, double cx, double cy, double r, double tilt, const Color& c);
// A puffy cloud with a flat underside; the top takes `rim` (moonlit) and fades to `body`.
void cloud(Pen& pen, double x, double y, double w, double h, const Color& rim, const Color& body,
           double ink = 1.6, double inkAlpha = 0.7);
// A cloud lit from one side: a bright lining along the edges facing the light, which lies in the
// direction opposite to (dx, dy).
void litCloud(Pen& pen, double x, double y, double w, double h, const Color& rim, const Color& body, double dx,
              double dy, double ink = 2.0);
// A long calm streak of cloud, lens-shaped, lit from below by `under`.
void streakCloud(Pen& pen, double cx, double cy, double w, double h, const Color& body, const Color& under);

// --- Land
// A ridge line across [x0, x1]: base height plus a few seeded swells.
std::vector<Pt> ridge(std::string_view seed, double baseY, double amp, double x0 = -30, double x1 = W + 30,
                      double step = 30);
double heightAt(const std::vector<Pt>& line, double x);
// Continues the pen's path smoothly through the points (moves to the first one if asked).
void smooth(Pen& pen, const std::vector<Pt>& pts, bool moveFirst = true);
// Traces a smooth closed loop through the points and closes the path.
void smoothClosed(Pen& pen, const std::vector<Pt>& pts);
// Land under a ridge line down to bottomY (past the stage bottom by default): gradient fill and
// an inked outline.
void land(Pen& pen, const std::vector<Pt>& line, const Color& top, const Color& bottom, double ink = INK_WIDTH,
          const Color& inkColor = Color::hex(pal::INK), double bottomY = H + 20);

// --- Plants and buildings (x is the foot's centre, baseY the ground)
void pine(Pen& pen, double x, double baseY, double h, const Color& c, double ink = 1.6);
void roundTree(Pen& pen, double x, double baseY, double h, const Color& c, double ink = 1.6);
void poplar(Pen& pen, double x, double baseY, double h, const Color& c, double ink = 1.6);
// A leafy tree whose crown is a cluster of billows, lit on the side toward (lightX, any y).
void bushyTree(Pen& pen, double x, double baseY, double h, const Color& c, double lightX, double ink = 1.8);
void reeds(Pen& pen, double x, double baseY, double h, int blades, const Color& c, bool cattails);
// A small lit window: warm glow, pane and an ink cross.
void litWindow(cairo_t* cr, double x, double y, double w, double h, const Color& c = Color::hex(pal::WINDOW),
               double glowAlpha = 0.35, bool mullion = true);
// A simple house: wall, gable roof, a door and lit or dark windows chosen by the pen's stream.
struct House {
    double x, baseY, w, h, roofH;
    Color wall, roof;
    double litChance = 0.5;
    bool chimney = false;
};
void house(Pen& pen, const House& h);

// --- Water and air
// Broken horizontal strokes of reflected light, widening from w0 at y0 to w1 at y1.
void shimmer(cairo_t* cr, std::string_view seed, double cx, double y0, double y1, double w0, double w1,
             const Color& c, double alpha, int count);
// A band of mist: soft, wavy-topped, thinning toward its edges.
void mist(cairo_t* cr, std::string_view seed, double y, double h, const Color& c, double alpha);
// A firefly or a will-o'-the-wisp: a dot of light in its own halo.
void firefly(cairo_t* cr, double x, double y, double r, const Color& c);
// Many short strokes of the same kind (rain, grass): from (x, y) along (dx, dy).
void strokes(cairo_t* cr, std::string_view seed, int count, double x0, double y0, double x1, double y1, double dx,
             double dy, const Color& c, double width);

}  // namespace art::scenery
