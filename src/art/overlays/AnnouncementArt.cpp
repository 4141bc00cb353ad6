// The six explanations, told as three pictures in a row like a strip in a picture book: what a
// player sees first, what he does, what comes of it. A few words sit under the pictures, but the
// pictures alone tell it: the bomb's lit fuse and the blast that takes floors from the tallest
// tower; the wall that two swaps crack and knock off; the scaffold built up by three new floors;
// the fog a click goes through to the floor behind it; survival's endless groups of floors, one
// world after another.
#include <cmath>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "art/overlays/OverlayPictures.h"
#include "art/screens/ScreenKit.h"
#include "runtime/SymbolCatalog.h"
#include "runtime/Translate.h"

namespace art {
namespace {
using overlays::Storey;

constexpr double STAGE_W = 960, STAGE_H = 720;
constexpr double CARD_X = 2, CARD_Y = 24, CARD_W = 956, CARD_H = 612;
constexpr double PANEL_Y = 118, PANEL_W = 262, PANEL_H = 280;
constexpr double PANEL_X[3] = {62, 349, 636};
constexpr double CAPTION_Y = PANEL_Y + PANEL_H + 36;
constexpr double TOWER_SCALE = 0.62;

struct Strip {
    const char* seed;
    const char* heading;
    const char* captions[3];
    const char* footnote;  // a line beside the button
};

// The card, the heading, three night panels with their step numbers, arrows between them and the
// captions; `panel(i, x, y)` draws picture i inside panel i, clipped to it.
template <class Panel>
void strip(cairo_t* cr, const Strip& s, Panel&& panel) {
    screens::paperCard(cr, CARD_X, CARD_Y, CARD_W, CARD_H, s.seed);
    screens::labelText(cr, rt::tr(s.heading), STAGE_W / 2, 92, 42, Color::hex(pal::INK), true, CARD_W - 60);
    for (int i = 0; i < 3; ++i) {
        const double x = PANEL_X[i];
        overlays::nightPanel(cr, x, PANEL_Y, PANEL_W, PANEL_H, std::string(s.seed) + std::to_string(i));
        cairo_save(cr);
        overlays::nightPanelPath(cr, x, PANEL_Y, PANEL_W, PANEL_H);
        cairo_clip(cr);
        panel(i, x, PANEL_Y);
        cairo_restore(cr);
        overlays::stepNumber(cr, i + 1, x + 4, PANEL_Y + 4, 16);
        // A caption may run a little past its panel, never into its neighbour's.
        overlays::caption(cr, rt::tr(s.captions[i]), x + PANEL_W / 2, CAPTION_Y, 21, Color::hex(pal::INK_SOFT), PANEL_W + 8);
        if (i < 2)
            overlays::inkArrow(cr, x + PANEL_W + 4, PANEL_Y + PANEL_H / 2, x + PANEL_W + 21, PANEL_Y + PANEL_H / 2,
                               std::string(s.seed) + "-next" + std::to_string(i), 0, Color::hex(pal::INK), 3.4);
    }
    // The footnote stands right of the button (which ends at x 183), within the card.
    overlays::caption(cr, rt::tr(s.footnote), 560, 525, 22, Color::hex(pal::INK), 2 * (560 - 195));
}

double panelCentre(double x) { return x + PANEL_W / 2; }
double panelGround(double y) { return y + PANEL_H - 14; }

// Two curved arrows between two storeys: they trade places.
void swapArrows(cairo_t* cr, double cx, double y0, double y1, const std::string& seed) {
    const double half = 72 * TOWER_SCALE;
    overlays::inkArrow(cr, cx + half + 8, y0, cx + half + 8, y1, seed + "a", -0.45, Color::hex(pal::STAR), 3.4);
    overlays::inkArrow(cr, cx - half - 8, y1, cx - half - 8, y0, seed + "b", -0.45, Color::hex(pal::STAR), 3.4);
}

// The storeys' middles, from the top, in a tower of n storeys standing on `ground`.
double storeyMiddle(double ground, int n, int i) {
    const double h = 91 * TOWER_SCALE, step = overlays::storeyHeight(TOWER_SCALE);
    return ground - h - step * (n - 1) + i * step + h / 2;
}

// --- The goal, for a player's very first world
void drawGoal(cairo_t* cr, int) {
    const Strip s{"AnnoucementGoal",
                  N_("Clear the towers!"),
                  {N_("pick a floor"), N_("swap it with a neighbour"), N_("two or more alike: gone!")},
                  N_("Clear the floors the meter asks for to win. A full tower loses.")};
    strip(cr, s, [&](int i, double x, double y) {
        const double cx = panelCentre(x), ground = panelGround(y);
        if (i == 0) {
            // A tower, and the floor the player picked lit up under a pointing hand of ink.
            overlays::miniTower(cr, cx, ground, TOWER_SCALE,
                                {{"Floor09"}, {"Floor21", "", 1, false, 1, 0, 0, true}, {"Floor14"}}, "Roof01");
            const double my = storeyMiddle(ground, 3, 1);
            overlays::inkArrow(cr, cx + 118, my + 34, cx + 56, my + 6, "AnnoucementGoal-pick", 0.2,
                               Color::hex(pal::STAR), 4);
        } else if (i == 1) {
            // Two towers side by side; the picked floor and its neighbour trade places.
            const double gap = 62, scale = 0.46;
            overlays::miniTower(cr, cx - gap, ground, scale, {{"Floor09"}, {"Floor21", "", 1, false, 1, 0, 0, true}},
                                "Roof01");
            overlays::miniTower(cr, cx + gap, ground, scale, {{"Floor33"}, {"Floor14"}}, "Roof03");
            const double h = 91 * scale;
            const double y0 = ground - h / 2 - 4;
            overlays::inkArrow(cr, cx - 26, y0 - 16, cx + 26, y0 - 16, "AnnoucementGoal-swapa", -0.5,
                               Color::hex(pal::STAR), 3.4);
            overlays::inkArrow(cr, cx + 26, y0 + 16, cx - 26, y0 + 16, "AnnoucementGoal-swapb", -0.5,
                               Color::hex(pal::STAR), 3.4);
        } else {
            // Two alike side by side go up in sparkles.
            overlays::miniTower(cr, cx, ground, TOWER_SCALE,
                                {{"Floor09"}, {"Floor14", "", 1, false, 0.4, 0, 0, true}, {"Floor14", "", 1, false, 0.4, 0, 0, true}},
                                "Roof01");
            for (int k = 0; k < 2; ++k)
                overlays::sparkle(cr, cx + (k ? 58 : -58), storeyMiddle(ground, 3, 1 + k), 20,
                                  "AnnoucementGoal-gone" + std::to_string(k));
        }
    });
}

// --- The fog, for a player's first world of the misty marshes
// A bank of mist laid over a little tower at the height of its middle floors, as the front
// clouds drift in front of the towers in play.
void fogBank(cairo_t* cr, double cx, double cy, double alpha) {
    overlays::drawSymbol(cr, "Cloud05", 1, cx - 460 * 0.62 / 2, cy - 160 * 0.62 / 2, 0.62, alpha);
}

void drawFog(cairo_t* cr, int) {
    const Strip s{"AnnoucementFog",
                  N_("Fog!"),
                  {N_("fog hides some floors"), N_("click right through it"), N_("and swap as always")},
                  N_("Fog only hides the floors: your clicks pass through it.")};
    strip(cr, s, [&](int i, double x, double y) {
        const double cx = panelCentre(x), ground = panelGround(y);
        const double upper = storeyMiddle(ground, 3, 0), middle = storeyMiddle(ground, 3, 1);
        if (i == 0) {
            // Two banks, one over the other: the middle floors are gone from sight.
            overlays::miniTower(cr, cx, ground, TOWER_SCALE, {{"Floor16"}, {"Floor31"}, {"Floor07"}}, "Roof02");
            fogBank(cr, cx - 24, middle - 12, 0.95);
            fogBank(cr, cx + 20, middle + 14, 0.95);
        } else if (i == 1) {
            // The picked floor lights up behind the mist; the pointing arrow goes into the fog.
            overlays::miniTower(cr, cx, ground, TOWER_SCALE,
                                {{"Floor16"}, {"Floor31", "", 1, false, 1, 0, 0, true}, {"Floor07"}}, "Roof02");
            fogBank(cr, cx, middle + 8, 0.72);
            overlays::inkArrow(cr, cx + 118, middle + 46, cx + 40, middle + 4, "AnnoucementFog-click", 0.2,
                               Color::hex(pal::STAR), 4);
            overlays::sparkle(cr, cx + 30, middle, 16, "AnnoucementFog-hit");
        } else {
            // The two floors have traded places, the fog drifting on over them.
            Storey picked{"Floor31"};
            picked.glow = true;
            overlays::miniTower(cr, cx, ground, TOWER_SCALE, {picked, {"Floor16"}, {"Floor07"}}, "Roof02");
            swapArrows(cr, cx, upper, middle, "AnnoucementFog-swap");
            fogBank(cr, cx + 40, middle + 8, 0.6);
        }
    });
}

// --- The bomb
void drawBomb(cairo_t* cr, int) {
    const Strip s{"AnnoucementBomb",
                  N_("The bomb floor"),
                  {N_("a floor with a lit fuse"), N_("match it: boom!"), N_("the tallest tower loses floors")},
                  N_("Match a bomb like any floor: its blast takes floors off the tallest tower.")};
    strip(cr, s, [&](int i, double x, double y) {
        const double cx = panelCentre(x), ground = panelGround(y);
        if (i == 0) {
            overlays::miniTower(cr, cx, ground, TOWER_SCALE, {{"Floor12"}, {"Floor26", "", 1, true}, {"Floor26"}},
                                "Roof02");
        } else if (i == 1) {
            overlays::miniTower(cr, cx, ground, TOWER_SCALE, {{"Floor12"}, {"Floor26", "", 1, true, 0.35}, {"Floor26", "", 1, false, 0.35}},
                                "Roof02");
            overlays::drawSymbol(cr, "VisualEffectExplosion", 4, cx - 277 * 0.62 / 2, y + 40, 0.62);
        } else {
            // Three towers; the tallest has lost its top floors to the blast.
            const double scale = 0.3, gap = 78;
            overlays::miniTower(cr, cx - gap, ground, scale, {{"Floor03"}, {"Floor15"}}, "Roof01");
            // What is left of it, and over its roof the places of the floors the blast took.
            const double top = overlays::miniTower(cr, cx, ground, scale, {{"Floor21"}, {"Floor34"}, {"Floor06"}, {"Floor17"}},
                                                   "Roof03");
            overlays::miniTower(cr, cx, top + 6, scale, {{"Floor08", "", 1, false, 0}, {"Floor30", "", 1, false, 0}}, "");
            overlays::miniTower(cr, cx + gap, ground, scale, {{"Floor40"}, {"Floor11"}, {"Floor27"}}, "Roof02");
            overlays::sparkle(cr, cx, top - 26, 30, "AnnoucementBomb-gone", Color::hex(pal::SPARK));
            overlays::caption(cr, "-2", cx + 46, top - 8, 26, Color::hex(pal::DANGER).lighter(0.2));
            // Bits of the lost floors flying off.
            Wobble w("AnnoucementBomb-bits", 1);
            for (int k = 0; k < 10; ++k) {
                Pen pen(cr, "AnnoucementBomb-bit" + std::to_string(k), 1, 0.3);
                const double bx = cx + w.range(-60, 60), by = top - w.range(5, 70);
                pen.rect(bx, by, w.range(5, 9), w.range(4, 7));
                pen.fillAndInk(Color::hex(k % 2 ? pal::TERRACOTTA : pal::SAND), 1.1);
            }
        }
    });
}

// --- The wall
void drawWall(cairo_t* cr, int) {
    const Strip s{"AnnoucementWall",
                  N_("The brick wall"),
                  {N_("swap it once: it cracks"), N_("swap it again: it falls"), N_("the floor is free to match")},
                  N_("A walled floor will not match: swap it twice to knock its wall off.")};
    strip(cr, s, [&](int i, double x, double y) {
        const double cx = panelCentre(x), ground = panelGround(y);
        if (i < 2) {
            overlays::miniTower(cr, cx, ground, TOWER_SCALE, {{"Floor18"}, {"Floor29", "FloorBrickWall", i + 1}, {"Floor05"}},
                                "Roof01");
            swapArrows(cr, cx, storeyMiddle(ground, 3, 0), storeyMiddle(ground, 3, 1), "AnnoucementWall" + std::to_string(i));
            if (i == 1) {
                // Bricks tumbling off the second time.
                Wobble w("AnnoucementWall-bricks", 1);
                for (int k = 0; k < 5; ++k) {
                    Pen pen(cr, "AnnoucementWall-brick" + std::to_string(k), 1, 0.3);
                    pen.rect(cx + 50 + w.range(0, 20), storeyMiddle(ground, 3, 1) + w.range(-10, 40), 14, 8);
                    pen.fillAndInk(Color::hex(pal::BRICK), 1.2);
                }
            }
        } else {
            Storey freed{"Floor29"};
            freed.glow = true;
            Storey twin{"Floor29"};
            twin.glow = true;
            overlays::miniTower(cr, cx, ground, TOWER_SCALE, {{"Floor18"}, freed, twin}, "Roof01");
            overlays::sparkle(cr, cx + 48, storeyMiddle(ground, 3, 1) - 20, 22, "AnnoucementWall-free");
        }
    });
}

// --- The scaffold
void drawScaffold(cairo_t* cr, int) {
    const Strip s{"AnnoucementScaffold",
                  N_("The scaffold"),
                  {N_("not built yet: it stays put"), N_("each new floor builds it up"), N_("three new floors: it is ready")},
                  N_("It can neither move nor match until three new floors have come.")};
    strip(cr, s, [&](int i, double x, double y) {
        const double cx = panelCentre(x), ground = panelGround(y);
        const double scale = 0.44;
        std::vector<Storey> storeys;
        if (i == 0) storeys = {{"Floor13", "FloorConstruction01"}, {"Floor02"}};
        else if (i == 1) storeys = {{"Floor13", "FloorConstruction02"}, {"Floor02"}, {"Floor38"}};
        else storeys = {{"Floor13"}, {"Floor02"}, {"Floor38"}, {"Floor24"}, {"Floor09"}};
        if (i == 2) storeys[0].glow = true;
        overlays::miniTower(cr, cx, ground, scale, storeys, "Roof03");
        // The new floors that came in at the foot, counted.
        const double h = 91 * scale, step = overlays::storeyHeight(scale);
        const int n = static_cast<int>(storeys.size()), fresh = i == 0 ? 0 : i == 1 ? 1 : 3;
        for (int k = 0; k < fresh; ++k) {
            const double my = ground - h / 2 - k * step;
            overlays::stepNumber(cr, fresh - k, cx + 64 * scale + 22, my, 11);
        }
        if (i == 1) overlays::inkArrow(cr, cx - 64 * scale - 22, ground - 6, cx - 64 * scale - 22, ground - 2.2 * step,
                                       "AnnoucementScaffold-up", 0, Color::hex(pal::STAR), 3.4);
        if (i == 0) {
            // Crossed-out arrows: it will not swap.
            const double my = ground - h - step * (n - 1) + h / 2;
            overlays::inkArrow(cr, cx + 50, my, cx + 92, my, "AnnoucementScaffold-no", 0, Color::hex(pal::PAPER), 3);
            Color::hex(pal::DANGER).use(cr);
            cairo_set_line_width(cr, 4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(cr, cx + 62, my - 12);
            cairo_line_to(cr, cx + 84, my + 12);
            cairo_move_to(cr, cx + 84, my - 12);
            cairo_line_to(cr, cx + 62, my + 12);
            cairo_stroke(cr);
        }
        if (i == 2) overlays::sparkle(cr, cx, ground - h - step * (n - 1) + 8, 26, "AnnoucementScaffold-done");
    });
}

// --- Survival, over the main menu (no world under it: the veil is its own).
void drawSurvival(cairo_t* cr, int) {
    Color::hex(pal::SKY_DEEP, screens::DIM_ALPHA).use(cr);
    cairo_paint(cr);
    const Strip s{"SymbolSurvivalAnnouncement",
                  N_("Survival is open!"),
                  {N_("floors come in endless groups"), N_("each group: more kinds, faster"), N_("one world after another")},
                  N_("No last floor to clear: hold on as long as the towers let you.")};
    strip(cr, s, [&](int i, double x, double y) {
        const double cx = panelCentre(x), ground = panelGround(y);
        if (i == 0) {
            // Waves of new floors, one group after another, rising to the towers.
            const char* kinds[3][3] = {{"Floor01", "Floor02", "Floor01"},
                                       {"Floor03", "Floor01", "Floor04"},
                                       {"Floor05", "Floor06", "Floor02"}};
            for (int g = 0; g < 3; ++g)
                for (int k = 0; k < 3; ++k)
                    overlays::drawSymbol(cr, kinds[g][k], 1, x + 22 + k * 76, ground - 56 - g * 70, 0.5,
                                         1 - 0.25 * g);
            overlays::inkArrow(cr, x + 238, ground - 16, x + 238, y + 50, "SymbolSurvivalAnnouncement-up", 0,
                               Color::hex(pal::STAR), 3.4);
        } else if (i == 1) {
            const char* mix[] = {"Floor07", "Floor19", "Floor33", "Floor41", "Floor25", "Floor12"};
            overlays::miniTower(cr, cx - 10, ground, 0.36,
                                {{mix[0]}, {mix[1]}, {mix[2]}, {mix[3]}, {mix[4]}, {mix[5]}}, "Roof02");
            // Speed lines: the pace quickens.
            Color::hex(pal::PAPER, 0.85).use(cr);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int k = 0; k < 4; ++k) {
                cairo_set_line_width(cr, 3 - k * 0.5);
                cairo_move_to(cr, cx + 44, ground - 30 - k * 44);
                cairo_line_to(cr, cx + 96, ground - 42 - k * 44);
            }
            cairo_stroke(cr);
        } else {
            // World after world, their nights stacked like cards, and no end to them.
            const char* worlds[] = {"SymbolWorld01BG", "SymbolWorld02BG", "SymbolWorld03BG", "SymbolWorld04BG"};
            for (int k = 0; k < 4; ++k) {
                const double wx = x + 24 + k * 34, wy = y + 40 + k * 38, sc = 0.13;
                overlays::drawSymbol(cr, worlds[k], 1, wx, wy, sc);
                Pen pen(cr, std::string("SymbolSurvivalAnnouncement-world") + std::to_string(k), 1);
                pen.rect(wx, wy, 960 * sc, 720 * sc);
                pen.ink(2, Color::hex(pal::PAPER));
                pen.newPath();
            }
            // The endless loop.
            cairo_save(cr);
            cairo_translate(cr, cx + 70, y + 50);
            cairo_set_line_width(cr, 4.5);
            Color::hex(pal::STAR).use(cr);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 14, -18, 34, -18, 34, 0);
            cairo_curve_to(cr, 34, 18, 14, 18, 0, 0);
            cairo_curve_to(cr, -14, -18, -34, -18, -34, 0);
            cairo_curve_to(cr, -34, 18, -14, 18, 0, 0);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    });
}

void addAnnouncements() {
    const rt::Rect stage{0, 0, STAGE_W, STAGE_H};
    rt::SymbolCatalog::add({"AnnoucementGoal", stage, 1, drawGoal, {}, {}, {}});
    rt::SymbolCatalog::add({"AnnoucementBomb", stage, 1, drawBomb, {}, {}, {}});
    rt::SymbolCatalog::add({"AnnoucementWall", stage, 1, drawWall, {}, {}, {}});
    rt::SymbolCatalog::add({"AnnoucementScaffold", stage, 1, drawScaffold, {}, {}, {}});
    rt::SymbolCatalog::add({"AnnoucementFog", stage, 1, drawFog, {}, {}, {}});
    rt::SymbolCatalog::add({"SymbolSurvivalAnnouncement", stage, 1, drawSurvival, {}, {}, {}});
}

}  // namespace
ART_SYMBOLS(addAnnouncements)
}  // namespace art
