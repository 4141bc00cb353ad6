// The three roofs that cap the towers: a shingled gable with a weather vane, a striped onion
// dome on a windowed drum, and a flat roof with a smoking chimney and an aerial. Each is wider
// than a floor by its eave on both sides and taller by what rises above it; its lower edge rests
// on the top floor's cornice, so the drawn size is what the tower uses to place it.
#include <cmath>

#include "art/Registry.h"
#include "art/Style.h"
#include "art/pieces/Facade.h"
#include "art/pieces/PieceInk.h"

namespace art::pieces {
namespace {

constexpr double ROOF_W = FLOOR_W + 2 * 11, ROOF_H = FLOOR_H + 31;  // 150 × 122
constexpr double MID = ROOF_W / 2;
constexpr double EAVE_T = 107;  // the eave board that overhangs the top floor

const Color INK = Color::hex(pal::INK);
const Color INK_SOFT = Color::hex(pal::INK_SOFT);

// A lit round window: trim ring, lamplight, cross bars.
void roundWindow(Pen& pen, double cx, double cy, double r, const Color& trim) {
    lampGlow(pen.cr(), cx, cy, r * 2.2, Color::hex(pal::WINDOW), 0.3);
    pen.circle(cx, cy, r + 3);
    pen.fillAndInk(trim, 2);
    pen.circle(cx, cy, r);
    pen.fillGradient(Color::hex(pal::STAR), Color::hex(pal::WINDOW_WARM));
    pen.ink(1.6);
    pen.newPath();
    inkLine(pen, cx - r, cy, cx + r, cy, 1.6, trim.darker(0.15));
    inkLine(pen, cx, cy - r, cx, cy + r, 1.6, trim.darker(0.15));
}

// The eave board along the bottom, with the brackets under it that sit on the floor's cornice.
void eave(Pen& pen, const Color& c) {
    pen.rect(1.25, EAVE_T, ROOF_W - 2.5, ROOF_H - EAVE_T - 4);
    pen.fillAndInk(c, 2);
    inkLine(pen, 4, EAVE_T + 2, ROOF_W - 4, EAVE_T + 2, 1, c.lighter(0.3));
    for (double x = 16; x < ROOF_W - 10; x += 17) {
        pen.rect(x, ROOF_H - 4.5, 5, 4.5);
        pen.fillAndInk(c.darker(0.15), 1.2);
    }
}

// --- Roof01: a steep gable in fish-scale shingles

void drawGable(cairo_t* cr, int) {
    Pen pen(cr, "Roof01", 1);
    const Color tile = Color::hex(pal::PLUM), trim = Color::hex(0xD9CBB0);
    const double apexY = 20, baseY = EAVE_T + 2, l = 6, r = ROOF_W - 6;

    // the weather vane behind the apex
    inkLine(pen, MID, apexY, MID, 2.5, 2.2, INK);
    pen.polygon({{MID - 13, 7}, {MID + 9, 7}, {MID + 9, 4.5}, {MID + 15, 8}, {MID + 9, 11.5}, {MID + 9, 9}, {MID - 13, 9}});
    pen.fillAndInk(Color::hex(pal::OCHRE), 1.4);
    pen.polygon({{MID - 13, 8}, {MID - 17, 4}, {MID - 10, 4}, {MID - 8, 8}, {MID - 10, 12}, {MID - 17, 12}});
    pen.fillAndInk(Color::hex(pal::OCHRE), 1.4);
    dot(cr, MID, 15, 3.2, Color::hex(pal::OCHRE), 1.4);

    pen.polygon({{l, baseY}, {MID, apexY}, {r, baseY}});
    cairo_path_t* slope = cairo_copy_path(cr);
    pen.fillGradient(tile.lighter(0.14), tile.darker(0.08));
    cairo_save(cr);
    cairo_clip(cr);
    const Color scale = tile.darker(0.3);
    int row = 0;
    for (double y = apexY + 8; y < baseY + 6; y += 8, ++row) {
        for (double x = MID - 80 + (row % 2) * 5; x < MID + 80; x += 10) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 5, 0, M_PI);
            scale.withAlpha(0.85).use(cr);
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        }
        if (row % 3 == 1) {
            // moonlight catches one row in three
            cairo_rectangle(cr, 0, y - 3, ROOF_W, 1.2);
            tile.lighter(0.25).withAlpha(0.35).use(cr);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, slope);
    pen.ink();
    pen.newPath();
    cairo_path_destroy(slope);

    roundWindow(pen, MID, 72, 10, trim);
    // a little hood over the window
    pen.moveTo(MID - 17, 66);
    pen.curveTo(MID - 12, 52, MID + 12, 52, MID + 17, 66);
    pen.ink(3.2, INK);
    pen.newPath();

    // barge boards along both slopes
    pen.moveTo(l - 4, baseY + 1);
    pen.lineTo(MID, apexY - 3);
    pen.lineTo(r + 4, baseY + 1);
    pen.ink(8, INK);
    cairo_new_path(cr);
    pen.moveTo(l - 4, baseY + 1);
    pen.lineTo(MID, apexY - 3);
    pen.lineTo(r + 4, baseY + 1);
    pen.ink(4, trim);
    pen.newPath();
    eave(pen, tile.darker(0.25));
}

// --- Roof02: an onion dome on a drum of little arched windows

// The dome outline scaled sideways by f around the middle: f = 1 is the outline, smaller
// values are the gores between the ribs.
void onionPath(cairo_t* cr, double f) {
    auto X = [&](double x) { return MID + (x - MID) * f; };
    cairo_move_to(cr, X(30), 86);
    cairo_curve_to(cr, X(10), 80, X(8), 66, X(17), 56);
    cairo_curve_to(cr, X(28), 42, X(60), 38, X(68), 26);
    cairo_curve_to(cr, X(71), 21, X(74), 16, MID, 12);
    cairo_curve_to(cr, X(76), 16, X(79), 21, X(82), 26);
    cairo_curve_to(cr, X(90), 38, X(122), 42, X(133), 56);
    cairo_curve_to(cr, X(142), 66, X(140), 80, X(120), 86);
    cairo_close_path(cr);
}

void drawOnion(cairo_t* cr, int) {
    Pen pen(cr, "Roof02", 1);
    const Color dome = Color::hex(pal::TEAL), band = Color::hex(pal::OCHRE), drum = Color::hex(pal::SAND);

    // the finial: rod, ball and a small star
    inkLine(pen, MID, 14, MID, 6, 2, INK);
    dot(cr, MID, 9.5, 2.6, band, 1.3);
    pen.star(MID, 4.2, 4.2, 1.8, 5);
    pen.fillAndInk(Color::hex(pal::STAR), 1.2);

    // the drum
    pen.rect(28, 82, ROOF_W - 56, EAVE_T - 82 + 1);
    pen.fillAndInk(drum, 2);
    for (double x : {46.0, MID, ROOF_W - 46}) {
        lampGlow(cr, x, 95, 14, Color::hex(pal::WINDOW), 0.35);
        pen.moveTo(x - 5, 104);
        pen.lineTo(x - 5, 93);
        pen.curveTo(x - 5, 88, x + 5, 88, x + 5, 93);
        pen.lineTo(x + 5, 104);
        pen.close();
        pen.fillGradient(Color::hex(pal::STAR), Color::hex(pal::WINDOW_WARM));
        pen.ink(1.6);
        pen.newPath();
        inkLine(pen, x, 89, x, 104, 1.2, drum.darker(0.2));
    }

    // the dome in gores: outline teal, then ochre, then teal again toward the middle
    const struct {
        double f;
        Color c;
    } gores[] = {{1, dome}, {0.62, band.lighter(0.1)}, {0.3, dome.lighter(0.08)}};
    for (auto& g : gores) {
        onionPath(cr, g.f);
        pen.fillGradient(g.c.lighter(0.16), g.c.darker(0.1));
        pen.ink(g.f == 1 ? INK_WIDTH : 1.2, g.f == 1 ? INK : INK_SOFT);
        pen.newPath();
    }
    // a glint of moonlight down the left side
    cairo_save(cr);
    onionPath(cr, 1);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 72);
    cairo_curve_to(cr, 22, 60, 40, 48, 58, 38);
    Color::hex(pal::STAR, 0.45).use(cr);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    // a band of gold beads where the dome meets the drum
    pen.roundRect(24, 82, ROOF_W - 48, 6, 3);
    pen.fillAndInk(band, 1.6);
    for (double x = 30; x < ROOF_W - 28; x += 8) dot(cr, x, 85, 1.3, Color::hex(pal::STAR));
    eave(pen, Color::hex(0x5A4670));
}

// --- Roof03: a flat roof with a chimney, a little stair hut and an aerial

void drawFlat(cairo_t* cr, int) {
    Pen pen(cr, "Roof03", 1);
    const Color stone = Color::hex(pal::SLATE), brick = Color::hex(pal::BRICK), hut = Color::hex(pal::SAND);
    const double parapetT = 94;

    // smoke curling up from the chimney
    {
        const struct {
            double x, y, r, a;
        } puffs[] = {{30, 24, 5, 0.75}, {36, 15, 6.5, 0.6}, {46, 8, 7, 0.45}, {58, 5, 5.5, 0.3}};
        for (auto& p : puffs) {
            pen.circle(p.x, p.y, p.r);
            pen.fillFlat(Color::hex(0xC9BFD8, p.a));
            pen.ink(1.2, INK_SOFT.withAlpha(p.a));
            pen.newPath();
        }
    }
    // the aerial: a mast with three crossbars and a red lamp for passing owls
    const double mx = 120;
    inkLine(pen, mx, parapetT, mx, 10, 2.4, INK);
    for (auto [y, w] : {std::pair{16.0, 22.0}, {26.0, 17.0}, {36.0, 12.0}}) inkLine(pen, mx - w / 2, y, mx + w / 2, y - 2, 2, INK);
    inkLine(pen, mx, 46, 100, parapetT, 0.9, INK_SOFT);
    inkLine(pen, mx, 46, 140, parapetT, 0.9, INK_SOFT);
    lampGlow(cr, mx, 8, 10, Color::hex(pal::DANGER), 0.55);
    dot(cr, mx, 8, 2.6, Color::hex(pal::DANGER), 1.2);
    dot(cr, mx - 0.8, 7.2, 0.8, Color::hex(pal::STAR));

    // the chimney
    pen.rect(22, 42, 22, parapetT - 42 + 2);
    pen.fillAndInk(brick, 2);
    cairo_save(cr);
    cairo_rectangle(cr, 23, 43, 20, parapetT - 42);
    cairo_clip(cr);
    int row = 0;
    for (double y = 49; y < parapetT; y += 6, ++row) {
        inkLine(pen, 22, y, 44, y, 0.9, brick.lighter(0.3));
        for (double x = 22 + (row % 2) * 5.5; x < 44; x += 11) inkLine(pen, x, y, x, y + 6, 0.9, brick.lighter(0.3));
    }
    cairo_restore(cr);
    for (double x : {26.0, 35.0}) {
        pen.rect(x, 30, 6, 7);
        pen.fillAndInk(Color::hex(pal::TERRACOTTA), 1.5);
    }
    pen.rect(18, 36, 30, 7);
    pen.fillAndInk(stone.darker(0.2), 1.8);

    // the stair hut with a lit window and a slanted tin roof
    pen.rect(58, 62, 36, parapetT - 62 + 2);
    pen.fillAndInk(hut, 2);
    lampGlow(cr, 76, 74, 16, Color::hex(pal::WINDOW), 0.35);
    pen.rect(70, 68, 12, 12);
    pen.fillGradient(Color::hex(pal::STAR), Color::hex(pal::WINDOW_WARM));
    pen.ink(1.6);
    pen.newPath();
    inkLine(pen, 76, 68, 76, 80, 1.3, hut.darker(0.25));
    inkLine(pen, 70, 74, 82, 74, 1.3, hut.darker(0.25));
    pen.polygon({{54, 64}, {98, 56}, {98, 60}, {54, 68}});
    pen.fillAndInk(stone.lighter(0.15), 1.8);

    // a string of lamps from the chimney to the aerial
    pen.moveTo(44, 48);
    pen.curveTo(60, 62, 100, 58, mx, 44);
    pen.ink(1, INK_SOFT);
    pen.newPath();
    for (double t = 0.12; t < 0.95; t += 0.14) {
        double u = 1 - t;
        double x = u * u * u * 44 + 3 * u * u * t * 60 + 3 * u * t * t * 100 + t * t * t * mx;
        double y = u * u * u * 48 + 3 * u * u * t * 62 + 3 * u * t * t * 58 + t * t * t * 44;
        lampGlow(cr, x, y + 2, 5, Color::hex(pal::WINDOW), 0.5);
        dot(cr, x, y + 2, 1.6, Color::hex(t < 0.5 ? pal::WINDOW : pal::STAR), 0.8);
    }

    // the parapet with its coping stones and a spout
    pen.rect(1.25, parapetT, ROOF_W - 2.5, ROOF_H - parapetT - 4);
    pen.fillAndInk(stone, 2);
    cairo_save(cr);
    cairo_rectangle(cr, 2, parapetT + 6, ROOF_W - 4, ROOF_H - parapetT - 10);
    cairo_clip(cr);
    row = 0;
    for (double y = parapetT + 6; y < ROOF_H; y += 8, ++row)
        for (double x = (row % 2) * 12; x < ROOF_W; x += 24) {
            inkLine(pen, x, y, x + 24, y, 0.9, stone.darker(0.18));
            inkLine(pen, x, y, x, y + 8, 0.9, stone.darker(0.18));
        }
    cairo_restore(cr);
    for (double x = 1.25; x < ROOF_W - 2; x += 21) {
        pen.rect(x, parapetT - 3, std::min(21.0, ROOF_W - 1.25 - x), 8);
        pen.fillAndInk(stone.lighter(0.3), 1.6);
    }
    // a pot of geraniums somebody keeps on the roof
    pen.ellipse(98, parapetT - 12, 7, 5);
    pen.fillAndInk(Color::hex(0x4E8A35), 1.4);
    for (auto [x, y] : {std::pair{94.0, -14.0}, {100.0, -16.0}, {103.5, -12.0}}) dot(cr, x, parapetT + y, 1.8, Color::hex(pal::DANGER), 1);
    pen.polygon({{92, parapetT - 9}, {104, parapetT - 9}, {102, parapetT - 3}, {94, parapetT - 3}});
    pen.fillAndInk(Color::hex(pal::TERRACOTTA), 1.4);
    pen.polygon({{ROOF_W - 30, parapetT + 14}, {ROOF_W - 18, parapetT + 14}, {ROOF_W - 18, parapetT + 18},
                 {ROOF_W - 26, parapetT + 18}});
    pen.fillAndInk(stone.darker(0.25), 1.4);
    for (double x = 16; x < ROOF_W - 10; x += 17) {
        pen.rect(x, ROOF_H - 4.5, 5, 4.5);
        pen.fillAndInk(stone.darker(0.2), 1.2);
    }
}

void addRoofs() {
    const rt::Rect bounds{0, 0, ROOF_W, ROOF_H};
    rt::SymbolCatalog::add({"Roof01", bounds, 1, drawGable, {}, {}, {}});
    rt::SymbolCatalog::add({"Roof02", bounds, 1, drawOnion, {}, {}, {}});
    rt::SymbolCatalog::add({"Roof03", bounds, 1, drawFlat, {}, {}, {}});
}

}  // namespace
ART_SYMBOLS(addRoofs)
}  // namespace art::pieces
