// The close of a won world: stars light up in the empty sky and thin gold lines join them into
// the shape of a little tower with its roof, two lit windows inside; the figure flares once and
// begins to soften just as the victory card comes over it.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "art/effects/EffectDrawings.h"
#include "art/effects/EffectKit.h"

namespace art::fx {
namespace {

constexpr const char* kName = "VisualEffectConstellation";
constexpr int kFrames = 7;

using Pt = std::pair<double, double>;
// The tower's stars: apex, eaves, the storey line and the foot.
const Pt kApex{209, 52}, kEaveL{136, 152}, kEaveR{282, 152}, kMidL{151, 252}, kMidR{267, 252}, kFootL{151, 352},
    kFootR{267, 352};
const Pt kStars[] = {kApex, kEaveL, kEaveR, kMidL, kMidR, kFootL, kFootR};
const Pt kWindows[] = {{209, 205}, {209, 304}};
// The lines in the order the gold is drawn: up one wall, over the roof, down the other, then across.
const std::pair<Pt, Pt> kLines[] = {
    {kFootL, kMidL}, {kMidL, kEaveL}, {kEaveL, kApex}, {kApex, kEaveR}, {kEaveR, kMidR},
    {kMidR, kFootR}, {kFootR, kFootL}, {kMidL, kMidR}, {kEaveL, kEaveR},
};

double length(const std::pair<Pt, Pt>& l) {
    return std::hypot(l.second.first - l.first.first, l.second.second - l.first.second);
}

// How much of the gold is drawn in each frame.
double linesDrawn(int frame) {
    static const double drawn[kFrames] = {0.0, 0.22, 0.5, 0.8, 1.0, 1.0, 1.0};
    return drawn[std::clamp(frame, 1, kFrames) - 1];
}

void goldLines(cairo_t* cr, double fraction, double width, const Color& c) {
    double total = 0;
    for (auto& l : kLines) total += length(l);
    double left = total * fraction;
    c.use(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (auto& l : kLines) {
        if (left <= 0) break;
        double len = length(l), k = std::min(1.0, left / len);
        cairo_move_to(cr, l.first.first, l.first.second);
        cairo_line_to(cr, l.first.first + (l.second.first - l.first.first) * k,
                      l.first.second + (l.second.second - l.first.second) * k);
        left -= len;
    }
    cairo_stroke(cr);
}

}  // namespace

void drawConstellation(cairo_t* cr, int frame) {
    const double t = progress(frame, kFrames);
    const double appear = frame == 1 ? 0.55 : 1.0;
    const double flare = frame == 6 ? 1.0 : frame == 5 ? 0.5 : frame == 7 ? 0.3 : 0.0;
    Pen pen(cr, kName, frame, 0.4);

    withAlpha(cr, frame == 1 ? 0.7 : frame == 7 ? 0.8 : 1.0, [&] {
        // A faint dust of small stars around the figure, twinkling in turn.
        Wobble dust("VisualEffectConstellation.dust", 0);
        for (int i = 0; i < 22; ++i) {
            double a = dust.range(0, 2 * M_PI), d = dust.range(120, 195);
            double x = 209 + std::cos(a) * d, y = 208 + std::sin(a) * d * 0.98;
            double beat = 0.5 + 0.5 * std::sin(t * 2 * M_PI * 1.5 + i * 1.7);
            double r = dust.range(2.2, 5.0) * (0.55 + 0.45 * beat) * appear;
            twinkle(cr, x, y, r, Color::hex(i % 4 ? pal::STAR : pal::WINDOW, 0.55 + 0.4 * beat));
        }

        // The gold threads: a soft glow under a thin bright line.
        double drawn = linesDrawn(frame);
        if (drawn > 0) {
            goldLines(cr, drawn, 7 + 3 * flare, Color::hex(pal::WINDOW, 0.18 + 0.15 * flare));
            goldLines(cr, drawn, 2.4, Color::hex(pal::WINDOW));
        }

        // Rays around the apex when the figure is complete.
        if (flare > 0) {
            rays(cr, kApex.first, kApex.second, 16, 44 + 12 * flare, 44 + 12 * flare, 12, 0.2 * frame,
                 Color::hex(pal::STAR, 0.35 * flare));
        }

        // The stars of the figure.
        int i = 0;
        for (const Pt& s : kStars) {
            bool apex = i == 0;
            double r = (apex ? 19 : 14) * appear * (1 + 0.18 * flare * ((i + frame) % 2 ? 1 : 0.4));
            glow(cr, s.first, s.second, r * 2.6, r * 2.6, Color::hex(pal::STAR, 0.45 + 0.3 * flare));
            paperStar(pen, s.first, s.second, r, 0.1 * (i % 3 - 1) + 0.04 * frame, Color::hex(pal::STAR), 1.6);
            ++i;
        }
        // Two warm windows light up once the walls are drawn.
        for (int w = 0; w < 2; ++w) {
            double on = smooth(0.3 + w * 0.12, 0.55 + w * 0.12, t);
            if (on <= 0) continue;
            auto [x, y] = kWindows[w];
            glow(cr, x, y, 30 * on, 30 * on, Color::hex(pal::WINDOW_WARM, 0.5));
            twinkle(cr, x, y, (8 + 3 * flare) * on, Color::hex(pal::WINDOW));
        }
    });
}

}  // namespace art::fx
