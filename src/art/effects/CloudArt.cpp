// The clouds that drift across a world. Cloud01 to Cloud04 are storybook clouds, moonlit on
// top with a flat shadow band underneath and an ink rim; they drift behind the towers and, in
// fog, in front of them too. Cloud05 and Cloud06 only ever drift in front, in fog: long, low fog
// banks drawn the same way (many flat bumps, an ink rim, a shadow band) in the cold grey-lilac of
// mist, with a few inked wisps curling off their tops. The game sets each cloud's transparency,
// which lets the towers loom through; the drawings themselves are solid.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "art/effects/EffectKit.h"

namespace art::fx {
namespace {

// One rounded bump of a cloud's crown: where it sits across the cloud (0 to 1), how far it is
// lifted above its neighbours, and its radius.
struct Crown {
    double u, lift, r;
};

struct CloudLook {
    const char* name;
    double width, height;
    bool mist;  // a fog bank rather than a cloud of the night sky
    std::vector<Crown> crown;
    int bumps;  // fog banks only: how many low bumps make the bank's crown
};

// A fog bank's crown: many low bumps of like size, lifted a little and unevenly, so that the
// bank reads as a long rolling layer rather than a heaped cloud.
std::vector<Crown> bankCrown(const char* name, int bumps, double height) {
    Wobble w(std::string(name) + ".bank", 0);
    std::vector<Crown> crown;
    for (int i = 0; i < bumps; ++i) {
        const double u = (i + 0.5) / bumps;
        const double swell = std::sin(M_PI * u);  // higher toward the middle of the bank
        crown.push_back({u + w.jitter(0.15 / bumps), 4 + 16 * swell * w.range(0.5, 1.0),
                         height * (0.17 + 0.07 * swell) * w.range(0.9, 1.1)});
    }
    return crown;
}

const std::vector<CloudLook>& clouds() {
    static const std::vector<CloudLook> c = {
        {"Cloud01", 280, 110, false, {{0.14, 0, 20}, {0.3, 8, 30}, {0.52, 14, 40}, {0.7, 2, 28}, {0.86, 0, 20}}, 0},
        {"Cloud02", 220, 126, false, {{0.2, 0, 28}, {0.42, 18, 46}, {0.66, 10, 36}, {0.84, 0, 24}}, 0},
        {"Cloud03", 190, 86, false, {{0.2, 0, 18}, {0.42, 8, 28}, {0.64, 4, 23}, {0.82, 0, 16}}, 0},
        {"Cloud04", 340, 120, false,
         {{0.1, 0, 20}, {0.26, 14, 36}, {0.44, 4, 28}, {0.6, 20, 44}, {0.78, 6, 30}, {0.91, 0, 18}}, 0},
        {"Cloud05", 460, 160, true, bankCrown("Cloud05", 9, 160), 9},
        {"Cloud06", 560, 180, true, bankCrown("Cloud06", 11, 180), 11},
    };
    return c;
}

Color moonlit(bool mist) {
    return mist ? Color::hex(pal::PAPER).mix(Color::hex(pal::SLATE), 0.35)
                : Color::hex(pal::PAPER).mix(Color::hex(pal::LILAC), 0.3);
}
Color underside(bool mist) {
    return mist ? Color::hex(pal::SLATE).mix(Color::hex(pal::LILAC), 0.4)
                : Color::hex(pal::LILAC).mix(Color::hex(pal::SKY_MID), 0.35);
}

void drawWisps(cairo_t* cr, const CloudLook& c, double top);

void drawCloud(cairo_t* cr, const CloudLook& c) {
    Pen pen(cr, c.name, 1);
    Wobble w(std::string(c.name) + ".shape", 0);
    const double base = c.height - 16;
    const double margin = 22;
    std::vector<Bump> bumps;
    double rBig = 0;
    for (const Crown& k : c.crown) {
        double r = k.r * w.range(0.95, 1.05);
        double x = std::clamp(c.width * k.u + w.jitter(3), r + 4, c.width - r - 4);
        bumps.push_back({x, base - r * 0.55 - k.lift, r});
        rBig = std::max(rBig, r);
    }
    // A flat belly along the bottom, as storybook clouds have.
    const double belly = 15;
    for (double x = margin; x <= c.width - margin + 0.1; x += belly * 1.1) bumps.push_back({x, base - 2, belly});

    const Color top = moonlit(c.mist), bottom = underside(c.mist);
    double topY = c.height;
    for (const Bump& b : bumps) topY = std::min(topY, b.y - b.r);
    puff(cr, pen, bumps, [&] {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, topY, 0, base + belly);
        cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
        cairo_set_source(cr, g);
        cairo_pattern_destroy(g);
    }, 2.2, Color::hex(pal::INK_SOFT));

    // Inside the cloud: its shadow band, paper grain and moonlit rims on the upper bumps.
    cairo_save(cr);
    cairo_new_path(cr);
    for (const Bump& b : bumps) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.x, b.y, b.r - 1, 0, 2 * M_PI);
    }
    cairo_clip(cr);
    bottom.darker(0.12).use(cr);
    pen.moveTo(-4, base - 6);
    for (double x = 12; x <= c.width + 4; x += 16) pen.lineTo(x, base - 7 + 2.5 * std::sin(x / 23));
    pen.lineTo(c.width + 4, c.height + 4);
    pen.lineTo(-4, c.height + 4);
    pen.close();
    cairo_fill(cr);
    paperGrain(cr, 0, 0, c.width, c.height, 0.06);
    cairo_restore(cr);

    cairo_save(cr);
    Color::hex(pal::STAR, 0.85).use(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.4);
    for (std::size_t i = 0; i < c.crown.size(); ++i) {
        const Bump& b = bumps[i];
        if (b.r < rBig * 0.6) continue;
        cairo_new_path(cr);
        cairo_arc(cr, b.x, b.y, b.r - 6, M_PI * 1.15, M_PI * 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    if (c.mist) drawWisps(cr, c, topY);
}

// Wisps curling off the top of a fog bank: long wavy strokes of pale light in faint ink, each
// ending in a curl.
void drawWisps(cairo_t* cr, const CloudLook& c, double top) {
    Wobble w(std::string(c.name) + ".mist", 0);
    const double mid = top + 10;
    Pen pen(cr, c.name, 1, 0.3);
    for (int i = 0; i < 3; ++i) {
        double y = mid + i * 16 + w.jitter(4);
        double x0 = c.width * w.range(0.1, 0.3), x1 = c.width * w.range(0.55, 0.85);
        if (i % 2) std::swap(x0, x1);
        double dir = x1 > x0 ? 1 : -1, amp = 6 + 3 * i % 5;
        cairo_new_path(cr);
        pen.moveTo(x0, y);
        int waves = 3;
        for (int k = 1; k <= waves; ++k) {
            double xa = x0 + (x1 - x0) * (k - 0.5) / waves, xb = x0 + (x1 - x0) * k / waves;
            pen.curveTo(xa - dir * 14, y - amp, xa + dir * 14, y - amp, xb, y);
            amp = -amp;
        }
        // The curl at the end.
        double r = 9;
        pen.curveTo(x1 + dir * r * 1.2, y, x1 + dir * r * 1.2, y - r * 1.6, x1 + dir * r * 0.2, y - r * 1.6);
        pen.curveTo(x1 - dir * r * 0.6, y - r * 1.6, x1 - dir * r * 0.5, y - r * 0.6, x1 + dir * r * 0.2, y - r * 0.7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Color::hex(pal::INK_SOFT, 0.8).use(cr);
        cairo_set_line_width(cr, 4.4);
        cairo_stroke_preserve(cr);
        moonlit(true).lighter(0.35).use(cr);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
}

void addClouds() {
    for (const CloudLook& c : clouds()) {
        rt::SymbolCatalog::add({c.name, {0, 0, c.width, c.height}, 1,
                                [c](cairo_t* cr, int) { drawCloud(cr, c); }, {}, {}, {}});
    }
}

}  // namespace
ART_SYMBOLS(addClouds)
}  // namespace art::fx
