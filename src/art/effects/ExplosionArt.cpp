// A bomb's victim blowing up: a white-hot flash, then an orange puff that boils inside a ring of
// ink smoke, throws embers and bits of wall, and rises and cools to plum as the smoke drifts off.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/effects/EffectDrawings.h"
#include "art/effects/EffectKit.h"

namespace art::fx {
namespace {

constexpr const char* kName = "VisualEffectExplosion";
// The middle of the 277 by 335 picture registered in EffectArt.cpp; the two must change together.
constexpr double kCx = 138.5, kCy = 167.5;
// Must equal the frame count registered for this effect, or the burst would end early or be cut
// short.
constexpr int kFrames = 9;

// Only the angle is absolute, in radians. For the puff's lobes dist and r are fractions of R; for
// the smoke they scale ringD and smokeR.
struct Lobe {
    double angle, dist, r;
};
// Lengths in picture units: reach is the outward flight, fall the drop reached at t = 1, since it
// is multiplied by t squared.
struct Spark {
    double angle, reach, fall, size;
};

// The puff's lobes, the smoke ring's puffs, and the flung embers and chunks: fixed for the
// effect, moved only by time.
struct Layout {
    std::vector<Lobe> lobes, smoke;
    std::vector<Spark> embers, chunks;
};

const Layout& layout() {
    static const Layout l = [] {
        // One generator feeds all four lists in turn, so adding or removing a draw changes every
        // shape made after it.
        Wobble w("VisualEffectExplosion.layout", 0);
        Layout out;
        // Items sit evenly round the circle and are nudged by a fraction of their slot: nine lobes
        // stand 40 degrees apart and shift by up to 6.
        for (int i = 0; i < 9; ++i)
            out.lobes.push_back({2 * M_PI * (i + w.range(-0.15, 0.15)) / 9, w.range(0.6, 0.7), w.range(0.3, 0.4)});
        for (int i = 0; i < 11; ++i)
            out.smoke.push_back({2 * M_PI * (i + w.range(-0.25, 0.25)) / 11 - M_PI / 2, w.range(0.9, 1.05),
                                 w.range(0.8, 1.2)});
        for (int i = 0; i < 12; ++i)
            out.embers.push_back({2 * M_PI * (i + w.range(-0.3, 0.3)) / 12, w.range(95, 125), w.range(20, 45),
                                  w.range(2.5, 4.2)});
        for (int i = 0; i < 6; ++i)
            out.chunks.push_back({2 * M_PI * (i + w.range(-0.3, 0.3)) / 6 + 0.4, w.range(85, 110), w.range(40, 70),
                                  w.range(5, 8)});
        return out;
    }();
    return l;
}

// A smoke puff of three bumps, rounded on top like a little cloud.
std::vector<Bump> smokeBumps(double x, double y, double r) {
    // Two low side bumps and a larger one raised between them; together they reach from 1.25 r
    // above y to 0.9 r below it.
    return {{x - r * 0.55, y + r * 0.15, r * 0.75}, {x + r * 0.5, y + r * 0.1, r * 0.8}, {x, y - r * 0.25, r}};
}

}  // namespace

// Paints back to front: flash or glow, smoke, chunks, embers, puff, shadow, heart. Frame 1 shows
// only the flash and the embers. Shapes come from layout(), so they keep their identity from frame
// to frame while t moves them.
void drawExplosion(cairo_t* cr, int frame) {
    const Layout& L = layout();
    const double t = progress(frame, kFrames);
    const double growth = easeOut(std::min(1.0, t / 0.3));
    // Grows from 38 to 100 by frame 4 (t = 0.375), then shrinks from t = 0.45 to 45 in the last
    // frame.
    const double R = (38 + 62 * growth) * (1 - 0.55 * smooth(0.45, 1, t));
    // The puff and its smoke rise by up to 45, while chunks and embers below are measured from kCy
    // and so do not rise with them.
    const double px = kCx, py = kCy - 45 * easeIn(t);
    const double cool = smooth(0.35, 1, t);
    Pen pen(cr, kName, frame);
    // Seeded by the frame, unlike the layout, so the lobe radii change from one drawing to the
    // next.
    Wobble boil(kName, 100 + frame);

    // The last frame still stands at 0.28 alpha; the effect ends by running out of frames, not by
    // fading to nothing.
    withAlpha(cr, 1 - 0.72 * smooth(0.62, 1, t), [&] {
        // The flash: a white-hot star that the puff swallows.
        if (frame <= 2) {
            double outer = frame == 1 ? 66 : 104, inner = outer * 0.52;
            glow(cr, px, py, outer * 1.4, outer * 1.4, Color::hex(pal::SPARK, frame == 1 ? 0.75 : 0.4));
            withAlpha(cr, frame == 1 ? 1 : 0.7, [&] {
                pen.star(px, py, outer, inner, 10, 0.2 * frame);
                pen.fillGradient(Color::hex(pal::STAR), Color::hex(pal::SPARK));
                pen.ink(INK_WIDTH);
                cairo_new_path(cr);
            });
        } else {
            glow(cr, px, py, R * 1.6, R * 1.6, Color::hex(pal::WINDOW_WARM, 0.35 * (1 - cool)));
        }

        // The ink smoke ring, drifting outward and upward and paling as it goes.
        const double ringD = 0.92 * R + 24 * t + 16 * smooth(0.6, 1, t);
        // Starts at 8, and ends at 23 * 0.7 = 16.1 after the late shrinking.
        const double smokeR = (8 + 15 * easeOut(t)) * (1 - 0.3 * smooth(0.7, 1, t));
        const Color smokeTop = Color::hex(pal::INK_SOFT).mix(Color::hex(pal::SLATE), 0.55);
        const Color smokeBottom = Color::hex(pal::INK).mix(Color::hex(pal::INK_SOFT), 0.4);
        // Multiplies with the outer fade: in the last frame 0.55 * 0.28 leaves the smoke at about
        // 0.15.
        withAlpha(cr, 1 - 0.45 * smooth(0.4, 1, t), [&] {
            // Leaves only this smoke lambda; the rest of the frame is still drawn.
            if (frame == 1) return;
            for (const Lobe& s : L.smoke) {
                double x = px + std::cos(s.angle) * ringD * s.dist * 0.95;
                double y = py + std::sin(s.angle) * ringD * s.dist * 0.85 - 20 * t;
                double r = smokeR * s.r;
                auto bumps = smokeBumps(x, y, r);
                puff(cr, pen, bumps, [&] {
                    // Runs a little past the bumps at both ends, so each small cloud shows nearly
                    // the full change from top to bottom colour.
                    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - r * 1.3, 0, y + r);
                    cairo_pattern_add_color_stop_rgb(g, 0, smokeTop.r, smokeTop.g, smokeTop.b);
                    cairo_pattern_add_color_stop_rgb(g, 1, smokeBottom.r, smokeBottom.g, smokeBottom.b);
                    cairo_set_source(cr, g);
                    cairo_pattern_destroy(g);
                }, 2.2);
            }
        });

        // Bits of wall and embers flung out.
        for (const Spark& c : L.chunks) {
            if (frame < 2) break;
            double k = easeOut(t);
            // The outward flight slows with easeOut while the drop grows with t squared, which
            // bends the path into an arc.
            double x = px + std::cos(c.angle) * c.reach * k, y = kCy + std::sin(c.angle) * c.reach * k * 0.8 + c.fall * t * t;
            double a = c.angle * 3 + 5 * t;
            std::vector<std::pair<double, double>> pts;
            for (int i = 0; i < 4; ++i) {
                // Odd corners are turned 0.4 radians further and pulled in to 0.7 of the size,
                // making an uneven chip instead of a square.
                double aa = a + i * M_PI / 2 + (i % 2) * 0.4;
                double rr = c.size * (i % 2 ? 0.7 : 1.0);
                pts.emplace_back(x + std::cos(aa) * rr, y + std::sin(aa) * rr);
            }
            pen.polygon(pts);
            pen.fillAndInk(Color::hex(pal::BRICK).darker(0.1), 1.6);
        }
        if (frame <= 6) {
            for (const Spark& e : L.embers) {
                // Starts at 0.15 so that embers are already clear of the centre in frame 1: a
                // reach of 100 gives 30 + 100 * 0.2775, about 58.
                double k = easeOut(0.15 + t * 1.2);
                double d = 30 + e.reach * k;
                double x = px + std::cos(e.angle) * d, y = kCy + std::sin(e.angle) * d * 0.85 + e.fall * t * t;
                // Shortens as the embers slow, from 12 in frame 1 to 4.5 in frame 6, their last.
                double tail = 12 * (1 - t);
                Color::hex(pal::SPARK, 0.8).use(cr);
                cairo_set_line_width(cr, e.size * 0.9);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x - std::cos(e.angle) * tail, y - std::sin(e.angle) * tail);
                cairo_stroke(cr);
                twinkle(cr, x, y, e.size * (1.4 - t), Color::hex(pal::STAR));
            }
        }

        // The puff itself: boiling lobes, hot in the middle, cooling from orange to plum.
        if (frame >= 2) {
            // The core reaches 0.66 R and a lobe's inner edge comes within about 0.42 R, so they
            // overlap and the union has no holes.
            std::vector<Bump> bumps{{px, py, R * 0.66}};
            for (const Lobe& l : L.lobes) {
                double r = R * l.r * (1 + boil.jitter(0.06));
                bumps.push_back({px + std::cos(l.angle) * R * l.dist, py + std::sin(l.angle) * R * l.dist * 0.9, r});
            }
            Color hot = Color::hex(pal::STAR).mix(Color::hex(pal::SPARK), 0.3 + 0.7 * cool);
            Color warm = Color::hex(pal::WINDOW_WARM).mix(Color::hex(pal::TERRACOTTA), cool);
            Color rim = Color::hex(pal::HORIZON).mix(Color::hex(pal::TERRACOTTA), 0.5).mix(Color::hex(pal::PLUM), cool);
            // Reached in frames 7 to 9, with t at 0.75, 0.875 and 1.
            if (t > 0.7) {
                // Burnt out: the last of the puff turns to smoke.
                double ash = smooth(0.7, 1, t);
                hot = hot.mix(Color::hex(pal::ROSE), ash);
                warm = warm.mix(Color::hex(pal::PLUM), ash);
                rim = rim.mix(Color::hex(pal::INK_SOFT), ash);
            }
            puff(cr, pen, bumps, [&] {
                cairo_pattern_t* g = cairo_pattern_create_radial(px - R * 0.15, py - R * 0.3, 0, px, py, R * 1.05);
                cairo_pattern_add_color_stop_rgb(g, 0, hot.r, hot.g, hot.b);
                cairo_pattern_add_color_stop_rgb(g, 0.45, warm.r, warm.g, warm.b);
                cairo_pattern_add_color_stop_rgb(g, 1, rim.r, rim.g, rim.b);
                cairo_set_source(cr, g);
                cairo_pattern_destroy(g);
            });
            // A flat shadow band along the underside of the puff.
            cairo_save(cr);
            cairo_new_path(cr);
            for (const Bump& b : bumps) {
                // Without a new sub-path, cairo would join each circle to the previous one with a
                // line.
                cairo_new_sub_path(cr);
                // Drawn 1.5 inside each bump, so that the shadow keeps off the ink rim.
                cairo_arc(cr, b.x, b.y, b.r - 1.5, 0, 2 * M_PI);
            }
            cairo_clip(cr);
            rim.darker(0.18).use(cr);
            // The circle lies wholly inside the rectangle, so the even-odd rule fills only what is
            // outside the circle. Its centre sits up and to the left, and within the clip this
            // leaves a crescent at the lower right.
            cairo_arc(cr, px - R * 0.12, py - R * 0.5, R * 1.38, 0, 2 * M_PI);
            cairo_rectangle(cr, px - R * 2, py - R * 2, R * 4, R * 4);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            // Lifts the clip as well, which would otherwise cut the heart and everything drawn
            // later.
            cairo_restore(cr);
            // The white-hot heart, a small puff of its own while the blast is fresh.
            if (cool < 0.75) {
                double c = R * 0.3 * (1 - cool / 0.75 * 0.5);
                double hx = px - R * 0.1, hy = py - R * 0.16;
                withAlpha(cr, 0.9 * (1 - cool / 0.75), [&] {
                    puff(cr, pen, {{hx, hy, c}, {hx - c * 0.8, hy + c * 0.35, c * 0.65}, {hx + c * 0.85, hy + c * 0.3, c * 0.7},
                                   {hx + c * 0.2, hy - c * 0.7, c * 0.6}},
                         Color::hex(pal::STAR), 0);
                });
            }
        }
    });
}

}  // namespace art::fx
