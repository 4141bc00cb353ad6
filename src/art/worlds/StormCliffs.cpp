// World 9: a storm clearing over cliffs. The storm rolls off to the west, still raining and
// flickering over the sea; behind it the sky opens, the moon breaks through with silver edges on
// the clouds and shafts of light on the water; waves break white against the tall cliffs.
#include <cmath>

#include "art/worlds/Scenery.h"
#include "art/worlds/Scenes.h"

namespace art::scenes {
using namespace scenery;

namespace {

constexpr double SEA = 500;

void lightShafts(cairo_t* cr) {
    // Moonlight falling through the gap in the clouds onto the sea.
    const double shafts[][3] = {{470, 40, 0.10}, {560, 60, 0.13}, {680, 50, 0.09}};
    for (auto& s : shafts) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, layout::MOON_Y, 0, SEA + 40);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.9, 1, s[2]);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.85, 0.9, 1, 0);
        cairo_set_source(cr, g);
        cairo_move_to(cr, layout::MOON_X - 20, layout::MOON_Y + 40);
        cairo_line_to(cr, layout::MOON_X + 20, layout::MOON_Y + 40);
        cairo_line_to(cr, s[0] + s[1], SEA + 40);
        cairo_line_to(cr, s[0] - s[1], SEA + 40);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void bolt(Pen& pen, double x, double y) {
    glowEllipse(pen.cr(), x + 10, y + 10, 90, 60, Color::hex(0xD8E0FF), 0.22);
    pen.polygon({{x, y}, {x + 22, y + 44}, {x + 10, y + 46}, {x + 30, y + 92}, {x + 2, y + 42}, {x + 14, y + 40}});
    pen.fillFlat(Color::hex(0xF4F0FF, 0.85));
    pen.ink(1.2, Color::hex(pal::INK).withAlpha(0.5));
    cairo_new_path(pen.cr());
}

void cliffs(Pen& pen) {
    cairo_t* cr = pen.cr();
    // The tall cliff on the right: a flat grassy top, a steep face with strata.
    pen.moveTo(700, SEA + 40);
    pen.curveTo(706, 470, 716, 440, 742, 418);
    pen.lineTo(770, 404);
    pen.curveTo(820, 394, 880, 392, W + 20, 388);
    pen.lineTo(W + 20, H + 20);
    pen.lineTo(690, H + 20);
    cairo_close_path(cr);
    pen.fillGradient(Color::hex(0x5A5670), Color::hex(0x2C2A3E));
    pen.ink(INK_WIDTH);
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {  // strata lines across the face
        double y = 430 + i * 26;
        pen.moveTo(720 + i * 3, y);
        pen.curveTo(780, y - 6, 860, y + 8, W + 10, y - 4);
        pen.ink(1.2, Color::hex(pal::INK).withAlpha(0.45));
        cairo_new_path(cr);
    }
    // Moonlight on the cliff's seaward edge, cracks and ledges in the rock.
    pen.moveTo(702, SEA + 40);
    pen.curveTo(708, 470, 718, 442, 744, 420);
    pen.lineTo(752, 426);
    pen.curveTo(730, 446, 720, 474, 716, SEA + 40);
    cairo_close_path(cr);
    pen.fillFlat(Color::hex(0x8A88A8, 0.6));
    cairo_new_path(cr);
    Wobble& w = pen.random();
    for (int i = 0; i < 14; ++i) {
        double x = w.range(730, 950), y = w.range(420, 640), len = w.range(14, 40);
        pen.moveTo(x, y);
        pen.lineTo(x + w.jitter(5), y + len * 0.5);
        pen.lineTo(x + w.jitter(6), y + len);
        pen.ink(1.3, Color::hex(pal::INK).withAlpha(0.55));
        cairo_new_path(cr);
    }
    pen.moveTo(740, 420);
    pen.curveTo(790, 398, 860, 390, W + 20, 386);
    pen.lineTo(W + 20, 398);
    pen.curveTo(860, 402, 800, 410, 746, 428);
    cairo_close_path(cr);
    pen.fillAndInk(Color::hex(0x3E5A46), 1.8);
    // A cottage keeping its light on at the cliff's edge, and a wind-bent tree.
    House cot{930, 392, 40, 24, 16, Color::hex(0x6A6080), Color::hex(0x3A3050), 1.0, true};
    house(pen, cot);
    pen.moveTo(870, 394);
    pen.curveTo(872, 370, 860, 350, 836, 338);
    pen.lineTo(840, 332);
    pen.curveTo(868, 346, 880, 370, 880, 394);
    cairo_close_path(cr);
    pen.fillAndInk(Color::hex(0x2A2430), 1.6);
    pen.ellipse(826, 330, 34, 14);
    pen.fillAndInk(Color::hex(0x30463C), 1.6);
    pen.ellipse(852, 322, 24, 10);
    pen.fillAndInk(Color::hex(0x38523F), 1.6);

    // A lower headland on the left with a crooked fence.
    pen.moveTo(-20, 460);
    pen.curveTo(60, 452, 140, 470, 200, 500);
    pen.curveTo(220, 520, 236, 560, 250, H + 20);
    pen.lineTo(-20, H + 20);
    cairo_close_path(cr);
    pen.fillGradient(Color::hex(0x4A4860), Color::hex(0x262436));
    pen.ink(INK_WIDTH);
    cairo_new_path(cr);
    pen.moveTo(-20, 458);
    pen.curveTo(60, 450, 140, 468, 204, 502);
    pen.lineTo(196, 512);
    pen.curveTo(130, 482, 60, 466, -20, 470);
    cairo_close_path(cr);
    pen.fillAndInk(Color::hex(0x3A5444), 1.6);
    for (int i = 0; i < 8; ++i) {
        double x = w.range(10, 200), y = w.range(480, 700), len = w.range(14, 36);
        pen.moveTo(x, y);
        pen.lineTo(x + w.jitter(5), y + len * 0.5);
        pen.lineTo(x + w.jitter(6), y + len);
        pen.ink(1.3, Color::hex(pal::INK).withAlpha(0.5));
        cairo_new_path(cr);
    }
    strokes(cr, "World09-grass-left", 40, 0, 456, 190, 470, 2, -7, Color::hex(0x4A6A50, 0.9), 1.4);
    strokes(cr, "World09-grass-right", 50, 760, 384, 950, 396, 2, -7, Color::hex(0x4A6A50, 0.9), 1.4);
}

// A heavy bank of storm cloud: big billows piled in rows, the front ones lower and darker, each
// edged silver on the side that faces the moon.
void stormBank(Pen& pen, double x, double y, double w, int rows, double towardMoon) {
    Wobble& r = pen.random();
    for (int row = 0; row < rows; ++row) {
        double ry = y + row * 52, rw = w * (1 - row * 0.12);
        double rx = x + (w - rw) * (towardMoon > 0 ? 0.0 : 1.0);
        Color rim = Color::hex(0xB4C0E0).mix(Color::hex(0x5A668C), row * 0.3);
        Color body = Color::hex(0x2A3048).darker(row * 0.1);
        litCloud(pen, rx, ry, rw, r.range(90, 110), rim, body, -towardMoon * 8, 7, 2.0);
    }
}

// Foam heaped where the waves break: a frothy white band with spray above it.
void foam(Pen& pen, double x0, double x1, double y) {
    cairo_t* cr = pen.cr();
    Wobble& r = pen.random();
    pen.moveTo(x0, y + 6);
    for (double x = x0; x < x1;) {
        double step = r.range(8, 16), h = r.range(6, 14);
        pen.curveTo(x + step * 0.1, y - h, x + step * 0.9, y - h, x + step, y);
        x += step;
    }
    pen.curveTo(x1 + 4, y + 6, x1, y + 10, x1 - 6, y + 10);
    pen.curveTo((x0 + x1) / 2, y + 14, x0 + 10, y + 6, x0, y + 6);
    cairo_close_path(cr);
    pen.fillGradient(Color::hex(0xF4F8FF), Color::hex(0xB8CCE0));
    pen.ink(1.4, Color::hex(pal::INK).withAlpha(0.7));
    cairo_new_path(cr);
    for (int i = 0; i < 18; ++i) {
        double cx = r.range(x0 - 6, x1 + 6), cy = y - r.range(14, 46);
        Color::hex(0xE8F0F8, r.range(0.3, 0.8)).use(cr);
        cairo_arc(cr, cx, cy, r.range(1.0, 2.8), 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

}  // namespace

void stormCliffs(cairo_t* cr) {
    sky(cr, {{0, 0x10172A}, {0.35, 0x1E2C4C}, {0.7, 0x2E4266}, {1, 0x3E5474}}, 0, SEA);
    starDust(cr, "World09-dust", 110, 300, 0, W, 380, 0.5);
    moon(cr, "World09-moon", layout::MOON_X, layout::MOON_Y, 44, Color::hex(0xF4F2E4), 0.6);
    lightShafts(cr);
    Pen pen(cr, "SymbolWorld09BG", 1);
    // The storm's back: heavy banks rolling off to the left, lit silver where the moon reaches.
    // (The upper banks stay above the shooting star's path, which starts at the upper left.)
    stormBank(pen, -60, -40, 440, 1, 1);
    litCloud(pen, 150, 30, 240, 60, Color::hex(0xB4C0E0), Color::hex(0x2A3048), -6, 6);
    stormBank(pen, 650, -50, 400, 2, -1);
    litCloud(pen, 470, 192, 160, 40, Color::hex(0xD0D8F0), Color::hex(0x3A4670), -3, 5, 1.6);  // a tatter under the moon
    stormBank(pen, -80, 342, 500, 3, 1);
    // Rain still falling out of it far over the sea, and a last flash.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 440, 360, SEA - 440);
    cairo_clip(cr);
    strokes(cr, "World09-rain", 220, -40, 440, 360, SEA, -12, 30, Color::hex(0x8E9CC0, 0.45), 1.0);
    cairo_restore(cr);
    bolt(pen, 300, 420);

    // The sea, with moonlight where the shafts land.
    pen.rect(-10, SEA, W + 20, H - SEA + 10);
    pen.fillGradient(Color::hex(0x34506E), Color::hex(0x142238));
    cairo_new_path(cr);
    glowEllipse(cr, 580, SEA + 16, 170, 18, Color::hex(0xDCE6FF), 0.35);
    shimmer(cr, "World09-glints", 580, SEA + 4, SEA + 90, 240, 380, Color::hex(0xE4ECFF), 0.7, 70);
    // Rolling swells: long inked crests, nearer ones bigger.
    for (int i = 0; i < 7; ++i) {
        double y = SEA + 24 + i * i * 4.5 + i * 10, amp = 3 + i * 1.2, len = 60 + i * 22;
        for (double x = -40 + (i % 2) * len / 2; x < W; x += len * 1.6) {
            pen.moveTo(x, y);
            pen.curveTo(x + len * 0.3, y - amp * 2, x + len * 0.6, y - amp * 2, x + len, y);
            pen.ink(1.2 + i * 0.25, Color::hex(0x7E98BC).withAlpha(0.55));
            cairo_new_path(cr);
        }
    }
    cliffs(pen);
    foam(pen, 680, 760, SEA + 44);
    foam(pen, 170, 232, 530);
    foam(pen, 226, 270, 650);
    paperGrain(cr, 0, 0, W, H);
}

}  // namespace art::scenes
