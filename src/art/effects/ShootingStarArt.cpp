// A shooting star crossing a world's sky from upper left to lower right: its trail of gold
// stretches out behind it, sheds a few sparkles, and the star winks out in the last frame.
#include <algorithm>
#include <cmath>

#include "art/effects/EffectDrawings.h"
#include "art/effects/EffectKit.h"

namespace art::fx {
namespace {

constexpr const char* kName = "ShootingStar";
constexpr int kFrames = 5;
constexpr double kX0 = 24, kY0 = 22, kX1 = 232, kY1 = 104;  // where the head flies, first to last frame

}  // namespace

void drawShootingStar(cairo_t* cr, int frame) {
    const double t = progress(frame, kFrames);
    const double dx = kX1 - kX0, dy = kY1 - kY0, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    const double hx = kX0 + dx * easeOut(0.15 + 0.85 * t) , hy = kY0 + dy * easeOut(0.15 + 0.85 * t);
    const double trail = std::min(std::hypot(hx - kX0, hy - kY0) + 6, 40 + 110 * easeOut(t * 1.4)) * (1 - 0.35 * t);
    const double fade = frame == kFrames ? 0.45 : 1.0;
    Pen pen(cr, kName, frame, 0.3);

    withAlpha(cr, fade, [&] {
        // The trail: a tapering wedge of gold, bright at the head and gone at its tail.
        double tx = hx - ux * trail, ty = hy - uy * trail, w = 4.2 * (1 - 0.3 * t);
        cairo_pattern_t* g = cairo_pattern_create_linear(tx, ty, hx, hy);
        Color a = Color::hex(pal::WINDOW_WARM), b = Color::hex(pal::STAR);
        cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.6, a.r, a.g, a.b, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, 0.95);
        cairo_set_source(cr, g);
        cairo_move_to(cr, tx, ty);
        cairo_line_to(cr, hx + nx * w, hy + ny * w);
        cairo_line_to(cr, hx - nx * w, hy - ny * w);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // Two thin ink speed strokes beside the trail, as a storybook draws motion.
        Color::hex(pal::STAR, 0.5).use(cr);
        cairo_set_line_width(cr, 1.2);
        for (int s = -1; s <= 1; s += 2) {
            double off = s * (w + 4);
            cairo_move_to(cr, hx - ux * (trail * 0.75) + nx * off, hy - uy * (trail * 0.75) + ny * off);
            cairo_line_to(cr, hx - ux * 14 + nx * off, hy - uy * 14 + ny * off);
        }
        cairo_stroke(cr);
        // Sparkles shed along the way.
        for (int i = 1; i <= 3; ++i) {
            double back = trail * (0.25 + 0.22 * i);
            double wob = (i % 2 ? 1 : -1) * (3 + i);
            double r = (3.6 - i * 0.7) * (0.6 + 0.4 * std::sin(M_PI * (frame + i) / 3.0));
            if (r > 0.4) twinkle(cr, hx - ux * back + nx * wob, hy - uy * back + ny * wob, r, Color::hex(pal::STAR));
        }
        // The star.
        double r = frame == kFrames ? 6.5 : 9.5;
        glow(cr, hx, hy, r * 2.8, r * 2.8, Color::hex(pal::STAR, 0.5));
        paperStar(pen, hx, hy, r, 0.5 * frame, Color::hex(pal::STAR), 1.5);
    });
}

}  // namespace art::fx
