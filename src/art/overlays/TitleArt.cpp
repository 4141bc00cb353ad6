// The lettering of the two result cards: a heading and the names of the four rows of figures
// (swaps, combos, time, points), each name followed by a dotted leader up to where its figures
// begin. Lettered by hand: every frame sets each word a hair differently and redraws the
// flourishes with a new wobble, so that the titles shimmer with the digits.
#include <cmath>
#include <string>

#include "art/Registry.h"
#include "art/screens/ScreenKit.h"
#include "runtime/SymbolCatalog.h"

namespace art {
namespace {

constexpr double W = 249, H = 312;
constexpr int FRAMES = 3;

// Where the figures of each row begin and where their tops stand, in the title's own
// coordinates (the card places its rows relative to the title in the same way on both screens).
struct Row {
    const char* label;
    double figuresX, figuresY;
};

// A word set by hand: nudged and tilted a little, differently in each frame.
void word(cairo_t* cr, Wobble& w, const std::string& text, double x, double baseline, double size,
          const Color& c, bool centred = false) {
    cairo_save(cr);
    cairo_select_font_face(cr, screens::LABEL_FONT, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    if (centred) x -= te.x_advance / 2;
    cairo_translate(cr, x + te.x_advance / 2 + w.jitter(0.35), baseline + w.jitter(0.35));
    cairo_rotate(cr, w.jitter(0.008));
    cairo_move_to(cr, -te.x_advance / 2, 0);
    cairo_text_path(cr, text.c_str());
    c.use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

double wordWidth(cairo_t* cr, const std::string& text, double size) {
    cairo_save(cr);
    cairo_select_font_face(cr, screens::LABEL_FONT, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    cairo_restore(cr);
    return te.x_advance;
}

// A swash under a heading: a long wave that thins at its ends.
void swash(Pen& pen, double x0, double x1, double y, const Color& c) {
    cairo_t* cr = pen.cr();
    const double mid = (x0 + x1) / 2;
    pen.moveTo(x0, y + 2);
    pen.curveTo(x0 + (mid - x0) * 0.5, y - 4, mid, y + 5, x1, y - 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.use(cr);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    pen.moveTo(x0 + 12, y + 6);
    pen.curveTo(mid - 10, y + 9, mid + 20, y + 4, x1 - 18, y + 5);
    c.withAlpha(0.6).use(cr);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void rows(cairo_t* cr, Pen& pen, Wobble& w, const Row (&rows)[4]) {
    const double size = 21;
    for (const Row& r : rows) {
        const double baseline = r.figuresY + 16;
        word(cr, w, r.label, 6, baseline, size, Color::hex(pal::INK_SOFT));
        // The leader: dots from the end of the word to just before the figures.
        const double from = 6 + wordWidth(cr, r.label, size) + 6, to = r.figuresX - 8;
        Color::hex(pal::INK_SOFT, 0.65).use(cr);
        for (double x = from; x < to; x += 6.5) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + pen.random().jitter(0.3), baseline - 3 + pen.random().jitter(0.3), 1.15, 0, 2 * M_PI);
        }
        cairo_fill(cr);
    }
}

constexpr Row kRows[4] = {
    {"Swaps", 216, 153}, {"Combos", 160, 198}, {"Time", 130, 239}, {"Points", 208, 281}};

void drawVictoryText(cairo_t* cr, int frame) {
    Wobble w("VictoryTextAnimated", frame);
    Pen pen(cr, "VictoryTextAnimated", frame, 0.5);
    // "World" stands just left of the world number, which the card places beside it.
    const double size = 38;
    word(cr, w, "World", 200 - wordWidth(cr, "World", size), 46, size, Color::hex(pal::INK));
    word(cr, w, "cleared!", 128, 104, 44, Color::hex(pal::PLUM).darker(0.15), true);
    swash(pen, 34, 222, 116, Color::hex(pal::OCHRE));
    rows(cr, pen, w, kRows);
}

void drawEndSurvivalText(cairo_t* cr, int frame) {
    Wobble w("EndSurvivalText", frame);
    Pen pen(cr, "EndSurvivalText", frame, 0.5);
    word(cr, w, "Survival", 124, 46, 38, Color::hex(pal::INK), true);
    word(cr, w, "well held!", 126, 102, 40, Color::hex(pal::TEAL).darker(0.2), true);
    swash(pen, 30, 222, 116, Color::hex(pal::SKY));
    rows(cr, pen, w, kRows);
}

void addTitles() {
    rt::SymbolCatalog::add({"VictoryTextAnimated", {0, 0, W, H}, FRAMES, drawVictoryText, {}, {}, {}});
    rt::SymbolCatalog::add({"EndSurvivalText", {0, 0, W, H}, FRAMES, drawEndSurvivalText, {}, {}, {}});
}

}  // namespace
ART_SYMBOLS(addTitles)
}  // namespace art
