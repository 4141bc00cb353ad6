// The credits: a page naming the game, the studio that made it, and — as their licences ask —
// the libraries, the sound font and the typefaces that ship or render with the game.
#include <cstdio>

#include "art/Registry.h"
#include "art/menus/MenuInk.h"
#include "art/screens/ScreenKit.h"
#include "runtime/Translate.h"

namespace art::menus {
namespace {

constexpr double W = 760, H = 640;

struct Credit {
    const char* what;
    const char* who;
};
// What the game is made with, and under which licence each part comes.
constexpr Credit MAKERS[] = {
    {N_("Game design and code"), N_("the Korvel team")},
    {N_("Pictures and animation"), N_("the Korvel team")},
    {N_("Music and sound"), N_("the Korvel team")},
};
constexpr Credit PARTS[] = {
    {N_("SDL2 (window, input, sound)"), N_("zlib licence")},
    {N_("cairo (drawing)"), N_("LGPL 2.1 or MPL 1.1")},
    {N_("nlohmann/json (the saved game)"), N_("MIT licence")},
    {N_("CLI11 (the command line)"), N_("BSD 3-clause licence")},
    {N_("MuseScore General sound font"), N_("MIT licence")},
    {N_("Quicksand and Comic Neue typefaces"), N_("SIL Open Font Licence 1.1")},
    {N_("DejaVu Sans typeface"), N_("Bitstream Vera licence")},
};

void drawCredits(cairo_t* cr, int) {
    screens::paperCard(cr, 0, 0, W, H, "SymbolCreditsBackground");
    pageBorder(cr, "SymbolCreditsBackground", 16, 16, W - 32, H - 32);
    letters(cr, "SymbolCreditsBackground-title", rt::tr("Tobo's Towers"), 52, W / 2, 70, 460, Color::hex(pal::WINDOW), 3.4);
    inkLine(cr, rt::tr("a night-time puzzle of towers, made by the Korvel studio"), 19, W / 2, 122, Align::Centre,
            Color::hex(pal::INK_SOFT), true, "Quicksand", W - 60);
    flourish(cr, "SymbolCreditsBackground-rule1", W / 2, 146, 200);
    double y = 186;
    for (const Credit& c : MAKERS) {
        inkLine(cr, rt::tr(c.what), 20, W / 2 - 12, y, Align::Right, Color::hex(pal::INK), true, "Quicksand", W / 2 - 42);
        inkLine(cr, rt::tr(c.who), 20, W / 2 + 12, y, Align::Left, Color::hex(pal::TERRACOTTA), true, "Quicksand",
                W / 2 - 42);
        y += 30;
    }
    letters(cr, "SymbolCreditsBackground-with", rt::tr("Made with"), 30, W / 2, y + 22, 260, Color::hex(pal::SAGE), 2.4);
    y += 66;
    const double split = W / 2 + 40;  // the parts are the longer column
    for (const Credit& c : PARTS) {
        inkLine(cr, rt::tr(c.what), 18, split - 12, y, Align::Right, Color::hex(pal::INK), true, "Quicksand", split - 42);
        inkLine(cr, rt::tr(c.who), 18, split + 12, y, Align::Left, Color::hex(pal::INK_SOFT), true, "Quicksand",
                W - split - 42);
        y += 27;
    }
    flourish(cr, "SymbolCreditsBackground-rule2", W / 2, y + 8, 200);
    inkLine(cr, rt::tr("Thank you for playing, and good night!"), 20, W / 2, y + 46, Align::Centre,
            Color::hex(pal::PLUM), true, "Quicksand", W - 60);
    // Tobo waves good night from the corner, and a little tower of the game's floors stands in
    // the other.
    cheerfulTobo(cr, 26, H - 200, 0.72, true, 0.5);
    const int floors[] = {33, 4, 18};
    double fy = H - 40;
    for (int f : floors) {
        fy -= 91 * 0.34;
        char name[12];
        std::snprintf(name, sizeof name, "Floor%02d", f);
        drawSymbol(cr, name, 1, W - 86, fy, 0.34);
    }
    drawSymbol(cr, "Roof02", 1, W - 86 - 11 * 0.34, fy - 122 * 0.34 + 1, 0.34);
}

void addCredits() {
    rt::SymbolCatalog::add({"SymbolCreditsBackground", {0, 0, W + 8, H + 10}, 1, drawCredits, {}, {}, {}});
    rt::SymbolCatalog::add({"SymbolCredits",
                            {},
                            1,
                            {},
                            {rt::placedChild("SymbolCreditsBackground", "mSymbolCreditsBackground", 0, 0)},
                            {},
                            {}});
}

}  // namespace
ART_SYMBOLS(addCredits)
}  // namespace art::menus
