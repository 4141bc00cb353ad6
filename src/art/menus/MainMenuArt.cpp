// The main menu: an open storybook page on the night desk. At its head a small oval painting of
// the first world, the game's name, then the entries as ink badges: play, how to play, options
// and — in the second picture, once unlocked — survival. Both pictures are the whole page, so
// that the survival one can fade in over the plain one.
#include <cmath>
#include <cstdio>

#include "art/Registry.h"
#include "art/menus/MenuInk.h"
#include "art/screens/ScreenKit.h"
#include "art/menus/MenuLayout.h"
#include "art/worlds/Scenery.h"
#include "runtime/Translate.h"

namespace art::menus {
namespace {
using namespace scenery;

constexpr double PAGE_X = 200, PAGE_Y = 24, PAGE_W = 560, PAGE_H = 676;

// Small ink icons for the entries, centred on (cx, cy).
void iconTower(Pen& pen, double cx, double cy) {
    for (int i = 0; i < 3; ++i) {
        pen.rect(cx - 10, cy + 12 - i * 9, 20, 9);
        pen.fillAndInk(Color::hex(i == 1 ? pal::SAGE : pal::TERRACOTTA), 1.5);
    }
    pen.polygon({{cx - 13, cy - 15}, {cx, cy - 27}, {cx + 13, cy - 15}});
    pen.fillAndInk(Color::hex(pal::PLUM), 1.5);
}

void iconBook(Pen& pen, double cx, double cy) {
    pen.polygon({{cx - 18, cy - 12}, {cx, cy - 8}, {cx, cy + 14}, {cx - 18, cy + 10}});
    pen.fillAndInk(Color::hex(pal::PAPER), 1.5);
    pen.polygon({{cx + 18, cy - 12}, {cx, cy - 8}, {cx, cy + 14}, {cx + 18, cy + 10}});
    pen.fillAndInk(Color::hex(pal::PAPER_SHADOW), 1.5);
    for (int i = 0; i < 3; ++i) {
        pen.moveTo(cx - 14, cy - 5 + i * 5);
        pen.lineTo(cx - 4, cy - 3 + i * 5);
        pen.ink(0.9, Color::hex(pal::INK_SOFT));
        cairo_new_path(pen.cr());
    }
}

void iconGear(Pen& pen, double cx, double cy) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8, r = i % 2 ? 11 : 16;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    pen.polygon(pts);
    pen.fillAndInk(Color::hex(pal::SLATE).lighter(0.2), 1.5);
    pen.circle(cx, cy, 5);
    pen.fillAndInk(Color::hex(pal::PAPER), 1.3);
}

void iconFlame(Pen& pen, double cx, double cy) {
    pen.moveTo(cx, cy - 20);
    pen.curveTo(cx + 16, cy - 4, cx + 14, cy + 14, cx, cy + 16);
    pen.curveTo(cx - 14, cy + 14, cx - 16, cy - 4, cx, cy - 20);
    pen.fillAndInk(Color::hex(pal::DANGER), 1.5);
    pen.moveTo(cx, cy - 6);
    pen.curveTo(cx + 7, cy + 2, cx + 6, cy + 12, cx, cy + 13);
    pen.curveTo(cx - 6, cy + 12, cx - 7, cy + 2, cx, cy - 6);
    pen.fillAndInk(Color::hex(pal::SPARK), 1.0);
}

struct Entry {
    const char* word;
    void (*icon)(Pen&, double, double);
    std::uint32_t colour;
};
constexpr Entry ENTRIES[] = {{N_("Play"), iconTower, pal::WINDOW},
                             {N_("How to play"), iconBook, pal::SKY},
                             {N_("Options"), iconGear, pal::SAGE},
                             {N_("Survival"), iconFlame, pal::ROSE}};

void entry(cairo_t* cr, int i) {
    auto icon = ENTRIES[i].icon;
    screens::Badge badge{ENTRIES[i].word, ENTRIES[i].word, screens::BadgeIcon::None, ENTRIES[i].colour,
                            layout::PAD_W, layout::PAD_H,
                            [icon, i](cairo_t* c, double cx, double cy, double r) {
                                // The icons are drawn about 44 px across; the medallion sets the size.
                                cairo_save(c);
                                cairo_translate(c, cx, cy);
                                cairo_scale(c, r / 24, r / 24);
                                Pen pen(c, ENTRIES[i].word, 2);
                                icon(pen, 0, 0);
                                cairo_restore(c);
                            }};
    cairo_save(cr);
    cairo_translate(cr, layout::MENU_PAD_X, layout::MENU_PAD_Y[i]);
    screens::drawBadge(cr, badge, screens::BadgeLook::Up);
    cairo_restore(cr);
}

void page(cairo_t* cr, int entries) {
    screens::paperCard(cr, PAGE_X, PAGE_Y, PAGE_W, PAGE_H, "MainMenuPage");
    pageBorder(cr, "MainMenuPage", PAGE_X + 18, PAGE_Y + 18, PAGE_W - 36, PAGE_H - 36);
    // The vignette: the first world's dusk in an oval, ringed in ink and gold.
    const double cx = 480, cy = 128, rx = 196, ry = 80;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_clip(cr);
    drawSymbol(cr, "SymbolWorld01BG", 1, cx - 230, cy - 232, 0.48);
    // Three towers of the game rise over the hills.
    const int towers[][3] = {{7, 21, 0}, {12, 1, 30}, {25, 0, 0}};
    const char* roofs[] = {"Roof01", "Roof02", "Roof03"};
    for (int t = 0; t < 3; ++t) {
        double tx = cx - 70 + t * 50, ty = cy + ry - 6;
        for (int f : towers[t]) {
            if (!f) break;
            ty -= 91 * 0.3;
            char name[12];
            std::snprintf(name, sizeof name, "Floor%02d", f);
            drawSymbol(cr, name, 1, tx, ty, 0.3);
        }
        drawSymbol(cr, roofs[t], 1, tx - 11 * 0.3, ty - 122 * 0.3 + 1, 0.3);
    }
    cairo_restore(cr);
    Pen pen(cr, "MainMenuVignette", 1);
    pen.ellipse(cx, cy, rx + 5, ry + 5);
    pen.ink(5, Color::hex(pal::OCHRE));
    pen.ellipse(cx, cy, rx, ry);
    pen.ink(2.5);
    cairo_new_path(cr);
    letters(cr, "MainMenuName", rt::tr("Tobo's Towers"), 46, 480, 244, 420, Color::hex(pal::WINDOW), 3.2);
    for (int i = 0; i < entries; ++i) entry(cr, i);
    flourish(cr, "MainMenuFlourish", 480, PAGE_Y + PAGE_H - 42, 200);
}

void drawMenuBackground(cairo_t* cr, int) {
    // The night desk: a deep sky through the window behind, a lamp's warm light on the wood.
    sky(cr, {{0, pal::SKY_DEEP}, {0.7, pal::SKY_MID}, {1, pal::SKY_DUSK}}, 0, 560);
    starDust(cr, "MainMenu-stars", 180, 0, 0, W, 520, 0.7);
    Pen pen(cr, "MainMenu-desk", 1);
    pen.rect(-10, 560, W + 20, 180);
    pen.fillGradient(Color::hex(0x6E4A30), Color::hex(0x3E2A1C));
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        pen.moveTo(-10, 590 + i * 28);
        pen.lineTo(W + 10, 592 + i * 28);
        pen.ink(1.0, Color::hex(0x2B1A10, 0.35));
        cairo_new_path(cr);
    }
    glowEllipse(cr, 480, 420, 520, 340, Color::hex(pal::WINDOW), 0.22);
    // A candle at the left of the book, an ink pot at its right.
    pen.rect(96, 470, 36, 110);
    pen.fillAndInk(Color::hex(0xF6EBD0), 2.0);
    pen.moveTo(114, 470);
    pen.lineTo(114, 458);
    pen.ink(1.6);
    cairo_new_path(cr);
    glow(cr, 114, 440, 70, Color::hex(pal::WINDOW_WARM), 0.45);
    pen.moveTo(114, 418);
    pen.curveTo(126, 436, 122, 452, 114, 456);
    pen.curveTo(106, 452, 102, 436, 114, 418);
    pen.fillAndInk(Color::hex(pal::SPARK), 1.4);
    pen.ellipse(114, 582, 42, 10);
    pen.fillAndInk(Color::hex(pal::OCHRE), 1.8);
    pen.roundRect(820, 530, 60, 52, 12);
    pen.fillAndInk(Color::hex(pal::SKY_DEEP).lighter(0.2), 2.0);
    pen.rect(836, 516, 28, 16);
    pen.fillAndInk(Color::hex(pal::INK_SOFT), 1.6);
    pen.moveTo(852, 520);
    pen.curveTo(870, 470, 900, 430, 930, 400);
    pen.ink(2.2, Color::hex(pal::PAPER));
    cairo_new_path(cr);
    drawSymbol(cr, "SymbolPaperFrame", 1, 0, 0, 1);
}

rt::ChildPlacement pad(const char* instance, int row) {
    return rt::placedChild("OptionSelected", instance, layout::MENU_PAD_X, layout::MENU_PAD_Y[row]);
}

// Quit: a small stamp in the page's bottom-right corner, beside the closing flourish.
constexpr double QUIT_W = 112, QUIT_H = 46;

void addMainMenu() {
    const rt::Rect pageBounds{PAGE_X - 4, PAGE_Y - 4, PAGE_W + 16, PAGE_H + 16};
    screens::addBadgeButton({"ButtonQuitGame", N_("Quit"), screens::BadgeIcon::Quit, pal::TERRACOTTA, QUIT_W, QUIT_H, {}});
    rt::SymbolCatalog::add({"SymbolMainMenu", pageBounds, 1, [](cairo_t* cr, int) { page(cr, 3); }, {}, {}, {}});
    rt::SymbolCatalog::add(
        {"SymbolMainMenuSurvival", pageBounds, 1, [](cairo_t* cr, int) { page(cr, 4); }, {}, {}, {}});
    rt::SymbolCatalog::add(
        {"SymbolMainMenuBackground",
         {0, 0, W, H},
         1,
         drawMenuBackground,
         {rt::placedChild("SymbolMainMenu", "mSymbolMainMenu", 0, 0),
          rt::placedChild("SymbolMainMenuSurvival", "mSymbolMainMenuSurvival", 0, 0), pad("mSymbolTouchPadPlayGame", 0),
          pad("mSymbolTouchPadHowTo", 1), pad("mSymbolTouchPadCredits", 2), pad("mSymbolTouchPadSurvival", 3),
          rt::placedChild("ButtonQuitGame", "mButtonQuitGame", PAGE_X + PAGE_W - QUIT_W - 26, PAGE_Y + PAGE_H - QUIT_H - 30)},
         {},
         {}});
}

}  // namespace
ART_SYMBOLS(addMainMenu)
}  // namespace art::menus
