// World 2: a full moon over a river. The river comes out of the wooded hills, passes under a
// little stone bridge and widens toward us, carrying the moon's broken reflection; a lantern boat
// drifts on it and a willow leans from the bank.
#include <cmath>

#include "art/worlds/Scenery.h"
#include "art/worlds/Scenes.h"

namespace art::scenes {
using namespace scenery;

namespace {

constexpr double HORIZON = 498;

// The river meanders toward the viewer, widening as it comes: its centre and half-width at y.
double centreAt(double y) {
    double t = (y - HORIZON) / (H - HORIZON);
    return 620 - 120 * std::sin(t * 3.4) * t + 40 * t;
}
double halfWidth(double y) {
    double t = (y - HORIZON) / (H - HORIZON);
    return 26 + 250 * t * t + 30 * t;
}
double leftBank(double y) { return centreAt(y) - halfWidth(y); }
double rightBank(double y) { return centreAt(y) + halfWidth(y); }

// The river's outline, from the far end down the left bank and back up the right one.
void riverPath(Pen& pen, double inset) {
    pen.moveTo(leftBank(HORIZON) - inset, HORIZON);
    for (double y = HORIZON + 12; y <= H + 24; y += 12) cairo_line_to(pen.cr(), leftBank(y) - inset, y);
    for (double y = H + 24; y >= HORIZON; y -= 12) cairo_line_to(pen.cr(), rightBank(y) + inset, y);
    cairo_close_path(pen.cr());
}

// The willow on the near bank: a leafy crown with long strands hanging toward the water.
void willow(Pen& pen, double x, double baseY) {
    cairo_t* cr = pen.cr();
    Color leaf = Color::hex(0x2A4C63);
    Wobble& w = pen.random();
    for (int i = 0; i < 26; ++i) {  // strands behind the crown, longest in the middle
        double t = i / 25.0, sx = x - 62 + 124 * t + w.jitter(3);
        double sy = baseY - 120 + 20 * std::sin(t * M_PI), len = 40 + 50 * std::sin(t * M_PI) + w.range(0, 18);
        pen.moveTo(sx, sy);
        pen.curveTo(sx + 1, sy + len * 0.4, sx + 3, sy + len * 0.7, sx + 4, sy + len);
        pen.ink(3.2, Color::hex(pal::INK).withAlpha(0.8));
        pen.ink(1.8, leaf.lighter(0.1 + 0.1 * (i % 3)));
        cairo_new_path(cr);
    }
    bushyTree(pen, x, baseY, 170, leaf, layout::MOON_X);
}

void bridge(Pen& pen, double cx, double y, double span) {
    cairo_t* cr = pen.cr();
    Color stone = Color::hex(0x3A4E7A);
    double l = cx - span / 2 - 24, r = cx + span / 2 + 24;
    // Deck and parapet with the arch cut out of it.
    pen.moveTo(l, y + 4);
    pen.curveTo(cx - span * 0.3, y - 16, cx + span * 0.3, y - 16, r, y + 4);
    pen.lineTo(r, y + 14);
    pen.lineTo(cx + span / 2, y + 14);
    pen.curveTo(cx + span / 2, y - 14, cx - span / 2, y - 14, cx - span / 2, y + 14);
    pen.lineTo(l, y + 14);
    cairo_close_path(cr);
    pen.fillAndInk(stone, 1.8);
    // Its reflection: the arch closes into a dark ring on the water.
    pen.moveTo(cx - span / 2, y + 14);
    pen.curveTo(cx - span / 2, y + 40, cx + span / 2, y + 40, cx + span / 2, y + 14);
    pen.lineTo(cx + span / 2 + 20, y + 14);
    pen.curveTo(cx + span / 2 + 16, y + 48, cx - span / 2 - 16, y + 48, cx - span / 2 - 20, y + 14);
    cairo_close_path(cr);
    pen.fillFlat(stone.darker(0.35).withAlpha(0.55));
    cairo_new_path(cr);
    litWindow(cr, cx - 3, y - 26, 6, 8, Color::hex(pal::WINDOW_WARM), 0.5, false);  // lantern on a post
    pen.rect(cx - 1, y - 18, 2, 8);
    pen.fillAndInk(stone.darker(0.3), 1.0);
}

void boat(Pen& pen, double x, double y) {
    cairo_t* cr = pen.cr();
    Color hull = Color::hex(0x5A3E5E);
    glowEllipse(cr, x + 18, y + 12, 60, 14, Color::hex(pal::WINDOW), 0.22);  // lantern light on the water
    pen.moveTo(x - 34, y - 6);
    pen.curveTo(x - 20, y + 8, x + 20, y + 8, x + 36, y - 8);
    pen.lineTo(x + 30, y - 2);
    pen.lineTo(x - 28, y - 1);
    cairo_close_path(cr);
    pen.fillAndInk(hull, 2.0);
    pen.moveTo(x - 30, y - 3);
    pen.lineTo(x + 32, y - 4);
    pen.ink(1.2, Color::hex(pal::ROSE).withAlpha(0.8));
    cairo_new_path(cr);
    pen.moveTo(x + 16, y - 3);
    pen.lineTo(x + 22, y - 36);
    pen.ink(1.8);
    cairo_new_path(cr);
    glow(cr, x + 22, y - 32, 16, Color::hex(pal::WINDOW), 0.55);
    pen.roundRect(x + 18, y - 38, 8, 10, 2);
    pen.fillAndInk(Color::hex(pal::WINDOW), 1.3);
}

}  // namespace

void moonRiver(cairo_t* cr) {
    sky(cr, {{0, 0x0A1636}, {0.35, 0x17306A}, {0.62, 0x254A86}, {0.7, 0x2F5A92}}, 0, HORIZON + 20);
    starDust(cr, "World02-dust", 140, 0, 0, W, 420, 0.5);
    moon(cr, "World02-moon", layout::MOON_X, layout::MOON_Y, 62, Color::hex(0xFFF1C8), 0.55);
    Pen pen(cr, "SymbolWorld02BG", 1);
    // A thin wisp crossing below the moon.
    streakCloud(pen, 560, 268, 240, 12, Color::hex(0x2E4C86), Color::hex(0x8FA4CF));
    streakCloud(pen, 200, 322, 220, 12, Color::hex(0x24407A), Color::hex(0x5C78B0));

    // Wooded hills on the far side, then the near banks.
    auto far = ridge("World02-far", 470, 30, -30, W + 30, 40);
    land(pen, far, Color::hex(0x22386A), Color::hex(0x1A2D58), 1.6, Color::hex(pal::INK).withAlpha(0.7));
    for (double x = -10; x < W + 10; x += 15)
        pine(pen, x, heightAt(far, x) + 6, 18 + 10 * std::abs(std::sin(x * 0.37)), Color::hex(0x1D3160), 1.0);

    // The near banks first, then the river cut into them.
    auto banks = ridge("World02-banks", HORIZON + 6, 5, -30, W + 30, 40);
    land(pen, banks, Color::hex(0x1F3560), Color::hex(0x0F1D3A), INK_WIDTH);
    auto meadow = ridge("World02-meadow", 600, 16);
    land(pen, meadow, Color::hex(0x1A2E55), Color::hex(0x0D1834), 2.0);
    strokes(cr, "World02-grass", 300, 0, 610, W, 720, 1.5, -7, Color::hex(0x2C4670, 0.8), 1.2);
    strokes(cr, "World02-grass-far", 200, 0, 515, W, 590, 1, -4, Color::hex(0x2C4670, 0.7), 1.0);

    riverPath(pen, 7);
    pen.fillFlat(Color::hex(0x2A3B5E));  // the muddy lip of the banks
    pen.ink(2.0);
    cairo_new_path(cr);
    riverPath(pen, 0);
    pen.fillGradient(Color::hex(0x6C8CC4), Color::hex(0x183466));
    pen.ink(1.6);
    cairo_new_path(cr);
    cairo_save(cr);
    riverPath(pen, 0);
    cairo_clip(cr);
    glowEllipse(cr, layout::MOON_X, 610, 80, 150, Color::hex(0xFFF1C8), 0.22);
    shimmer(cr, "World02-moonpath", layout::MOON_X, HORIZON + 4, H, 30, 170, Color::hex(0xFFF4D0), 0.9, 110);
    shimmer(cr, "World02-ripples", 600, HORIZON + 10, H, 80, 600, Color::hex(0x9DB6E0), 0.35, 70);
    cairo_restore(cr);
    bridge(pen, 620, HORIZON + 4, 40);
    boat(pen, 596, 650);

    for (double x : {70.0, 200.0, 450.0, 800.0, 900.0})
        bushyTree(pen, x, heightAt(banks, x) + 4, 44 + std::fmod(x, 17.0), Color::hex(0x213A66), layout::MOON_X, 1.4);
    willow(pen, 330, heightAt(meadow, 330) + 6);
    for (double y : {540.0, 580.0, 630.0, 690.0}) {
        reeds(pen, leftBank(y) - 6, y + 4, 26 + (y - 500) * 0.12, 5, Color::hex(0x2E5068), true);
        reeds(pen, rightBank(y) + 8, y + 4, 24 + (y - 500) * 0.1, 4, Color::hex(0x2E5068), true);
    }
    for (auto [x, y] : {std::pair{leftBank(680.0) + 40, 680.0}, {leftBank(700.0) + 90, 706.0}, {rightBank(660.0) - 50, 660.0}, {rightBank(600.0) - 24, 600.0}}) {
        pen.ellipse(x, y, 12, 4.5);
        pen.fillAndInk(Color::hex(0x3D6A6A), 1.2);
    }
    litWindow(cr, 880, HORIZON - 22, 6, 7, Color::hex(pal::WINDOW_WARM), 0.4, false);  // a far cottage light
    for (auto [x, y] : {std::pair{250.0, 560.0}, {420.0, 610.0}, {95.0, 640.0}, {880.0, 600.0}})
        firefly(cr, x, y, 1.6, Color::hex(pal::SPARK));
    paperGrain(cr, 0, 0, W, H);
}

}  // namespace art::scenes
