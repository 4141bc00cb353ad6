// The cards of the result and pause overlays, each a torn paper card with its buttons placed on
// it: the victory card, the end of a survival run, the game over, the pause card and its two
// questions. The figures, titles and Tobo are clips of their own that the screens place.
#include <cmath>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "art/overlays/OverlayPictures.h"
#include "art/screens/ScreenKit.h"
#include "art/worlds/Scenery.h"
#include "runtime/SymbolCatalog.h"
#include "runtime/Translate.h"

namespace art {
namespace {
using overlays::Storey;

constexpr double STAGE_W = 960, STAGE_H = 720;

// --- Victory: the card, and beside the figures a little night where three roofs have gone up
// as a constellation.
void drawVictory(cairo_t* cr, int) {
    screens::paperCard(cr, 0, 0, 652, 500, "VictoryScreen");
    const double px = 484, py = 40, pw = 146, ph = 300;
    overlays::nightPanel(cr, px, py, pw, ph, "VictoryScreen-night");
    cairo_save(cr);
    overlays::nightPanelPath(cr, px, py, pw, ph);
    cairo_clip(cr);
    // Three cleared foundations, and over them the stars their roofs became.
    const double ground = py + ph - 16;
    for (int i = 0; i < 3; ++i) {
        Pen pen(cr, "VictoryScreen-base" + std::to_string(i), 1);
        pen.roundRect(px + 12 + i * 44, ground - 8, 34, 10, 3);
        pen.fillAndInk(Color::hex(pal::SLATE), 1.6);
    }
    const double stars[][2] = {{24, 150}, {48, 108}, {74, 128}, {98, 84}, {124, 118}, {110, 168}, {70, 176}};
    Color::hex(pal::WINDOW, 0.9).use(cr);
    cairo_set_line_width(cr, 1.3);
    for (int i = 0; i < 7; ++i) {
        const auto& a = stars[i];
        const auto& b = stars[(i + 1) % 7];
        cairo_move_to(cr, px + a[0], py + a[1]);
        cairo_line_to(cr, px + b[0], py + b[1]);
    }
    cairo_stroke(cr);
    for (const auto& s : stars) twinkle(cr, px + s[0], py + s[1], 5.5, Color::hex(pal::STAR));
    for (int i = 0; i < 3; ++i) overlays::sparkle(cr, px + 29 + i * 44, ground - 26, 13, "VictoryScreen-spark" + std::to_string(i));
    cairo_restore(cr);
    // A thin rule over the buttons.
    Pen pen(cr, "VictoryScreen-rule", 1);
    pen.moveTo(40, 392);
    pen.lineTo(612, 392);
    pen.ink(1.4, Color::hex(pal::INK_SOFT, 0.6));
    pen.newPath();
}

// --- End of survival: a tower that kept on growing, drawn in the card's right part.
constexpr double SURVIVAL_X = 170, SURVIVAL_Y = 44, SURVIVAL_W = 652, SURVIVAL_H = 526;

void drawEndSurvival(cairo_t* cr, int) {
    screens::paperCard(cr, SURVIVAL_X, SURVIVAL_Y, SURVIVAL_W, SURVIVAL_H, "EndSurvivalScreen");
    const double px = 650, py = 84, pw = 150, ph = 310;
    overlays::nightPanel(cr, px, py, pw, ph, "EndSurvivalScreen-night");
    cairo_save(cr);
    overlays::nightPanelPath(cr, px, py, pw, ph);
    cairo_clip(cr);
    std::vector<Storey> storeys;
    const char* floors[] = {"Floor05", "Floor12", "Floor21", "Floor03", "Floor33", "Floor17", "Floor40", "Floor08"};
    for (const char* f : floors) storeys.push_back({f});
    storeys.front().dx = 4;  // the topmost storey leans: the tower could not hold one more
    overlays::miniTower(cr, px + pw / 2, py + ph - 14, 0.38, storeys, "Roof02");
    cairo_restore(cr);
    Pen pen(cr, "EndSurvivalScreen-rule", 1);
    pen.moveTo(SURVIVAL_X + 40, 452);
    pen.lineTo(SURVIVAL_X + SURVIVAL_W - 46, 452);
    pen.ink(1.4, Color::hex(pal::INK_SOFT, 0.6));
    pen.newPath();
}

// --- Game over: the card sits in the middle of the stage; a tower with one floor too many has
// lost its roof.
constexpr double OVER_X = 154, OVER_Y = 110;

void drawGameOver(cairo_t* cr, int) {
    screens::paperCard(cr, OVER_X, OVER_Y, 652, 500, "SymbolGameOverScreen");
    // The words stand over Tobo, left of the night panel.
    screens::labelText(cr, rt::tr("The tower is full"), OVER_X + 226, OVER_Y + 70, 40, Color::hex(pal::INK), true, 410);
    screens::labelText(cr, rt::tr("a new floor found no room"), OVER_X + 226, OVER_Y + 104, 20, Color::hex(pal::INK_SOFT),
                       true, 410);
    // Tobo, downcast, beside the floor that could not go in.
    overlays::drawSymbol(cr, "SymbolTobo", 3, OVER_X + 10, OVER_Y + 128, 0.95);
    const double px = OVER_X + 440, py = OVER_Y + 30, pw = 180, ph = 330;
    overlays::nightPanel(cr, px, py, pw, ph, "SymbolGameOverScreen-night");
    cairo_save(cr);
    overlays::nightPanelPath(cr, px, py, pw, ph);
    cairo_clip(cr);
    std::vector<Storey> storeys;
    const char* floors[] = {"Floor09", "Floor14", "Floor02", "Floor27", "Floor36", "Floor11", "Floor19"};
    for (const char* f : floors) storeys.push_back({f});
    const double top = overlays::miniTower(cr, px + pw / 2, py + ph - 14, 0.42, storeys, "");
    // The roof, pushed off the top, tumbles away.
    cairo_save(cr);
    cairo_translate(cr, px + pw / 2 + 34, top + 26);
    cairo_rotate(cr, 0.5);
    overlays::drawSymbol(cr, "Roof01", 1, -32, -40, 0.42);
    cairo_restore(cr);
    overlays::sparkle(cr, px + pw / 2, top + 44, 26, "SymbolGameOverScreen-bump", Color::hex(pal::DANGER));
    cairo_restore(cr);
    // A new floor waits at the foot, with nowhere to go.
    overlays::drawSymbol(cr, "Floor31", 1, OVER_X + 196, OVER_Y + 250, 0.62);
    overlays::inkArrow(cr, OVER_X + 290, OVER_Y + 280, OVER_X + 430, OVER_Y + 262, "SymbolGameOverScreen-arrow", -0.1);
    Color::hex(pal::DANGER).use(cr);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, OVER_X + 344, OVER_Y + 252);
    cairo_line_to(cr, OVER_X + 374, OVER_Y + 288);
    cairo_move_to(cr, OVER_X + 374, OVER_Y + 252);
    cairo_line_to(cr, OVER_X + 344, OVER_Y + 288);
    cairo_stroke(cr);
    Pen pen(cr, "SymbolGameOverScreen-rule", 1);
    pen.moveTo(OVER_X + 40, OVER_Y + 392);
    pen.lineTo(OVER_X + 612, OVER_Y + 392);
    pen.ink(1.4, Color::hex(pal::INK_SOFT, 0.6));
    pen.newPath();
}

// --- Pause: a card in the middle; the moon has nodded off over a sleeping tower.
constexpr double PAUSE_X = 250, PAUSE_Y = 120, PAUSE_W = 460, PAUSE_H = 470;

void drawPause(cairo_t* cr, int) {
    screens::paperCard(cr, PAUSE_X, PAUSE_Y, PAUSE_W, PAUSE_H, "SymbolPause");
    screens::labelText(cr, rt::tr("Paused"), PAUSE_X + PAUSE_W / 2, PAUSE_Y + 70, 46, Color::hex(pal::INK), true,
                       PAUSE_W - 40);
    const double px = PAUSE_X + 110, py = PAUSE_Y + 92, pw = 240, ph = 150;
    overlays::nightPanel(cr, px, py, pw, ph, "SymbolPause-night");
    cairo_save(cr);
    overlays::nightPanelPath(cr, px, py, pw, ph);
    cairo_clip(cr);
    // A sleepy crescent moon with a closed eye, and the z's of its sleep.
    const double mx = px + 86, my = py + 66;
    scenery::crescent(cr, "SymbolPause-moon", mx, my, 40, M_PI, Color::hex(pal::STAR));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Color::hex(pal::INK).use(cr);
    cairo_set_line_width(cr, 2.2);
    cairo_arc(cr, mx - 22, my + 4, 5, 0.2, M_PI - 0.2);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i)
        screens::labelText(cr, "z", px + 150 + i * 22, py + 78 - i * 20, 18 + i * 6, Color::hex(pal::STAR));
    cairo_restore(cr);
}

// --- The two questions from the pause card (the layout is in OverlayPictures.h).
using overlays::ASK_BUTTON_W;
using overlays::ASK_BUTTON_Y;
using overlays::ASK_H;
using overlays::ASK_NO_X;
using overlays::ASK_W;
using overlays::ASK_X;
using overlays::ASK_Y;
using overlays::ASK_YES_X;
// The picture between the question and the answers.
constexpr double ASK_PX = ASK_X + (ASK_W - 290) / 2, ASK_PY = ASK_Y + 100, ASK_PW = 290, ASK_PH = 262;

void askCard(cairo_t* cr, const char* seed, const char* question, const char* no, const char* yes) {
    screens::paperCard(cr, ASK_X, ASK_Y, ASK_W, ASK_H, seed);
    // Each answer's words stand under its button and may run a little into the gap between them.
    screens::labelText(cr, rt::tr(question), ASK_X + ASK_W / 2, ASK_Y + 70, 36, Color::hex(pal::INK), true, ASK_W - 48);
    overlays::caption(cr, rt::tr(no), ASK_NO_X + ASK_BUTTON_W / 2, ASK_BUTTON_Y + 92, 20, Color::hex(pal::INK_SOFT),
                      ASK_BUTTON_W + 56);
    overlays::caption(cr, rt::tr(yes), ASK_YES_X + ASK_BUTTON_W / 2, ASK_BUTTON_Y + 92, 20, Color::hex(pal::INK_SOFT),
                      ASK_BUTTON_W + 56);
}

void drawQuit(cairo_t* cr, int) {
    askCard(cr, "SymbolQuit", N_("Leave this world?"), N_("keep playing"), N_("back to the title"));
    // An open door in a night panel, and the way out through it.
    const double px = ASK_PX, py = ASK_PY, pw = ASK_PW, ph = ASK_PH;
    overlays::nightPanel(cr, px, py, pw, ph, "SymbolQuit-night");
    Pen pen(cr, "SymbolQuit-door", 1);
    const double dx = px + 95, dy = py + 52, dw = 90, dh = 190;
    pen.rect(dx, dy, dw, dh);
    pen.fillFlat(Color::hex(pal::WINDOW));
    pen.ink(2.6);
    pen.newPath();
    softGlow(cr, dx + dw / 2, dy + dh * 0.6, 110, 120, Color::hex(pal::WINDOW), 0.45, 0.4, 0.4);
    pen.polygon({{dx, dy}, {dx - 36, dy + 20}, {dx - 36, dy + dh + 14}, {dx, dy + dh}});
    pen.fillAndInk(Color::hex(pal::TERRACOTTA));
    pen.circle(dx - 26, dy + dh / 2 + 10, 4);
    pen.fillAndInk(Color::hex(pal::OCHRE), 1.4);
    overlays::inkArrow(cr, dx + 20, dy + dh - 40, dx + dw + 70, dy + dh - 60, "SymbolQuit-arrow", 0.15,
                       Color::hex(pal::STAR), 4);
}

void drawRetry(cairo_t* cr, int) {
    askCard(cr, "SymbolRetry", N_("Start this world again?"), N_("keep playing"), N_("start afresh"));
    const double px = ASK_PX, py = ASK_PY, pw = ASK_PW, ph = ASK_PH;
    overlays::nightPanel(cr, px, py, pw, ph, "SymbolRetry-night");
    cairo_save(cr);
    overlays::nightPanelPath(cr, px, py, pw, ph);
    cairo_clip(cr);
    overlays::miniTower(cr, px + pw / 2, py + ph - 14, 0.5, {{"Floor22"}, {"Floor07"}}, "Roof03");
    cairo_restore(cr);
    // Round and round: a circling arrow about the tower.
    const double cx = px + pw / 2, cy = py + ph / 2 + 8;
    const double r = 108;
    Pen pen(cr, "SymbolRetry-circle", 1, 0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, -M_PI * 0.3, M_PI * 1.25);
    Color::hex(pal::STAR).use(cr);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    overlays::inkArrow(cr, cx + std::cos(M_PI * 1.2) * r, cy + std::sin(M_PI * 1.2) * r,
                       cx + std::cos(M_PI * 1.38) * r, cy + std::sin(M_PI * 1.38) * r, "SymbolRetry-head", 0.1,
                       Color::hex(pal::STAR), 5);
}

void addCards() {
    rt::SymbolCatalog::add({"VictoryScreen",
                            {0, 0, 652, 500},
                            1,
                            drawVictory,
                            {rt::placedChild("ButtonMenu", "mButtonMenu", 40, 416),
                             rt::placedChild("ButtonRetry", "mButtonRetry", 247, 416),
                             rt::placedChild("ButtonNext", "mButtonNext", 454, 416)},
                            {},
                            {}});
    rt::SymbolCatalog::add({"EndSurvivalScreen",
                            {SURVIVAL_X, SURVIVAL_Y, SURVIVAL_W, SURVIVAL_H},
                            1,
                            drawEndSurvival,
                            {rt::placedChild("ButtonQuit", "mButtonQuit", SURVIVAL_X + 40, 476),
                             rt::placedChild("ButtonMenu", "mButtonMenu", SURVIVAL_X + 247, 476),
                             rt::placedChild("ButtonRetry", "mButtonRetry", SURVIVAL_X + 454, 476)},
                            {},
                            {}});
    rt::SymbolCatalog::add({"SymbolGameOverScreen",
                            {OVER_X, OVER_Y, 652, 500},
                            1,
                            drawGameOver,
                            {rt::placedChild("ButtonQuit", "mButtonQuit", OVER_X + 40, OVER_Y + 416),
                             rt::placedChild("ButtonMenu", "mButtonMenu", OVER_X + 247, OVER_Y + 416),
                             rt::placedChild("ButtonRetry", "mButtonRetry", OVER_X + 454, OVER_Y + 416)},
                            {},
                            {}});
    // The full-stage overlays take every press, so that nothing under them moves.
    rt::SymbolCatalog::add(
        {"SymbolPause",
         {0, 0, STAGE_W, STAGE_H},
         1,
         drawPause,
         {rt::placedChild("ButtonConfirm", "mButtonConfirm", PAUSE_X + (PAUSE_W - 170) / 2, PAUSE_Y + 268),
          rt::placedChild("ButtonRetryingame", "mButtonRetry", PAUSE_X + 62, PAUSE_Y + 356),
          rt::placedChild("ButtonExit", "mButtonExit", PAUSE_X + PAUSE_W - 62 - 158, PAUSE_Y + 356)},
         {},
         {}});
    rt::SymbolCatalog::add({"SymbolQuit", {0, 0, STAGE_W, STAGE_H}, 1, drawQuit, {}, {}, {}});
    rt::SymbolCatalog::add({"SymbolRetry", {0, 0, STAGE_W, STAGE_H}, 1, drawRetry, {}, {}, {}});
}

}  // namespace
ART_SYMBOLS(addCards)
}  // namespace art
