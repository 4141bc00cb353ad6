#pragma once
// Small pictures for the overlay cards: night panels framed in ink, little towers built from the
// game's own floors and roofs, ink arrows, numbers in circles and captions. The announcements
// tell their story with them, panel by panel.
#include <cairo.h>

#include <string>
#include <vector>

#include "art/Style.h"

namespace art::overlays {

// The two questions from the pause card (leave the world, start it again): a card in the middle
// of the stage, the question on top, its picture, and the answers side by side under it, "no"
// on the left and "yes" on the right, each with a word of what it does beneath.
constexpr double ASK_W = 600, ASK_H = 520;
constexpr double ASK_X = (960 - ASK_W) / 2, ASK_Y = (720 - ASK_H) / 2;
constexpr double ASK_BUTTON_W = 158, ASK_BUTTON_Y = ASK_Y + 382;
constexpr double ASK_NO_X = ASK_X + 110, ASK_YES_X = ASK_X + ASK_W - 110 - ASK_BUTTON_W;

// Draws a registered symbol's frame with its top-left corner at (x, y), scaled.
void drawSymbol(cairo_t* cr, const std::string& symbol, int frame, double x, double y, double scale = 1,
                double alpha = 1);

// One storey of a little tower: a floor picture and what lies over it.
struct Storey {
    std::string floor;        // "Floor07"
    std::string cover{};      // drawn over it ("FloorBrickWall", "FloorConstruction02"), or empty
    int coverFrame = 1;
    bool bomb = false;        // the fizzing bomb on its right edge
    double alpha = 1;         // below 1: the storey is going (or gone, as a dashed ghost at 0)
    double dx = 0, dy = 0;    // knocked out of line
    bool glow = false;        // lit up: this storey matches
};

// The floor height of a tower at that scale.
double storeyHeight(double scale);
// A tower standing on `baseY`, centred on `cx`: the roof on top, the storeys from top to bottom.
// Returns the y of the roof's top.
double miniTower(cairo_t* cr, double cx, double baseY, double scale, const std::vector<Storey>& storeys,
                 const std::string& roof = "Roof01");

// A rounded night panel (sky gradient, a few stars, ground, ink frame); drawing inside it is up
// to the caller, who can clip to it with nightPanelPath.
void nightPanel(cairo_t* cr, double x, double y, double w, double h, const std::string& seed);
void nightPanelPath(cairo_t* cr, double x, double y, double w, double h);

// A hand-drawn ink arrow along a gentle curve (bend > 0 bows it to the left of its way).
void inkArrow(cairo_t* cr, double x0, double y0, double x1, double y1, const std::string& seed, double bend = 0,
              const Color& c = Color::hex(pal::INK), double width = 3);
// A number in an ink circle, as on a step of instructions.
void stepNumber(cairo_t* cr, int n, double cx, double cy, double r = 13);
// A caption in the label face, centred on cx at baseline y.
// Set smaller when it is wider than maxWidth (0: no box).
void caption(cairo_t* cr, const std::string& text, double cx, double y, double size = 20,
             const Color& c = Color::hex(pal::INK_SOFT), double maxWidth = 0);
// A burst of little lines and sparks round a point: something happens here.
void sparkle(cairo_t* cr, double cx, double cy, double r, const std::string& seed,
             const Color& c = Color::hex(pal::SPARK));

}  // namespace art::overlays
