// Worlds 10 and 11: a deep starfield over a sleeping city. The galaxy arches across the sky in a
// river of stars; below, a city of domes, towers and water tanks has put most of its lights out;
// a clock tower keeps watch and a cat sleeps on a roof.
#include <cmath>

#include "art/worlds/Scenery.h"
#include "art/worlds/Scenes.h"
#include "runtime/TextLine.h"

namespace art::scenes {
using namespace scenery;

namespace {

// The galaxy's band: a soft glow along a gentle arc, crowded with dust and crossed by dark lanes.
double bandY(double x) { return 80 + 0.00042 * (x - 420) * (x - 420) + x * 0.12; }

void galaxy(cairo_t* cr) {
    Wobble w("World10-galaxy", 0);
    for (double x = -40; x < W + 40; x += 30) {
        double y = bandY(x);
        glowEllipse(cr, x, y, 90, 46, Color::hex(0x6A5A9E), 0.16);
        glowEllipse(cr, x, y + w.jitter(6), 50, 22, Color::hex(0xB8B0E0), 0.12);
    }
    for (double x = 160; x < 700; x += 40) glowEllipse(cr, x, bandY(x), 60, 20, Color::hex(0xFFE6C8), 0.08);
    for (int i = 0; i < 1400; ++i) {
        double x = w.range(-20, W + 20);
        double spread = 46 * std::pow(w.next(), 1.6) * (w.next() < 0.5 ? -1 : 1);
        double y = bandY(x) + spread, r = 0.3 + std::pow(w.next(), 4) * 1.1;
        Color c = Color::hex(pal::STAR).mix(Color::hex(0xC8D8FF), w.next());
        c.withAlpha(w.range(0.25, 0.85)).use(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Dark dust lanes along the middle of the band.
    for (double x = 100; x < 880; x += 55) {
        double y = bandY(x) + w.jitter(8);
        glowEllipse(cr, x, y, w.range(30, 60), w.range(5, 9), Color::hex(0x070B1E), 0.5);
    }
}

void clockTower(Pen& pen, double x, double baseY) {
    cairo_t* cr = pen.cr();
    Color stone = Color::hex(0x2A3050);
    pen.rect(x - 20, baseY - 200, 40, 200);
    pen.fillAndInk(stone, 2.0);
    pen.rect(x - 24, baseY - 212, 48, 14);
    pen.fillAndInk(stone.darker(0.2), 2.0);
    pen.polygon({{x - 22, baseY - 212}, {x, baseY - 262}, {x + 22, baseY - 212}});
    pen.fillAndInk(Color::hex(0x3A2E50), 2.0);
    pen.moveTo(x, baseY - 262);
    pen.lineTo(x, baseY - 280);
    pen.ink(1.6);
    cairo_new_path(cr);
    // The lit clock face.
    double cy = baseY - 170;
    glow(cr, x, cy, 38, Color::hex(pal::WINDOW), 0.4);
    pen.circle(x, cy, 14);
    pen.fillAndInk(Color::hex(0xFFEFC0), 2.0);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        Color::hex(pal::INK).use(cr);
        cairo_arc(cr, x + std::cos(a) * 10.5, cy + std::sin(a) * 10.5, 0.9, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    pen.moveTo(x, cy);
    pen.lineTo(x + 1, cy - 9);
    pen.moveTo(x, cy);
    pen.lineTo(x + 6, cy + 2);
    pen.ink(1.6);
    cairo_new_path(cr);
    litWindow(cr, x - 4, baseY - 120, 8, 12, Color::hex(pal::WINDOW_WARM), 0.3);
}

void dome(Pen& pen, double x, double baseY, double w, double h) {
    Color c = Color::hex(0x283050);
    pen.rect(x - w / 2, baseY - h, w, h);
    pen.fillAndInk(c, 2.0);
    pen.moveTo(x - w / 2 - 4, baseY - h);
    pen.curveTo(x - w / 2, baseY - h - w * 0.7, x + w / 2, baseY - h - w * 0.7, x + w / 2 + 4, baseY - h);
    cairo_close_path(pen.cr());
    pen.fillAndInk(Color::hex(0x3A4A6A), 2.0);
    pen.moveTo(x, baseY - h - w * 0.52);
    pen.lineTo(x, baseY - h - w * 0.52 - 14);
    pen.ink(1.6);
    cairo_new_path(pen.cr());
    pen.circle(x, baseY - h - w * 0.52 - 16, 2.5);
    pen.fillAndInk(Color::hex(pal::OCHRE), 1.2);
}

void waterTank(Pen& pen, double x, double baseY) {
    Color c = Color::hex(0x2C2E48);
    for (double dx : {-12.0, 12.0}) {
        pen.moveTo(x + dx, baseY);
        pen.lineTo(x + dx * 0.7, baseY - 24);
        pen.ink(2.0);
        cairo_new_path(pen.cr());
    }
    pen.roundRect(x - 16, baseY - 50, 32, 28, 4);
    pen.fillAndInk(c, 2.0);
    pen.polygon({{x - 18, baseY - 50}, {x, baseY - 64}, {x + 18, baseY - 50}});
    pen.fillAndInk(c.darker(0.2), 2.0);
}

void sleepingCat(Pen& pen, double x, double y) {
    Color c = Color::hex(0x3A3A5E);  // a grey cat, moonlit against the dark roofs
    pen.ellipse(x, y - 7, 15, 8);
    pen.fillAndInk(c, 1.6);
    pen.circle(x + 13, y - 10, 6);
    pen.fillAndInk(c, 1.6);
    pen.polygon({{x + 9, y - 14}, {x + 10, y - 21}, {x + 14, y - 15}});
    pen.fillAndInk(c, 1.2);
    pen.polygon({{x + 15, y - 15}, {x + 19, y - 20}, {x + 19, y - 12}});
    pen.fillAndInk(c, 1.2);
    pen.moveTo(x - 14, y - 4);
    pen.curveTo(x - 26, y - 2, x - 22, y + 4, x - 8, y + 1);
    pen.ink(2.4, Color::hex(pal::INK));
    cairo_new_path(pen.cr());
    // "z z": the sign of sleep in every language, drawn as it stands.
    cairo_t* cr = pen.cr();
    Color::hex(pal::STAR, 0.7).use(cr);
    rt::TextLine(cr, "z", {"Comic Neue", 9, true}).show(cr, x + 20, y - 22);
    rt::TextLine(cr, "z", {"Comic Neue", 12, true}).show(cr, x + 26, y - 32);
}

// A row of block buildings with a few windows still lit; `lit` is the share of lit windows.
void blocks(Pen& pen, std::string_view seed, double baseY, double minH, double maxH, const Color& c, double lit,
            double ink) {
    cairo_t* cr = pen.cr();
    Wobble w(seed, 0);
    for (double x = -20; x < W + 20;) {
        double bw = w.range(34, 70), bh = w.range(minH, maxH);
        pen.rect(x, baseY - bh, bw, bh + 30);
        Color face = c.lighter(w.range(0, 0.03));
        pen.fillGradient(face.lighter(0.03), face);
        pen.ink(ink);
        cairo_new_path(cr);
        if (w.next() < 0.4) {  // a rooftop shed or a pitched roof
            pen.polygon({{x + 4, baseY - bh}, {x + bw / 2, baseY - bh - bw * 0.3}, {x + bw - 4, baseY - bh}});
            pen.fillAndInk(c.darker(0.15), ink);
        }
        for (double wy = baseY - bh + 12; wy < baseY - 10; wy += 16)
            for (double wx = x + 7; wx + 6 < x + bw - 4; wx += 13) {
                if (w.next() < lit)
                    litWindow(cr, wx, wy, 6, 8, Color::hex(w.next() < 0.6 ? pal::WINDOW : pal::WINDOW_WARM), 0.25,
                              false);
                else {
                    c.darker(0.35).use(cr);
                    cairo_rectangle(cr, wx, wy, 6, 8);
                    cairo_fill(cr);
                }
            }
        x += bw + w.range(-4, 6);
    }
}

}  // namespace

void sleepingCity(cairo_t* cr) {
    sky(cr, {{0, 0x04071A}, {0.45, 0x0A1230}, {0.8, 0x142048}, {1, 0x1E2C58}}, 0, 560);
    starDust(cr, "World10-dust", 520, 0, 0, W, 480, 0.7, 1.5);
    galaxy(cr);
    // A few bright coloured stars with their own flares.
    struct Bright {
        double x, y;
        std::uint32_t rgb;
    };
    for (const Bright& b : {Bright{120, 170, 0xFFD27A}, Bright{812, 260, 0xC8D8FF}, Bright{430, 330, 0xFFB0A0},
                            Bright{300, 120, 0xE0F0FF}}) {
        glow(cr, b.x, b.y, 16, Color::hex(b.rgb), 0.45);
        twinkle(cr, b.x, b.y, 6, Color::hex(b.rgb));
    }
    glowEllipse(cr, 480, 560, 700, 110, Color::hex(0x27407A), 0.4);  // a faint city glow

    Pen pen(cr, "SymbolWorld10BG", 1);
    blocks(pen, "World10-far", 560, 30, 90, Color::hex(0x151D3C), 0.05, 1.4);
    dome(pen, 612, 548, 56, 50);
    waterTank(pen, 110, 520);
    blocks(pen, "World10-mid", 620, 40, 110, Color::hex(0x10172F), 0.08, 2.0);
    clockTower(pen, 343, 640);
    waterTank(pen, 860, 560);
    blocks(pen, "World10-near", 690, 20, 70, Color::hex(0x0B1026), 0.1, INK_WIDTH);
    // A low house in the gap, with the cat asleep on its roof ridge.
    pen.rect(574, 628, 100, 100);
    pen.fillAndInk(Color::hex(0x161C38), INK_WIDTH);
    pen.polygon({{566, 630}, {600, 604}, {650, 604}, {682, 630}});
    pen.fillAndInk(Color::hex(0x2A2246), INK_WIDTH);
    litWindow(cr, 592, 650, 12, 14, Color::hex(pal::WINDOW_WARM), 0.35);
    sleepingCat(pen, 624, 605);
    // Street lamps still glowing along the empty street.
    for (double x : {300.0, 396.0, 556.0, 900.0}) {
        pen.rect(x - 2, 660, 4, 60);
        pen.fillAndInk(Color::hex(0x1A2040), 1.4);
        glow(cr, x, 656, 26, Color::hex(pal::WINDOW), 0.45);
        pen.circle(x, 656, 5);
        pen.fillAndInk(Color::hex(pal::WINDOW), 1.4);
    }
    paperGrain(cr, 0, 0, W, H);
}

}  // namespace art::scenes
