// The keyboard's floor cursor: four inked corner brackets around one floor, with a pale lamp
// line inside each, breathing a pixel or two in and out. Brackets, not a frame, so it never
// reads as the picked floor's frame or a matched floor's glow.
#include <cmath>

#include "art/Registry.h"
#include "art/Style.h"

namespace art {
namespace {

constexpr double W = 148, H = 111;  // a floor (128 × 91) and 10 px all round
constexpr int FRAMES = 16;

void drawFloorCursor(cairo_t* cr, int frame) {
    const double breathe = 1.6 * std::sin(2 * M_PI * (frame - 1) / FRAMES);
    const double in = 4 + breathe;  // how far the corners sit inside the box
    const double arm = 30;         // the length of each bracket's arms
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    struct Corner {
        double x, y, dx, dy;  // the corner and the way its arms go
    };
    const Corner corners[] = {{in, in, 1, 1}, {W - in, in, -1, 1}, {in, H - in, 1, -1}, {W - in, H - in, -1, -1}};
    for (int pass = 0; pass < 2; ++pass) {
        int i = 0;
        for (const Corner& c : corners) {
            Pen pen(cr, "FloorCursor", 10 * i++ + 1, 0.5);
            pen.moveTo(c.x, c.y + c.dy * arm);
            pen.lineTo(c.x, c.y);
            pen.lineTo(c.x + c.dx * arm, c.y);
            if (pass == 0) {
                pen.ink(7, Color::hex(pal::INK));  // the ink stroke, thick enough for any façade
            } else {
                pen.ink(2.4, Color::hex(pal::SPARK));  // lamp light along it
            }
            pen.newPath();
        }
    }
}

void addFloorCursor() {
    rt::SymbolDef def;
    def.name = "SymbolFloorCursor";
    def.bounds = {0, 0, W, H};
    def.frames = FRAMES;
    def.draw = drawFloorCursor;
    rt::SymbolCatalog::add(def);
}

}  // namespace
ART_SYMBOLS(addFloorCursor)
}  // namespace art
