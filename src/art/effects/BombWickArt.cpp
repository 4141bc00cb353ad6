// The mark of a bomb floor: a little round bomb sitting on the floor's sill at its right end,
// inside the floor's outline, its fuse fizzing with a flickering spark. Six frames that loop
// for as long as the bomb stands. The effect's point is the floor's right edge, half-way down;
// the picture lies BOMB_LEFT, BOMB_TOP from it.
#include <cmath>

#include "art/effects/EffectDrawings.h"
#include "art/effects/EffectKit.h"

namespace art::fx {
namespace {

constexpr const char* kName = "VisualEffectBombWick";
constexpr int kFrames = 6;
constexpr double kBx = 12.5, kBy = 37.0, kBr = 11.0;  // the bomb's body

}  // namespace

void drawBombWick(cairo_t* cr, int frame) {
    const double phase = 2 * M_PI * (frame - 1) / kFrames;  // one turn per loop, so the loop is seamless
    Pen pen(cr, kName, frame, 0.35);
    cairo_save(cr);
    cairo_translate(cr, BOMB_LEFT, BOMB_TOP);

    // A soft contact shadow on the sill, so the bomb sits on the floor rather than hovering.
    Color::hex(pal::INK, 0.35).use(cr);
    cairo_save(cr);
    cairo_translate(cr, kBx + 1, kBy + kBr - 0.5);
    cairo_scale(cr, 1, 0.28);
    cairo_arc(cr, 0, 0, kBr * 1.05, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);

    // Body: a round red bomb with a flat shadow band below and a moonlit glint.
    pen.circle(kBx, kBy, kBr);
    pen.fillSoft(Color::hex(pal::DANGER), 0.14);
    cairo_path_t* body = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Color::hex(pal::DANGER).darker(0.3).use(cr);
    cairo_arc(cr, kBx - 6, kBy - 8, kBr * 1.55, 0, 2 * M_PI);
    cairo_rectangle(cr, kBx - 2 * kBr, kBy - 2 * kBr, 4 * kBr, 4 * kBr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, body);
    cairo_path_destroy(body);
    pen.ink(2.2);
    cairo_new_path(cr);
    Color::hex(pal::STAR, 0.9).use(cr);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, kBx, kBy, kBr - 4, M_PI * 1.05, M_PI * 1.4);
    cairo_stroke(cr);

    // Cap where the fuse comes out.
    cairo_save(cr);
    cairo_translate(cr, kBx + 7, kBy - 8);
    cairo_rotate(cr, M_PI / 4);
    pen.roundRect(-4, -3.5, 8, 6, 1.5);
    pen.fillAndInk(Color::hex(pal::SLATE), 1.8);
    cairo_restore(cr);

    // The fuse sways a little; its tip is where the spark burns.
    const double sway = 1.4 * std::sin(phase);
    const double tipX = 34 + sway, tipY = 10 - 0.6 * std::cos(phase);
    pen.moveTo(kBx + 9.5, kBy - 10.5);
    pen.curveTo(kBx + 14, kBy - 16, 33, 30, 31 + sway * 0.6, 21);
    pen.curveTo(29.5 + sway * 0.8, 16, 32 + sway, 12.5, tipX, tipY);
    pen.ink(4.6, Color::hex(pal::INK));
    Color::hex(pal::SAND).use(cr);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Braid marks across the first bend of the fuse.
    const double p0x = kBx + 9.5, p0y = kBy - 10.5, p1x = kBx + 14, p1y = kBy - 16, p2x = 33, p2y = 30,
                 p3x = 31 + sway * 0.6, p3y = 21;
    Color::hex(pal::OCHRE).darker(0.2).use(cr);
    cairo_set_line_width(cr, 1);
    for (double u : {0.35, 0.6, 0.85}) {
        double v = 1 - u;
        double x = v * v * v * p0x + 3 * v * v * u * p1x + 3 * v * u * u * p2x + u * u * u * p3x;
        double y = v * v * v * p0y + 3 * v * v * u * p1y + 3 * v * u * u * p2y + u * u * u * p3y;
        cairo_move_to(cr, x - 1.1, y - 1.3);
        cairo_line_to(cr, x + 1.1, y + 1.3);
    }
    cairo_stroke(cr);

    // The spark: a flickering star with bits flying off it.
    const double flick = 0.5 + 0.5 * std::sin(phase * 2 + 0.6);
    glow(cr, tipX, tipY, 10 + 2 * flick, 10 + 2 * flick, Color::hex(pal::SPARK, 0.55));
    for (int i = 0; i < 5; ++i) {
        double a = phase + 2 * M_PI * i / 5;
        double d = 3 + std::fmod(i * 2.3 + (frame - 1) * 1.7, 6.0);
        double x = tipX + std::cos(a) * d, y = tipY + std::sin(a) * d;
        Color::hex(i % 2 ? pal::SPARK : pal::STAR).use(cr);
        cairo_arc(cr, x, y, 0.9 + 0.25 * (i % 3), 0, 2 * M_PI);
        cairo_fill(cr);
    }
    pen.star(tipX, tipY, 5.2 + 1.4 * flick, 2.3, 6, phase * 0.5);
    pen.fillGradient(Color::hex(pal::STAR), Color::hex(pal::SPARK));
    pen.ink(1.4, Color::hex(pal::DANGER));
    cairo_new_path(cr);
    Color::hex(0xFFFFFF, 0.9).use(cr);
    cairo_arc(cr, tipX, tipY, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace art::fx
