// The tower-height alert: a tower close to the sky limit flashes a red danger signal around its
// roof. Two warning signs bob and rock beside the roof, sparks flare from them and a red halo
// pulses round the roof, on a loop the clip plays by itself for as long as it is shown.
// The clip's left edge is 37 pixels left of the roof and its top is the roof's top, so the roof
// spans x 37 to 187 and the signs sit in the margins either side.
#include <cmath>

#include "art/Registry.h"
#include "art/effects/EffectKit.h"

namespace art::fx {
namespace {

constexpr const char* kName = "VisualEffectFloorAlert";
constexpr double kWidth = 224, kHeight = 122;
constexpr int kFrames = 16;  // two thirds of a second per pulse
constexpr double kSignY = 62;

// A rounded warning triangle: red rim, spark-yellow face and an ink exclamation mark.
void warningSign(Pen& pen, double cx, double cy, double side, double tilt) {
    cairo_t* cr = pen.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    auto tri = [&](double s) {
        double hgt = s * 0.866;
        pen.moveTo(0, -hgt * 0.62);
        pen.lineTo(s / 2, hgt * 0.38);
        pen.lineTo(-s / 2, hgt * 0.38);
        pen.close();
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    tri(side);
    Color::hex(pal::INK).use(cr);
    cairo_set_line_width(cr, 6.5);
    cairo_stroke_preserve(cr);
    Color::hex(pal::DANGER).use(cr);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke_preserve(cr);
    pen.fillSoft(Color::hex(pal::DANGER), 0.1);
    cairo_new_path(cr);
    tri(side * 0.7);
    pen.fillSoft(Color::hex(pal::SPARK), 0.2);
    cairo_new_path(cr);
    // The exclamation mark.
    Color::hex(pal::INK).use(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, side * 0.1);
    cairo_move_to(cr, 0, -side * 0.22);
    cairo_line_to(cr, 0, side * 0.08);
    cairo_stroke(cr);
    cairo_arc(cr, 0, side * 0.2, side * 0.055, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawAlert(cairo_t* cr, int frame) {
    const double phase = 2 * M_PI * (frame - 1) / kFrames;
    const double pulse = 0.5 - 0.5 * std::cos(phase);  // 0 at the loop's start, 1 half-way
    Pen pen(cr, kName, frame, 0.4);

    // The red halo round the roof: clear in the middle, so the roof itself stays readable.
    cairo_save(cr);
    cairo_translate(cr, kWidth / 2, 66);
    cairo_scale(cr, kWidth / 2 - 2, 56);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    Color red = Color::hex(pal::DANGER);
    cairo_pattern_add_color_stop_rgba(g, 0, red.r, red.g, red.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.55, red.r, red.g, red.b, 0.05 + 0.1 * pulse);
    cairo_pattern_add_color_stop_rgba(g, 0.8, red.r, red.g, red.b, 0.22 + 0.33 * pulse);
    cairo_pattern_add_color_stop_rgba(g, 1, red.r, red.g, red.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);

    for (int side = -1; side <= 1; side += 2) {
        double cx = kWidth / 2 + side * 90;
        // Sparks flare round the sign at the top of the pulse.
        if (pulse > 0.45) {
            double k = (pulse - 0.45) / 0.55;
            glow(cr, cx, kSignY + 2, 12 * k + 10, 12 * k + 10, Color::hex(pal::SPARK, 0.45 * k));
            Color::hex(pal::SPARK, k).use(cr);
            cairo_set_line_width(cr, 2.2);
            for (int i = 0; i < 5; ++i) {
                double a = -M_PI / 2 + (i - 2) * 0.45;
                double r0 = 22, r1 = 22 + 6 * k;
                cairo_move_to(cr, cx + std::cos(a) * r0, kSignY + 2 + std::sin(a) * r0);
                cairo_line_to(cr, cx + std::cos(a) * r1, kSignY + 2 + std::sin(a) * r1);
            }
            cairo_stroke(cr);
        }
        double swing = 0.16 * std::sin(phase) * side;
        warningSign(pen, cx, kSignY - 3 * pulse, 30 + 3 * pulse, swing);
    }
}

void addAlert() {
    rt::SymbolCatalog::add({kName, {0, 0, kWidth, kHeight}, kFrames, drawAlert, {}, {}, {}});
}

}  // namespace
ART_SYMBOLS(addAlert)
}  // namespace art::fx
