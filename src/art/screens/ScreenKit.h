#pragma once
// The drawing kit of every screen around the worlds: torn paper cards, ink-stamped badge buttons
// and the dimming veil that lies between a world and its overlays.
//
// A card, inside any symbol's drawing (the seed keeps its tear the same in every run):
//   art::screens::paperCard(cr, 0, 0, 652, 500, "VictoryScreen");
//
// A badge button, registered once as a three-frame Button symbol (frame 1 up, 2 over, 3 down):
//   art::screens::addBadgeButton({"ButtonRetry", "Retry", art::screens::BadgeIcon::Retry, art::pal::SAND});
//   auto b = std::make_shared<rt::Button>("ButtonRetry");
// A badge without a label is a round stamp holding only its icon (the in-world pause button).
// A screen with an icon of its own passes `drawIcon` instead of a BadgeIcon.
//
// The veil, a 960 × 720 symbol that darkens the night scene of the world under an overlay but
// keeps the cream paper frame of the page bright; it takes every press, so nothing under it moves:
//   auto veil = std::make_shared<rt::Clip>(art::screens::SCREEN_DIM);
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "art/Style.h"

namespace art::screens {

// --- Paper cards
// A card of warm paper with a torn edge, an ink border just inside it and a soft shadow falling
// down and right. It stays inside (x, y, w, h); the shadow takes up to 6 px of the right and
// bottom sides. `paper` tints the card (the cream of the page by default).
void paperCard(cairo_t* cr, double x, double y, double w, double h, std::string_view seed,
               const Color& paper = Color::hex(pal::PAPER));
// The torn outline of that card as the current path (for clipping a picture to the card).
void paperCardPath(cairo_t* cr, double x, double y, double w, double h, std::string_view seed);

// --- Badge buttons
enum class BadgeIcon { None, Play, Retry, Next, Menu, Quit, Yes, No, GotIt, Pause, Back, Help, Options, Film, Star };
enum class BadgeLook { Up = 1, Over = 2, Down = 3 };

struct Badge {
    std::string symbol;           // the Button symbol it registers ("ButtonRetry")
    std::string label;            // one word ("Retry"); empty: a round icon-only stamp
    BadgeIcon icon = BadgeIcon::None;
    std::uint32_t color = pal::SAGE;  // the stamp's fill
    double width = 158, height = 58;  // a round stamp uses the smaller of the two as diameter
    // Draws a custom icon centred on (cx, cy) within radius r, in ink; replaces `icon`.
    std::function<void(cairo_t*, double cx, double cy, double r)> drawIcon;
    bool plate = false;  // with no label, still long (not round): a text field on it says the words
};

// Draws one look of a badge in the box (0, 0, width, height): up lies on the page with a small
// shadow, over lifts a little with a longer shadow, down is pressed flat and a shade darker.
void drawBadge(cairo_t* cr, const Badge& badge, BadgeLook look);
// An icon in ink, centred on (cx, cy), about 2r across.
void drawBadgeIcon(cairo_t* cr, BadgeIcon icon, double cx, double cy, double r);
// Registers the badge as a three-frame Button symbol.
void addBadgeButton(const Badge& badge);

// --- The veil under overlays
constexpr const char* SCREEN_DIM = "SymbolScreenDim";
constexpr double DIM_ALPHA = 0.58;  // how much of the night-blue veil covers the scene

// Labels and titles: the friendly face of the game's buttons and cards.
constexpr const char* LABEL_FONT = "Comic Neue";
// Writes `text` centred on (cx, baseline y) in the label face, in ink by default; set smaller
// when it is wider than maxWidth (0: no box).
void labelText(cairo_t* cr, const std::string& text, double cx, double y, double size,
               const Color& c = Color::hex(pal::INK), bool bold = true, double maxWidth = 0);
// How wide `text` runs in the label face.
double labelWidth(cairo_t* cr, const std::string& text, double size, bool bold = true);

}  // namespace art::screens
