// World 8: misty marshes. A big dim moon rises behind bands of mist; still pools mirror the sky
// between tussocks and reeds, an old tree leans over the water, wisps of light drift above it and
// a sunken boardwalk leads out into the fen.
#include <cmath>
#include <string_view>
#include <vector>

#include "art/worlds/Scenery.h"
#include "art/worlds/Scenes.h"

namespace art::scenes {
using namespace scenery;

namespace {

constexpr double FLAT = 488;  // the level of the fen

void deadTree(Pen& pen, double x, double baseY) {
    cairo_t* cr = pen.cr();
    Color bark = Color::hex(0x1C2A2C);
    pen.moveTo(x - 12, baseY);
    pen.curveTo(x - 6, baseY - 50, x - 18, baseY - 90, x - 4, baseY - 140);
    pen.lineTo(x + 4, baseY - 138);
    pen.curveTo(x - 4, baseY - 90, x + 10, baseY - 50, x + 12, baseY);
    cairo_close_path(cr);
    pen.fillAndInk(bark, 2.0);
    // Bare crooked branches.
    const double br[][6] = {{-8, -92, -40, -120, -58, -118}, {-4, -122, 20, -160, 40, -158},
                            {-2, -70, 30, -96, 52, -92},    {-6, -136, -22, -170, -14, -186},
                            {-40, -120, -52, -140, -70, -146}, {30, -96, 44, -118, 40, -130}};
    for (auto& b : br) {
        pen.moveTo(x + b[0], baseY + b[1]);
        pen.curveTo(x + (b[0] + b[2]) / 2, baseY + (b[1] + b[3]) / 2 - 6, x + b[2], baseY + b[3], x + b[4],
                    baseY + b[5]);
        pen.ink(5, Color::hex(pal::INK));
        pen.ink(2.6, bark);
        cairo_new_path(cr);
    }
}

// A still pool holding the sky's light: a few overlapping lobes under one shoreline (the lobes
// are inked first and then filled over, so only the outer edge keeps its ink).
void pool(Pen& pen, std::string_view seed, double cx, double cy, double rx, double ry) {
    cairo_t* cr = pen.cr();
    Wobble w(seed, 0);
    struct Lobe {
        double x, y, rx, ry;
    };
    Lobe lobes[3] = {{cx, cy, rx, ry},
                     {cx - rx * w.range(0.4, 0.6), cy + ry * w.range(0.1, 0.4), rx * w.range(0.4, 0.55), ry * 0.8},
                     {cx + rx * w.range(0.35, 0.6), cy - ry * w.range(0.0, 0.3), rx * w.range(0.35, 0.5), ry * 0.75}};
    auto shoreline = [&] {
        for (const Lobe& l : lobes) pen.ellipse(l.x, l.y, l.rx, l.ry);
    };
    shoreline();
    Color::hex(pal::INK).use(cr);
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
    shoreline();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.48, 0.6, 0.61);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.23, 0.34, 0.36);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_clip(cr);
    shimmer(cr, seed, cx, cy - ry, cy + ry * 1.2, rx * 1.6, rx * 2, Color::hex(0xD0E2DC), 0.35, 16);
    cairo_restore(cr);
    cairo_new_path(cr);
}

// A grey heron asleep on one leg at the water's edge.
void heron(Pen& pen, double x, double y) {
    cairo_t* cr = pen.cr();
    Color grey = Color::hex(0x5E7078);
    pen.moveTo(x, y);
    pen.lineTo(x + 1, y - 30);
    pen.ink(1.6);
    cairo_new_path(cr);
    pen.moveTo(x + 1, y - 18);
    pen.lineTo(x + 9, y - 24);
    pen.lineTo(x + 3, y - 31);
    pen.ink(1.4);
    cairo_new_path(cr);
    pen.moveTo(x - 16, y - 40);
    pen.curveTo(x - 10, y - 58, x + 14, y - 58, x + 14, y - 40);
    pen.curveTo(x + 10, y - 30, x - 4, y - 28, x - 24, y - 34);
    cairo_close_path(cr);
    pen.fillAndInk(grey, 1.6);
    pen.moveTo(x + 8, y - 52);  // the neck tucked in, the head resting on it
    pen.curveTo(x + 14, y - 60, x + 8, y - 66, x + 12, y - 70);
    pen.ink(5, Color::hex(pal::INK));
    pen.ink(3, grey.lighter(0.2));
    cairo_new_path(cr);
    pen.circle(x + 13, y - 71, 5);
    pen.fillAndInk(grey.lighter(0.25), 1.4);
    pen.polygon({{x + 17, y - 73}, {x + 31, y - 69}, {x + 17, y - 69}});
    pen.fillAndInk(Color::hex(pal::OCHRE), 1.2);
    pen.moveTo(x + 10, y - 74);
    pen.lineTo(x - 2, y - 76);
    pen.ink(1.4);
    cairo_new_path(cr);
}

// A tussock: a low mound of sedge with blades fanning out of it.
void tussock(Pen& pen, double x, double y, double s) {
    cairo_t* cr = pen.cr();
    pen.moveTo(x - 18 * s, y);
    pen.curveTo(x - 14 * s, y - 10 * s, x + 14 * s, y - 10 * s, x + 18 * s, y);
    cairo_close_path(cr);
    pen.fillAndInk(Color::hex(0x2E4A3A), 1.4);
    Wobble& w = pen.random();
    for (int i = 0; i < 9; ++i) {
        double bx = x + w.range(-12, 12) * s, lean = w.range(-12, 12) * s, h = w.range(14, 26) * s;
        pen.moveTo(bx, y - 4 * s);
        pen.curveTo(bx + lean * 0.2, y - h * 0.5, bx + lean * 0.7, y - h * 0.9, bx + lean, y - h);
        pen.ink(1.6, Color::hex(0x3E5C46).mix(Color::hex(pal::MOSS), w.range(0, 0.25)));
        cairo_new_path(cr);
    }
}

void boardwalk(Pen& pen) {
    // Two rails running out toward the mist, planks across them, one missing here and there.
    auto at = [](double t, double side) {
        double x = 640 + 90 * t - 40 * t * t, y = 735 - 215 * t, half = 46 * (1 - 0.82 * t);
        return Pt{x + side * half, y};
    };
    for (double side : {-0.8, 0.8}) {
        Pt a = at(0, side), b = at(0.97, side);
        Pt c = at(0.97, side * 1.15), d = at(0, side * 1.15);
        pen.polygon({{a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {d.x, d.y}});
        pen.fillAndInk(Color::hex(0x3E3028), 1.2);
    }
    for (int i = 0; i < 16; ++i) {
        if (i == 5 || i == 11) continue;
        double t0 = i / 16.0 * 0.95, t1 = t0 + 0.035;
        Pt a = at(t0, -1), b = at(t0, 1), c = at(t1, 1), d = at(t1, -1);
        pen.polygon({{a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {d.x, d.y}});
        pen.fillAndInk(Color::hex(0x6A5646).mix(Color::hex(0x4A6A6A), t0 * 0.8), 1.4 - t0 * 0.6);
    }
    for (int i = 0; i < 6; ++i) {
        double t = i / 6.0 * 0.9;
        for (double side : {-1.1, 1.1}) {
            Pt p = at(t, side);
            double s = 1 - 0.8 * t;
            pen.rect(p.x - 3 * s, p.y - 16 * s, 6 * s, 26 * s);
            pen.fillAndInk(Color::hex(0x3E3028).mix(Color::hex(0x3A5656), t), 1.4 - t * 0.6);
        }
    }
}

}  // namespace

void mistyMarsh(cairo_t* cr) {
    sky(cr, {{0, 0x0E1A2C}, {0.45, 0x1C3246}, {0.8, 0x34505C}, {1, 0x4C6A6E}}, 0, FLAT);
    starDust(cr, "World08-dust", 120, 0, 0, W, 360, 0.45);
    // A large low moon, veiled by haze.
    moon(cr, "World08-moon", 616, 410, 74, Color::hex(0xF6DDA8), 0.45);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_pattern_t* haze = cairo_pattern_create_linear(0, 280, 0, FLAT);
    cairo_pattern_add_color_stop_rgba(haze, 0, 0.29, 0.4, 0.42, 0);
    cairo_pattern_add_color_stop_rgba(haze, 0.5, 0.29, 0.4, 0.42, 0.25);
    cairo_pattern_add_color_stop_rgba(haze, 1, 0.29, 0.4, 0.42, 0.6);
    cairo_set_source(cr, haze);
    cairo_fill(cr);
    cairo_pattern_destroy(haze);
    glow(cr, 616, 410, 90, Color::hex(0x5A7478), 0.35);  // the haze in front of the moon
    mist(cr, "World08-mist-veil", 350, 30, Color::hex(0x9AB4B4), 0.2);
    mist(cr, "World08-mist-high", 392, 40, Color::hex(0xA8C0C0), 0.22);
    mist(cr, "World08-mist-moon", 430, 36, Color::hex(0xB8CCC8), 0.26);

    Pen pen(cr, "SymbolWorld08BG", 1);
    // A hazy wood along the far edge of the fen.
    auto wood = ridge("World08-wood", FLAT - 12, 10, -30, W + 30, 24);
    for (auto& p : wood) p.y -= 6 * std::abs(std::sin(p.x * 0.09));
    land(pen, wood, Color::hex(0x2E4A50), Color::hex(0x2E4A50), 1.2, Color::hex(pal::INK).withAlpha(0.5));
    auto fen = ridge("World08-fen", FLAT + 8, 3);
    land(pen, fen, Color::hex(0x2A4240), Color::hex(0x14241F), 1.6);
    mist(cr, "World08-mist-low", FLAT - 20, 50, Color::hex(0xB8CCC8), 0.32);

    // Pools that hold the sky's last light, and the moon's.
    pool(pen, "World08-pool-a", 600, 522, 124, 12);
    pool(pen, "World08-pool-b", 196, 548, 112, 15);
    pool(pen, "World08-pool-c", 820, 572, 130, 17);
    pool(pen, "World08-pool-d", 440, 616, 150, 22);
    pool(pen, "World08-pool-e", 100, 664, 120, 20);
    glowEllipse(cr, 606, 523, 46, 7, Color::hex(0xF6DDA8), 0.5);
    strokes(cr, "World08-sedge", 260, 0, FLAT + 14, W, 720, 1.5, -6, Color::hex(0x4A6A4A, 0.8), 1.1);
    Wobble w("World08-tussocks", 0);
    for (int i = 0; i < 22; ++i) {
        double x = w.range(0, W), y = w.range(FLAT + 16, 706);
        tussock(pen, x, y, 0.45 + (y - FLAT) / 200);
    }
    boardwalk(pen);
    heron(pen, 84, 668);
    deadTree(pen, 343, 602);
    // Cattails and reeds in front.
    for (double x : {20.0, 60.0, 110.0, 290.0, 330.0, 400.0, 560.0, 760.0, 860.0, 930.0})
        reeds(pen, x, 726, 80 + std::fmod(x, 40.0), 9, Color::hex(0x2E4A3A), true);
    mist(cr, "World08-mist-front", 560, 70, Color::hex(0xC8D8D4), 0.28);
    // Will-o'-the-wisps drifting over the water.
    for (auto [x, y] : {std::pair{250.0, 520.0}, {300.0, 500.0}, {700.0, 540.0}, {90.0, 600.0}, {880.0, 520.0}})
        firefly(cr, x, y, 2.2, Color::hex(0x9CF0D8));
    for (auto [x, y] : {std::pair{420.0, 660.0}, {520.0, 580.0}, {760.0, 640.0}})
        firefly(cr, x, y, 1.5, Color::hex(pal::SPARK));
    paperGrain(cr, 0, 0, W, H);
}

}  // namespace art::scenes
