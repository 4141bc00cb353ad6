// The keyboard's marks: the ring around the focused button. A hand-inked double loop with a warm
// halo, so that it reads on the cream paper of a card and on the night of a dimmed world alike.
#include "art/Registry.h"
#include "art/Style.h"
#include "runtime/FocusNavigator.h"

namespace art {
namespace {

void drawFocusRing(cairo_t* cr, double w, double h) {
    const double inset = 3, r = std::min(16.0, std::min(w, h) / 3);
    // The halo: lamp light behind the ink, wide and soft.
    cairo_save(cr);
    Pen halo(cr, "FocusRingHalo", 1, 0.4);
    halo.roundRect(inset, inset, w - 2 * inset, h - 2 * inset, r);
    halo.ink(7, Color::hex(pal::SPARK, 0.55));
    halo.newPath();
    cairo_restore(cr);
    // Two ink loops a hair apart, as a pen goes round twice.
    Pen pen(cr, "FocusRing", 1, 0.9);
    pen.roundRect(inset, inset, w - 2 * inset, h - 2 * inset, r);
    pen.ink(2.6);
    pen.newPath();
    pen.roundRect(inset + 1.5, inset + 0.8, w - 2 * inset - 2.5, h - 2 * inset - 1.8, r);
    pen.ink(1.2, Color::hex(pal::INK_SOFT));
    pen.newPath();
}

void addFocusRing() { rt::FocusRing::setPainter(drawFocusRing); }

}  // namespace
ART_SYMBOLS(addFocusRing)
}  // namespace art
