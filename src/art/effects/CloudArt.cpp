// The clouds that drift across a world. Cloud01 to Cloud04 are storybook clouds, moonlit on
// top with a flat shadow band underneath and an ink rim; they drift behind the towers and, in
// fog, in front of them too. Cloud05 and Cloud06 only ever drift in front, in fog: wide banks of
// mist with a few curling wisps, soft-edged so that the towers loom through them. The game sets
// each cloud's transparency; the drawings themselves are solid.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Registry.h"
#include "art/effects/EffectKit.h"

namespace art::fx {
namespace {

struct CloudLook {
    const char* name;
    double width, height;
    bool mist;    // a fog bank rather than an inked cloud
    int bumps;    // rounded bumps along the top
    double rMin, rMax;
};

constexpr CloudLook kClouds[] = {
    {"Cloud01", 280, 110, false, 5, 22, 42},  // long and low
    {"Cloud02", 220, 126, false, 4, 28, 52},  // tall and puffy
    {"Cloud03", 190, 86, false, 4, 18, 32},   // a small one
    {"Cloud04", 340, 120, false, 6, 22, 46},  // wide, with a double crown
    {"Cloud05", 460, 160, true, 5, 0, 0},
    {"Cloud06", 560, 180, true, 6, 0, 0},
};

Color moonlit() { return Color::hex(pal::PAPER).mix(Color::hex(pal::LILAC), 0.3); }
Color underside() { return Color::hex(pal::LILAC).mix(Color::hex(pal::SKY_MID), 0.35); }

void drawCloud(cairo_t* cr, const CloudLook& c) {
    Pen pen(cr, c.name, 1);
    Wobble w(std::string(c.name) + ".shape", 0);
    const double base = c.height - 16;
    const double margin = c.rMin + 8;
    std::vector<Bump> bumps;
    for (int i = 0; i < c.bumps; ++i) {
        double u = c.bumps == 1 ? 0.5 : static_cast<double>(i) / (c.bumps - 1);
        double profile = std::pow(std::sin(M_PI * (0.12 + 0.76 * u)), 1.4);
        if (c.bumps >= 6) profile = std::max(profile * 0.8, std::pow(std::sin(M_PI * (0.1 + 1.6 * u)), 2.0) * 0.95);
        double r = std::min(c.rMax, c.rMin + (c.rMax - c.rMin) * profile * w.range(0.85, 1.1));
        double x = margin + (c.width - 2 * margin) * u + w.jitter(4);
        x = std::clamp(x, r + 4, c.width - r - 4);
        bumps.push_back({x, base - r * 0.55, r});
    }
    // A flat belly along the bottom, as storybook clouds have.
    const double belly = 15;
    for (double x = margin; x <= c.width - margin + 0.1; x += belly * 1.1) bumps.push_back({x, base - 2, belly});

    const Color top = moonlit(), bottom = underside();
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
    for (const Bump& b : bumps) cairo_arc(cr, b.x, b.y, b.r - 1, 0, 2 * M_PI);
    cairo_clip(cr);
    bottom.darker(0.12).use(cr);
    pen.moveTo(-4, base - 6);
    for (int i = 1; i <= 8; ++i) {
        double x = c.width * i / 8.0;
        pen.curveTo(x - c.width / 24, base - 10 + 3 * std::sin(i * 1.7), x - c.width / 48, base - 4, x, base - 6);
    }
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
    for (std::size_t i = 0; i < static_cast<std::size_t>(c.bumps); ++i) {
        const Bump& b = bumps[i];
        if (b.r < c.rMin + (c.rMax - c.rMin) * 0.35) continue;
        cairo_new_path(cr);
        cairo_arc(cr, b.x, b.y, b.r - 6, M_PI * 1.15, M_PI * 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A bank of mist: soft overlapping veils, densest along the middle, and a few wisps curling
// off it in pale light and faint ink.
void drawMist(cairo_t* cr, const CloudLook& c) {
    Wobble w(std::string(c.name) + ".mist", 0);
    const Color veil = Color::hex(pal::PAPER).mix(Color::hex(pal::LILAC), 0.45);
    const double mid = c.height * 0.58;
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < c.bumps; ++i) {
            double u = (i + 0.5) / c.bumps;
            double rx = c.width / c.bumps * w.range(0.9, 1.25), ry = c.height * (layer ? 0.28 : 0.4) * w.range(0.85, 1.05);
            double x = std::clamp(c.width * u + w.jitter(12), rx, c.width - rx);
            double y = std::clamp(mid + (layer ? 12 : -6) + w.jitter(8), ry, c.height - ry);
            double edge = std::sin(M_PI * u);  // thinner at both ends
            glow(cr, x, y, rx, ry, veil.withAlpha((layer ? 0.55 : 0.7) * (0.55 + 0.45 * edge)));
        }
    // A flat, denser band through the middle, so the fog has a body and not just a glow.
    cairo_save(cr);
    cairo_pattern_t* band = cairo_pattern_create_linear(0, mid - 22, 0, mid + 26);
    cairo_pattern_add_color_stop_rgba(band, 0, veil.r, veil.g, veil.b, 0);
    cairo_pattern_add_color_stop_rgba(band, 0.5, veil.r, veil.g, veil.b, 0.55);
    cairo_pattern_add_color_stop_rgba(band, 1, veil.r, veil.g, veil.b, 0);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, c.width, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.2, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.8, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_set_source(cr, band);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(band);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);

    // Wisps: long wavy strokes, each ending in a curl.
    Pen pen(cr, c.name, 1, 0.3);
    for (int i = 0; i < 4; ++i) {
        double y = mid - 30 + i * 20 + w.jitter(5);
        double x0 = c.width * w.range(0.06, 0.3), x1 = c.width * w.range(0.62, 0.92);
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
        Color::hex(pal::INK_SOFT, 0.35).use(cr);
        cairo_set_line_width(cr, 4.6);
        cairo_stroke_preserve(cr);
        Color::hex(pal::STAR, 0.8).use(cr);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
    }
}

void addClouds() {
    for (const CloudLook& c : kClouds) {
        rt::SymbolCatalog::add({c.name, {0, 0, c.width, c.height}, 1,
                                [c](cairo_t* cr, int) { c.mist ? drawMist(cr, c) : drawCloud(cr, c); }, {}, {}, {}});
    }
}

}  // namespace
ART_SYMBOLS(addClouds)
}  // namespace art::fx
