// The shooting star that crosses a world's sky now and then: five frames of a streak from the
// upper left to the lower right. It flares up, stretches its tail, and burns out into sparks.
#include <algorithm>
#include <cmath>

#include "art/Registry.h"
#include "art/worlds/Scenery.h"

namespace art {
namespace {

constexpr double WIDTH = 260, HEIGHT = 130;
constexpr double X0 = 20, Y0 = 16, X1 = 236, Y1 = 112;  // the head's path, first to last frame

struct Moment {
    double at;       // along the path, 0..1
    double tail;     // tail length in pixels
    double bright;   // 0..1
    bool head;       // the burning head is still there
};
constexpr Moment MOMENTS[5] = {
    {0.12, 22, 0.55, true}, {0.36, 70, 0.9, true}, {0.6, 112, 1.0, true}, {0.8, 96, 0.7, true}, {0.93, 64, 0.35, false},
};

void drawShootingStar(cairo_t* cr, int frame) {
    const Moment& m = MOMENTS[std::clamp(frame, 1, 5) - 1];
    const double dx = X1 - X0, dy = Y1 - Y0, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    const double hx = X0 + dx * m.at, hy = Y0 + dy * m.at;
    const double tail = std::min(m.tail, std::hypot(hx - X0, hy - Y0) + 10);
    const double tx = hx - ux * tail, ty = hy - uy * tail;
    const Color star = Color::hex(pal::STAR), warm = Color::hex(pal::WINDOW_WARM);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, WIDTH, HEIGHT);  // the head's glow stays inside the clip
    cairo_clip(cr);
    // The tail: a soft wide wedge with a bright thin core, both fading toward the tail's end.
    for (int layer = 0; layer < 2; ++layer) {
        double w = layer == 0 ? 5.5 : 1.8;
        Color c = layer == 0 ? warm : star;
        cairo_pattern_t* g = cairo_pattern_create_linear(tx, ty, hx, hy);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.7, c.r, c.g, c.b, (layer == 0 ? 0.35 : 0.7) * m.bright);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, (layer == 0 ? 0.55 : 1.0) * m.bright);
        cairo_set_source(cr, g);
        cairo_move_to(cr, tx, ty);
        cairo_line_to(cr, hx + nx * w, hy + ny * w);
        cairo_arc(cr, hx, hy, w, std::atan2(ny, nx), std::atan2(ny, nx) + M_PI);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Sparks shed behind the head, drifting off the line.
    Wobble w("ShootingStar", frame);
    for (int i = 0; i < 7; ++i) {
        double back = tail * w.range(0.15, 0.95), off = w.jitter(7);
        double sx = hx - ux * back + nx * off, sy = hy - uy * back + ny * off;
        double r = w.range(1.2, 3.0) * (1 - back / (tail + 1)) * (0.5 + 0.5 * m.bright) + 0.6;
        if (m.head || i % 2 == 0) twinkle(cr, sx, sy, r, star.withAlpha(0.5 + 0.5 * m.bright));
    }
    if (m.head) {
        scenery::glow(cr, hx, hy, 26 * m.bright + 8, star, 0.5 * m.bright);
        twinkle(cr, hx, hy, 7 + 5 * m.bright, star);
        Color::hex(0xFFFFFF, 0.9).use(cr);
        cairo_arc(cr, hx, hy, 2.2 + m.bright, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void addShootingStar() {
    rt::SymbolCatalog::add({"ShootingStar", {0, 0, WIDTH, HEIGHT}, 5, drawShootingStar, {}, {}, {}});
}

}  // namespace
ART_SYMBOLS(addShootingStar)
}  // namespace art
