// The films' small layers: a window's light, the glow of a dream, stars that rise, burst and
// twinkle, banks of fog, the blaze of a lamp, and the dark that falls over the sky.
#include <cmath>

#include "art/Registry.h"
#include "art/films/FilmKit.h"
#include "art/worlds/Scenery.h"

namespace art::films {
namespace {

void addPieces() {
    // A window lighting up: the pane, its cross and the warm light around it.
    addStill("FilmWindowLight", 60, 70, [](cairo_t* cr) {
        softGlow(cr, 30, 35, 30, 34, Color::hex(pal::WINDOW), 0.45, 0.4, 0.4);
        scenery::litWindow(cr, 19, 21, 22, 28, Color::hex(pal::WINDOW), 0.2);
    });
    // The glow a dream carries: soft gold behind its picture.
    addStill("FilmDreamGlow", 220, 180, [](cairo_t* cr) {
        softGlow(cr, 110, 90, 105, 85, Color::hex(pal::STAR), 0.55, 0.45, 0.45);
    });
    // A star of the films: a big five-pointed twinkle that breathes.
    addLoop("FilmStar", 80, 80, 6, 3, [](cairo_t* cr, int p) {
        double s = 1 + 0.12 * std::sin(2 * M_PI * (p - 1) / 6);
        softGlow(cr, 40, 40, 34 * s, 34 * s, Color::hex(pal::STAR), 0.5, 0.35, 0.4);
        twinkle(cr, 40, 40, 15 * s, Color::hex(pal::STAR));
    });
    // A star flying up, its trail of sparks below it.
    addLoop("FilmRisingStar", 80, 200, 4, 2, [](cairo_t* cr, int p) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 40, 0, 200);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.96, 0.76, 0.7);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.82, 0.48, 0);
        cairo_move_to(cr, 28, 44);
        cairo_line_to(cr, 52, 44);
        cairo_line_to(cr, 40, 200);
        cairo_close_path(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        Wobble w("FilmRisingStar", p);
        for (int i = 0; i < 7; ++i)
            twinkle(cr, 40 + w.range(-14, 14), w.range(70, 190), w.range(2, 5), Color::hex(pal::SPARK, 0.9));
        softGlow(cr, 40, 40, 34, 34, Color::hex(pal::STAR), 0.6, 0.35, 0.4);
        twinkle(cr, 40, 40, 16, Color::hex(pal::STAR));
    });
    // Two equal dreams meeting: a ring of light and rays that open out.
    addLoop("FilmBurst", 360, 360, 12, 1, [](cairo_t* cr, int p) {
        double t = (p - 1) / 11.0;
        softGlow(cr, 180, 180, 60 + 110 * t, 60 + 110 * t, Color::hex(pal::STAR), 0.9 * (1 - t * 0.7), 0.3, 0.5);
        cairo_save(cr);
        cairo_translate(cr, 180, 180);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 16; ++i) {
            double a = i * M_PI / 8 + t * 0.4;
            double r0 = 30 + 120 * t, r1 = r0 + 30 * (1 - t) + 8;
            cairo_move_to(cr, std::cos(a) * r0, std::sin(a) * r0);
            cairo_line_to(cr, std::cos(a) * r1, std::sin(a) * r1);
        }
        Color::hex(pal::SPARK, 1 - t * 0.8).use(cr);
        cairo_set_line_width(cr, 5 * (1 - t) + 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
        twinkle(cr, 180, 180, 26 * (1 - t) + 6, Color::hex(0xFFFFFF, 1 - t * 0.5));
    });
    // A lamp blazing with a star: a large warm light.
    addStill("FilmBlaze", 520, 520, [](cairo_t* cr) {
        softGlow(cr, 260, 260, 255, 255, Color::hex(pal::WINDOW), 0.75, 0.3, 0.4);
        softGlow(cr, 260, 260, 90, 90, Color::hex(0xFFFFFF), 0.6, 0.3, 0.5);
    });
    // Fog rolling over the land: a wide soft bank of overlapping lobes, thinning at its ends.
    for (auto [name, alpha] : {std::pair{"FilmFogBank", 0.8}, std::pair{"FilmFogThin", 0.45}}) {
        addStill(name, 1600, 420, [alpha, name](cairo_t* cr) {
            Wobble w(name, 1);
            for (double x = 120; x < 1480; x += w.range(60, 110)) {
                double ends = std::min(1.0, std::min(x - 60, 1540 - x) / 260);
                double rx = w.range(120, 200), ry = w.range(70, 120), y = w.range(170, 250);
                scenery::glowEllipse(cr, x, y, rx, ry, Color::hex(0xC9CED8), alpha * ends * w.range(0.6, 0.95));
                scenery::glowEllipse(cr, x + 30, y + 60, rx * 0.8, ry * 0.7, Color::hex(0xE4E6EC),
                                     alpha * ends * 0.7);
            }
        });
    }
    // A whole picture in grey: the fog has swallowed it.
    addStill("FilmFogVeil", W, H, [](cairo_t* cr) {
        scenery::sky(cr, {{0, 0x6F7587}, {0.6, 0xA9AFBE}, {1, 0xC9CED8}});
    });
    // The dark falling over the sky as the towers crowd it out.
    addPlainStill("FilmDarkSky", W, H, [](cairo_t* cr) {
        scenery::sky(cr, {{0, 0x04060F}, {0.55, 0x080C1C}, {1, 0x0E1430}}, 0, H);
    });
    // Morning: the first light rising behind the hills.
    addStill("FilmDawn", W, H, [](cairo_t* cr) {
        scenery::sky(cr, {{0, 0x27407A}, {0.45, 0x6A5A9E}, {0.75, pal::HORIZON}, {1, 0xFFD9A0}});
        scenery::glow(cr, W * 0.62, H * 0.72, 320, Color::hex(0xFFE2A8), 0.7);
    });
}
ART_SYMBOLS(addPieces)

}  // namespace
}  // namespace art::films
