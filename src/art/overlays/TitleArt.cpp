// The lettering of the two result cards: a heading and the names of the rows of figures
// (swaps, combos, time, points, and on the survival card first the group reached), each name
// followed by a dotted leader up to the one column where the figures begin. The survival card's
// heading has four wordings, from a run lost in its first group to a long one. Lettered by hand: every frame sets each word a hair differently and redraws the
// flourishes with a new wobble, so that the titles shimmer with the digits.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "art/Registry.h"
#include "art/screens/ScreenKit.h"
#include "runtime/SymbolCatalog.h"
#include "runtime/TextFit.h"
#include "runtime/TextLine.h"
#include "runtime/Translate.h"

namespace art {
namespace {

constexpr double W = 249, H = 312, SURVIVAL_H = 354;
// Where every row's figures begin, in the title's own coordinates.
constexpr double FIGURES_X = 160;
constexpr int FRAMES = 3;

// Where the figures of each row begin and where their tops stand, in the title's own
// coordinates (the card places its rows relative to the title in the same way on both screens).
struct Row {
    const char* label;
    double figuresY;
};

// A word set by hand: nudged and tilted a little, differently in each frame.
// A word wider than `room` is set smaller to fit it.
void word(cairo_t* cr, Wobble& w, const std::string& text, double x, double baseline, double size,
          const Color& c, double room, bool centred = false) {
    cairo_save(cr);
    const double natural = screens::labelWidth(cr, text, size), scale = rt::shrinkScale(natural, room);
    const rt::TextLine line(cr, text, {screens::LABEL_FONT, size * scale, true});
    const double advance = line.advance();
    if (centred) x -= advance / 2;
    const double jx = w.jitter(0.35), jy = w.jitter(0.35);
    cairo_translate(cr, x + advance / 2 + jx, baseline + jy);
    cairo_rotate(cr, w.jitter(0.008));
    rt::reportTextFit(cr, text, natural, room, scale,
                      {-advance / 2 + line.ink().x - 1, line.ink().y - 1, line.ink().w + 2, line.ink().h + 2});
    line.addPath(cr, -advance / 2, 0);
    c.use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

double wordWidth(cairo_t* cr, const std::string& text, double size, double room) {
    return std::min(screens::labelWidth(cr, text, size), room);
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

void rows(cairo_t* cr, Pen& pen, Wobble& w, std::span<const Row> rows) {
    const double size = 21;
    for (const Row& r : rows) {
        const double baseline = r.figuresY + 16;
        // The word leaves room for a few dots of its leader before the figures.
        const std::string label = rt::tr(r.label);
        const double room = FIGURES_X - 8 - 6 - 6 - 14;
        word(cr, w, label, 6, baseline, size, Color::hex(pal::INK_SOFT), room);
        // The leader: dots from the end of the word to just before the figures.
        const double from = 6 + wordWidth(cr, label, size, room) + 6, to = FIGURES_X - 8;
        Color::hex(pal::INK_SOFT, 0.65).use(cr);
        for (double x = from; x < to; x += 6.5) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + pen.random().jitter(0.3), baseline - 3 + pen.random().jitter(0.3), 1.15, 0, 2 * M_PI);
        }
        cairo_fill(cr);
    }
}

constexpr Row kRows[] = {{N_("Swaps"), 153}, {N_("Combos"), 198}, {N_("Time"), 239}, {N_("Points"), 281}};
constexpr Row kSurvivalRows[] = {
    {N_("Group"), 157}, {N_("Swaps"), 199}, {N_("Combos"), 241}, {N_("Time"), 283}, {N_("Points"), 325}};

void drawVictoryText(cairo_t* cr, int frame) {
    Wobble w("VictoryTextAnimated", frame);
    Pen pen(cr, "VictoryTextAnimated", frame, 0.5);
    // "World" stands just left of the world number, which the card places beside it.
    const double size = 38, room = 190;
    const std::string world = rt::tr("World");
    word(cr, w, world, 200 - wordWidth(cr, world, size, room), 46, size, Color::hex(pal::INK), room);
    word(cr, w, rt::tr("cleared!"), 128, 104, 44, Color::hex(pal::PLUM).darker(0.15), W - 20, true);
    swash(pen, 34, 222, 116, Color::hex(pal::OCHRE));
    rows(cr, pen, w, kRows);
}

void drawEndSurvivalText(cairo_t* cr, const char* symbol, const char* verdict, int frame) {
    Wobble w(symbol, frame);
    Pen pen(cr, symbol, frame, 0.5);
    word(cr, w, rt::tr("Survival"), 124, 46, 38, Color::hex(pal::INK), W - 20, true);
    word(cr, w, rt::tr(verdict), 126, 102, 40, Color::hex(pal::TEAL).darker(0.2), W - 20, true);
    swash(pen, 30, 222, 116, Color::hex(pal::SKY));
    rows(cr, pen, w, kSurvivalRows);
}

// The survival card's headings, by how far the run went (the card picks one by the group).
struct Verdict {
    const char* symbol;
    const char* words;
};
constexpr Verdict kVerdicts[] = {{"EndSurvivalText", N_("run over")},
                                 {"EndSurvivalTextGood", N_("good run!")},
                                 {"EndSurvivalTextHeld", N_("well held!")},
                                 {"EndSurvivalTextGrand", N_("grand run!")}};

void addTitles() {
    rt::SymbolCatalog::add({"VictoryTextAnimated", {0, 0, W, H}, FRAMES, drawVictoryText, {}, {}, {}});
    for (const Verdict& v : kVerdicts)
        rt::SymbolCatalog::add({v.symbol,
                                {0, 0, W, SURVIVAL_H},
                                FRAMES,
                                [v](cairo_t* cr, int f) { drawEndSurvivalText(cr, v.symbol, v.words, f); },
                                {},
                                {},
                                {}});
}

}  // namespace
ART_SYMBOLS(addTitles)
}  // namespace art
