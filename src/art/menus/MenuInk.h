#pragma once
// The drawing vocabulary of the title screens and menus, beside the screens' kit (paper cards and
// badges, art/screens): button looks by frame, hand-lettered titles, set paragraphs of ink text,
// page rules and flourishes, and the game's own drawings placed in a menu picture.
#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "art/Style.h"
#include "runtime/SymbolCatalog.h"

namespace art::menus {

// Button looks by frame: 1 up, 2 over (lifted), 3 down (pressed into the paper).
enum class Look { Up = 1, Over = 2, Down = 3 };
Look lookOf(int frame);
// How far a look lifts the drawing (negative: up) and how deep its shadow falls.
double liftOf(Look look);

// A thin double ink rule just inside a card, the border of a printed page.
void pageBorder(cairo_t* cr, std::string_view seed, double x, double y, double w, double h);

// Hand-lettered words centred on (cx, cy): ink rim, light fill, stamp shadow; shrunk to fit.
void letters(cairo_t* cr, std::string_view seed, std::string_view text, double size, double cx, double cy,
             double maxWidth, const Color& fill, double inkWidth = 3.0);

enum class Align { Left, Centre, Right };
// One line of ink text at the baseline y, set smaller when it is wider than maxWidth (0: no box);
// returns the width it took.
double inkLine(cairo_t* cr, std::string_view text, double size, double x, double y, Align align = Align::Left,
               const Color& c = Color::hex(pal::INK), bool bold = false, const char* font = "Quicksand",
               double maxWidth = 0);
// The words of `text` broken into lines no wider than `width` in the paragraph face.
std::vector<std::string> wrapWords(cairo_t* cr, std::string_view text, double size, double width);
// Words set in lines no wider than `width` from the top y; returns the y under the last line.
// With maxBottom, a paragraph that would run below it is set smaller until it fits.
double inkParagraph(cairo_t* cr, std::string_view text, double size, double x, double y, double width,
                    Align align = Align::Left, const Color& c = Color::hex(pal::INK), double leading = 1.3,
                    double maxBottom = 0);

// Another drawing of the game (a floor, a roof, Tobo…) at (x, y), scaled: the menus show the
// pieces the player will meet, never a second version of them.
void drawSymbol(cairo_t* cr, const char* symbol, int frame, double x, double y, double scale);

// A musical note in ink: its head centred on (x, y), its stem rising `stem` high.
void note(Pen& pen, double x, double y, double size, double stem);

// Tobo under his lamp, smiling at the player, his feet's box at (x, y): `waving` raises his
// right arm, `lookX` turns his eyes (-1 toward the left).
void cheerfulTobo(cairo_t* cr, double x, double y, double scale, bool waving, double lookX);

// A little flourish of ink: a wavy rule with a dot at each end, centred on (cx, cy).
void flourish(cairo_t* cr, std::string_view seed, double cx, double cy, double w);

}  // namespace art::menus
