// Drawings of the runtime's test scene: a night sky, a twinkling star, a lantern and a button.
#include <cmath>

#include "art/Registry.h"
#include "art/Style.h"

namespace art {
namespace {

void drawSky(cairo_t* cr, int) {
    Pen pen(cr, "TestSceneSky", 1);
    cairo_rectangle(cr, 0, 0, 960, 720);
    pen.fillGradient(Color::hex(pal::SKY_DEEP), Color::hex(pal::SKY_DUSK));
    cairo_new_path(cr);
    // The stars have a stream of their own, so changes to the hills leave them where they are.
    Wobble w("TestSceneSkyStars", 0);
    for (int i = 0; i < 120; ++i) {
        double x = w.range(0, 960), y = w.range(0, 520), r = w.range(0.6, 1.8);
        Color::hex(pal::STAR, w.range(0.4, 1)).use(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    pen.moveTo(0, 560);
    for (int x = 0; x <= 960; x += 80) pen.lineTo(x, 540 + 30 * std::sin(x / 140.0));
    pen.lineTo(960, 720);
    pen.lineTo(0, 720);
    pen.close();
    pen.fillAndInk(Color::hex(0x1B2450));
    paperGrain(cr, 0, 0, 960, 720);
}

void drawStar(cairo_t* cr, int frame) {
    // Frame 1 is t = 0 and frame 12 is 11/12, so the loop closes without a repeated frame. At
    // frame 4 the star is largest, 30 * 1.25 = 37.5, still inside its 80-unit box.
    double t = (frame - 1) / 12.0;
    double s = 1 + 0.25 * std::sin(t * 2 * M_PI);
    Pen pen(cr, "TestSceneStar", frame);
    pen.star(40, 40, 30 * s, 13 * s);
    pen.fillAndInk(Color::hex(pal::STAR).mix(Color::hex(pal::WINDOW), 0.5));
}

void drawButton(cairo_t* cr, int frame) {
    double lift = frame == 2 ? -3 : frame == 3 ? 2 : 0;
    // The seed ignores the frame, so the outline keeps its wobble from one button state to the
    // next.
    Pen pen(cr, "TestSceneButton", 1);
    // The shadow takes no lift, so the face rises away from it on frame 2 and sinks toward it on
    // frame 3.
    pen.roundRect(6, 10, 188, 56, 12);
    pen.fillFlat(Color::hex(pal::INK, 0.35));
    cairo_new_path(cr);
    pen.roundRect(4, 6 + lift, 188, 56, 12);
    pen.fillAndInk(Color::hex(frame == 3 ? pal::OCHRE : pal::SAND));
    cairo_select_font_face(cr, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 26);
    cairo_text_extents_t te;
    cairo_text_extents(cr, "Press me", &te);
    Color::hex(pal::INK).use(cr);
    // 98 is the middle of the face, 4 + 188 / 2.
    cairo_move_to(cr, 98 - te.x_advance / 2, 44 + lift);
    cairo_show_text(cr, "Press me");
}

void addTestScene() {
    // The frame counts must agree with the 12 that drawStar divides by and the frame numbers that
    // drawButton tests.
    rt::SymbolCatalog::add({"TestSceneSky", {0, 0, 960, 720}, 1, drawSky, {}, {}, {}});
    rt::SymbolCatalog::add({"TestSceneStar", {0, 0, 80, 80}, 12, drawStar, {}, {}, {}});
    rt::SymbolCatalog::add({"ButtonTestScene", {0, 0, 196, 70}, 3, drawButton, {}, {}, {}});
}

}  // namespace
ART_SYMBOLS(addTestScene)
}  // namespace art
