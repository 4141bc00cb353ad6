// World 1: a calm dusk over low hills. The last light lies peach on the horizon, a young moon and
// the evening star come out, a windmill and a farmhouse sit on the far slopes.
#include <cmath>

#include "art/worlds/Scenery.h"
#include "art/worlds/Scenes.h"

namespace art::scenes {
using namespace scenery;

namespace {

void windmill(Pen& pen, double x, double baseY) {
    cairo_t* cr = pen.cr();
    Color body = Color::hex(0x3A3566), sail = Color::hex(0x4C4780);
    pen.polygon({{x - 13, baseY}, {x - 8, baseY - 62}, {x + 8, baseY - 62}, {x + 13, baseY}});
    pen.fillAndInk(body, 1.8);
    pen.polygon({{x - 11, baseY - 60}, {x, baseY - 74}, {x + 11, baseY - 60}});
    pen.fillAndInk(body.darker(0.2), 1.8);
    litWindow(cr, x - 3, baseY - 44, 6, 8, Color::hex(pal::WINDOW_WARM), 0.4, false);
    double hx = x, hy = baseY - 62;
    for (int i = 0; i < 4; ++i) {  // four lattice sails, caught at a slant
        double a = 0.45 + i * M_PI / 2, ca = std::cos(a), sa = std::sin(a), len = 44;
        double px = -sa * 4, py = ca * 4;
        pen.polygon({{hx + ca * 6 + px, hy + sa * 6 + py},
                     {hx + ca * len + px * 2.2, hy + sa * len + py * 2.2},
                     {hx + ca * len, hy + sa * len},
                     {hx + ca * 6, hy + sa * 6}});
        pen.fillAndInk(sail, 1.4);
    }
    pen.circle(hx, hy, 3.5);
    pen.fillAndInk(body.darker(0.3), 1.4);
}

void farmhouse(Pen& pen, double x, double baseY) {
    House h{x, baseY, 34, 18, 14, Color::hex(0x4D4A7E), Color::hex(0x3A3566), 1.0, true};
    house(pen, h);
    glowEllipse(pen.cr(), x, baseY - 9, 40, 18, Color::hex(pal::WINDOW_WARM), 0.12);
}

}  // namespace

void duskHills(cairo_t* cr) {
    sky(cr, {{0, 0x0E1B3D}, {0.3, 0x233A72}, {0.55, 0x4E4C8E}, {0.7, 0x6E5894}, {0.78, 0x96627E}, {0.84, 0xB5765A}},
        0, 640);
    // The sun has just gone: a wide warm afterglow on the horizon, kept below the floors'
    // brightness so that the towers stand out against it.
    glowEllipse(cr, 430, 585, 620, 150, Color::hex(pal::HORIZON), 0.3);
    glowEllipse(cr, 430, 600, 260, 70, Color::hex(0xFFD9A0), 0.22);
    starDust(cr, "World01-dust", 160, 0, 0, W, 330, 0.55);
    crescent(cr, "World01-moon", layout::MOON_X, layout::MOON_Y, 30, -0.5, Color::hex(pal::STAR));
    // The evening star, low in the west.
    glow(cr, 345, 392, 14, Color::hex(pal::STAR), 0.5);
    twinkle(cr, 345, 392, 5, Color::hex(pal::STAR));

    Pen pen(cr, "SymbolWorld01BG", 1);
    // Long calm clouds lit rose from below by the sunken sun.
    streakCloud(pen, 150, 420, 260, 16, Color::hex(0x5E5393), Color::hex(0xD98A8C));
    streakCloud(pen, 760, 398, 300, 18, Color::hex(0x5A5090), Color::hex(0xE39A86));
    streakCloud(pen, 520, 448, 200, 10, Color::hex(0x6E5C98), Color::hex(0xF0A886));
    streakCloud(pen, 880, 470, 160, 9, Color::hex(0x7A629C), Color::hex(0xF2AE88));

    auto far = ridge("World01-far", 528, 22, -30, W + 30, 40);
    land(pen, far, Color::hex(0x735F9A), Color::hex(0x594D8A), 1.4, Color::hex(pal::INK_SOFT).withAlpha(0.6));
    for (double x : {60.0, 95.0, 300.0, 700.0, 735.0, 900.0})
        poplar(pen, x, heightAt(far, x) + 3, 26, Color::hex(0x6A5A9E).darker(0.1), 1.2);

    auto mid = ridge("World01-mid", 585, 34);
    land(pen, mid, Color::hex(0x5A4F8C), Color::hex(0x3C3C74), 2.0);
    windmill(pen, 350, heightAt(mid, 350) + 4);
    farmhouse(pen, 612, heightAt(mid, 612) + 3);
    for (double x : {40.0, 290.0, 420.0, 560.0, 660.0, 860.0, 905.0})
        roundTree(pen, x, heightAt(mid, x) + 4, 30 + std::fmod(x, 13.0), Color::hex(0x3E3A72), 1.6);

    auto nearLine = ridge("World01-near", 642, 22);
    land(pen, nearLine, Color::hex(0x333766), Color::hex(0x1E2447), INK_WIDTH);
    // A pale footpath winding down the near hill between the towers.
    pen.moveTo(612, heightAt(nearLine, 612) + 2);
    pen.curveTo(590, 660, 650, 680, 600, 730);
    pen.lineTo(640, 730);
    pen.curveTo(690, 684, 624, 662, 618, heightAt(nearLine, 618) + 2);
    cairo_close_path(cr);
    pen.fillGradient(Color::hex(0x6C6490, 0.8), Color::hex(0x8C7E9E, 0.9));
    cairo_new_path(cr);
    // Fence posts along the near slope, in the open margins and gaps.
    for (double x : {30.0, 62.0, 94.0, 126.0, 292.0, 322.0, 352.0, 382.0, 838.0, 870.0, 902.0, 934.0}) {
        double y = heightAt(nearLine, x) + 14;
        pen.rect(x - 2.5, y - 22, 5, 24);
        pen.fillAndInk(Color::hex(0x4A4470), 1.4);
    }
    pen.moveTo(20, heightAt(nearLine, 20) + 2);
    for (double x = 20; x <= 136; x += 16) pen.lineTo(x, heightAt(nearLine, x) + 1);
    pen.ink(1.4);
    cairo_new_path(cr);
    pen.moveTo(284, heightAt(nearLine, 284) + 2);
    for (double x = 284; x <= 392; x += 16) pen.lineTo(x, heightAt(nearLine, x) + 1);
    pen.ink(1.4);
    cairo_new_path(cr);
    pen.moveTo(830, heightAt(nearLine, 830) + 2);
    for (double x = 830; x <= 944; x += 16) pen.lineTo(x, heightAt(nearLine, x) + 1);
    pen.ink(1.4);
    cairo_new_path(cr);
    strokes(cr, "World01-grass", 260, 0, 650, W, 720, 2, -7, Color::hex(0x4A4E80, 0.7), 1.2);
    for (auto [x, y] : {std::pair{300.0, 612.0}, {372.0, 590.0}, {580.0, 640.0}, {660.0, 602.0}, {80.0, 600.0},
                        {905.0, 618.0}, {248.0, 560.0}, {700.0, 560.0}})
        firefly(cr, x, y, 1.8, Color::hex(pal::SPARK));
    paperGrain(cr, 0, 0, W, H);
}

}  // namespace art::scenes
