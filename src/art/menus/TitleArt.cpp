// The title screen: the night town under a crescent moon, three little towers of the game's own
// floors in its square, Tobo under his lamp at the right, the game's name on a hand-lettered
// sign that swings gently from the top of the page, and the play badge. Also the touch pad that
// the title and the main menu press.
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "art/effects/EffectKit.h"
#include "art/menus/MenuInk.h"
#include "art/menus/MenuLayout.h"
#include "art/screens/ScreenKit.h"
#include "art/worlds/Scenery.h"
#include "runtime/Translate.h"

namespace art::menus {
namespace {
using namespace scenery;

constexpr int SIGN_FRAMES = 48;
constexpr double SIGN_X = 190, SIGN_Y = 0, SIGN_W = 580;
constexpr double GROUND_Y = 640;

void town(cairo_t* cr) {
    Pen pen(cr, "Title-town", 1);
    auto far = ridge("Title-far", 560, 22);
    land(pen, far, Color::hex(0x2A2F5C), Color::hex(0x1C2046), 2.0, Color::hex(pal::INK, 0.8));
    // Rooftops of the town, lights on for the night.
    const Color walls[] = {Color::hex(0x4A3F6B), Color::hex(0x3E4A72), Color::hex(0x58446A), Color::hex(0x354062)};
    const Color roofs[] = {Color::hex(0x2B2233), Color::hex(0x3A2E50), Color::hex(0x2E3A5A)};
    double x = -20;
    int i = 0;
    while (x < W + 20) {
        double w = 62 + pen.random().range(0, 40);
        double h = 70 + pen.random().range(0, 60);
        if (x + w / 2 < 250 || x + w / 2 > 700)  // the square in the middle stays open for the towers
            house(pen, {x + w / 2, GROUND_Y + 6, w, h, 26 + pen.random().range(0, 14), walls[i % 4], roofs[i % 3], 0.6,
                        i % 3 == 1});
        x += w + 4;
        ++i;
    }
    auto ground = ridge("Title-ground", GROUND_Y, 5);
    land(pen, ground, Color::hex(0x2B3358), Color::hex(0x161A36));
    // Cobbles of the square.
    Wobble w("Title-cobbles", 1);
    for (int k = 0; k < 120; ++k) {
        double cx = w.range(220, 740), cy = w.range(GROUND_Y + 14, H - 10);
        Color::hex(0x3A4470, 0.55).use(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, 0.5);
        cairo_arc(cr, 0, 0, w.range(4, 8), 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
    }
}

// Three towers of the game's floors, capped with its three roofs.
void towers(cairo_t* cr) {
    constexpr double S = 0.5, FLOOR_H = 91 * S, ROOF_H = 122 * S;
    const double xs[] = {318, 416, 514};
    const int heights[] = {3, 4, 2};
    const int types[][4] = {{7, 21, 3}, {12, 1, 30, 16}, {25, 9}};
    const char* roofs[] = {"Roof01", "Roof02", "Roof03"};
    for (int t = 0; t < 3; ++t) {
        double y = GROUND_Y + 4;
        glow(cr, xs[t] + 32, y - heights[t] * FLOOR_H / 2, 70, Color::hex(pal::WINDOW), 0.12);
        for (int f = 0; f < heights[t]; ++f) {
            y -= FLOOR_H;
            char name[16];
            std::snprintf(name, sizeof name, "Floor%02d", types[t][f]);
            drawSymbol(cr, name, 1, xs[t], y, S);
        }
        drawSymbol(cr, roofs[t], 1, xs[t] - 11 * S, y - ROOF_H + 2, S);
    }
}

void drawTitleBackground(cairo_t* cr, int) {
    sky(cr, {{0, pal::SKY_DEEP}, {0.5, pal::SKY_MID}, {0.8, pal::SKY_DUSK}, {1, 0xC98A7A}}, 0, 640);
    starDust(cr, "Title-stars", 320, 0, 0, W, 470, 0.85, 1.5);
    crescent(cr, "Title-moon", 118, 150, 44, -0.5, Color::hex(pal::STAR));
    glowEllipse(cr, 480, 620, 520, 110, Color::hex(pal::HORIZON), 0.25);
    town(cr);
    towers(cr);
    cheerfulTobo(cr, 700, 262, 1.6, false, -0.6);
    // The play badge hangs from the sign on two cords; the pad over it takes the press.
    for (double cx : {layout::TITLE_PLAY_X + 40, layout::TITLE_PLAY_X + layout::PAD_W - 40}) {
        Pen cord(cr, "Title-cord", static_cast<int>(cx));
        cord.moveTo(cx, SIGN_Y + 205);
        cord.lineTo(cx, layout::TITLE_PLAY_Y + 6);
        cord.ink(2.6, Color::hex(0x8A6A4A));
        cairo_new_path(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, layout::TITLE_PLAY_X, layout::TITLE_PLAY_Y);
    screens::drawBadge(cr, {"Title-play", N_("Play"), screens::BadgeIcon::Play, pal::WINDOW, layout::PAD_W, layout::PAD_H, {}},
                       screens::BadgeLook::Up);
    cairo_restore(cr);
    drawSymbol(cr, "SymbolPaperFrame", 1, 0, 0, 1);
}

// The sign: a board of painted wood on two ropes. It is drawn once, still; it swings a little
// about its hooks as the compositor turns it frame by frame.
constexpr double HOOK_X = SIGN_W / 2, HOOK_Y = 0;

rt::Turn signSwing(int frame) {
    double phase = 2 * M_PI * (frame - 1) / SIGN_FRAMES;
    return {std::sin(phase) * 0.018, HOOK_X, HOOK_Y};
}

void drawSign(cairo_t* cr, int) {
    const double boardY = 62, boardW = 520, boardH = 150, cx = HOOK_X;
    Pen pen(cr, "SymbolTitleAnimation", 1);
    // Ropes.
    for (double rx : {cx - 190, cx + 190}) {
        pen.moveTo(rx, -10);
        pen.lineTo(rx, boardY + 14);
        pen.ink(3.2, Color::hex(0x8A6A4A));
        cairo_new_path(cr);
        pen.circle(rx, boardY + 14, 5);
        pen.fillAndInk(Color::hex(pal::OCHRE), 1.4);
    }
    double bx = cx - boardW / 2;
    pen.roundRect(bx + 6, boardY + 9, boardW, boardH, 16);
    pen.fillFlat(Color::hex(pal::INK, 0.4));
    cairo_new_path(cr);
    pen.roundRect(bx, boardY, boardW, boardH, 16);
    pen.fillGradient(Color::hex(0x9A6B45), Color::hex(0x6E4A30));
    // Wood grain.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    Wobble grain("SymbolTitleAnimation-grain", 1);
    for (int i = 0; i < 16; ++i) {
        double gy = boardY + 8 + i * 9 + grain.jitter(2);
        cairo_move_to(cr, bx, gy);
        cairo_curve_to(cr, bx + boardW * 0.3, gy + grain.jitter(4), bx + boardW * 0.7, gy + grain.jitter(4), bx + boardW,
                       gy);
        Color::hex(0x4A2F1E, 0.25).use(cr);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    pen.ink(3.0);
    cairo_new_path(cr);
    pen.roundRect(bx + 10, boardY + 10, boardW - 20, boardH - 20, 10);
    pen.ink(1.4, Color::hex(0xE8C27A, 0.8));
    cairo_new_path(cr);
    // Nails.
    for (double nx : {bx + 22, bx + boardW - 22})
        for (double ny : {boardY + 22, boardY + boardH - 22}) {
            pen.circle(nx, ny, 3.5);
            pen.fillAndInk(Color::hex(0xC9B89A), 1.0);
        }
    letters(cr, "SymbolTitleAnimation-name", rt::tr("Tobo's Towers"), 82, cx, boardY + boardH / 2 - 2, boardW - 70,
            Color::hex(pal::WINDOW), 3.6);
}

// Three stars twinkle beside the sign, out of step, twice in each swing; each is a small clip
// of its own, about its centre.
constexpr int TWINKLE_FRAMES = SIGN_FRAMES / 2;
struct Star {
    double x, y, offset;
};
constexpr Star STARS[] = {{18, 60, 0}, {SIGN_W - 20, 100, 2.1}, {SIGN_W - 60, 236, 4.2}};

void drawTwinkle(cairo_t* cr, int frame, double offset) {
    double t = 0.5 + 0.5 * std::sin(2 * M_PI * (frame - 1) / TWINKLE_FRAMES + offset);
    twinkle(cr, 0, 0, 5 + 5 * t, Color::hex(pal::STAR, 0.4 + 0.6 * t));
}

// The touch pad: an ink ring around its badge. A press rings it in gold and throws a few paper
// stars; the first and last frames are the pad at rest.
void drawPad(cairo_t* cr, int frame) {
    const double w = layout::PAD_W, h = layout::PAD_H;
    double t = fx::progress(frame, layout::PAD_FRAMES);
    double pulse = std::sin(t * M_PI);
    Pen pen(cr, "OptionSelected", 1, 0.3);
    if (pulse > 0.01) {
        fx::glow(cr, w / 2, h / 2, w * (0.55 + 0.15 * pulse), h * (0.8 + 0.3 * pulse),
                 Color::hex(pal::WINDOW, 0.45 * pulse));
        pen.roundRect(-4 - 4 * pulse, -4 - 4 * pulse, w + 8 + 8 * pulse, h + 8 + 8 * pulse, 22);
        pen.ink(2.2, Color::hex(pal::SPARK, pulse));
        cairo_new_path(cr);
        for (int s = 0; s < 6; ++s) {
            double a = s * M_PI / 3 + t * 1.5;
            double sx = w / 2 + std::cos(a) * (w / 2 + 10 + 14 * t), sy = h / 2 + std::sin(a) * (h / 2 + 8 + 10 * t);
            fx::paperStar(pen, sx, sy, 6 * pulse + 1, a, fx::festiveColor(s), 1.0);
        }
        // Pressed into the paper: the badge darkens a touch.
        pen.roundRect(2, 2, w - 4, h - 4, 16);
        pen.fillFlat(Color::hex(pal::INK, 0.12 * pulse));
        cairo_new_path(cr);
    }
    pen.roundRect(-3, -3, w + 6, h + 6, 20);
    pen.ink(1.4, Color::hex(pal::STAR, 0.7));
    cairo_new_path(cr);
}

void addTitle() {
    // The pad's key: a button of the pad's size that shows nothing of its own.
    rt::SymbolCatalog::add({"ButtonOptionSelectedKey", {0, 0, layout::PAD_W, layout::PAD_H}, 1, [](cairo_t*, int) {}, {}, {}, {}});
    rt::SymbolDef pad{"OptionSelected",
                      {-20, -20, layout::PAD_W + 40, layout::PAD_H + 40},
                      layout::PAD_FRAMES,
                      drawPad,
                      {rt::placedChild("ButtonOptionSelectedKey", "mButtonKey", 0, 0)},
                      {0, 0, layout::PAD_W, layout::PAD_H},
                      {}};
    rt::SymbolCatalog::add(pad);
    std::vector<rt::ChildPlacement> stars;
    for (std::size_t i = 0; i < std::size(STARS); ++i) {
        std::string name = "SymbolTitleTwinkle" + std::to_string(i + 1);
        double offset = STARS[i].offset;
        rt::SymbolCatalog::add({name, {-23, -23, 46, 46}, TWINKLE_FRAMES,
                                [offset](cairo_t* cr, int f) { drawTwinkle(cr, f, offset); }, {}, {}, {}});
        stars.push_back(rt::placedChild(name, "", STARS[i].x, STARS[i].y));
        stars.back().playing = true;
    }
    // The board with its ropes and shadow; the ropes run up past the top of the page.
    rt::SymbolDef board{"SymbolTitleAnimation", {22, -12, 540, 236}, SIGN_FRAMES, drawSign, std::move(stars), {},
                        [](int) { return 1; }};
    board.turn = signSwing;
    rt::SymbolCatalog::add(std::move(board));
    rt::ChildPlacement sign = rt::placedChild("SymbolTitleAnimation", "mSymbolTitleAnimation", SIGN_X, SIGN_Y);
    rt::ChildPlacement play =
        rt::placedChild("OptionSelected", "mButtonPlay", layout::TITLE_PLAY_X, layout::TITLE_PLAY_Y);
    rt::SymbolCatalog::add({"SymbolTitleBackground", {0, 0, W, H}, 1, drawTitleBackground, {sign, play}, {}, {}});
}

}  // namespace
ART_SYMBOLS(addTitle)
}  // namespace art::menus
