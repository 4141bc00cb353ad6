// Tobo on the result cards, away from his lamp post: frame 1 celebrating a cleared world (arms
// flung up, mouth wide open, confetti in the air), frame 2 at the end of a survival run, tired
// and proud (eyes half shut, a satisfied smile, his chest out, a drop of sweat, puffs of breath),
// frame 3 downcast over a lost world.
#include <cmath>

#include "art/Registry.h"
#include "art/Style.h"
#include "art/hero/Tobo.h"
#include "runtime/SymbolCatalog.h"

namespace art {
namespace {

constexpr double W = 170, H = 250;
constexpr double SCALE = 2.3;
constexpr double FEET_X = 82, FEET_Y = 238;

void confetti(cairo_t* cr) {
    Wobble w("SymbolTobo-confetti", 1);
    const std::uint32_t colours[] = {pal::STAR, pal::ROSE, pal::SKY, pal::SAGE, pal::WINDOW_WARM, pal::LILAC};
    for (int i = 0; i < 26; ++i) {
        double a = w.range(-M_PI * 0.95, -M_PI * 0.05), r = w.range(60, 95);
        double x = FEET_X + std::cos(a) * r * 0.95, y = 120 + std::sin(a) * r * 1.0;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, w.range(0, M_PI));
        Color::hex(colours[i % 6]).use(cr);
        if (i % 3 == 0) cairo_arc(cr, 0, 0, 2.6, 0, 2 * M_PI);
        else cairo_rectangle(cr, -3.5, -1.6, 7, 3.2);
        cairo_fill_preserve(cr);
        Color::hex(pal::INK, 0.8).use(cr);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void breathPuffs(cairo_t* cr) {
    Pen pen(cr, "SymbolTobo-breath", 2, 0.4);
    for (auto [x, y, r] : {std::tuple{128.0, 112.0, 7.0}, {142.0, 100.0, 5.0}, {151.0, 90.0, 3.4}}) {
        pen.circle(x, y, r);
        pen.fillFlat(Color::hex(0xFFFFFF, 0.75));
        pen.ink(1.4, Color::hex(pal::INK_SOFT, 0.7));
        pen.newPath();
    }
}

void sweatDrop(cairo_t* cr) {
    Pen pen(cr, "SymbolTobo-sweat", 2, 0.3);
    const double x = 40, y = 92;
    pen.moveTo(x, y - 9);
    pen.curveTo(x + 6, y - 1, x + 5, y + 5, x, y + 5);
    pen.curveTo(x - 5, y + 5, x - 6, y - 1, x, y - 9);
    pen.fillGradient(Color::hex(0xE8F6FF), Color::hex(pal::SKY));
    pen.ink(1.5);
    pen.newPath();
}

// Both arms flung up over his head, behind him, in his own coordinates (feet at the origin).
void cheeringArms(cairo_t* cr) {
    Pen pen(cr, "SymbolTobo-arms", 1, 0.3);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, side * 14, -36);
        cairo_rotate(cr, -side * 2.45);
        pen.ellipse(0, 11, 5, 14);
        pen.fillAndInk(Color::hex(pal::TERRACOTTA), 2.0);
        pen.circle(0, 24, 5.2);
        pen.fillAndInk(Color::hex(pal::TERRACOTTA).lighter(0.08), 2.0);
        cairo_restore(cr);
    }
}

void drawToboCard(cairo_t* cr, int frame) {
    hero::ToboLook look;
    look.x = 0;
    look.y = 0;
    look.lantern = 0;
    if (frame == 1) {
        look.squash = 1.1;
        look.armL = look.armR = 0;  // his arms are up: drawn by cheeringArms
        look.eyeOpen = 1;
        look.lookY = -0.4;
        look.brow = 1;
        look.mouth = 1;
        look.mouthOpen = 0.9;
        look.mouthWidth = 0.9;
        look.cheeks = 0.9;
        look.tuft = 1;
        confetti(cr);
    } else if (frame == 3) {
        // Downcast: a tower overflowed.
        look.squash = 0.9;
        look.armL = look.armR = 0.1;
        look.eyeOpen = 0.8;
        look.lookY = 0.5;
        look.brow = -1;
        look.mouth = -0.9;
        look.mouthWidth = 0.45;
        look.tuft = -1;
    } else {
        look.squash = 0.94;
        look.lean = -0.06;
        look.armL = 0.25;
        look.armR = 0.45;
        look.eyeOpen = 0.42;
        look.lookX = -0.2;
        look.brow = 0.15;
        look.mouth = 0.7;
        look.mouthOpen = 0.05;
        look.mouthWidth = 0.55;
        look.cheeks = 0.6;
        look.tuft = -0.5;
    }
    cairo_save(cr);
    cairo_translate(cr, FEET_X, FEET_Y);
    cairo_scale(cr, SCALE, SCALE);
    if (frame == 1) cheeringArms(cr);
    hero::Tobo::drawFigure(cr, look);  // he stands on the card, his shadow at his feet
    cairo_restore(cr);
    if (frame == 2) {
        sweatDrop(cr);
        breathPuffs(cr);
    }
}

void addToboCard() { rt::SymbolCatalog::add({"SymbolTobo", {0, 0, W, H}, 3, drawToboCard, {}, {}, {}}); }

}  // namespace
ART_SYMBOLS(addToboCard)
}  // namespace art
