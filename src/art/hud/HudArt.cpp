// The in-world displays: the score and the timer in the right margin, the best score and the
// objective in the left margin. Figures are set in a clear rounded sans; the score figures carry
// a white outline so they read on any sky, and long figures are set smaller to stay in their
// column. Each display has a small ink-drawn badge that names it at a glance: a gold star for
// the score, a pocket watch for the timer, a crown for the best score, a little tower for the
// objective.
#include "art/hud/HudArt.h"

#include <algorithm>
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

// The displays keep to the two side margins of the stage, where no tower, roof, chimney smoke
// or alert ever reaches: the best score and the objective on the left, the score and the timer
// on the right. Each is a badge with its figures under it, centred on the margin.
// A side margin is 66 px wide inside the paper border; below the alerts' height (a full tower's
// alerts end at y 105) a ticket may reach further in, toward the towers.
constexpr double MARGIN_W = 66;

// A small paper ticket under a badge: the figures of the timer and the objective sit on one.
void ticket(Pen& pen, cairo_t* cr, double l, double t, double w, double h) {
    auto shape = [&](double dx, double dy) {
        const double r = l + w, b = t + h, mid = (t + b) / 2;
        pen.moveTo(l + dx, t + dy);
        pen.lineTo(r + dx, t + dy);
        pen.lineTo(r - 4 + dx, mid + dy);
        pen.lineTo(r + dx, b + dy);
        pen.lineTo(l + dx, b + dy);
        pen.lineTo(l + 4 + dx, mid + dy);
        pen.close();
    };
    shape(1.5, 2);
    pen.fillFlat(Color::hex(pal::INK, 0.35));
    cairo_new_path(cr);
    shape(0, 0);
    pen.fillGradient(Color::hex(pal::PAPER).lighter(0.3), Color::hex(pal::PAPER_SHADOW));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paperGrain(cr, l, t, w, h, 0.08);
    cairo_restore(cr);
    pen.ink(1.8);
    cairo_new_path(cr);
}

// --- Score: a gold star badge with the figures under it.
constexpr double SCORE_X = -14, SCORE_Y = -12, SCORE_W = 66, SCORE_H = 64;

void drawScore(cairo_t* cr, int) {
    const double cx = 20, cy = 10;
    scenery::glow(cr, cx, cy, 24, Color::hex(pal::STAR), 0.35);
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

// --- Timer: a pocket watch with the time on a paper ticket under it.
constexpr double TIMER_X = -46, TIMER_Y = 10, TIMER_W = 100, TIMER_H = 62;
constexpr double TIMER_TICKET_L = -44, TIMER_TICKET_T = 44, TIMER_TICKET_W = 96, TIMER_TICKET_H = 24;

void drawTimer(cairo_t* cr, int) {
    Pen pen(cr, "SymbolTimer", 1);
    ticket(pen, cr, TIMER_TICKET_L, TIMER_TICKET_T, TIMER_TICKET_W, TIMER_TICKET_H);
    // The pocket watch: bow, rim, face, hands.
    const double cx = 20, cy = 30, r = 12;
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

// --- Best score: a small gold crown with the figures under it.
constexpr double BEST_X = 8, BEST_Y = -6, BEST_W = 66, BEST_H = 62;

void drawBestScore(cairo_t* cr, int) {
    const double cx = 40, base = 24;
    scenery::glow(cr, cx, base - 9, 22, Color::hex(pal::STAR), 0.3);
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

// --- Objective: a little tower of three floors with the count on a ticket under it. Frame 2
// (objective met) puts a gold star on its roof; frames 3 and 4 (survival) fly a pennant from
// it that carries the group reached.
constexpr double GOAL_X = 6, GOAL_Y = -24, GOAL_W = 86, GOAL_H = 86;
constexpr double GOAL_TICKET_L = 8, GOAL_TICKET_T = 36, GOAL_TICKET_W = 80, GOAL_TICKET_H = 24;

void drawObjectiveMeter(cairo_t* cr, int frame) {
    const bool met = frame == 2 || frame == 4, survival = frame >= 3;
    Pen pen(cr, "SymbolObjectiveMeter", 1);
    ticket(pen, cr, GOAL_TICKET_L, GOAL_TICKET_T, GOAL_TICKET_W, GOAL_TICKET_H);
    const double cx = survival ? 34 : 40, w = 22, floorH = 8, ground = 31;
    const std::uint32_t floors[] = {pal::TERRACOTTA, pal::SKY, pal::SAGE};
    for (int i = 0; i < 3; ++i) {
        const double top = ground - (i + 1) * floorH;
        pen.rect(cx - w / 2, top, w, floorH);
        pen.fillAndInk(Color::hex(floors[i]), 1.4);
        for (double wx : {cx - 7, cx + 2}) {  // two lit windows a floor
            pen.rect(wx, top + 2, 5, 4.2);
            pen.fillAndInk(Color::hex(pal::WINDOW), 0.9);
        }
    }
    const double roofBase = ground - 3 * floorH;
    pen.polygon({{cx - w / 2 - 3, roofBase}, {cx, roofBase - 9}, {cx + w / 2 + 3, roofBase}});
    pen.fillAndInk(Color::hex(pal::PLUM), 1.5);
    if (survival) {
        // A flag pole on the roof's right and a pennant wide enough for a group number.
        pen.moveTo(cx + 6, roofBase - 3);
        pen.lineTo(cx + 6, roofBase - 27);
        pen.ink(1.8);
        cairo_new_path(cr);
        pen.polygon({{cx + 6, roofBase - 27}, {cx + 38, roofBase - 20}, {cx + 6, roofBase - 12}});
        pen.fillAndInk(Color::hex(pal::DANGER).lighter(0.1), 1.4);
    }
    if (met) {
        const double sx = cx, sy = roofBase - 14;
        scenery::glow(cr, sx, sy, 12, Color::hex(pal::STAR), 0.5);
        pen.star(sx, sy, 7, 3.2, 5, 0.08);
        pen.fillGradient(Color::hex(pal::STAR), Color::hex(pal::OCHRE));
        pen.ink(1.4);
        cairo_new_path(cr);
    }
}

// The objective's gauge, a band filling the ticket from the left under the count: frame 1 is
// empty, the last frame full (in gold: the objective is met).
void drawObjectiveFill(cairo_t* cr, int frame) {
    if (frame <= 1) return;
    const double share = static_cast<double>(frame - 1) / (hud::OBJECTIVE_FILL_FRAMES - 1);
    const bool full = frame >= hud::OBJECTIVE_FILL_FRAMES;
    const double w = (GOAL_TICKET_W - 10) * share, h = GOAL_TICKET_H - 6;
    Pen pen(cr, "SymbolObjectiveFill", 1, 0.2);
    pen.roundRect(0, 0, std::max(w, h * 0.6), h, h / 2);
    pen.fillFlat(full ? Color::hex(pal::STAR, 0.85) : Color::hex(pal::SAGE, 0.9));
    cairo_new_path(cr);
}

rt::TextStyle fitted(rt::TextStyle s) {
    s.shrinkToFit = true;
    return s;
}

void addHud() {
    rt::SymbolCatalog::add(
        {"SymbolScore",
         {SCORE_X, SCORE_Y, SCORE_W, SCORE_H},
         1,
         drawScore,
         {rt::placedText("mTextScore", -14, 24, MARGIN_W, 28, fitted(figures(24, rt::TextAlign::Center, true)), "0")},
         {},
         {}});
    rt::SymbolCatalog::add(
        {"SymbolTimer",
         {TIMER_X, TIMER_Y, TIMER_W, TIMER_H},
         1,
         drawTimer,
         {rt::placedText("mTextMinutes", TIMER_TICKET_L + 6, TIMER_TICKET_T + 1, TIMER_TICKET_W - 12,
                         TIMER_TICKET_H - 2, fitted(figures(16, rt::TextAlign::Center, false)), "00 ' 00 \" ")},
         {},
         {}});
    rt::SymbolCatalog::add({"SymbolBestScore",
                            {BEST_X, BEST_Y, BEST_W, BEST_H},
                            1,
                            drawBestScore,
                            {rt::placedText("mTextBestScore", 8, 26, MARGIN_W, 26,
                                            fitted(figures(16, rt::TextAlign::Center, true)), "Best: 0")},
                            {},
                            {}});
    rt::TextStyle group = figures(13, rt::TextAlign::Center, false);
    group.color = 0xFFFFFF;
    rt::SymbolCatalog::add({"SymbolObjectiveFill",
                            {0, 0, GOAL_TICKET_W - 10, GOAL_TICKET_H - 6},
                            hud::OBJECTIVE_FILL_FRAMES,
                            drawObjectiveFill,
                            {},
                            {},
                            {}});
    rt::SymbolCatalog::add(
        {"SymbolObjectiveMeter",
         {GOAL_X, GOAL_Y, GOAL_W, GOAL_H},
         4,
         drawObjectiveMeter,
         {rt::placedChild("SymbolObjectiveFill", "mSymbolObjectiveFill", GOAL_TICKET_L + 5, GOAL_TICKET_T + 3),
          rt::placedText("mTextObjective", GOAL_TICKET_L + 6, GOAL_TICKET_T + 1, GOAL_TICKET_W - 12, GOAL_TICKET_H - 2,
                         fitted(figures(16, rt::TextAlign::Center, false)), "0 / 0"),
          rt::placedText("mTextGroup", 41, -20, 20, 14, fitted(group), "")},
         {},
         {}});
}

}  // namespace
ART_SYMBOLS(addHud)
}  // namespace art
