// What is laid over a floor: the warm glow of a selected or matched floor (drawn for the multiply
// blend, so white leaves the floor as it is and the warm edge darkens it), the frame that marks
// the picked floor, the brick wall that walls a
// floor in (fresh, then cracked after the first swap knocks bricks loose), and the builders'
// scaffold in three stages, losing a level of planks each time the tower grows.
// Every overlay covers exactly the floor, so that it never changes the floor's drawn size.
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "art/Registry.h"
#include "art/Style.h"
#include "art/pieces/Facade.h"
#include "art/pieces/PieceInk.h"

namespace art::pieces {
namespace {

const Color INK = Color::hex(pal::INK);
const Color INK_SOFT = Color::hex(pal::INK_SOFT);

// --- SymbolSelectedFloorMarker

void drawMarker(cairo_t* cr, int) {
    Pen pen(cr, "SymbolSelectedFloorMarker", 1, 0.4);
    cairo_rectangle(cr, 0, 0, FLOOR_W, FLOOR_H);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // The glow, from the edge inward: deep amber at the rim fading to white by 20 px.
    const Color rim = Color::hex(0xE47F3E), white{1, 1, 1, 1};
    const int steps = 20;
    for (int i = 0; i < steps; ++i) {
        double t = static_cast<double>(i) / steps;
        double k = 1 - t * t * (3 - 2 * t);  // smooth fall-off
        Color c = white.mix(rim, 0.15 + 0.85 * k);
        if (i == steps - 1) c = white.mix(rim, 0.03);
        cairo_new_path(cr);
        const double inset = i + 0.5, r = std::max(1.0, 9.0 - i * 0.3);
        const double x = inset, y = inset, w = FLOOR_W - 2 * inset, h = FLOOR_H - 2 * inset;
        cairo_move_to(cr, x + r, y);
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
        cairo_close_path(cr);
        c.use(cr);
        cairo_set_line_width(cr, 1.25);
        cairo_stroke(cr);
    }
    // a hand-drawn warm frame and a twinkle in each corner
    pen.roundRect(4.5, 4.5, FLOOR_W - 9, FLOOR_H - 9, 7);
    pen.ink(2.2, Color::hex(0xC8602A));
    pen.newPath();
    for (auto [x, y] : {std::pair{9.0, 9.0}, {FLOOR_W - 9, 9.0}, {9.0, FLOOR_H - 9}, {FLOOR_W - 9, FLOOR_H - 9}})
        twinkle(cr, x, y, 5.5, Color::hex(0xD0652C));
}

// --- FloorBrickWall

constexpr int BRICK_ROWS = 8, BRICK_COLS = 6;
constexpr double BRICK_H = FLOOR_H / BRICK_ROWS, BRICK_W = FLOOR_W / BRICK_COLS;

// The bricks of row `row`, left to right, clipped to the floor: (x, width) pairs.
std::vector<std::pair<double, double>> rowBricks(int row) {
    std::vector<std::pair<double, double>> out;
    double x = row % 2 ? -BRICK_W / 2 : 0;
    for (; x < FLOOR_W; x += BRICK_W) {
        double x0 = std::max(0.0, x), x1 = std::min(FLOOR_W, x + BRICK_W);
        out.emplace_back(x0, x1 - x0);
    }
    return out;
}

// A cut right through the wall (a brick knocked out): the floor behind shows in it.
void knockOut(cairo_t* cr, Pen& pen, double x, double y, double w, double h) {
    pen.polygon({{x + 1, y + 1.5}, {x + w * 0.45, y + 0.5}, {x + w - 0.5, y + 2}, {x + w - 1.5, y + h - 1},
                 {x + w * 0.4, y + h}, {x + 0.5, y + h - 2}});
    cairo_path_t* hole = cairo_copy_path(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_append_path(cr, hole);
    pen.ink(2, INK);
    pen.newPath();
    cairo_path_destroy(hole);
}

// A crack: a jagged ink line with a pale lip along one side.
void crack(Pen& pen, const std::vector<std::pair<double, double>>& pts) {
    for (int pass = 0; pass < 2; ++pass) {
        pen.moveTo(pts[0].first + pass * 0.9, pts[0].second + pass * 0.9);
        for (std::size_t i = 1; i < pts.size(); ++i) pen.lineTo(pts[i].first + pass * 0.9, pts[i].second + pass * 0.9);
        pen.ink(pass == 0 ? 1.8 : 0.8, pass == 0 ? INK : Color::hex(0xF0D9C0, 0.8));
        pen.newPath();
    }
}

void drawWall(cairo_t* cr, int frame) {
    const bool worn = frame >= 2;
    // The same bricks in both states: their wobble and shades come from frame 1.
    Pen pen(cr, "FloorBrickWall", 1);
    Wobble shades("FloorBrickWall-shades", 1);
    const Color mortar = Color::hex(0xCDBFA5);
    const Color tones[] = {Color::hex(pal::BRICK), Color::hex(0xB24A35), Color::hex(0xD2694C), Color::hex(0xA8473A),
                           Color::hex(0xC0603F)};

    cairo_push_group(cr);
    cairo_rectangle(cr, 0, 0, FLOOR_W, FLOOR_H);
    pen.fillGradient(mortar.lighter(0.1), mortar.darker(0.08));
    cairo_new_path(cr);
    // The courses are laid inside the wall's ink outline: the half bricks that end alternate
    // courses stop at the outline instead of poking past it.
    cairo_save(cr);
    cairo_rectangle(cr, 2.5, 2.5, FLOOR_W - 5, FLOOR_H - 5);
    cairo_clip(cr);
    for (int row = 0; row < BRICK_ROWS; ++row) {
        const double y = row * BRICK_H;
        for (auto [x, w] : rowBricks(row)) {
            Color c = tones[static_cast<int>(shades.next() * 5)];
            if (worn && shades.next() < 0.3) c = c.darker(0.18);  // soot and weather
            pen.roundRect(x + 1.3, y + 1.3, w - 2.6, BRICK_H - 2.6, 1.5);
            pen.fillGradient(c.lighter(0.12), c.darker(0.06));
            pen.ink(1.1, INK_SOFT);
            pen.newPath();
            inkLine(pen, x + 3, y + 3, x + w - 4, y + 3, 0.9, c.lighter(0.3).withAlpha(0.8));
            for (int s = 0; s < 3; ++s)
                dot(cr, x + shades.range(3, std::max(3.5, w - 3)), y + shades.range(4, BRICK_H - 3), 0.6,
                    c.darker(0.3).withAlpha(0.7));
        }
    }
    // the wall's top course: a row of headers, so a walled storey still reads as a storey
    pen.rect(1.25, 1.25, FLOOR_W - 2.5, 3.5);
    pen.fillFlat(Color::hex(0x8A3B2C));
    pen.ink(1.2, INK_SOFT);
    pen.newPath();

    cairo_restore(cr);

    if (worn) {
        Pen wear(cr, "FloorBrickWall", 2);
        // chipped corners
        for (auto [x, y, dx, dy] : {std::tuple{21.3, 11.4, 1, 1}, std::tuple{85.3, 34.1, -1, 1}, std::tuple{42.7, 68.3, 1, -1},
                                    std::tuple{106.7, 79.6, -1, -1}, std::tuple{64.0, 22.7, 1, 1}}) {
            wear.polygon({{x, y}, {x + dx * 6, y}, {x, y + dy * 5}});
            wear.fillFlat(mortar.darker(0.15));
            wear.ink(1, INK_SOFT);
            wear.newPath();
        }
        // bricks knocked out: a gap over the plaque lets a corner of the glyph peek through
        const double bw = BRICK_W, bh = BRICK_H;
        knockOut(cr, wear, 3 * bw + 1, 3 * bh + 1, bw - 2, bh - 2);
        knockOut(cr, wear, 2.5 * bw + 1, 4 * bh + 1, bw - 2, bh - 2);
        knockOut(cr, wear, 0, 6 * bh + 1, bw / 2 + 2, bh - 2);
        knockOut(cr, wear, 5 * bw + 1, 1 * bh + 1, bw - 1.5, bh - 2);
        crack(wear, {{128, 8}, {117, 14}, {112, 12}, {100, 25}, {92, 27}, {86, 36}});
        crack(wear, {{12, 78}, {22, 71}, {27, 73}, {36, 63}, {44, 61}, {48, 52}, {56, 49}});
        crack(wear, {{40, 0}, {44, 9}, {41, 14}, {47, 22}});
    }
    pen.rect(1.25, 1.25, FLOOR_W - 2.5, FLOOR_H - 2.5);
    pen.ink();
    pen.newPath();
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// --- FloorConstruction01 … 03

const Color WOOD = Color::hex(0xC08A52), WOOD_DARK = Color::hex(0x8A5634);

void plank(Pen& pen, double x, double y, double w, double h) {
    pen.rect(x, y, w, h);
    pen.fillGradient(WOOD.lighter(0.15), WOOD.darker(0.05));
    pen.ink(1.8);
    pen.newPath();
    Wobble& r = pen.random();
    for (int i = 0; i < 2; ++i) {
        double gy = y + h * (0.35 + 0.3 * i), gx = x + r.range(4, w * 0.3);
        inkLine(pen, gx, gy, std::min(x + w - 4, gx + r.range(w * 0.3, w * 0.6)), gy + r.jitter(0.6), 0.8, WOOD_DARK);
    }
    for (double nx : {x + 3.5, x + w - 3.5}) dot(pen.cr(), nx, y + h / 2, 0.9, INK_SOFT);
}

void post(Pen& pen, double x, double w) {
    pen.rect(x, 0.5, w, FLOOR_H - 1);
    pen.fillGradient(WOOD.lighter(0.08), WOOD.darker(0.1));
    pen.ink(1.8);
    pen.newPath();
    inkLine(pen, x + w * 0.4, 6, x + w * 0.45, FLOOR_H - 8, 0.8, WOOD_DARK);
}

// A diagonal brace: a batten of timber from one joint to another.
void brace(Pen& pen, double x0, double y0, double x1, double y1) {
    double len = std::hypot(x1 - x0, y1 - y0), nx = -(y1 - y0) / len * 2.2, ny = (x1 - x0) / len * 2.2;
    pen.polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}});
    pen.fillGradient(WOOD.darker(0.02), WOOD.darker(0.14));
    pen.ink(1.6);
    pen.newPath();
}

// Rope lashed round a joint.
void lashing(Pen& pen, double x, double y) {
    for (int i = -1; i <= 1; ++i) inkLine(pen, x - 3.5, y + i * 1.6 - 1.5, x + 3.5, y + i * 1.6 + 1.5, 1.1, Color::hex(0xE9D3A6));
}

void bucket(Pen& pen, double x, double y) {
    pen.polygon({{x - 5, y - 9}, {x + 5, y - 9}, {x + 4, y}, {x - 4, y}});
    pen.fillAndInk(Color::hex(pal::SLATE), 1.5);
    pen.moveTo(x - 5, y - 9);
    pen.curveTo(x - 5, y - 15, x + 5, y - 15, x + 5, y - 9);
    pen.ink(1.1, INK);
    pen.newPath();
    inkLine(pen, x - 4.5, y - 6.5, x + 4.5, y - 6.5, 0.9, Color::hex(0x9AA6B2));
}

// A builder's lamp hung under a plank: they work by night too.
void hangingLamp(Pen& pen, double x, double y) {
    cairo_t* cr = pen.cr();
    inkLine(pen, x, y, x, y + 5, 1, INK);
    lampGlow(cr, x, y + 10, 16, Color::hex(pal::WINDOW), 0.55);
    pen.roundRect(x - 3.2, y + 6, 6.4, 8, 1.5);
    pen.fillGradient(Color::hex(pal::STAR), Color::hex(pal::WINDOW_WARM));
    pen.ink(1.3);
    pen.newPath();
    pen.rect(x - 4, y + 4.5, 8, 2);
    pen.fillAndInk(Color::hex(0x3D3550), 1);
}

// A canvas sheet hung from a plank, folded in the breeze.
void tarp(Pen& pen, double x, double y, double w, double h) {
    const Color canvas = Color::hex(0xE9D9B4);
    pen.moveTo(x, y);
    pen.lineTo(x + w, y);
    pen.curveTo(x + w + 2, y + h * 0.5, x + w - 3, y + h * 0.8, x + w - 1, y + h);
    pen.curveTo(x + w * 0.7, y + h - 4, x + w * 0.4, y + h + 3, x + 2, y + h - 2);
    pen.curveTo(x - 1, y + h * 0.6, x + 2, y + h * 0.3, x, y);
    pen.close();
    pen.fillGradient(canvas.lighter(0.1), canvas.darker(0.1));
    pen.ink(1.6);
    pen.newPath();
    for (double f : {0.3, 0.62}) {
        pen.moveTo(x + w * f, y + 1);
        pen.curveTo(x + w * f + 2, y + h * 0.4, x + w * f - 2, y + h * 0.7, x + w * f + 1, y + h - 2);
        pen.ink(0.9, canvas.darker(0.3));
        pen.newPath();
    }
}

void scaffold(cairo_t* cr, int stagesLeft, const char* seed) {
    Pen pen(cr, seed, 1);
    const double pL = 2, pR = FLOOR_W - 9, pw = 7;
    // Planks low to high: the last stage left keeps only the bottom one. The plaque row keeps
    // clear, so the floor's glyph can still be read through the scaffold.
    const double topY = 10, midY = 44, lowY = 72, ph = 7;
    if (stagesLeft >= 3) {
        brace(pen, pL + pw, topY + ph, 44, midY);
        brace(pen, pR, topY + ph, 84, midY);
        tarp(pen, 88, topY + ph - 1, 28, 34);
    }
    if (stagesLeft >= 2) {
        brace(pen, pL + pw, stagesLeft >= 3 ? midY + ph : topY + ph, 44, lowY);
        brace(pen, pR, stagesLeft >= 3 ? midY + ph : topY + ph, 84, lowY);
    } else {
        brace(pen, pL + pw, 14, 40, lowY);
    }
    post(pen, pL, pw);
    post(pen, pR, pw);
    if (stagesLeft >= 2) {
        plank(pen, 0.5, topY, FLOOR_W - 1, ph);
        hangingLamp(pen, 32, topY + ph);
    }
    if (stagesLeft >= 3) {
        plank(pen, 0.5, midY, 44, ph);
        plank(pen, 83.5, midY, 44, ph);
        bucket(pen, 110, midY);
    }
    plank(pen, 0.5, lowY, FLOOR_W - 1, ph);
    if (stagesLeft == 1) {
        // a coil of rope left on the last plank
        for (double r : {4.5, 3.0, 1.5}) {
            pen.ellipse(104, lowY - 3, r * 1.6, r * 0.7);
            pen.ink(1.3, Color::hex(0xB79A66));
            pen.newPath();
        }
    } else {
        bucket(pen, 18, lowY);
    }
    for (double y : {topY + ph / 2, midY + ph / 2, lowY + ph / 2}) {
        if (y < lowY && ((stagesLeft < 2) || (y == midY + ph / 2 && stagesLeft < 3))) continue;
        lashing(pen, pL + pw / 2, y);
        lashing(pen, pR + pw / 2, y);
    }
}

// --- SymbolSelectedFloorFrame: the sign of the floor the player picked, over its warm glow. A
// double frame, ink outside and starlight inside, breathes in and out once a second, and a
// little star hangs from its top edge, bobbing: a floor about to vanish only glows, so a picked
// floor never reads as a matched one, on any façade.
constexpr int SELECTION_FRAMES = 24;

void drawSelectionFrame(cairo_t* cr, int frame) {
    const double phase = 2 * M_PI * (frame - 1) / SELECTION_FRAMES;
    const double breathe = 0.5 - 0.5 * std::cos(phase);  // 0 → 1 → 0 over the loop
    const double inset = 3.5 + 2.0 * breathe;
    Pen pen(cr, "SymbolSelectedFloorFrame", 1, 0.35);
    const double x = inset, y = inset, w = FLOOR_W - 2 * inset, h = FLOOR_H - 2 * inset;
    pen.roundRect(x, y, w, h, 7);
    pen.ink(6.0, INK);
    pen.newPath();
    pen.roundRect(x, y, w, h, 7);
    pen.ink(3.0, Color::hex(pal::STAR));
    pen.newPath();
    // Corner ticks of ink, so that the frame reads even where the façade is pale.
    const double t = 11;
    for (auto [cx, cy, dx, dy] : {std::tuple{x, y, 1.0, 1.0}, std::tuple{x + w, y, -1.0, 1.0},
                                  std::tuple{x, y + h, 1.0, -1.0}, std::tuple{x + w, y + h, -1.0, -1.0}}) {
        pen.moveTo(cx + dx * 4, cy + dy * (4 + t));
        pen.lineTo(cx + dx * 4, cy + dy * 4);
        pen.lineTo(cx + dx * (4 + t), cy + dy * 4);
        pen.ink(2.2, INK);
        pen.newPath();
    }
    // The hanging star, bobbing a little behind the frame's breath.
    const double bob = 2.5 * std::sin(phase);
    const double sx = FLOOR_W / 2, sy = y + 11 + bob;
    pen.moveTo(sx, y);
    pen.lineTo(sx, sy - 6);
    pen.ink(1.6, INK);
    pen.newPath();
    pen.star(sx, sy, 9, 4, 5, 0.05);
    pen.fillGradient(Color::hex(pal::STAR), Color::hex(pal::OCHRE));
    pen.ink(2.0, INK);
    pen.newPath();
}

void addSpecialFloors() {
    const rt::Rect bounds{0, 0, FLOOR_W, FLOOR_H};
    rt::SymbolCatalog::add({"SymbolSelectedFloorMarker", bounds, 1, drawMarker, {}, {}, {}});
    rt::SymbolCatalog::add({"SymbolSelectedFloorFrame", bounds, SELECTION_FRAMES, drawSelectionFrame, {}, {}, {}});
    // Frame 1 while both bricks stand, frame 2 once the first swap has knocked one loose.
    rt::SymbolCatalog::add({"FloorBrickWall", bounds, 2, drawWall, {}, {}, {}});
    rt::SymbolCatalog::add({"FloorConstruction01", bounds, 1,
                            [](cairo_t* cr, int) { scaffold(cr, 3, "FloorConstruction01"); }, {}, {}, {}});
    rt::SymbolCatalog::add({"FloorConstruction02", bounds, 1,
                            [](cairo_t* cr, int) { scaffold(cr, 2, "FloorConstruction02"); }, {}, {}, {}});
    rt::SymbolCatalog::add({"FloorConstruction03", bounds, 1,
                            [](cairo_t* cr, int) { scaffold(cr, 1, "FloorConstruction03"); }, {}, {}, {}});
}

}  // namespace
ART_SYMBOLS(addSpecialFloors)
}  // namespace art::pieces
