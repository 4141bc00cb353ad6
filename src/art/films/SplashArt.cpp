// The studio's mark: on a sheet of paper an ink line draws a little lantern, its star lights
// up with a chime (frame 20), and the name "Korvel" is lettered beneath. The mark runs on past
// frame 72 while the splash fades, so that frame is shown once.
#include <cmath>

#include "art/Registry.h"
#include "art/films/FilmKit.h"
#include "art/worlds/Scenery.h"
#include "runtime/Container.h"
#include "runtime/Translate.h"

namespace art::films {
namespace {

constexpr int FRAMES = 100;
constexpr int DRAWN = 40;  // distinct pictures of the mark drawing itself; it holds after

// The lantern outline drawn up to `t` (0..1) of its length, then its star lit by `light`.
void paintMark(cairo_t* cr, double t, double light, double letters) {
    const double cx = 200, cy = 120;
    Pen pen(cr, "SymbolSplashMark", 1, 0.5);
    if (light > 0) {
        softGlow(cr, cx, cy + 6, 120, 120, Color::hex(pal::WINDOW), 0.5 * light, 0.35, 0.45);
    }
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline: a ring, a cap, a rounded glass and a foot, revealed stroke by stroke.
    struct Stroke {
        double from, to;
    };
    auto draw = [&](double from, double to, auto path) {
        if (t <= from) return;
        double k = std::min(1.0, (t - from) / (to - from));
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, 400, 40 + 200 * k);  // revealed from the top down
        cairo_clip(cr);
        path();
        pen.ink(4.5);
        cairo_new_path(cr);
        cairo_restore(cr);
    };
    draw(0.0, 0.15, [&] { pen.circle(cx, cy - 74, 9); });
    draw(0.1, 0.35, [&] { pen.polygon({{cx - 34, cy - 38}, {cx, cy - 64}, {cx + 34, cy - 38}}); });
    draw(0.3, 0.8, [&] { pen.roundRect(cx - 30, cy - 38, 60, 84, 12); });
    draw(0.75, 1.0, [&] { pen.rect(cx - 38, cy + 46, 76, 14); });
    cairo_restore(cr);
    if (light > 0) {
        twinkle(cr, cx, cy + 4, 12 + 12 * light, Color::hex(pal::SPARK, std::min(1.0, light * 1.5)));
        twinkle(cr, cx, cy + 4, 6 + 6 * light, Color::hex(0xFFFFFF, light));
    }
    if (letters > 0) {
        Color ink = Color::hex(pal::INK, std::min(1.0, letters));
        lettering(cr, "Korvel", cx, cy + 122, 58, ink);
        lettering(cr, rt::tr("a little studio of storybook games"), cx, cy + 156, 18,
                  Color::hex(pal::INK_SOFT, std::min(1.0, letters * 0.9)), false, 760);
    }
}

void addSplash() {
    addLoop("SymbolSplashMark", 400, 300, DRAWN, 1, [](cairo_t* cr, int p) {
        double f = p;  // pictures follow frames until the mark is drawn
        double t = std::min(1.0, (f - 1) / 17.0);
        double light = f < 20 ? 0 : std::min(1.0, (f - 19) / 6.0) * (1 + 0.25 * std::exp(-(f - 21) * 0.4));
        double letters = std::clamp((f - 24) / 14.0, 0.0, 1.0);
        paintMark(cr, t, light, letters);
    });
    addLoop("SymbolSplashSparkles", 400, 300, 8, 3, [](cairo_t* cr, int p) {
        Wobble w("SymbolSplashSparkles", p);
        for (int i = 0; i < 6; ++i) {
            double a = w.range(0, 2 * M_PI), r = w.range(70, 130);
            twinkle(cr, 200 + std::cos(a) * r, 124 + std::sin(a) * r * 0.8, w.range(2, 5),
                    Color::hex(pal::SPARK, w.range(0.4, 0.9)));
        }
    });
    addPicture("SymbolSplashKorvel", FRAMES,
               [](cairo_t* cr) {
                   Color::hex(pal::PAPER).use(cr);
                   cairo_paint(cr);
                   paperGrain(cr, 0, 0, W, H, 0.08);
                   // A soft vignette toward the edges of the sheet.
                   cairo_pattern_t* g = cairo_pattern_create_radial(W / 2, H / 2, 200, W / 2, H / 2, 640);
                   cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.8, 0.69, 0);
                   cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.68, 0.56, 0.55);
                   cairo_set_source(cr, g);
                   cairo_paint(cr);
                   cairo_pattern_destroy(g);
               },
               {{"SymbolSplashSparkles", "mSparkles"}, {"SymbolSplashMark", "mMark"}},
               [](rt::Container& p, int f) {
                   // The mark draws itself, then settles a little closer as the sparkles drift.
                   showFrame(p, "mMark", std::min(f, DRAWN));
                   double s = 1 + 0.04 * ease(f, DRAWN, FRAMES);
                   place(p, "mMark", W / 2 - 200 * s, 190 - 10 * s, 1, s);
                   loop(p, "mSparkles");
                   place(p, "mSparkles", W / 2 - 200, 180, ease(f, 20, 30));
               });
}
ART_SYMBOLS(addSplash)

}  // namespace
}  // namespace art::films
