// The options panel: a paper card with two drawn switches (sound, music), the language stamp
// (a globe and the name of the language spoken, which the panel writes on it) and the credits badge;
// and the return button that slides up beside every menu panel.
#include <algorithm>
#include <cmath>

#include "art/Registry.h"
#include "art/menus/MenuInk.h"
#include "art/screens/ScreenKit.h"
#include "runtime/Translate.h"

namespace art::menus {
namespace {

constexpr double CARD_W = 520, CARD_H = 512;
constexpr double SWITCH_X = 318, SWITCH_W = 132, SWITCH_H = 58;
constexpr double SOUND_Y = 128, MUSIC_Y = 216, LANGUAGE_Y = 304;
constexpr double LANGUAGE_X = 282, LANGUAGE_W = 210;
constexpr double CREDITS_X = 150, CREDITS_Y = 400, CREDITS_W = 220, CREDITS_H = 62;

// A globe in ink: a sky-blue ball with its meridian and two parallels.
void globe(Pen& pen, double cx, double cy, double r) {
    pen.circle(cx, cy, r);
    pen.fillAndInk(Color::hex(pal::SKY), 1.8);
    pen.ellipse(cx, cy, r * 0.45, r);
    pen.ink(1.3);
    cairo_new_path(pen.cr());
    for (double k : {-0.45, 0.0, 0.45}) {
        const double half = r * std::sqrt(1 - k * k);
        pen.moveTo(cx - half, cy + k * r);
        pen.lineTo(cx + half, cy + k * r);
    }
    pen.ink(1.3);
    cairo_new_path(pen.cr());
}
constexpr double RETURN_W = 84;  // narrow enough to stand left of the widest panel

// A toggle switch: a rounded slot, its knob to the right and lit when on, to the left and dark
// when off; a small word under the slot says which.
void drawSwitch(cairo_t* cr, int frame, bool on) {
    Look look = lookOf(frame);
    double lift = liftOf(look);
    const char* seed = on ? "ButtonOn" : "ButtonOff";
    Pen pen(cr, seed, 1);
    const double w = SWITCH_W, h = 40, y = 2 + lift;
    pen.roundRect(2, 5, w, h, h / 2);
    pen.fillFlat(Color::hex(pal::INK, 0.3));
    cairo_new_path(cr);
    Color slot = on ? Color::hex(pal::SAGE) : Color::hex(pal::SLATE).darker(0.15);
    if (look == Look::Over) slot = slot.lighter(0.12);
    pen.roundRect(0, y, w, h, h / 2);
    pen.fillGradient(slot.darker(0.15), slot.lighter(0.1));
    pen.ink(2.6);
    cairo_new_path(cr);
    double kx = on ? w - h / 2 : h / 2, ky = y + h / 2;
    if (on) softGlow(cr, kx, ky, 30, 26, Color::hex(pal::WINDOW), 0.55, 0.5, 0.4);
    pen.circle(kx, ky, h / 2 - 4);
    pen.fillAndInk(on ? Color::hex(pal::WINDOW) : Color::hex(pal::PAPER_SHADOW), 2.2);
    if (on) {
        pen.star(kx, ky, 8, 3.5, 5, 0);
        pen.fillAndInk(Color::hex(pal::STAR), 1.0);
    }
    // The word sits in the slot beside the knob.
    inkLine(cr, on ? rt::tr("on") : rt::tr("off"), 17, on ? 26 : w - 30, y + h / 2 + 6, Align::Centre, Color::hex(pal::PAPER),
            true, "Quicksand", on ? 44 : 52);
}

void drawOptionsCard(cairo_t* cr, int) {
    screens::paperCard(cr, 0, 0, CARD_W, CARD_H, "SymbolOptionsMenu");
    pageBorder(cr, "SymbolOptionsMenu", 14, 14, CARD_W - 28, CARD_H - 28);
    letters(cr, "SymbolOptionsMenu-title", rt::tr("Options"), 50, CARD_W / 2, 62, 300, Color::hex(pal::SKY), 3.2);
    flourish(cr, "SymbolOptionsMenu-rule", CARD_W / 2, 100, 160);
    Pen pen(cr, "SymbolOptionsMenu-icons", 1);
    // Sound: a bell; music: two quavers.
    const double ix = 92;
    double sy = SOUND_Y + SWITCH_H / 2 - 4;
    pen.moveTo(ix - 14, sy + 12);
    pen.curveTo(ix - 14, sy - 16, ix + 14, sy - 16, ix + 14, sy + 12);
    pen.close();
    pen.fillAndInk(Color::hex(pal::OCHRE), 2.0);
    pen.circle(ix, sy + 15, 4);
    pen.fillAndInk(Color::hex(pal::OCHRE).darker(0.2), 1.4);
    double my = MUSIC_Y + SWITCH_H / 2 - 4;
    for (double nx : {ix - 10, ix + 10}) note(pen, nx, my + 12, 7, 26);
    pen.moveTo(ix - 4, my - 14);
    pen.lineTo(ix + 16, my - 18);
    pen.ink(4.0);
    cairo_new_path(cr);
    letters(cr, "SymbolOptionsMenu-sound", rt::tr("Sound"), 32, 196, SOUND_Y + 22, 150, Color::hex(pal::TERRACOTTA), 2.4);
    letters(cr, "SymbolOptionsMenu-music", rt::tr("Music"), 32, 196, MUSIC_Y + 22, 150, Color::hex(pal::TERRACOTTA), 2.4);
    globe(pen, ix, LANGUAGE_Y + SWITCH_H / 2 - 2, 17);
    letters(cr, "SymbolOptionsMenu-language", rt::tr("Language"), 32, 196, LANGUAGE_Y + 22, 150,
            Color::hex(pal::TERRACOTTA), 2.4);
}

void addOptions() {
    rt::SymbolCatalog::add({"ButtonOn", {-2, -2, SWITCH_W + 8, SWITCH_H}, 3, [](cairo_t* cr, int f) {
                                drawSwitch(cr, f, true);
                            }, {}, {}, {}});
    rt::SymbolCatalog::add({"ButtonOff", {-2, -2, SWITCH_W + 8, SWITCH_H}, 3, [](cairo_t* cr, int f) {
                                drawSwitch(cr, f, false);
                            }, {}, {}, {}});
    // The language stamp: a click goes on to the next language.
    screens::Badge language{"ButtonLanguage", "", screens::BadgeIcon::None, pal::SAND, LANGUAGE_W, SWITCH_H,
                            [](cairo_t* c, double cx, double cy, double r) {
                                Pen pen(c, "ButtonLanguage", 1);
                                globe(pen, cx, cy, r * 0.8);
                            }};
    language.plate = true;
    rt::TextStyle name;
    name.size = 21;
    name.align = rt::TextAlign::Center;
    name.shrinkToFit = true;
    rt::SymbolCatalog::add({"ButtonLanguage",
                            {0, 0, LANGUAGE_W, SWITCH_H},
                            3,
                            [language](cairo_t* cr, int f) {
                                screens::drawBadge(cr, language, static_cast<screens::BadgeLook>(std::clamp(f, 1, 3)));
                            },
                            {rt::placedText("mTextLanguage", 52, 6, LANGUAGE_W - 60, SWITCH_H - 14, name)},
                            {},
                            {}});
    screens::Badge credits{"ButtonCredits", N_("Credits"), screens::BadgeIcon::Star, pal::LILAC, CREDITS_W, CREDITS_H, {}};
    screens::addBadgeButton(credits);
    // The way back from every panel: a round stamp with the back arrow.
    screens::addBadgeButton({"ButtonReturn", "", screens::BadgeIcon::Back, pal::TERRACOTTA, RETURN_W, RETURN_W, {}});
    rt::SymbolCatalog::add({"SymbolOptionsMenu",
                            {0, 0, CARD_W + 8, CARD_H + 10},
                            1,
                            drawOptionsCard,
                            {rt::placedChild("ButtonOn", "mButtonOnSound", SWITCH_X, SOUND_Y),
                             rt::placedChild("ButtonOff", "mButtonOffSound", SWITCH_X, SOUND_Y),
                             rt::placedChild("ButtonOn", "mButtonOnMusic", SWITCH_X, MUSIC_Y),
                             rt::placedChild("ButtonOff", "mButtonOffMusic", SWITCH_X, MUSIC_Y),
                             rt::placedChild("ButtonLanguage", "mButtonLanguage", LANGUAGE_X, LANGUAGE_Y),
                             rt::placedChild("ButtonCredits", "mButtonCredits", CREDITS_X, CREDITS_Y)},
                            {},
                            {}});
}

}  // namespace
ART_SYMBOLS(addOptions)
}  // namespace art::menus
