// The plain night that any other world falls back on: a half moon over pine woods, a village
// with its lights on in the valley and a winding road.
#include <cmath>

#include "art/worlds/Scenery.h"
#include "art/worlds/Scenes.h"

namespace art::scenes {
using namespace scenery;

// Layers are painted back to front, so call order decides what covers what. Each ridge is kept
// after it is drawn because heightAt reads it to place whatever stands on it.
void genericNight(cairo_t* cr) {
    sky(cr, {{0, 0x0E1B3D}, {0.45, 0x22386C}, {0.75, 0x3A4A86}, {1, 0x585A96}}, 0, 560);
    starDust(cr, "WorldBG-dust", 150, 0, 0, W, 420, 0.5);
    glowEllipse(cr, 480, 560, 560, 120, Color::hex(pal::SKY_DUSK), 0.35);
    crescent(cr, "WorldBG-moon", layout::MOON_X, layout::MOON_Y, 36, -0.9, Color::hex(0xFFF1C8));
    Pen pen(cr, "SymbolWorldBG", 1);
    cloud(pen, 90, 318, 200, 40, Color::hex(0x5A6AA0), Color::hex(0x2E4078), 1.4, 0.6);
    cloud(pen, 720, 340, 170, 34, Color::hex(0x5A6AA0), Color::hex(0x2E4078), 1.4, 0.6);

    auto far = ridge("WorldBG-far", 520, 36, -30, W + 30, 30);
    land(pen, far, Color::hex(0x34407A), Color::hex(0x2A3468), 1.6, Color::hex(pal::INK).withAlpha(0.7));
    // The row starts and ends beyond the picture's sides so no gap shows there. The sine varies
    // the size from 20 to 32.
    for (double x = -10; x < W + 10; x += 13)
        pine(pen, x, heightAt(far, x) + 8, 20 + 12 * std::abs(std::sin(x * 0.13)), Color::hex(0x2C386C), 1.0);
    // The village in the valley.
    auto valley = ridge("WorldBG-valley", 575, 14);
    land(pen, valley, Color::hex(0x283266), Color::hex(0x1C2450), 2.0);
    Wobble w("WorldBG-village", 0);
    const Color walls[] = {Color::hex(0x4A3E62), Color::hex(0x3E4A6E), Color::hex(0x5A4258)};
    for (double x : {300.0, 334.0, 368.0, 560.0, 600.0, 640.0, 676.0}) {
        // Braced initialisers run left to right, so each house draws its height, wall and final
        // flag from w in that order; an extra draw would change every later house. The wall index
        // needs next() below 1: 0.7 * 3 = 2.1 picks walls[2].
        House h{x, heightAt(valley, x) + 10, 28, 20 + w.range(0, 8), 14, walls[(int)(w.next() * 3)], Color::hex(0x2A2448),
                0.7, w.next() < 0.5};
        house(pen, h);
    }
    glowEllipse(cr, 610, 565, 120, 30, Color::hex(pal::WINDOW_WARM), 0.12);
    auto nearLine = ridge("WorldBG-near", 650, 26);
    land(pen, nearLine, Color::hex(0x1E2650), Color::hex(0x121838), INK_WIDTH);
    // The road, narrowing as it climbs away.
    pen.moveTo(470, 730);
    // Up the left edge, across the top, then down the right: 90 wide at the bottom, 14 at the
    // crest.
    pen.curveTo(500, 690, 440, 676, 486, heightAt(nearLine, 486) + 2);
    pen.lineTo(500, heightAt(nearLine, 500) + 2);
    pen.curveTo(470, 680, 560, 696, 560, 730);
    cairo_close_path(cr);
    pen.fillGradient(Color::hex(0x4A4E7A), Color::hex(0x5E5A82));
    pen.ink(1.6);
    cairo_new_path(cr);
    // Offsets come from x alone: 250 gives 30 + 10 below the ridge line and size 70 + 10.
    for (double x : {30.0, 70.0, 110.0, 250.0, 600.0, 660.0, 850.0, 900.0, 940.0})
        pine(pen, x, heightAt(nearLine, x) + 30 + std::fmod(x, 20.0), 70 + std::fmod(x * 7, 30.0),
             Color::hex(0x0E1A34), 2.0);
    strokes(cr, "WorldBG-grass", 200, 0, 660, W, 720, 2, -6, Color::hex(0x2E3866, 0.8), 1.2);
    paperGrain(cr, 0, 0, W, H);
}

}  // namespace art::scenes
