// Bricks knocked off a covered floor: chunks of wall burst from the floor's edge in a puff of
// mortar dust and tumble down the side of the tower, spinning, until they fade below it.
// The effect's middle line is the floor's edge; the floor itself spans y 59 to 150.
#include <cmath>
#include <string>
#include <vector>

#include "art/effects/EffectDrawings.h"
#include "art/effects/EffectKit.h"

namespace art::fx {
namespace {

constexpr double kWidth = 134;
constexpr double kEdge = 67, kWallTop = 66, kWallBottom = 142;
constexpr int kFrames = 13;
constexpr double kGravity = 5.6;  // pixels per frame, per frame

struct Chunk {
    double x0, y0, vx, vy, fall, rot0, spin, w, h;
    bool broken;  // a half brick with a jagged end
};

std::vector<Chunk> chunks(const std::string& seed) {
    Wobble w(seed + ".chunks", 0);
    std::vector<Chunk> v;
    for (int i = 0; i < 6; ++i) {
        Chunk c{};
        c.x0 = kEdge + w.range(-6, 6);
        c.y0 = kWallTop + (kWallBottom - kWallTop) * (i + w.range(0.1, 0.9)) / 6;
        c.vx = -w.range(1.2, 4.4);
        c.vy = -w.range(2, 10);
        c.fall = kGravity * w.range(0.8, 1.15);
        c.rot0 = w.range(-0.3, 0.3);
        c.spin = w.range(0.18, 0.42) * (i % 2 ? 1 : -1);
        c.broken = i % 3 == 1;
        c.w = c.broken ? w.range(14, 17) : w.range(20, 24);
        c.h = w.range(11.5, 13);
        v.push_back(c);
    }
    return v;
}

void brick(Pen& pen, const Chunk& c, double x, double y, double a) {
    cairo_t* cr = pen.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    double hw = c.w / 2, hh = c.h / 2;
    if (c.broken)
        pen.polygon({{-hw, -hh}, {hw * 0.6, -hh}, {hw, -hh * 0.3}, {hw * 0.55, hh * 0.1}, {hw * 0.9, hh}, {-hw, hh}});
    else
        pen.roundRect(-hw, -hh, c.w, c.h, 2);
    pen.fillSoft(Color::hex(pal::BRICK), 0.12);
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Light top face, a fleck of mortar still stuck on one end, and a crack.
    Color::hex(pal::TERRACOTTA).lighter(0.15).use(cr);
    cairo_rectangle(cr, -hw, -hh, c.w, c.h * 0.28);
    cairo_fill(cr);
    Color::hex(pal::PAPER_SHADOW).use(cr);
    cairo_rectangle(cr, -hw - 1, -hh, 3.5, c.h);
    cairo_fill(cr);
    cairo_restore(cr);
    if (!c.broken) {
        Color::hex(pal::BRICK).darker(0.35).use(cr);
        cairo_set_line_width(cr, 1.1);
        cairo_move_to(cr, hw * 0.35, -hh);
        cairo_line_to(cr, hw * 0.2, -hh * 0.1);
        cairo_line_to(cr, hw * 0.4, hh * 0.4);
        cairo_stroke(cr);
    }
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    pen.ink(2.0);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void drawBricks(cairo_t* cr, int frame, const char* name, bool mirrored) {
    const double t = progress(frame, kFrames);
    const double k = frame - 1;  // frames since the knock
    cairo_save(cr);
    if (mirrored) {
        cairo_translate(cr, kWidth, 0);
        cairo_scale(cr, -1, 1);
    }
    Pen pen(cr, name, frame);
    withAlpha(cr, 1 - 0.65 * smooth(0.75, 1, t), [&] {
        // Mortar dust blown off the wall in the first frames.
        if (frame <= 5) {
            double d = (frame - 1) / 4.0;
            withAlpha(cr, 1 - d * 0.85, [&] {
                for (int i = 0; i < 3; ++i) {
                    double y = kWallTop + 10 + i * 30 + 6 * d;
                    double x = kEdge - 10 - 26 * easeOut(d) - i * 3;
                    double r = 8 + 9 * easeOut(d);
                    puff(cr, pen, {{x, y, r}, {x - r * 0.8, y + r * 0.3, r * 0.7}, {x + r * 0.5, y - r * 0.5, r * 0.6}},
                         Color::hex(pal::PAPER).mix(Color::hex(pal::PAPER_SHADOW), 0.4), 1.8,
                         Color::hex(pal::INK_SOFT));
                }
            });
        }
        // Knock lines where the bricks came loose.
        if (frame <= 3) {
            Color::hex(pal::INK, 1 - (frame - 1) * 0.4).use(cr);
            cairo_set_line_width(cr, 2.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int i = 0; i < 3; ++i) {
                double y = kWallTop + 8 + i * 32, r0 = 16 + 8 * frame;
                double a = M_PI + (i - 1) * 0.5;
                cairo_move_to(cr, kEdge + std::cos(a) * r0, y + std::sin(a) * r0);
                cairo_line_to(cr, kEdge + std::cos(a) * (r0 + 12), y + std::sin(a) * (r0 + 12));
            }
            cairo_stroke(cr);
        }
        // Crumbs, quicker and smaller than the bricks.
        Wobble crumbs(std::string(name) + ".crumbs", 0);
        for (int i = 0; i < 10; ++i) {
            double x0 = kEdge + crumbs.range(-4, 4), y0 = crumbs.range(kWallTop, kWallBottom);
            double vx = -crumbs.range(1.5, 5), vy = -crumbs.range(0, 6), s = crumbs.range(2.5, 4.5);
            double x = x0 + vx * k, y = y0 + vy * k + 0.5 * (kGravity * 1.1) * k * k;
            if (y > 590) continue;
            pen.polygon({{x - s, y - s * 0.4}, {x + s * 0.6, y - s}, {x + s, y + s * 0.5}, {x - s * 0.3, y + s}});
            pen.fillAndInk(Color::hex(i % 3 ? pal::BRICK : pal::PAPER_SHADOW).darker(i % 2 ? 0.15 : 0), 1.3);
        }
        for (const Chunk& c : chunks(name)) {
            double x = c.x0 + c.vx * k, y = c.y0 + c.vy * k + 0.5 * c.fall * k * k;
            brick(pen, c, x, y, c.rot0 + c.spin * k);
        }
    });
    cairo_restore(cr);
}

}  // namespace

void drawBricksLeft(cairo_t* cr, int frame) { drawBricks(cr, frame, "VisualEffectBricksLeft", false); }
void drawBricksRight(cairo_t* cr, int frame) { drawBricks(cr, frame, "VisualEffectBricksRight", true); }

}  // namespace art::fx
