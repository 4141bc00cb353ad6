// The twinkling stars laid over a world's background: a transparent clip that loops on its own.
// Each star breathes at its own pace and phase; the loop holds each picture for a few ticks so
// that the sky shimmers gently rather than flickers. The overlays are shared by several worlds,
// so their stars keep clear of the moon's place and of the score displays.
#include <cmath>
#include <vector>

#include "art/Registry.h"
#include "art/worlds/Scenery.h"

namespace art {
namespace {
using namespace scenery;

constexpr int PICTURES = 12;         // distinct pictures in one loop
constexpr int TICKS_PER_PICTURE = 4;  // so one loop lasts two seconds at 24 ticks a second
constexpr int FRAMES = PICTURES * TICKS_PER_PICTURE;
constexpr double HEIGHT = 400;        // the overlay covers the sky only

enum class Look { Sparkle, Frost, Storybook };

struct StarField {
    const char* symbol;
    int count;
    double top, bottom;
    Look look;
};

constexpr StarField FIELDS[] = {
    {"SymbolWorldBGStars01", 70, layout::STAR_TOP, layout::STAR_BOTTOM, Look::Sparkle},
    {"SymbolWorldBGStars02", 46, 20, 300, Look::Frost},
    {"SymbolWorldBGStarsOld", 34, layout::STAR_TOP, layout::STAR_BOTTOM, Look::Storybook},
};

struct Star {
    double x, y, size, phase;
    int speed;  // whole breaths per loop, so the loop closes seamlessly
    Color color;
};

std::vector<Star> placeStars(const StarField& f) {
    Wobble w(f.symbol, 0);
    std::vector<Star> stars;
    const Color warm = Color::hex(pal::STAR), gold = Color::hex(pal::WINDOW), ice = Color::hex(0xD8ECFF),
                mint = Color::hex(0xC8FFE8);
    int tries = 0;
    while (static_cast<int>(stars.size()) < f.count && tries++ < 5000) {
        double x = w.range(30, W - 30), y = w.range(f.top, f.bottom);
        double size = std::pow(w.next(), 2.2);
        double phase = w.range(0, 2 * M_PI);
        int speed = w.next() < 0.6 ? 1 : 2;
        double hue = w.next();
        if (layout::starKeepOut(x, y)) continue;
        bool crowded = false;
        for (const Star& s : stars) crowded |= std::hypot(s.x - x, s.y - y) < 38;
        if (crowded) continue;
        Color c = f.look == Look::Frost ? ice.mix(mint, hue * 0.6) : warm.mix(gold, hue * 0.5);
        stars.push_back({x, y, size, phase, speed, c});
    }
    return stars;
}

void drawField(cairo_t* cr, const StarField& f, int picture) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, W, HEIGHT);  // halos stay inside the overlay
    cairo_clip(cr);
    for (const Star& s : placeStars(f)) {
        double t = static_cast<double>(picture - 1) / PICTURES;
        double breath = 0.5 + 0.5 * std::sin(2 * M_PI * s.speed * t + s.phase);  // 0 dim .. 1 bright
        switch (f.look) {
            case Look::Sparkle:
            case Look::Frost: {
                double r = (1.6 + s.size * 4.2) * (0.75 + 0.4 * breath);
                if (s.size < 0.18) {  // small stars are soft dots
                    scenery::glow(cr, s.x, s.y, r * 2.2, s.color, 0.25 + 0.35 * breath);
                    s.color.withAlpha(0.55 + 0.45 * breath).use(cr);
                    cairo_arc(cr, s.x, s.y, 0.9 + 0.5 * breath, 0, 2 * M_PI);
                    cairo_fill(cr);
                } else {
                    twinkle(cr, s.x, s.y, r, s.color.withAlpha(0.6 + 0.4 * breath));
                }
                break;
            }
            case Look::Storybook: {  // little inked five-pointed stars, as in an old picture book
                double r = (3 + s.size * 5) * (0.85 + 0.25 * breath);
                scenery::glow(cr, s.x, s.y, r * 2.6, Color::hex(pal::STAR), 0.2 + 0.3 * breath);
                Pen pen(cr, f.symbol, static_cast<int>(s.x * 7 + s.y));
                pen.star(s.x, s.y, r, r * 0.45, 5, s.phase * 0.1);
                pen.fillAndInk(s.color.mix(Color::hex(pal::WINDOW), 0.3 * (1 - breath)), 1.3);
                break;
            }
        }
    }
    cairo_restore(cr);
}

void addStarFields() {
    for (const StarField& f : FIELDS) {
        const StarField* field = &f;
        rt::SymbolCatalog::add({f.symbol,
                                {0, 0, W, HEIGHT},
                                FRAMES,
                                [field](cairo_t* cr, int picture) { drawField(cr, *field, picture); },
                                {},
                                {},
                                [](int frame) { return (frame - 1) / TICKS_PER_PICTURE + 1; }});
    }
}

}  // namespace
ART_SYMBOLS(addStarFields)
}  // namespace art
