// How to play: a paper frame with a window, and behind the window the strip of the game's
// manual — one card per idea, each a small drawing made from the game's own floors, roofs,
// effects and Tobo, and a few words.
#include "art/menus/HowToPlayArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "art/Registry.h"
#include "art/effects/EffectKit.h"
#include "art/menus/MenuInk.h"
#include "art/screens/ScreenKit.h"
#include "runtime/Translate.h"

namespace art::menus {
namespace {

// Draws the manual as one long row of cards and registers the symbols that show it. CARDS pairs
// the texts of a card with a picture function; card() draws one card around that picture,
// cardPicture() keeps the finished card as an image, and paintHowToPlay() lays down the images
// that fall inside the asked part of the strip. The small helpers at the top are shared by the
// pictures, which work in a box of 290 by 236 with y growing downwards. The image cache is the one
// state kept between paints.
constexpr double CARD_W = 290, CARD_GAP = HOW_TO_CARD_GAP, PICTURE_H = 236;
constexpr double FLOOR_W = 128, FLOOR_H = 91;

void floorAt(cairo_t* cr, int type, double x, double y, double s) {
    char name[12];
    std::snprintf(name, sizeof name, "Floor%02d", type);
    drawSymbol(cr, name, 1, x, y, s);
}

// A tower of floors standing on y = base, its left edge at x; returns the top of its roof.
double tower(cairo_t* cr, double x, double base, double s, const std::vector<int>& types, const char* roof) {
    // y is the top edge of what has been stacked so far, so types are listed from the ground up.
    // At scale 0.5 and base 226, two floors end at 226 - 2 * 45.5 = 135.
    double y = base;
    for (int t : types) {
        y -= FLOOR_H * s;
        floorAt(cr, t, x, y, s);
    }
    if (roof) {
        // The roof is set 2 units down into the top floor, so no gap shows between them; that is
        // why the returned height is 120 units up and not 122. With a null roof, the top floor's
        // own edge is returned.
        drawSymbol(cr, roof, 1, x - 11 * s, y - 122 * s + 2 * s, s);
        y -= 120 * s;
    }
    return y;
}

// Both control points of the curve are the same point: the middle of the line, moved sideways by
// bend. Bend changes x alone, so it bows an upright arrow and leaves a level one straight.
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, const Color& c, bool twoHeads) {
    double mx = (x0 + x1) / 2 + bend, my = (y0 + y1) / 2;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx, my, mx, my, x1, y1);
    Color::hex(pal::INK).use(cr);
    cairo_set_line_width(cr, 6);
    // The path is kept after the wide ink stroke, so that the narrower colour follows the same
    // line and leaves 1.5 units of ink on either side.
    cairo_stroke_preserve(cr);
    c.use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    auto head = [&](double hx, double hy, double fromX, double fromY) {
        // The head is turned away from the control point, which is the way the curve runs where it
        // ends. The tip lies 4 units past the end, so it covers the round cap of the line.
        double a = std::atan2(hy - fromY, hx - fromX);
        cairo_move_to(cr, hx + std::cos(a) * 4, hy + std::sin(a) * 4);
        cairo_line_to(cr, hx + std::cos(a + 2.5) * 12, hy + std::sin(a + 2.5) * 12);
        cairo_line_to(cr, hx + std::cos(a - 2.5) * 12, hy + std::sin(a - 2.5) * 12);
        cairo_close_path(cr);
        c.use(cr);
        cairo_fill_preserve(cr);
        Color::hex(pal::INK).use(cr);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    };
    head(x1, y1, mx, my);
    if (twoHeads) head(x0, y0, mx, my);
    cairo_restore(cr);
}

void pointer(cairo_t* cr, double x, double y) {
    Pen pen(cr, "HowTo-pointer", 1);
    pen.polygon({{x, y}, {x, y + 26}, {x + 7, y + 20}, {x + 12, y + 31}, {x + 17, y + 29}, {x + 12, y + 18},
                 {x + 21, y + 18}});
    pen.fillAndInk(Color::hex(0xFFFFFF), 2.0);
}

void selection(cairo_t* cr, double x, double y, double w, double h) {
    fx::glow(cr, x + w / 2, y + h / 2, w * 0.7, h * 0.8, Color::hex(pal::WINDOW, 0.7));
    Pen pen(cr, "HowTo-selection", 1);
    pen.roundRect(x - 3, y - 3, w + 6, h + 6, 6);
    pen.ink(3.0, Color::hex(pal::SPARK));
    // Cairo's current path is not part of what cairo_save() keeps, so a leftover outline would run
    // on into the next shape; it is emptied by hand.
    cairo_new_path(cr);
}

void tick(cairo_t* cr, double x, double y, bool yes) {
    Pen pen(cr, yes ? "HowTo-yes" : "HowTo-no", 1);
    pen.circle(x, y, 13);
    pen.fillAndInk(Color::hex(yes ? pal::SAGE : pal::DANGER), 2.0);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Color::hex(pal::PAPER).use(cr);
    cairo_set_line_width(cr, 3.4);
    if (yes) {
        cairo_move_to(cr, x - 6, y);
        cairo_line_to(cr, x - 1, y + 5);
        cairo_line_to(cr, x + 7, y - 6);
    } else {
        cairo_move_to(cr, x - 5, y - 5);
        cairo_line_to(cr, x + 5, y + 5);
        cairo_move_to(cr, x + 5, y - 5);
        cairo_line_to(cr, x - 5, y + 5);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// --- The pictures, each in a box of CARD_W × PICTURE_H.
void pictureSwap(cairo_t* cr) {
    const double s = 0.62, fx = 70;
    tower(cr, fx, 226, s, {3, 17, 8}, "Roof01");
    // Worked out afresh because tower() returns the top of the roof: the third floor's top edge is
    // 226 - 3 * 56.42 = 56.74, and the roof reaches 74.4 higher.
    double top = 226 - 3 * FLOOR_H * s;
    selection(cr, fx, top, FLOOR_W * s, FLOOR_H * s);
    arrow(cr, fx + FLOOR_W * s + 6, top + 22, fx + FLOOR_W * s + 6, top + FLOOR_H * s + 30, 46,
          Color::hex(pal::WINDOW), true);
    pointer(cr, fx + 40, top + 24);
}

void pictureNeighbours(cairo_t* cr) {
    const double s = 0.36;
    const double xs[] = {22, 121, 220};
    for (int t = 0; t < 3; ++t) tower(cr, xs[t], 226, s, {t == 0 ? 5 : 11, t == 1 ? 20 : 2, 14}, "Roof02");
    double y = 226 - 2 * FLOOR_H * s;
    arrow(cr, xs[0] + 36, y, xs[1] + 10, y, 0, Color::hex(pal::SAGE), true);
    arrow(cr, xs[1] + 36, y + 12, xs[2] + 10, y + 12, 0, Color::hex(pal::SAGE), true);
    tick(cr, (xs[0] + xs[1]) / 2 + 23, y - 30, true);
    tick(cr, (xs[1] + xs[2]) / 2 + 23, y - 18, true);
    // The roofs end at 226 - 98.28 - 43.2 = 84.52, so the forbidden arrow at 58 passes over the
    // towers.
    arrow(cr, xs[0] + 20, 58, xs[2] + 26, 58, 0, Color::hex(pal::DANGER), true);
    cairo_t* c = cr;
    (void)c;
    tick(cr, 145, 36, false);
}

void pictureRun(cairo_t* cr) {
    const double s = 0.56, x = 80;
    tower(cr, x, 228, s, {9, 26, 26, 4}, nullptr);
    // From the ground the tower is 9, 26, 26, 4, so the equal pair fills the second and third
    // places. y2 is the top of that pair, 228 - 152.88 = 75.12; one floor lower is the seam
    // between the two, where glow and stars are centred.
    double y2 = 228 - 3 * FLOOR_H * s;
    fx::glow(cr, x + FLOOR_W * s / 2, y2 + FLOOR_H * s, 120, 90, Color::hex(pal::STAR, 0.35));
    Pen pen(cr, "HowTo-run", 1);
    for (int i = 0; i < 7; ++i) {
        double a = i * 0.9;
        fx::paperStar(pen, x + FLOOR_W * s / 2 + std::cos(a) * 88, y2 + FLOOR_H * s + std::sin(a) * 58, 7 + (i % 3) * 2,
                      a, fx::festiveColor(i));
    }
    pen.roundRect(x - 4, y2 - 4, FLOOR_W * s + 8, 2 * FLOOR_H * s + 8, 6);
    pen.ink(3.0, Color::hex(pal::SPARK));
    cairo_new_path(cr);
}

void pictureBatch(cairo_t* cr) {
    const double s = 0.4;
    for (int i = 0; i < 4; ++i) {
        floorAt(cr, 31, 14 + i * 66, 150, s);
        // The first floor carries no sign, so four floors show three doublings. Floors are 51.2
        // wide and 66 apart, which puts 7 left of a floor's edge near the middle of the 14.8 gap.
        if (i > 0) letters(cr, "HowTo-x2", "x2", 20, 14 + i * 66 - 7, 140, 40, Color::hex(pal::WINDOW), 2.0);
    }
    drawSymbol(cr, "Combo400", 1, 60, 18, 0.75);
}

void pictureObjective(cairo_t* cr) {
    drawSymbol(cr, "VisualEffectConstellation", 7, 45, 2, 0.48);
    const double s = 0.3;
    const double xs[] = {40, 126, 212};
    // The towers are cleared: their roofs fade away into the stars.
    const char* roofs[] = {"Roof01", "Roof02", "Roof03"};
    for (int t = 0; t < 3; ++t)
        fx::withAlpha(cr, 0.3 + 0.2 * t, [&] { drawSymbol(cr, roofs[t], 1, xs[t] - 11 * s, 226 - 122 * s, s); });
    letters(cr, "HowTo-goal", "20 / 20", 30, CARD_W / 2, 116, 160, Color::hex(pal::WINDOW), 2.6);
}

void pictureFull(cairo_t* cr) {
    const double s = 0.26, x = 120;
    fx::glow(cr, x + FLOOR_W * s / 2, 120, 90, 130, Color::hex(pal::DANGER, 0.45));
    double top = tower(cr, x, 226, s, {1, 13, 22, 6, 35, 18}, "Roof03");
    Pen pen(cr, "HowTo-full", 1);
    pen.roundRect(x - 6, top - 4, FLOOR_W * s + 12, 226 - top + 8, 6);
    pen.ink(3.0, Color::hex(pal::DANGER));
    cairo_new_path(cr);
    // The seventh floor starts under the tower's base, at 228, and is 23.66 tall; the clip in
    // card() ends the picture at 236, so just its upper 8 units show.
    floorAt(cr, 27, x, 226 + 2, s);
    arrow(cr, x + 70, 236, x + 40, 220, -10, Color::hex(pal::DANGER), false);
    letters(cr, "HowTo-six", "6", 34, 60, 130, 40, Color::hex(pal::DANGER), 2.6);
}

// Spreads the steps with the same gap outside the row as between them: three steps of 64 leave 290
// - 192 = 98, so the gap is 24.5 and they start at 24.5, 113 and 201.5. A step is a symbol and its
// frame; word arrives untranslated.
void sequence(cairo_t* cr, const std::vector<std::pair<const char*, int>>& steps, const char* word) {
    const double s = 0.5, w = FLOOR_W * s, gap = (CARD_W - steps.size() * w) / (steps.size() + 1);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        double x = gap + i * (w + gap);
        drawSymbol(cr, steps[i].first, steps[i].second, x, 96, s);
        if (i + 1 < steps.size()) {
            arrow(cr, x + w + 4, 86, x + w + gap - 4, 86, 0, Color::hex(pal::WINDOW), false);
            // The word stands over the arrow, above the floors' tops: it may run halfway over each.
            inkLine(cr, rt::tr(word), 13, x + w + gap / 2, 74, Align::Centre, Color::hex(pal::INK), true, "Quicksand",
                    w + gap - 8);
        }
    }
}

void pictureWall(cairo_t* cr) {
    // The wall covers a floor: first whole, then cracked, then gone.
    const double s = 0.5;
    sequence(cr, {{"FloorBrickWall", 1}, {"FloorBrickWall", 2}, {"Floor12", 1}}, N_("swap"));
    drawSymbol(cr, "VisualEffectBricksRight", 6, 150, 120, 0.3);
    (void)s;
}

void pictureScaffold(cairo_t* cr) {
    const double s = 0.42, w = FLOOR_W * s, gap = (CARD_W - 4 * w) / 5;
    const char* steps[] = {"FloorConstruction01", "FloorConstruction02", "FloorConstruction03", "Floor29"};
    for (int i = 0; i < 4; ++i) {
        double x = gap + i * (w + gap);
        // The finished floor lies under every stage, so floor 29 shows wherever the scaffold
        // leaves it open; the last step is that floor itself.
        floorAt(cr, 29, x, 110, s);
        drawSymbol(cr, steps[i], 1, x, 110, s);
        if (i < 3) {
            floorAt(cr, 8 + i, x + w / 2 + gap / 2, 170, s * 0.6);
            inkLine(cr, "+1", 14, x + w + gap / 2, 100, Align::Centre, Color::hex(pal::INK), true);
        }
    }
}

void pictureBomb(cairo_t* cr) {
    const double s = 0.5;
    tower(cr, 40, 226, s, {15, 33}, nullptr);
    floorAt(cr, 19, 40, 226 - 3 * FLOOR_H * s, s);
    drawSymbol(cr, "VisualEffectBombWick", 3, 40 + FLOOR_W * s - 12, 226 - 3 * FLOOR_H * s - 14, 0.8);
    // Four floors at scale 0.4 reach up to 80.4, above the bomb floor's top at 89.5, so the blast
    // strikes the taller tower, as the card's words say.
    tower(cr, 170, 226, s * 0.8, {2, 24, 37, 10}, nullptr);
    drawSymbol(cr, "VisualEffectExplosion", 4, 150, 30, 0.36);
    arrow(cr, 110, 100, 168, 70, -30, Color::hex(pal::SPARK), false);
}

void pictureClouds(cairo_t* cr) {
    const double s = 0.42;
    tower(cr, 40, 226, s, {6, 21, 39}, "Roof01");
    tower(cr, 170, 226, s, {16, 3}, "Roof02");
    drawSymbol(cr, "Cloud02", 1, 10, 10, 0.5);
    drawSymbol(cr, "Cloud05", 1, 30, 110, 0.5);
}

void pictureTobo(cairo_t* cr) {
    const char* moods[] = {"SymbolHappyToboBottomLeftS", "SymbolNeutralToboBottomLeftS", "SymbolSadToboBottomLeftS"};
    for (int i = 0; i < 3; ++i) drawSymbol(cr, moods[i], 1, 6 + i * 92, 28, 0.72);
    for (int i = 0; i < 3; ++i) {
        double nx = 50 + i * 92, ny = 26 + (i == 1 ? 6 : 0);
        Pen pen(cr, "HowTo-note", i);
        note(pen, nx, ny + 10, 6, 20);
    }
}

void pictureSurvival(cairo_t* cr) {
    const double s = 0.3;
    const double xs[] = {30, 122, 214};
    const std::vector<int> groups[] = {{1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11, 12}};
    // Three, four, then five floors, with no type used twice: the picture shows more kinds along
    // with taller towers.
    for (int t = 0; t < 3; ++t) tower(cr, xs[t], 226, s, groups[t], t == 2 ? "Roof02" : "Roof01");
    for (int t = 0; t < 2; ++t) arrow(cr, xs[t] + 42, 120 - t * 20, xs[t + 1] - 4, 100 - t * 20, -14,
                                      Color::hex(pal::ROSE), false);
    letters(cr, "HowTo-more", rt::tr("faster!"), 26, 220, 36, 120, Color::hex(pal::ROSE), 2.4);
}

struct Card {
    // Kept untranslated, because card() uses it as the seed of its pen as well as the text to
    // translate; the seed is then the same in every language.
    const char* title;
    const char* words;
    void (*picture)(cairo_t*);
};

// The order here is the order in the strip, and the number on a card is its index plus one. A
// thirteenth card would need a seventh page, (13 + 1) / 2 = 7, and the check against
// HOW_TO_PAGE_COUNT would stop the build.
const Card CARDS[] = {
    {N_("Pick and swap"), N_("Click a floor, then another: the two change places."), pictureSwap},
    {N_("Next door only"),
     N_("Swap inside one tower or with the tower beside it, never across the middle one."), pictureNeighbours},
    {N_("Runs"), N_("Two or more equal floors touching in a tower vanish, and the floors above come down."), pictureRun},
    {N_("Batches double"),
     N_("Floors that vanish close together score together: each extra floor doubles the batch."), pictureBatch},
    {N_("The goal"),
     N_("Each world asks for a number of floors. Reach it, then clear every floor left to win."), pictureObjective},
    {N_("A full tower"),
     N_("A tower holds its roof and six floors. One more due on it, and the world is lost."), pictureFull},
    {N_("Walls"), N_("A walled floor will not match: swap it twice to knock the wall off."), pictureWall},
    {N_("Scaffolds"),
     N_("A floor being built can't move or match until its tower has grown three more floors."), pictureScaffold},
    {N_("Bombs"), N_("Match a bomb and it blasts away more floors, from the tallest tower first."), pictureBomb},
    {N_("Clouds and fog"),
     N_("From world 8, fog drifts over the towers. It hides floors, but your clicks pass through it."),
     pictureClouds},
    {N_("Tobo"), N_("Tobo watches from his corner: happy, thoughtful or worried, and his music follows his mood."),
     pictureTobo},
    {N_("Survival"),
     N_("After world 10: every cleared board brings more kinds of floors, a bigger goal and a faster pace."),
     pictureSurvival},
};
constexpr int CARD_COUNT = sizeof(CARDS) / sizeof(CARDS[0]);
constexpr double STRIP_W = CARD_GAP + CARD_COUNT * (CARD_W + CARD_GAP);
static_assert(CARD_W + CARD_GAP == HOW_TO_CARD_STRIDE);
static_assert((CARD_COUNT + HOW_TO_CARDS_PER_PAGE - 1) / HOW_TO_CARDS_PER_PAGE == HOW_TO_PAGE_COUNT);

void card(cairo_t* cr, int i, double x) {
    const Card& c = CARDS[i];
    Pen pen(cr, c.title, 1);
    pen.roundRect(x, 0, CARD_W, HOW_TO_STRIP_H - 6, 10);
    pen.fillGradient(Color::hex(pal::PAPER).lighter(0.25), Color::hex(pal::PAPER));
    pen.ink(2.0, Color::hex(pal::INK_SOFT));
    cairo_new_path(cr);
    // The picture: a little night sky window.
    pen.roundRect(x + 10, 10, CARD_W - 20, PICTURE_H, 8);
    pen.fillGradient(Color::hex(pal::SKY_DEEP), Color::hex(pal::SKY_MID));
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x + 10, 10, CARD_W - 20, PICTURE_H);
    cairo_clip(cr);
    Wobble stars(c.title, 9);
    // The stars are placed in the card's own units, before the picture's shift and scale, and keep
    // to the upper half of the window: 14 to 120, where the window spans 10 to 246.
    for (int k = 0; k < 24; ++k)
        twinkle(cr, x + stars.range(16, CARD_W - 16), stars.range(14, 120), stars.range(1, 2.4),
                Color::hex(pal::STAR, stars.range(0.3, 0.8)));
    cairo_translate(cr, x + 10, 10);
    // The picture box is 290 wide and the window 270, so pictures are squeezed to about 0.93
    // across. The height factor is 1 as long as PICTURE_H stays 236, the height the pictures were
    // laid out for.
    cairo_scale(cr, (CARD_W - 20) / CARD_W, PICTURE_H / 236.0);
    c.picture(cr);
    cairo_restore(cr);
    // The outline waits for the clip to be lifted, as the clip would cut away the half of the line
    // that lies outside the window's edge.
    pen.roundRect(x + 10, 10, CARD_W - 20, PICTURE_H, 8);
    pen.ink(2.2);
    cairo_new_path(cr);
    // The number, the title and the words.
    char number[12];
    std::snprintf(number, sizeof number, "%d", i + 1);
    pen.circle(x + 26, PICTURE_H + 4, 15);
    pen.fillAndInk(Color::hex(pal::OCHRE), 2.0);
    inkLine(cr, number, 16, x + 26, PICTURE_H + 10, Align::Centre, Color::hex(pal::INK), true);
    // The middle is moved 10 to the right and the width held to 220, so the title spans x + 45 to
    // x + 265 at most and clears the number's disc, which ends at x + 41.
    letters(cr, c.title, rt::tr(c.title), 27, x + CARD_W / 2 + 10, PICTURE_H + 32, CARD_W - 70,
            Color::hex(pal::TERRACOTTA), 2.2);
    inkParagraph(cr, rt::tr(c.words), 19, x + 16, PICTURE_H + 50, CARD_W - 32, Align::Left, Color::hex(pal::INK), 1.28,
                 HOW_TO_STRIP_H - 14);
}

void drawStripWhole(cairo_t* cr, int) { paintHowToPlay(cr, 0, 0, STRIP_W, HOW_TO_STRIP_H); }

// The frame: a paper card with the title, the window the strip shows through, and a hint.
void drawFrame(cairo_t* cr, int) {
    const double w = HOW_TO_FRAME_W, h = HOW_TO_FRAME_H;
    screens::paperCard(cr, 0, 0, w, h, "SymbolHowToPlayBG");
    pageBorder(cr, "SymbolHowToPlayBG", 14, 14, w - 28, h - 28);
    letters(cr, "SymbolHowToPlayBG-title", rt::tr("How to play"), 46, w / 2, 50, 360, Color::hex(pal::SKY), 3.2);
    Pen pen(cr, "SymbolHowToPlayBG-window", 1);
    // The window starts 4 units left of and above the strip, which addHowToPlay() places at (58,
    // 86); the two positions have to move together.
    pen.rect(54, 82, w - 27 - 54 + 4, HOW_TO_STRIP_H + 8);
    pen.fillFlat(Color::hex(pal::PAPER_SHADOW));
    pen.ink(2.4, Color::hex(pal::INK_SOFT));
    cairo_new_path(cr);
    // The page row: the turners (buttons of their own) stand either end, the dots between,
    // and under the dots how else the pages turn.
    inkLine(cr, rt::tr("drag the pages, or turn them with the arrows"), 16, w / 2, HOW_TO_DOTS_Y + 32, Align::Centre,
            Color::hex(pal::INK_SOFT), true, "Quicksand", w - 140);
}

// The page dots: frame f lights dot f.
constexpr double DOTS_W = HOW_TO_PAGE_COUNT * HOW_TO_DOT_STEP, DOTS_H = 22;
// Frames count from 1 and dots from 0, hence i + 1: frame 3 lights the dot with index 2, centred
// at 12 + 2 * 24 = 60.
void drawPageDots(cairo_t* cr, int frame) {
    for (int i = 0; i < HOW_TO_PAGE_COUNT; ++i) {
        Pen pen(cr, "SymbolHowToPlayPages", i);
        double cx = HOW_TO_DOT_STEP / 2 + i * HOW_TO_DOT_STEP, cy = DOTS_H / 2;
        bool lit = i + 1 == frame;
        pen.circle(cx, cy, lit ? 7 : 5);
        if (lit)
            pen.fillAndInk(Color::hex(pal::OCHRE), 2.0);
        else
            pen.ink(1.8, Color::hex(pal::INK_SOFT));
        cairo_new_path(cr);
    }
}

// A page turner's icon: an ink arrow pointing its way.
void turnerIcon(cairo_t* cr, double cx, double cy, double r, int direction) {
    // direction is -1 or 1 and swaps the arrow's two ends, so the head lands on the left or the
    // right.
    const double half = r * 0.55;
    arrow(cr, cx - direction * half, cy, cx + direction * half, cy, 0, Color::hex(pal::INK), false);
}

void addHowToPlay() {
    rt::SymbolCatalog::add({"SymbolHowToPlayBG", {0, 0, HOW_TO_FRAME_W, HOW_TO_FRAME_H}, 1, drawFrame, {}, {}, {}});
    rt::SymbolCatalog::add({"SymbolHowToPlayPages", {0, 0, DOTS_W, DOTS_H}, HOW_TO_PAGE_COUNT, drawPageDots, {}, {}, {}});
    for (int direction : {-1, 1})
        screens::addBadgeButton({direction < 0 ? "ButtonPagePrevious" : "ButtonPageNext", "", screens::BadgeIcon::None,
                                 pal::SAND, HOW_TO_TURNER_SIZE, HOW_TO_TURNER_SIZE,
                                 [direction](cairo_t* cr, double cx, double cy, double r) {
                                     turnerIcon(cr, cx, cy, r, direction);
                                 }});
    // Children are placed by their top left corner while the header gives middles, so half a size
    // is taken off: 562 - 22 = 540.
    const double turnerY = HOW_TO_PAGE_ROW_Y - HOW_TO_TURNER_SIZE / 2;
    rt::SymbolCatalog::add({"SymbolHowToPlayContent", {0, 0, STRIP_W, HOW_TO_STRIP_H}, 1, drawStripWhole, {}, {}, {}});
    rt::SymbolCatalog::add({"SymbolHowToPlay",
                            {},
                            1,
                            {},
                            {rt::placedChild("SymbolHowToPlayBG", "mSymbolHowToPlayBG", 0, 0),
                             rt::placedChild("SymbolHowToPlayContent", "mSymbolhowToPlayContent", 58, 86),
                             rt::placedChild("SymbolHowToPlayPages", "mSymbolHowToPlayPages", (HOW_TO_FRAME_W - DOTS_W) / 2,
                                             HOW_TO_DOTS_Y - DOTS_H / 2),
                             rt::placedChild("ButtonPagePrevious", "mButtonPagePrevious",
                                             HOW_TO_FRAME_W / 2 - HOW_TO_TURNER_OFFSET - HOW_TO_TURNER_SIZE / 2, turnerY),
                             rt::placedChild("ButtonPageNext", "mButtonPageNext",
                                             HOW_TO_FRAME_W / 2 + HOW_TO_TURNER_OFFSET - HOW_TO_TURNER_SIZE / 2, turnerY)},
                            {},
                            {}});
}

}  // namespace

namespace {
// A drag redraws the window on every tick, so the cards are drawn once each, at the pixel scale
// they are shown at, and kept: the few nearest the window (a card is some 2 MB on a high-DPI
// screen).
struct CachedCard {
    int index;
    // Device pixels to one strip unit; together with index it is the key of an entry.
    double scale;
    // Owned by the cache, which destroys it when the entry is dropped.
    cairo_surface_t* picture;
};
// A window 645 wide at x = 608 takes in cards 1 to 4 by the test in paintHowToPlay(). With fewer
// kept than are in view, the cards would push one another out and be redrawn at every paint.
constexpr std::size_t CARDS_KEPT = 4;
std::vector<CachedCard>& cardCache() {
    static std::vector<CachedCard> cache;
    return cache;
}

// Returns the image of card i at this scale, drawing it on a miss. The cache keeps ownership: the
// caller must not destroy the image, and a later call may drop it.
cairo_surface_t* cardPicture(int i, double scale) {
    auto& cache = cardCache();
    for (std::size_t k = 0; k < cache.size(); ++k)
        if (cache[k].index == i && cache[k].scale == scale) {
            // Moves the hit to the front and the entries before it back by one, so the list runs
            // from latest used to longest unused: 7, 5, 6 with a hit on 6 becomes 6, 7, 5.
            std::rotate(cache.begin(), cache.begin() + static_cast<long>(k), cache.begin() + static_cast<long>(k) + 1);
            return cache.front().picture;
        }
    // Rounded up so that a part pixel at the edge is not lost: at scale 1.25 the width 362.5
    // becomes 363.
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(CARD_W * scale)),
                                                          static_cast<int>(std::ceil(HOW_TO_STRIP_H * scale)));
    cairo_t* pcr = cairo_create(picture);
    cairo_scale(pcr, scale, scale);
    card(pcr, i, 0);
    cairo_destroy(pcr);
    // Room is made before the new entry goes in; the last one is the longest unused.
    if (cache.size() >= CARDS_KEPT) {
        cairo_surface_destroy(cache.back().picture);
        cache.pop_back();
    }
    cache.insert(cache.begin(), {i, scale, picture});
    return picture;
}
}  // namespace

void paintHowToPlay(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    Color::hex(pal::PAPER_SHADOW).use(cr);
    cairo_paint(cr);
    paperGrain(cr, x, y, w, h, 0.06);
    // Sending a one-unit step through the current transform and taking its length gives the pixel
    // scale, even if the context is turned.
    double sx = 1, sy = 0;
    cairo_user_to_device_distance(cr, &sx, &sy);
    // cardPicture() compares scales exactly, so tiny differences in the transform would count as
    // misses; rounding to hundredths makes 1.3333 and 1.3334 both 1.33.
    const double scale = std::round(std::hypot(sx, sy) * 100) / 100;
    for (int i = 0; i < CARD_COUNT; ++i) {
        double cx = CARD_GAP + i * (CARD_W + CARD_GAP);
        if (cx + CARD_W < x || cx > x + w) continue;  // only the cards in view
        cairo_save(cr);
        cairo_translate(cr, cx, 0);
        // Undoes the scale the image was drawn at, so that its pixels fall about one to one on the
        // screen's.
        cairo_scale(cr, 1 / scale, 1 / scale);
        cairo_set_source_surface(cr, cardPicture(i, scale), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // The window's edges lie in a little shade, so that the neighbour pages peeking in read as
    // pages further on, not as cards cut off.
    constexpr double SHADE = 30;
    const Color shade = Color::hex(pal::PAPER_SHADOW);
    for (int side : {0, 1}) {
        // from is the window's outer edge and to lies 30 units inside it, so the same stops, solid
        // to clear, serve both sides.
        double from = side == 0 ? x : x + w, to = side == 0 ? x + SHADE : x + w - SHADE;
        cairo_pattern_t* g = cairo_pattern_create_linear(from, 0, to, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, shade.r, shade.g, shade.b, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.45, shade.r, shade.g, shade.b, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 1, shade.r, shade.g, shade.b, 0);
        // On the right, to is the smaller of the two, so the minimum gives the left edge of the
        // band on either side.
        cairo_rectangle(cr, std::min(from, to), y, SHADE, h);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // Gives up this function's own reference; the context holds another while the gradient is
        // its source.
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
}

ART_SYMBOLS(addHowToPlay)
}  // namespace art::menus
