// The in-world displays: the score and the timer in the top right corner, the best score in the
// top left. Figures are set in a clear rounded sans; the score figures carry a white outline so
// they read on any sky. Each display has a small ink-drawn badge that names it at a glance: a
// gold star for the score, a pocket watch for the timer, a crown for the best score.
//
// The score and timer grow leftward from their place (their figures are right-aligned and end
// just left of the badge), the best score grows rightward.
#include <cmath>

#include "art/Registry.h"
#include "art/Style.h"
#include "art/worlds/Scenery.h"

namespace art {
namespace {

constexpr const char* FIGURES_FONT = "Quicksand";
constexpr double OUTLINE = 3.2;  // the white edge of the score figures

rt::TextStyle figures(double size, rt::TextAlign align, bool outlined) {
    rt::TextStyle s;
    s.font = FIGURES_FONT;
    s.size = size;
    s.bold = true;
    s.color = pal::INK;
    s.align = align;
    if (outlined) {
        s.glowRadius = OUTLINE;
        s.glowColor = 0xFFFFFF;
    }
    return s;
}

rt::ChildPlacement textChild(const char* instance, double x, double y, double w, double h, rt::TextStyle style,
                             const char* initial) {
    rt::ChildPlacement p;
    p.instanceName = instance;
    p.x = x;
    p.y = y;
    p.isText = true;
    p.width = w;
    p.height = h;
    p.text = std::move(style);
    p.initialText = initial;
    return p;
}

// --- Score: a gold star badge just right of the figures.
constexpr double SCORE_X = -214, SCORE_Y = -6, SCORE_W = 264, SCORE_H = 46;

void drawScore(cairo_t* cr, int) {
    const double cx = 24, cy = 17;
    scenery::glow(cr, cx, cy, 26, Color::hex(pal::STAR), 0.35);
    Pen pen(cr, "SymbolScore", 1);
    pen.star(cx + 1.5, cy + 2, 15, 7, 5, 0.08);  // its drop shadow
    pen.fillFlat(Color::hex(pal::INK, 0.35));
    cairo_new_path(cr);
    pen.star(cx, cy, 15, 7, 5, 0.08);
    pen.fillGradient(Color::hex(pal::STAR), Color::hex(pal::OCHRE).lighter(0.2));
    pen.ink(2.0);
    cairo_new_path(cr);
    pen.star(cx - 1.5, cy - 1.5, 6, 2.8, 5, 0.08);  // a bright highlight
    pen.fillFlat(Color::hex(0xFFFFFF, 0.55));
    cairo_new_path(cr);
}

// --- Timer: ink figures on a little paper ticket, a pocket watch at its right end.
constexpr double TIMER_X = -132, TIMER_Y = -2, TIMER_W = 172, TIMER_H = 34;
constexpr double TICKET_L = -118, TICKET_T = 1, TICKET_R = 4, TICKET_B = 28;

void drawTimer(cairo_t* cr, int) {
    Pen pen(cr, "SymbolTimer", 1);
    auto ticket = [&](double dx, double dy) {
        // Notched at the left like a ticket stub, a gentle tear along its right end.
        pen.moveTo(TICKET_L + dx, TICKET_T + dy);
        pen.lineTo(TICKET_R + dx, TICKET_T + dy);
        pen.lineTo(TICKET_R + 2 + dx, (TICKET_T + TICKET_B) / 2 + dy);
        pen.lineTo(TICKET_R + dx, TICKET_B + dy);
        pen.lineTo(TICKET_L + dx, TICKET_B + dy);
        pen.lineTo(TICKET_L + 6 + dx, (TICKET_T + TICKET_B) / 2 + dy);
        pen.close();
    };
    ticket(2, 2.5);
    pen.fillFlat(Color::hex(pal::INK, 0.35));
    cairo_new_path(cr);
    ticket(0, 0);
    pen.fillGradient(Color::hex(pal::PAPER).lighter(0.3), Color::hex(pal::PAPER_SHADOW));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paperGrain(cr, TICKET_L, TICKET_T, TICKET_R - TICKET_L + 4, TICKET_B - TICKET_T, 0.08);
    cairo_restore(cr);
    pen.ink(2.0);
    cairo_new_path(cr);
    // Stitch line of the stub.
    cairo_set_line_width(cr, 1.1);
    double dash[] = {2.5, 2.5};
    cairo_set_dash(cr, dash, 2, 0);
    Color::hex(pal::INK_SOFT, 0.7).use(cr);
    cairo_move_to(cr, TICKET_L + 14, TICKET_T + 4);
    cairo_line_to(cr, TICKET_L + 14, TICKET_B - 4);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // The pocket watch: bow, rim, face, hands.
    const double cx = 22, cy = 15, r = 12;
    pen.circle(cx, cy - r - 2, 3.2);
    pen.fillAndInk(Color::hex(pal::OCHRE), 1.6);
    pen.rect(cx - 2.5, cy - r - 1, 5, 3);
    pen.fillAndInk(Color::hex(pal::OCHRE), 1.4);
    pen.circle(cx + 1.5, cy + 2, r);
    pen.fillFlat(Color::hex(pal::INK, 0.35));
    cairo_new_path(cr);
    pen.circle(cx, cy, r);
    pen.fillAndInk(Color::hex(pal::OCHRE).lighter(0.15), 2.0);
    pen.circle(cx, cy, r - 3.2);
    pen.fillAndInk(Color::hex(0xFFF8E4), 1.3);
    for (int i = 0; i < 12; i += 3) {
        double a = i * M_PI / 6;
        Color::hex(pal::INK).use(cr);
        cairo_arc(cr, cx + std::cos(a) * (r - 5.6), cy + std::sin(a) * (r - 5.6), 0.9, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    pen.moveTo(cx, cy);
    pen.lineTo(cx, cy - 6);
    pen.moveTo(cx, cy);
    pen.lineTo(cx + 4.2, cy + 1.5);
    pen.ink(1.6);
    cairo_new_path(cr);
    Color::hex(pal::DANGER).use(cr);
    cairo_arc(cr, cx, cy, 1.4, 0, 2 * M_PI);
    cairo_fill(cr);
}

// --- Best score: a small gold crown before the figures.
constexpr double BEST_X = 0, BEST_Y = -6, BEST_W = 330, BEST_H = 46;

void drawBestScore(cairo_t* cr, int) {
    const double cx = 30, base = 27;
    scenery::glow(cr, cx, base - 9, 24, Color::hex(pal::STAR), 0.3);
    Pen pen(cr, "SymbolBestScore", 1);
    auto crown = [&](double dx, double dy) {
        pen.polygon({{cx - 14 + dx, base + dy},
                     {cx - 16 + dx, base - 17 + dy},
                     {cx - 7 + dx, base - 9 + dy},
                     {cx + dx, base - 21 + dy},
                     {cx + 7 + dx, base - 9 + dy},
                     {cx + 16 + dx, base - 17 + dy},
                     {cx + 14 + dx, base + dy}});
    };
    crown(1.5, 2);
    pen.fillFlat(Color::hex(pal::INK, 0.35));
    cairo_new_path(cr);
    crown(0, 0);
    pen.fillGradient(Color::hex(pal::STAR), Color::hex(pal::OCHRE));
    pen.ink(2.0);
    cairo_new_path(cr);
    pen.roundRect(cx - 15, base - 4, 30, 6, 2);
    pen.fillAndInk(Color::hex(pal::OCHRE).darker(0.1), 1.6);
    const double gems[][2] = {{-16, -17}, {0, -21}, {16, -17}};
    for (auto& g : gems) {
        pen.circle(cx + g[0], base + g[1], 2.6);
        pen.fillAndInk(Color::hex(pal::DANGER).lighter(0.15), 1.2);
    }
    pen.circle(cx, base - 1, 1.8);
    pen.fillAndInk(Color::hex(pal::TEAL).lighter(0.2), 1.0);
}

void addHud() {
    rt::SymbolCatalog::add({"SymbolScore",
                            {SCORE_X, SCORE_Y, SCORE_W, SCORE_H},
                            1,
                            drawScore,
                            {textChild("mTextScore", -206, -4, 200, 40, figures(30, rt::TextAlign::Right, true), "0")},
                            {},
                            {}});
    rt::SymbolCatalog::add({"SymbolTimer",
                            {TIMER_X, TIMER_Y, TIMER_W, TIMER_H},
                            1,
                            drawTimer,
                            {textChild("mTextMinutes", -104, 1, 102, 27, figures(18, rt::TextAlign::Right, false),
                                       "00 ' 00 \" ")},
                            {},
                            {}});
    rt::SymbolCatalog::add({"SymbolBestScore",
                            {BEST_X, BEST_Y, BEST_W, BEST_H},
                            1,
                            drawBestScore,
                            {textChild("mTextBestScore", 52, -2, 276, 36, figures(22, rt::TextAlign::Left, true),
                                       "Best: 0")},
                            {},
                            {}});
}

}  // namespace
ART_SYMBOLS(addHud)
}  // namespace art
