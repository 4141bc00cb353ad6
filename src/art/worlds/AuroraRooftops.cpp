// Worlds 4 to 7: snowy rooftops under an aurora. Green and violet curtains hang over white
// mountains; below, a winter town sleeps under thick snow, smoke curling from its chimneys and
// snow still falling. The snow lies in the blue of a moonlit night, well under the floors' own
// brightness, so that the towers stand out against the town.
#include <cmath>

#include "art/worlds/Scenery.h"
#include "art/worlds/Scenes.h"

namespace art::scenes {
using namespace scenery;

namespace {

// One aurora curtain: many thin vertical rays, bright at their lower edge and fading upward.
void curtain(cairo_t* cr, std::string_view seed, double baseY, double amp, double height, const Color& low,
             const Color& high, double alpha) {
    Wobble w(seed, 0);
    double f1 = w.range(0.8, 1.2) / 150, f2 = w.range(0.8, 1.2) / 57, p1 = w.range(0, 6), p2 = w.range(0, 6);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (double x = -20; x < W + 20; x += 3) {
        double y = baseY + amp * std::sin(x * f1 + p1) + amp * 0.35 * std::sin(x * f2 + p2);
        // Rays brighten and dim in slow bands along the curtain.
        double k = 0.55 + 0.45 * std::sin(x * 0.021 + p2) * std::sin(x * 0.007 + p1);
        double a = alpha * k * w.range(0.7, 1.0);
        double top = y - height * (0.6 + 0.4 * k) * w.range(0.85, 1.1);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, y + 8);
        cairo_pattern_add_color_stop_rgba(g, 0, high.r, high.g, high.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.6, high.r, high.g, high.b, a * 0.45);
        cairo_pattern_add_color_stop_rgba(g, 0.9, low.r, low.g, low.b, a);
        cairo_pattern_add_color_stop_rgba(g, 1, low.r, low.g, low.b, 0);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, x, top, 3.4, y + 8 - top);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
}

void mountains(Pen& pen) {
    cairo_t* cr = pen.cr();
    // Peaks from the back to the front: x of the summit, its height, half the foot's width.
    const double peaks[][3] = {{90, 392, 190}, {640, 370, 210}, {360, 384, 200}, {900, 400, 170},
                               {230, 440, 150}, {500, 436, 150}, {780, 430, 150}};
    const double foot = 530;
    Color lit = Color::hex(0x5A6A9A), shade = Color::hex(0x39446F);
    for (auto& p : peaks) {
        double x = p[0], y = p[1], hw = p[2];
        double back = y < 420 ? 0.12 : 0;  // the far peaks paler in the haze
        pen.moveTo(x - hw, foot);
        pen.curveTo(x - hw * 0.6, foot - (foot - y) * 0.45, x - hw * 0.2, y + 10, x, y);
        pen.curveTo(x + hw * 0.2, y + 10, x + hw * 0.6, foot - (foot - y) * 0.45, x + hw, foot);
        cairo_close_path(cr);
        pen.fillGradient(lit.lighter(back), lit.darker(0.15).lighter(back));
        pen.ink(1.6, Color::hex(pal::INK_SOFT));
        cairo_new_path(cr);
        // The shaded side, away from the aurora's light.
        pen.moveTo(x, y);
        pen.curveTo(x + hw * 0.2, y + 10, x + hw * 0.6, foot - (foot - y) * 0.45, x + hw - 2, foot);
        pen.lineTo(x + hw * 0.1, foot);
        pen.curveTo(x + hw * 0.2, foot - 40, x - hw * 0.05, y + 50, x, y);
        cairo_close_path(cr);
        pen.fillFlat(shade.lighter(back).withAlpha(0.8));
        cairo_new_path(cr);
        // The snow cap with a ragged lower edge.
        double d = (foot - y) * 0.3;
        pen.polygon({{x, y}, {x + hw * 0.22, y + d * 0.9}, {x + hw * 0.12, y + d * 0.7}, {x + hw * 0.02, y + d},
                     {x - hw * 0.1, y + d * 0.65}, {x - hw * 0.18, y + d * 0.95}, {x - hw * 0.26, y + d * 0.8}});
        pen.fillGradient(Color::hex(0xB4C2DE), Color::hex(0x8C9CC0));
        pen.ink(1.3, Color::hex(pal::INK_SOFT));
        cairo_new_path(cr);
    }
}

void rooftop(Pen& pen, double x, double baseY, double w, double h, double roofH, const Color& wall, int seed) {
    cairo_t* cr = pen.cr();
    Wobble& rnd = pen.random();
    double l = x - w / 2, top = baseY - h;
    // Chimney with a curl of smoke.
    if (seed % 2 == 0) {
        double cx = l + w * 0.72, cy = top - roofH * 0.55;
        pen.rect(cx, cy - 18, 10, 24);
        pen.fillAndInk(Color::hex(0x7A4A50), 1.6);
        pen.rect(cx - 2, cy - 24, 14, 8);
        pen.fillAndInk(Color::hex(0x9AAACB), 1.4);
        pen.moveTo(cx + 5, cy - 26);
        pen.curveTo(cx - 8, cy - 46, cx + 18, cy - 58, cx + 4, cy - 82);
        pen.ink(6, Color::hex(0xC8D4E8).withAlpha(0.25));
        pen.ink(2.5, Color::hex(0xC8D4E8).withAlpha(0.3));
        cairo_new_path(cr);
    }
    pen.rect(l, top, w, h);
    pen.fillAndInk(wall, 2.0);
    // The roof, buried under a thick snow blanket that bulges over the eaves.
    pen.polygon({{l - 8, top + 2}, {x, top - roofH}, {l + w + 8, top + 2}});
    pen.fillAndInk(Color::hex(0x54385A), 2.0);
    pen.moveTo(l - 12, top + 4);
    pen.lineTo(x, top - roofH - 5);
    pen.lineTo(l + w + 12, top + 4);
    pen.curveTo(l + w + 14, top + 12, l + w + 2, top + 14, l + w - 4, top + 9);
    pen.curveTo(x + w * 0.2, top + 6, x - w * 0.2, top + 12, l - 4, top + 10);
    pen.curveTo(l - 14, top + 12, l - 16, top + 6, l - 12, top + 4);
    cairo_close_path(cr);
    pen.fillGradient(Color::hex(0x9EAED0), Color::hex(0x7282AA));
    pen.ink(2.0);
    cairo_new_path(cr);
    // Icicles under the eave.
    for (double ix = l + 4; ix < l + w - 4; ix += rnd.range(7, 12)) {
        double len = rnd.range(4, 10);
        pen.polygon({{ix - 2, top + 10}, {ix + 2, top + 10}, {ix, top + 10 + len}});
        pen.fillFlat(Color::hex(0x9CAECE));
        pen.ink(0.8, Color::hex(pal::INK).withAlpha(0.6));
        cairo_new_path(cr);
    }
    // Windows with warm light and a ledge of snow.
    int cols = std::max(1, static_cast<int>(w / 30));
    for (int c = 0; c < cols; ++c) {
        double wx = l + w * (c + 0.5) / cols - 6, wy = top + h * 0.32;
        if (wy + 16 > baseY) break;
        if ((seed + c) % 3 != 2) {
            litWindow(cr, wx, wy, 12, 15, Color::hex((seed + c) % 2 ? pal::WINDOW : pal::WINDOW_WARM), 0.45);
        } else {
            pen.rect(wx, wy, 12, 15);
            pen.fillAndInk(wall.darker(0.45), 1.3);
        }
        pen.roundRect(wx - 3, wy + 14, 18, 4, 2);
        pen.fillAndInk(Color::hex(0x96A6C8), 1.0);
    }
}

}  // namespace

void auroraRooftops(cairo_t* cr) {
    sky(cr, {{0, 0x06142C}, {0.4, 0x0E2A4A}, {0.7, 0x174062}, {1, 0x24566E}}, 0, 520);
    starDust(cr, "World04-dust", 170, 0, 0, W, 420, 0.5);
    curtain(cr, "World04-aurora-violet", 150, 40, 150, Color::hex(0x9B8EC4), Color::hex(0x7A4E9E), 0.30);
    curtain(cr, "World04-aurora-green", 215, 52, 190, Color::hex(0x8CF0B4), Color::hex(0x3D8A8A), 0.42);
    curtain(cr, "World04-aurora-teal", 270, 30, 120, Color::hex(0x6FE0C8), Color::hex(0x3D8A8A), 0.22);
    glowEllipse(cr, 480, 300, 600, 160, Color::hex(0x3D8A8A), 0.12);
    Pen pen(cr, "SymbolWorld04BG", 1);
    mountains(pen);
    // A snowfield, the far town's lights, then the near rooftops.
    auto field = ridge("World04-field", 512, 8);
    land(pen, field, Color::hex(0x62739A), Color::hex(0x4C5C84), 1.6, Color::hex(pal::INK_SOFT));
    Wobble w("World04-fartown", 0);
    for (double x = 20; x < W; x += w.range(16, 40)) {
        double y = heightAt(field, x) + w.range(4, 14);
        litWindow(cr, x, y, 3, 3, Color::hex(pal::WINDOW), 0.3, false);
    }
    for (double x = -10; x < W; x += 22) pine(pen, x + w.range(-6, 6), heightAt(field, x) + 20, w.range(22, 34), Color::hex(0x2A4660), 1.2);
    const Color walls[] = {Color::hex(0x9B5E52), Color::hex(0x5E7090), Color::hex(0x8A7298), Color::hex(0x4E7A7A),
                           Color::hex(0xA0784E)};
    // A far row of houses up the slope, then the near rooftops with gaps between them.
    int i = 0;
    for (double x = 10; x < W + 40; x += 70 + (i % 3) * 10, ++i)
        rooftop(pen, x, 640, 54 + (i % 2) * 10, 70 + (i % 3) * 12, 30 + (i % 2) * 6, walls[(i + 2) % 5].darker(0.45), i + 1);
    i = 0;
    for (double x = -30; x < W + 60; x += 150 + (i % 3) * 20, ++i)
        rooftop(pen, x, 724, 86 + (i % 2) * 16, 104 + (i % 4) * 14, 44 + (i % 3) * 8, walls[i % 5].darker(0.25), i * 2);
    // Snow drifting down in front of everything.
    Wobble s("World04-snow", 0);
    for (int k = 0; k < 180; ++k) {
        double x = s.range(0, W), y = s.range(200, H), r = s.range(0.8, 2.4);
        Color::hex(0xE4ECFA, s.range(0.3, 0.75)).use(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    paperGrain(cr, 0, 0, W, H);
}

}  // namespace art::scenes
