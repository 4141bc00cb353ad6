#pragma once
// The drawing kit of the films, the splash and the closing credits. A picture is a still
// backdrop (drawn once, whatever its length) and a few placed layers: reused drawings of the game
// (floors, roofs, world backgrounds, star fields) and the films' own small ones (Tobo walking,
// lamps, dreams, captions). Its motion places the layers frame by frame.
//
//   addPicture("SymbolOpeningScene01", 216, paintLane,
//              {{"SymbolWorldBGStars01", "mStars"}, {"FilmToboWalk", "mTobo", 0, 0}},
//              [](rt::Container& p, int f) { place(p, "mTobo", 60 + 2 * f, 470); });
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "art/Style.h"
#include "art/films/SceneMotion.h"

namespace rt {
class Container;
class DisplayObject;
}  // namespace rt

namespace art::films {

constexpr double W = 960, H = 720;

struct Layer {
    std::string symbol;  // what to build (a drawing of the catalog)
    std::string name;    // its instance name, for the motion
    double x = 0, y = 0;
};

// Registers a picture of W × H: `frames` long, its backdrop (may be empty) drawn once, its
// layers placed bottom first, and the motion that moves them.
void addPicture(const std::string& symbol, int frames, std::function<void(cairo_t*)> backdrop,
                std::vector<Layer> layers, Motion motion);
// Registers a small drawing of one picture (a layer).
void addStill(const std::string& symbol, double w, double h, std::function<void(cairo_t*)> paint);
// The same for a plain fill or gradient, painted straight into the frame (no raster of it).
void addPlainStill(const std::string& symbol, double w, double h, std::function<void(cairo_t*)> paint);
// The same two for a drawing too slow to draw in one frame (towers of many floors), given as
// parts painted in turn: a picture drawn before it shows is then drawn a part a frame.
using Paint = std::function<void(cairo_t*)>;
void addPictureInParts(const std::string& symbol, int frames, std::vector<Paint> backdrop, std::vector<Layer> layers,
                       Motion motion);
void addStillInParts(const std::string& symbol, double w, double h, std::vector<Paint> parts);
// The same for a layer of the picture's size whose drawing keeps to the band from y0 down: its
// raster covers only that band.
void addBand(const std::string& symbol, double y0, std::function<void(cairo_t*)> paint);
// Registers a drawing of many frames of which only `pictures` differ: frame f shows picture
// ((f - 1) / hold) % pictures + 1, so a looping layer costs `pictures` rasters.
void addLoop(const std::string& symbol, double w, double h, int pictures, int hold,
             std::function<void(cairo_t*, int picture)> paint);

// --- Motion helpers
// 0 before `from`, 1 after `to`, linear between.
double progress(int frame, int from, int to);
// Smoothstep of progress: starts and stops gently.
double ease(int frame, int from, int to);
double lerp(double a, double b, double t);
// The layer of that name, or null.
rt::DisplayObject* layer(rt::Container& picture, const std::string& name);
// Puts a layer at (x, y) with an alpha and a uniform scale; shows it when alpha > 0.
void place(rt::Container& picture, const std::string& name, double x, double y, double alpha = 1,
           double scale = 1);
void setAlpha(rt::Container& picture, const std::string& name, double alpha);
// Shows one frame of a layer that the motion steps itself.
void showFrame(rt::Container& picture, const std::string& name, int frame);
// Starts a looping layer (stars, a walk) if it stands still.
void loop(rt::Container& picture, const std::string& name);

// --- Drawing helpers
// A line of hand lettering on a torn strip of paper, centred at (cx, cy).
void caption(cairo_t* cr, const std::string& text, double cx, double cy, double size = 26);
// A caption as its own layer: a strip across the bottom of the picture (place it at 0, 0). The
// English is marked for translation here and translated each time it is drawn.
void addCaption(const std::string& symbol, const std::string& english);
// Hand-lettered text, centred on cx, its baseline at y; set smaller when wider than maxWidth
// (0: no box).
void lettering(cairo_t* cr, const std::string& text, double cx, double y, double size, const Color& c,
               bool bold = true, double maxWidth = 0);
// Tobo's hand lamp: hung from (x, y), `light` 0 (dark) .. 1 (bright) .. 2 (blazing with a star).
void handLamp(cairo_t* cr, double x, double y, double light);
// A night sky over the whole picture with faint stars, from deep at the top to `horizon`.
void nightSky(cairo_t* cr, const char* seed, std::uint32_t horizon, double stars = 1);
// Another drawing of the catalog (a floor, a roof), its top-left at (x, y), scaled.
void drawSymbol(cairo_t* cr, const std::string& symbol, double x, double y, double scale = 1, int frame = 1);
// A tower of the game standing on (cx, baseY): its roof on top of the floors, listed from the
// top down, each floor `scale` times its game size. Returns the y of the roof's top.
double tower(cairo_t* cr, double cx, double baseY, double scale, int roof, const std::vector<int>& floors);
// The same tower as parts to paint in turn: its floors from the bottom up, then its roof.
std::vector<Paint> towerParts(double cx, double baseY, double scale, int roof, const std::vector<int>& floors);
constexpr double FLOOR_W = 128, FLOOR_H = 91, ROOF_W = 150, ROOF_H = 122;
// A paper card with a torn edge and a soft shadow.
void paperCard(cairo_t* cr, const char* seed, double x, double y, double w, double h);

}  // namespace art::films
