// A floor's destruction: a cream paper pop, then folded paper stars and confetti flung out in a
// ring, spinning, falling a little and fading as the floor shrinks away. A batch bursts up a
// tower floor by floor, so the burst comes in four variants, each with its own bits, colours,
// pop angle and handedness, and neighbouring floors never repeat one stamp.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/effects/EffectDrawings.h"
#include "art/effects/EffectKit.h"

namespace art::fx {
namespace {

constexpr const char* kName = "VisualEffectDestruction";
constexpr double kHeight = 417, kCx = 209, kCy = 208.5;
constexpr int kFrames = 7;
constexpr int kStars = 16, kStrips = 34;

// One flying bit of paper; the same bits fly in every frame, only their time moves.
struct Bit {
    bool star;
    double angle, dist, size, spin, rot0, turn0, turnRate, fall;
    int color;
};

std::vector<Bit> makeBits(int variant) {
    Wobble w("VisualEffectDestruction.bits", variant);
    std::vector<Bit> v;
    for (int i = 0; i < kStars + kStrips; ++i) {
        Bit b{};
        b.star = i < kStars;
        int n = b.star ? kStars : kStrips, k = b.star ? i : i - kStars;
        b.angle = 2 * M_PI * (k + w.range(-0.35, 0.35)) / n + (b.star ? 0.1 : 0.3);
        b.dist = b.star ? w.range(75, 182) : w.range(55, 188);
        b.size = b.star ? w.range(12, 21) : w.range(12, 17);
        b.spin = w.range(-3.5, 3.5);
        b.rot0 = w.range(0, 2 * M_PI);
        b.turn0 = w.range(0, 2 * M_PI);
        b.turnRate = w.range(7, 15);
        b.fall = b.star ? w.range(8, 26) : w.range(30, 60);
        b.color = static_cast<int>(w.range(0, festiveColorCount())) + variant;
        // Every bit stays inside the effect's frame, falling included.
        double dx = std::cos(b.angle), dy = std::sin(b.angle);
        double margin = b.size + 6;
        double limX = (kCx - margin) / std::max(std::abs(dx), 1e-3);
        double limY = dy > 0 ? (kHeight - kCy - margin - b.fall) / dy : (kCy - margin) / std::max(-dy, 1e-3);
        b.dist = std::min({b.dist, limX, limY});
        v.push_back(b);
    }
    return v;
}

const std::vector<Bit>& bits(int variant) {
    static const std::array<std::vector<Bit>, DESTRUCTION_VARIANTS> all = {makeBits(0), makeBits(1), makeBits(2),
                                                                          makeBits(3)};
    return all[static_cast<std::size_t>(variant)];
}

}  // namespace

void drawDestruction(cairo_t* cr, int frame, int variant) {
    variant = ((variant % DESTRUCTION_VARIANTS) + DESTRUCTION_VARIANTS) % DESTRUCTION_VARIANTS;
    cairo_save(cr);
    if (variant % 2 == 1) {  // the odd variants are drawn mirrored, left for right
        cairo_translate(cr, 2 * kCx, 0);
        cairo_scale(cr, -1, 1);
    }
    const double turn = 0.37 * variant;  // each variant's pop and speed lines sit at their own angle
    const double t = progress(frame, kFrames);
    const double travel = easeOut(0.2 + 0.8 * t);   // the bits are already on their way in frame 1
    const double shrink = 1 - 0.5 * smooth(0.45, 1, t);
    Pen pen(cr, kName, frame);

    withAlpha(cr, 1 - 0.72 * smooth(0.5, 1, t), [&] {
        // The pop: a cream paper burst that opens and thins away in the first frames.
        if (frame <= 2) {
            double k = frame - 1.0;
            double outer = 62 + 40 * k, inner = outer * (0.6 + 0.12 * k);
            glow(cr, kCx, kCy, outer * 1.4, outer * 1.4, Color::hex(pal::SPARK, 0.55 - 0.25 * k));
            withAlpha(cr, 1 - 0.2 * k, [&] {
                pen.star(kCx, kCy, outer, inner, 12, 0.13 * frame + turn);
                pen.fillSoft(Color::hex(pal::STAR), 0.1);
                pen.ink(INK_WIDTH);
                cairo_new_path(cr);
                if (frame == 1) {
                    pen.star(kCx, kCy, outer * 0.55, outer * 0.32, 8, 0.4 + turn);
                    pen.fillAndInk(Color::hex(pal::SPARK), 2.0);
                }
            });
        }
        // Speed lines: short ink strokes racing outward.
        if (frame <= 3) {
            double k = (frame - 1) / 2.5;
            double r0 = 78 + 95 * easeOut(k), len = 26 * (1 - k) + 6;
            Color::hex(pal::INK, 1 - 0.7 * k).use(cr);
            cairo_set_line_width(cr, 2.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int i = 0; i < 14; ++i) {
                double a = 2 * M_PI * (i + 0.5) / 14 + 0.05 + turn;
                double r1 = r0 + (i % 3) * 9;
                cairo_move_to(cr, kCx + std::cos(a) * r1, kCy + std::sin(a) * r1);
                cairo_line_to(cr, kCx + std::cos(a) * (r1 + len), kCy + std::sin(a) * (r1 + len));
            }
            cairo_stroke(cr);
        }
        // Confetti below, stars on top.
        for (int pass = 0; pass < 2; ++pass)
            for (const Bit& b : bits(variant)) {
                if (b.star != (pass == 1)) continue;
                double x = kCx + std::cos(b.angle) * b.dist * travel;
                double y = kCy + std::sin(b.angle) * b.dist * travel + b.fall * t * t;
                double rot = b.rot0 + b.spin * t;
                const Color& c = festiveColor(b.color % festiveColorCount());
                if (b.star) {
                    double grow = frame == 1 ? 0.7 : 1.0;
                    paperStar(pen, x, y, b.size * grow * shrink, rot, c, 1.8);
                } else {
                    confetti(pen, x, y, b.size * shrink, b.size * 0.45, rot, b.turn0 + b.turnRate * t, c, 1.3);
                }
            }
        // Sparkles left in the wake of the stars.
        if (frame >= 2 && frame <= 6) {
            for (int i = 0; i < kStars; i += 2) {
                const Bit& b = bits(variant)[static_cast<std::size_t>(i)];
                double lag = travel * 0.62;
                double x = kCx + std::cos(b.angle + 0.18) * b.dist * lag;
                double y = kCy + std::sin(b.angle + 0.18) * b.dist * lag;
                double r = 5.5 * std::sin(M_PI * (frame - 1 + i % 3) / 7.0);
                if (r > 0.5) twinkle(cr, x, y, r, Color::hex(pal::STAR));
            }
        }
    });
    cairo_restore(cr);
}

std::string destructionSymbol(int variant) {
    variant = ((variant % DESTRUCTION_VARIANTS) + DESTRUCTION_VARIANTS) % DESTRUCTION_VARIANTS;
    const std::string base = kName;
    return variant == 0 ? base : base + std::to_string(variant + 1);
}

}  // namespace art::fx
