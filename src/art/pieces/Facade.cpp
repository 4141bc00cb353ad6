/*
 * Paints one tower storey in layers from back to front: wall colour, siding, lamplight, corners,
 * plinth, the two openings, the plaque, the cornice and last the outline. drawStorey turns the
 * Storey's colours into a Look once and hands it down, so the parts share one palette. The opening
 * painters are chosen by opening(), which runs once per side; each works around a given centre x
 * at fixed heights between cornice and plinth. Shapes share the cairo context's single current
 * path, so a painter has to drop its path before the next shape is begun.
 */
#include "art/pieces/Facade.h"

#include <cmath>
#include <string>

#include "art/pieces/PieceInk.h"

namespace art::pieces {
namespace {

// Storey bands, top to bottom.
constexpr double CORNICE_B = 9;   // the cornice ledge ends here
// The band is 5 high, from 9 to 14; the small blocks under the ledge hang to 12.4 and so stay
// inside it.
constexpr double SHADOW_B = 14;   // the flat shadow the ledge casts on the wall
// Siding is clipped here, and the door, pilasters and quoins all end on this line, so moving it
// moves them too. The windows and aprons have their own fixed heights and would not follow.
constexpr double PLINTH_T = 84;   // the plinth the storey stands on
// Both lie 38 from the plaque's centre at 64. An opening has 19 units to each side before it meets
// the plaque: 26 + 19 = 45, which is also 64 − PLAQUE_R. The shutters use all of it.
constexpr double LEFT_X = 26, RIGHT_X = 102;  // centres of the two openings
constexpr double PILASTER = 6;

const Color INK = Color::hex(pal::INK);
const Color INK_SOFT = Color::hex(pal::INK_SOFT);

// Colours derived once per storey in drawStorey. `trim` is the wall mixed with paper, `shade` the
// wall mixed with deep sky for cast shadows; `accent` comes straight from the Storey.
struct Look {
    Color wall, trim, accent, shade;
};

// --- Paths and small paints

void fill(Pen& pen, const Color& c) {
    // Pen's fills leave the path in place, so it is dropped here; otherwise the next shape would
    // be added to this one.
    pen.fillFlat(c);
    pen.newPath();
}

// Fill first, ink second, so that the line lies over the edge of the colour. The path is gone
// afterwards: a caller that still needs it has to use the pen directly.
void fillInk(Pen& pen, const Color& c, double width = 1.8) {
    pen.fillSoft(c);
    pen.ink(width);
    pen.newPath();
}

// A round-headed opening: straight sides from `bottom` up to where a half circle closes it.
void archPath(Pen& pen, double cx, double top, double w, double bottom) {
    // With control arms of 0.5523 r a cubic curve follows a quarter circle closely, so two of them
    // make the round head. The straight sides end at top + w / 2: for top 27 and w 28 that is y =
    // 41. `bottom` must not lie above that point; when equal to it, as in the door's fanlight, the
    // shape is a plain half disc.
    const double r = w / 2, k = 0.5523 * r;
    pen.moveTo(cx - r, bottom);
    pen.lineTo(cx - r, top + r);
    pen.curveTo(cx - r, top + r - k, cx - k, top, cx, top);
    pen.curveTo(cx + k, top, cx + r, top + r - k, cx + r, top + r);
    pen.lineTo(cx + r, bottom);
    pen.close();
}

// A pointed opening, as in old chapels.
void lancetPath(Pen& pen, double cx, double top, double w, double bottom) {
    // The sides rise straight to 0.9 w below the tip and then lean inwards. The last control point
    // is 0.15 w beside and 0.15 w below the tip, so both curves arrive at 45 degrees and meet in a
    // right angle at any width.
    const double r = w / 2;
    pen.moveTo(cx - r, bottom);
    pen.lineTo(cx - r, top + w * 0.9);
    pen.curveTo(cx - r, top + w * 0.4, cx - r * 0.3, top + w * 0.15, cx, top);
    pen.curveTo(cx + r * 0.3, top + w * 0.15, cx + r, top + w * 0.4, cx + r, top + w * 0.9);
    pen.lineTo(cx + r, bottom);
    pen.close();
}

// Glass in the current path: lamplight inside, or the night sky with a moonlit streak. Keeps
// the path.
void glass(Pen& pen, bool lit) {
    // The opening must be the current path on entry, as its bounding box is read from it. The
    // streak is placed in fractions of that box, so it suits panes, arches and circles alike.
    cairo_t* cr = pen.cr();
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    if (lit) {
        pen.fillGradient(Color::hex(pal::STAR), Color::hex(pal::WINDOW_WARM));
    } else {
        pen.fillGradient(Color::hex(pal::SKY_MID), Color::hex(pal::SKY_DEEP));
        cairo_save(cr);
        // The streak's foot runs from 0.15 to −0.15 of the width, so in a pane 20 wide it ends 3
        // units left of the glass. The clip trims that overhang and lasts only until the restore.
        cairo_clip_preserve(cr);
        Color::hex(pal::STAR, 0.22).use(cr);
        cairo_new_path(cr);
        double w = x1 - x0;
        cairo_move_to(cr, x0 + w * 0.55, y0);
        cairo_line_to(cr, x0 + w * 0.85, y0);
        cairo_line_to(cr, x0 + w * 0.15, y1);
        cairo_line_to(cr, x0 - w * 0.15, y1);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Curtains drawn aside in a lit window: two drapes tied back, over the glass of (x, y, w, h).
void curtains(Pen& pen, double x, double y, double w, double h, const Color& c) {
    // Each drape takes 0.34 of the width at the top, so a pane 20 wide keeps 6.4 units of open
    // glass between them. Below, the drape curves back to the outer edge and ends at 0.62 of the
    // height.
    const double d = w * 0.34;
    for (int side : {-1, 1}) {
        // `ex` is the outer edge and `ix` the inner one; subtracting side * d points inwards on
        // both sides.
        double ex = side < 0 ? x : x + w, ix = ex - side * d;
        pen.moveTo(ex, y);
        pen.lineTo(ix, y);
        pen.curveTo(ex - side * d * 0.5, y + h * 0.35, ex - side * d * 0.2, y + h * 0.55, ex, y + h * 0.62);
        pen.close();
        pen.fillSoft(c);
        pen.ink(1.1, INK_SOFT);
        pen.newPath();
    }
}

// Glazing bars over an opening.
void bars(Pen& pen, double x, double y, double w, double h, int cols, int rows, const Color& c) {
    // Only inner divisions are drawn, so `cols` and `rows` count panes, not bars: 2 by 3 panes
    // give one upright and two crossbars, and a count of 1 gives none.
    for (int i = 1; i < cols; ++i) inkLine(pen, x + w * i / cols, y, x + w * i / cols, y + h, 1.6, c);
    for (int j = 1; j < rows; ++j) inkLine(pen, x, y + h * j / rows, x + w, y + h * j / rows, 1.6, c);
}

// A sunk panel under a window, filling the wall down to the plinth.
void apron(Pen& pen, const Look& look, double cx, double w) {
    // The height is fixed at 70 to 80, whatever the window. Sills and their shadows end by 69, and
    // a taller opening, such as the balcony or the door, goes without an apron.
    pen.rect(cx - w / 2, 70, w, 10);
    pen.fillFlat(look.wall.darker(0.1));
    pen.ink(1.1, INK_SOFT);
    pen.newPath();
    inkLine(pen, cx - w / 2 + 1.5, 79, cx + w / 2 - 1.5, 79, 0.8, look.wall.lighter(0.2).withAlpha(0.8));
}

// (cx, y) is the top centre. The ledge is 4 high with a narrower shadow of 2 under it, so a sill
// at 62 reaches down to 68.
void sill(Pen& pen, const Look& look, double cx, double y, double w) {
    pen.rect(cx - w / 2, y, w, 4);
    fillInk(pen, look.trim.darker(0.08));
    fill(pen, look.wall.darker(0.3).withAlpha(0.35));
    pen.rect(cx - w / 2 + 2, y + 4, w - 4, 2);
    fill(pen, look.wall.darker(0.35).withAlpha(0.45));
}

// A plain rectangular window: trim frame, glass, bars; (cx, top) its top centre.
void paneWindow(Pen& pen, const Look& look, double cx, double top, double w, double h, bool lit, int cols,
                int rows, bool drapes) {
    // `w` and `h` measure the glass; the frame adds 3 on every side. A 20 by 26 pane at top 34
    // therefore covers 31 to 63 with its frame, which callers must allow for when placing lintels
    // and sills.
    pen.rect(cx - w / 2 - 3, top - 3, w + 6, h + 6);
    fillInk(pen, look.trim, 2);
    pen.rect(cx - w / 2, top, w, h);
    glass(pen, lit);
    pen.ink(1.6);
    pen.newPath();
    // Drapes go between glass and bars, so the bars pass in front of them. A dark window gets
    // none, even when `drapes` is set.
    if (lit && drapes) curtains(pen, cx - w / 2, top, w, h, look.accent);
    bars(pen, cx - w / 2, top, w, h, cols, rows, look.trim.darker(0.1));
}

// --- The openings

void sashWindow(Pen& pen, const Look& look, double cx, bool lit) {
    // The parts are stacked to meet: lintel to 30.5, frame from 31 to 63, sill from 62. The sill
    // comes last because it covers the frame's lower edge.
    apron(pen, look, cx, 22);
    pen.rect(cx - 15, 26, 30, 4.5);
    fillInk(pen, look.trim.darker(0.05));
    paneWindow(pen, look, cx, 34, 20, 26, lit, 2, 2, true);
    sill(pen, look, cx, 62, 30);
}

void shutteredWindow(Pen& pen, const Look& look, double cx, bool lit) {
    apron(pen, look, cx, 20);
    paneWindow(pen, look, cx, 33, 16, 27, lit, 2, 3, false);
    for (int side : {-1, 1}) {
        // Both values are left edges of a shutter 8 wide, hence the uneven numbers. The frame
        // spans 16 + 6 = 22, so the shutters start right at cx ± 11 and end at cx ± 19.
        double x = side < 0 ? cx - 19 : cx + 11;
        pen.rect(x, 31, 8, 31);
        fillInk(pen, look.accent);
        // Eight slats, from 35 to 58.8, each dropping 1.2 to the right; the last ends at 60,
        // inside the shutter's foot at 62.
        for (double y = 35; y < 60; y += 3.4) inkLine(pen, x + 1.5, y, x + 6.5, y + 1.2, 1, look.accent.darker(0.35));
    }
    sill(pen, look, cx, 62, 28);
}

void archedWindow(Pen& pen, const Look& look, double cx, bool lit) {
    apron(pen, look, cx, 22);
    archPath(pen, cx, 27, 28, 63);
    fillInk(pen, look.trim, 2);
    // Frame and glass share the centre of their round heads: 27 + 14 and 30.5 + 10.5 both give 41.
    // That keeps the ring an even 3.5 wide, so change top and width together.
    archPath(pen, cx, 30.5, 21, 60);
    glass(pen, lit);
    pen.ink(1.6);
    pen.newPath();
    const Color bar = look.trim.darker(0.1);
    inkLine(pen, cx - 10.5, 41, cx + 10.5, 41, 1.6, bar);
    inkLine(pen, cx, 30.5, cx, 60, 1.6, bar);
    // The slanting bars run from the arch's centre at 45 degrees: 10.5 × 0.707 is about 7.4, which
    // puts their ends on the edge of the glass.
    inkLine(pen, cx, 41, cx - 7.4, 33.6, 1.3, bar);
    inkLine(pen, cx, 41, cx + 7.4, 33.6, 1.3, bar);
    inkLine(pen, cx - 10.5, 50.5, cx + 10.5, 50.5, 1.6, bar);
    // The keystone spans 24 to 31, over the crown of the frame at 27 and of the glass at 30.5.
    // Drawn after the bars, it hides the upper end of the middle one.
    pen.polygon({{cx - 3.4, 24}, {cx + 3.4, 24}, {cx + 2.4, 31}, {cx - 2.4, 31}});
    fillInk(pen, look.trim.darker(0.12), 1.6);
    sill(pen, look, cx, 62, 30);
}

void porthole(Pen& pen, const Look& look, double cx, bool lit) {
    const double cy = 45;
    pen.circle(cx + 1, cy + 2, 14);
    fill(pen, look.wall.darker(0.3).withAlpha(0.3));
    pen.circle(cx, cy, 14);
    fillInk(pen, look.trim, 2);
    pen.circle(cx, cy, 9.6);
    glass(pen, lit);
    pen.ink(1.6);
    pen.newPath();
    const Color bar = look.trim.darker(0.1);
    inkLine(pen, cx - 9.6, cy, cx + 9.6, cy, 1.6, bar);
    inkLine(pen, cx, cy - 9.6, cx, cy + 9.6, 1.6, bar);
    for (int k = 0; k < 8; ++k) {
        // The rivets sit at 11.8, halfway between the glass at 9.6 and the rim at 14. The extra
        // eighth of pi turns them off the lines of the crossbars.
        double a = k * M_PI / 4 + M_PI / 8;
        dot(pen.cr(), cx + std::cos(a) * 11.8, cy + std::sin(a) * 11.8, 0.9, INK_SOFT);
    }
    // a little bracket under the ring keeps it from looking stuck on
    pen.polygon({{cx - 6, 59}, {cx + 6, 59}, {cx + 4, 63}, {cx - 4, 63}});
    fillInk(pen, look.trim.darker(0.08), 1.6);
}

void flowerBoxWindow(Pen& pen, const Look& look, double cx, bool lit) {
    pen.rect(cx - 15, 27, 30, 4.5);
    fillInk(pen, look.trim.darker(0.05));
    paneWindow(pen, look, cx, 35, 20, 22, lit, 2, 2, true);
    // The scatter is keyed by the centre and the accent's red, not by the storey's seed: the two
    // boxes of a floor differ, while floors with the same accent share theirs. Leaves and blooms
    // draw from one sequence, so an extra draw among the leaves also shifts the blooms.
    Wobble w(std::to_string(static_cast<int>(cx)) + "flowers", static_cast<int>(look.accent.r * 255));
    // leaves first, flowers over them, then the box in front
    for (int i = 0; i < 6; ++i) {
        double x = cx - 12 + i * 4.8, y = 58.5 + w.range(-1, 1);
        pen.ellipse(x, y, 2.8, 1.8);
        fillInk(pen, Color::hex(0x4E8A35), 1);
    }
    const Color blooms[] = {Color::hex(pal::DANGER), Color::hex(pal::STAR), Color::hex(0xE5989B),
                            Color::hex(pal::WINDOW_WARM)};
    for (int i = 0; i < 5; ++i) {
        double x = cx - 10 + i * 5 + w.range(-0.8, 0.8), y = 56 + w.range(-1.5, 0.8);
        // The centre sets the first colour. 26 and 102 both leave 2 when divided by 4, so both
        // boxes begin with the third colour, and the fifth bloom repeats the first. A negative
        // centre would index outside the array.
        dot(pen.cr(), x, y, 2.2, blooms[(i + static_cast<int>(cx)) % 4], 0.9);
        dot(pen.cr(), x, y, 0.7, Color::hex(pal::WINDOW_WARM).darker(0.2));
    }
    pen.rect(cx - 14, 59.5, 28, 7);
    fillInk(pen, Color::hex(0x8A5634), 1.8);
    inkLine(pen, cx - 12, 63, cx + 12, 63, 1, Color::hex(0x6E4127));
}

// The canvas is painted after the window because it hangs over it: the frame starts at 35, the
// canvas reaches down to 37 and the valance a little further.
void awningWindow(Pen& pen, const Look& look, double cx, bool lit) {
    apron(pen, look, cx, 22);
    paneWindow(pen, look, cx, 38, 20, 23, lit, 2, 2, false);
    sill(pen, look, cx, 63, 30);
    // the awning: a sloped canvas in stripes with a scalloped valance
    cairo_t* cr = pen.cr();
    const double top = 27, bottom = 37, half = 15.5, halfB = 17.5;
    pen.polygon({{cx - half, top}, {cx + half, top}, {cx + halfB, bottom}, {cx - halfB, bottom}});
    // cairo_clip uses up the path, so a copy is kept to ink the canvas edge once the stripes are
    // done. The copy belongs to this function and has to be destroyed after use.
    cairo_path_t* canvas = cairo_copy_path(cr);
    pen.fillFlat(Color::hex(pal::PAPER));
    cairo_save(cr);
    cairo_clip(cr);
    // Seven stripes of 35 / 7 = 5 units; only the even ones are painted over the paper ground, so
    // both outer stripes carry the accent.
    for (int i = 0; i < 7; i += 2) {
        double x0 = cx - halfB + i * (2 * halfB / 7), x1 = x0 + 2 * halfB / 7;
        // Upper ends are drawn in by a tenth towards the centre to follow the slope. The outermost
        // lands at cx − 15.75, just past the canvas corner at cx − 15.5, and the clip trims the
        // difference.
        cairo_move_to(cr, x0 + (cx - x0) * 0.1, top);
        cairo_line_to(cr, x1 + (cx - x1) * 0.1, top);
        cairo_line_to(cr, x1, bottom);
        cairo_line_to(cr, x0, bottom);
        cairo_close_path(cr);
    }
    look.accent.use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, canvas);
    pen.ink(1.8);
    pen.newPath();
    cairo_path_destroy(canvas);
    for (int i = 0; i < 7; ++i) {
        double x0 = cx - halfB + i * (2 * halfB / 7), w = 2 * halfB / 7;
        pen.moveTo(x0, bottom);
        pen.curveTo(x0, bottom + 3.6, x0 + w, bottom + 3.6, x0 + w, bottom);
        pen.close();
        // Same parity as the stripes above, so each scallop continues the colour of its stripe.
        fillInk(pen, i % 2 == 0 ? look.accent : Color::hex(pal::PAPER), 1.2);
    }
    pen.rect(cx - half - 1, top - 2, 2 * half + 2, 2.6);
    fillInk(pen, look.trim.darker(0.2), 1.4);
}

// The glass runs from 32 to 73, so the slab at 72 covers the frame's foot and must come after it;
// the railing then stands on the slab, in front of the glass. The brackets end at 80, clear of the
// plinth.
void balconyWindow(Pen& pen, const Look& look, double cx, bool lit) {
    pen.rect(cx - 15, 24.5, 30, 4.5);
    fillInk(pen, look.trim.darker(0.05));
    paneWindow(pen, look, cx, 32, 20, 41, lit, 2, 4, true);
    // the balcony: a slab on two brackets and an iron railing
    pen.rect(cx - 16, 72, 32, 4);
    fillInk(pen, look.trim.darker(0.08));
    for (int side : {-1, 1}) {
        pen.polygon({{cx + side * 12, 76}, {cx + side * 8, 76}, {cx + side * 10, 80}});
        fillInk(pen, look.trim.darker(0.15), 1.2);
    }
    const Color iron = Color::hex(0x3D3550);
    inkLine(pen, cx - 15, 58, cx + 15, 58, 2, iron);
    // Eight bars, the first at cx − 13.5 and the last at cx + 13.45.
    for (double x = cx - 13.5; x <= cx + 13.6; x += 3.85) inkLine(pen, x, 58, x, 72, 1.2, iron);
}

void lancetWindows(Pen& pen, const Look& look, double cx, bool lit) {
    apron(pen, look, cx, 24);
    // Frames 12 wide set 6.5 off centre leave a gap of 1 between the pair and reach cx ± 12.5.
    for (double dx : {-6.5, 6.5}) {
        lancetPath(pen, cx + dx, 28, 12, 63);
        fillInk(pen, look.trim, 2);
        lancetPath(pen, cx + dx, 31.5, 7, 60);
        glass(pen, lit);
        pen.ink(1.4);
        pen.newPath();
        // At 46 the crossbar lies below the point where the pointed head begins (31.5 + 6.3 =
        // 37.8), so the glass has its full width of 7 and the bar meets both sides.
        inkLine(pen, cx + dx - 3.5, 46, cx + dx + 3.5, 46, 1.4, look.trim.darker(0.1));
    }
    sill(pen, look, cx, 62, 30);
}

void door(Pen& pen, const Look& look, double cx, bool lit) {
    const double w = 24, top = 28, bottom = PLINTH_T;
    // Frame and fanlight are concentric: 28 + 15 and 31 + 12 both give 43, where the door leaves
    // begin. Only the fanlight shows light.
    archPath(pen, cx, top, w + 6, bottom);
    fillInk(pen, look.trim, 2);
    // the fanlight
    archPath(pen, cx, top + 3, w, top + 3 + w / 2);
    glass(pen, lit);
    pen.ink(1.6);
    pen.newPath();
    for (int k = 1; k < 4; ++k) {
        // y grows downwards, so angles past pi point up: the three spokes stand at 225, 270 and
        // 315 degrees. Steps 0 and 4 are left out, as they would lie along the fanlight's base.
        double a = M_PI + k * M_PI / 4;
        inkLine(pen, cx, top + 3 + w / 2, cx + std::cos(a) * w / 2, top + 3 + w / 2 + std::sin(a) * w / 2, 1.2,
             look.trim.darker(0.1));
    }
    // the door leaves
    pen.rect(cx - w / 2, top + 3 + w / 2, w, bottom - top - 3 - w / 2);
    fillInk(pen, look.accent);
    inkLine(pen, cx, top + 3 + w / 2, cx, bottom, 1.4, look.accent.darker(0.4));
    for (int side : {-1, 1}) {
        // Left edges again: the panels span cx − 9.5 to cx − 2 and cx + 2 to cx + 9.5, mirrored
        // about the middle seam.
        double x = side < 0 ? cx - w / 2 + 2.5 : cx + 2;
        pen.roundRect(x, top + 20, 7.5, 13, 1.5);
        pen.ink(1.1, look.accent.darker(0.4));
        pen.newPath();
        pen.roundRect(x, top + 37, 7.5, 14, 1.5);
        pen.ink(1.1, look.accent.darker(0.4));
        pen.newPath();
    }
    // The knobs are centred at y = 64, in the gap between the upper panel's foot at 61 and the
    // lower one's top at 65.
    dot(pen.cr(), cx - 3.2, top + 36, 1.5, Color::hex(pal::OCHRE), 0.9);
    dot(pen.cr(), cx + 3.2, top + 36, 1.5, Color::hex(pal::OCHRE), 0.9);
}

// `left` matters only to the door styles, where the side without the door gets a sash window.
// There is no default case: a new Windows value draws nothing until it is added here.
void opening(Pen& pen, const Look& look, Windows style, double cx, bool lit, bool left) {
    switch (style) {
        case Windows::Sash: sashWindow(pen, look, cx, lit); break;
        case Windows::Shuttered: shutteredWindow(pen, look, cx, lit); break;
        case Windows::Arched: archedWindow(pen, look, cx, lit); break;
        case Windows::Round: porthole(pen, look, cx, lit); break;
        case Windows::FlowerBox: flowerBoxWindow(pen, look, cx, lit); break;
        case Windows::Awning: awningWindow(pen, look, cx, lit); break;
        case Windows::Balcony: balconyWindow(pen, look, cx, lit); break;
        case Windows::Lancets: lancetWindows(pen, look, cx, lit); break;
        case Windows::DoorLeft:
            if (left) door(pen, look, cx, lit);
            else sashWindow(pen, look, cx, lit);
            break;
        case Windows::DoorRight:
            if (!left) door(pen, look, cx, lit);
            else sashWindow(pen, look, cx, lit);
            break;
    }
}

// Where a lit opening's light sits, for the glow on the wall.
double openingCentreY(Windows style, bool left) {
    // This test must agree with the door cases in opening(), or the glow would sit at the wrong
    // height. A door's light comes from its fanlight, hence the higher centre.
    bool isDoor = (style == Windows::DoorLeft && left) || (style == Windows::DoorRight && !left);
    return isDoor ? 40 : 47;
}

// --- The wall

void siding(Pen& pen, const Look& look, Siding s, Wobble& w) {
    // Expects an empty path, since the clip rectangle is added to whatever is there. Patterns may
    // run past the wall's edges because the clip cuts them to the band between cornice and plinth.
    cairo_t* cr = pen.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 0, CORNICE_B, FLOOR_W, PLINTH_T - CORNICE_B);
    cairo_clip(cr);
    const Color dark = look.wall.darker(0.14), light = look.wall.lighter(0.12);
    switch (s) {
        case Siding::Stucco:
            for (int i = 0; i < 150; ++i) {
                // Each speck takes its draws in the order x, y, radius, shade; another order would
                // change the pattern on every stucco floor.
                double x = w.range(0, FLOOR_W), y = w.range(CORNICE_B, PLINTH_T), r = w.range(0.4, 1.1);
                (w.next() < 0.5 ? dark : light).withAlpha(0.55).use(cr);
                cairo_arc(cr, x, y, r, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            break;
        case Siding::Clapboard:
            for (double y = CORNICE_B + 7; y < PLINTH_T; y += 7) {
                inkLine(pen, 0, y, FLOOR_W, y, 1.2, dark);
                inkLine(pen, 0, y + 1.3, FLOOR_W, y + 1.3, 0.8, light.withAlpha(0.7));
            }
            break;
        case Siding::Brick: {
            int row = 0;
            // Bricks are 14 by 6, and odd rows shift by 7 so that the joints break. The last row
            // starts at 81 and is cut by the clip.
            for (double y = CORNICE_B; y < PLINTH_T; y += 6, ++row) {
                inkLine(pen, 0, y, FLOOR_W, y, 0.9, light.withAlpha(0.8));
                for (double x = (row % 2) * 7; x < FLOOR_W; x += 14) inkLine(pen, x, y, x, y + 6, 0.9, light.withAlpha(0.8));
                // a few bricks a shade off, as real walls have
                for (double x = (row % 2) * 7; x < FLOOR_W; x += 14)
                    if (w.next() < 0.18) {
                        // Inset by 0.6 all round (14 − 1.2 and 6 − 1.2), so the tint leaves the
                        // joints visible.
                        cairo_rectangle(cr, x + 0.6, y + 0.6, 12.8, 4.8);
                        (w.next() < 0.5 ? dark : light).withAlpha(0.5).use(cr);
                        cairo_fill(cr);
                    }
            }
            break;
        }
        case Siding::Stone: {
            int row = 0;
            for (double y = CORNICE_B + 2; y < PLINTH_T; y += 12.5, ++row) {
                inkLine(pen, 0, y, FLOOR_W, y, 1.1, dark);
                // Odd courses start 8 units outside the wall, so their joints do not begin in step
                // with the course above.
                double x = row % 2 ? -8 : 0;
                while (x < FLOOR_W) {
                    // The lower bound also ends the loop: at 20 or more per stone, seven stones
                    // are enough to cross the wall.
                    double bw = w.range(20, 30);
                    inkLine(pen, x + bw, y, x + bw, y + 12.5, 1.1, dark);
                    inkLine(pen, x + 1, y + 1.2, x + bw - 1, y + 1.2, 0.8, light.withAlpha(0.8));
                    x += bw;
                }
            }
            break;
        }
        case Siding::Boards:
            for (double x = 8; x < FLOOR_W; x += 8) {
                inkLine(pen, x, CORNICE_B, x, PLINTH_T, 1.1, dark);
                inkLine(pen, x + 1.2, CORNICE_B, x + 1.2, PLINTH_T, 0.7, light.withAlpha(0.7));
                // A knot sits in the middle of the board to the left of this seam, at least 10
                // from either end of the wall. The last board has no seam on its right and so gets
                // none.
                if (w.next() < 0.5) {
                    double y = w.range(CORNICE_B + 10, PLINTH_T - 10);
                    cairo_arc(cr, x - 4, y, 0.9, 0, 2 * M_PI);
                    dark.use(cr);
                    cairo_fill(cr);
                }
            }
            break;
        case Siding::Shingles: {
            int row = 0;
            for (double y = CORNICE_B + 4; y < PLINTH_T + 6; y += 6, ++row)
                for (double x = (row % 2) * 4.5 - 4.5; x < FLOOR_W + 9; x += 9) {
                    cairo_new_path(cr);
                    // With y pointing down, 0 to pi is the lower half circle, the rounded foot of
                    // a shingle. Radius 4.5 on a spacing of 9 makes neighbours touch, and every
                    // other row shifts by half a shingle.
                    cairo_arc(cr, x, y, 4.5, 0, M_PI);
                    dark.withAlpha(0.9).use(cr);
                    cairo_set_line_width(cr, 1);
                    cairo_stroke(cr);
                }
            break;
        }
    }
    // Lifts the clip; without this the cornice and plinth, which lie outside the band, would not
    // show.
    cairo_restore(cr);
}

// Runs after the siding and covers its ragged ends at both edges. Stone and brick get quoins and
// return early; the other sidings get pilasters.
void corners(Pen& pen, const Look& look, Siding s) {
    if (s == Siding::Stone || s == Siding::Brick) {
        // quoins: big corner stones, alternating long and short
        int i = 0;
        for (double y = SHADOW_B - 4; y < PLINTH_T - 1; y += 10, ++i) {
            // Stones are 10 high from y = 10, and the last, at 80, is cut to 4 so that it ends on
            // the plinth. The loop's limit leaves out any stone that would be only 1 high or less.
            double w = i % 2 ? 9 : 13, h = std::min(10.0, PLINTH_T - y);
            for (int side : {0, 1}) {
                pen.rect(side ? FLOOR_W - w : 0, y, w, h);
                pen.fillSoft(look.trim.mix(look.wall, 0.35));
                pen.ink(1.2, INK_SOFT);
                pen.newPath();
            }
        }
        return;
    }
    for (int side : {0, 1}) {
        double x = side ? FLOOR_W - PILASTER : 0;
        pen.rect(x, CORNICE_B, PILASTER, PLINTH_T - CORNICE_B);
        pen.fillSoft(look.wall.darker(0.1));
        pen.ink(1.2, INK_SOFT);
        pen.newPath();
        // The light line is mirrored: on both pilasters it runs 1.5 in from the edge that faces
        // the wall.
        inkLine(pen, x + (side ? 1.5 : PILASTER - 1.5), CORNICE_B + 2, x + (side ? 1.5 : PILASTER - 1.5), PLINTH_T - 2,
             0.8, look.wall.lighter(0.2).withAlpha(0.8));
    }
}

// Comes after the corners and openings so that its translucent shadow also falls on the pilasters
// or quoins. The ledge is painted after the blocks and covers their top edges.
void cornice(Pen& pen, const Look& look) {
    cairo_t* cr = pen.cr();
    // the shadow the ledge throws, a flat darker band
    cairo_rectangle(cr, 0, CORNICE_B, FLOOR_W, SHADOW_B - CORNICE_B);
    look.shade.withAlpha(0.28).use(cr);
    cairo_fill(cr);
    for (double x = 5; x < FLOOR_W - 3; x += 8) {
        pen.rect(x, CORNICE_B, 4, 3.4);
        pen.fillFlat(look.trim.darker(0.12));
        pen.ink(0.9, INK_SOFT);
        pen.newPath();
    }
    pen.rect(1.25, 1.25, FLOOR_W - 2.5, 4.6);
    fillInk(pen, look.trim.lighter(0.1), 1.6);
    pen.rect(1.25, 5.85, FLOOR_W - 2.5, CORNICE_B - 5.85);
    fillInk(pen, look.trim.darker(0.1), 1.6);
}

// The same inset of 1.25 as the ledge and the storey's outline, so their edges coincide; that
// leaves a plinth 5.75 high.
void plinth(Pen& pen, const Look& look) {
    pen.rect(1.25, PLINTH_T, FLOOR_W - 2.5, FLOOR_H - PLINTH_T - 1.25);
    pen.fillSoft(look.wall.darker(0.22));
    pen.ink(1.6, INK);
    pen.newPath();
    inkLine(pen, 3, PLINTH_T + 1.6, FLOOR_W - 3, PLINTH_T + 1.6, 0.8, look.wall.lighter(0.1).withAlpha(0.6));
}

void plaque(Pen& pen, const Look& look, std::string_view seed, emblems::Emblem emblem) {
    cairo_t* cr = pen.cr();
    pen.circle(PLAQUE_X + 1.2, PLAQUE_Y + 2, PLAQUE_R);
    fill(pen, look.shade.withAlpha(0.35));
    pen.circle(PLAQUE_X, PLAQUE_Y, PLAQUE_R);
    pen.fillGradient(look.trim.lighter(0.15), look.trim.darker(0.12));
    pen.ink();
    pen.newPath();
    for (int k = 0; k < 4; ++k) {
        // The four screws sit on the diagonals at 17.5, midway between the face at 16 and the rim
        // at 19.
        double a = k * M_PI / 2 + M_PI / 4;
        dot(cr, PLAQUE_X + std::cos(a) * 17.5, PLAQUE_Y + std::sin(a) * 17.5, 0.9, INK_SOFT);
    }
    // The face is flat and the same on every floor: only the glyph tells the floors apart.
    cairo_new_path(cr);
    // Drawn with cairo directly instead of the seeded pen, so the seed has no part in its shape.
    cairo_arc(cr, PLAQUE_X, PLAQUE_Y, PLAQUE_FACE_R, 0, 2 * M_PI);
    emblems::face().use(cr);
    cairo_fill_preserve(cr);
    Color::hex(pal::INK).use(cr);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // A blank plaque ends here, before the save, so saves and restores stay paired.
    if (!emblem) return;
    cairo_save(cr);
    // Glyphs are drawn around the origin within a radius of 13, which leaves 3 units of face
    // around them. The restore undoes the shift; without it the cornice and outline would land off
    // their place.
    cairo_translate(cr, PLAQUE_X, PLAQUE_Y);
    // The glyph has a pen and key of its own, derived from the storey's seed, so it is keyed apart
    // from the strokes of the façade.
    Pen glyphPen(cr, std::string(seed) + "-emblem", 1, 0.25);
    emblem(glyphPen);
    cairo_restore(cr);
}

}  // namespace

// Draws at the context's current origin, so the caller places the storey by translating first. The
// siding draws from a Wobble separate from the pen, both keyed by the same seed.
void drawStorey(cairo_t* cr, std::string_view seed, const Storey& storey, emblems::Emblem emblem) {
    Pen pen(cr, seed, 1);
    Wobble w(seed, 7);
    const Color wall = Color::hex(storey.wall);
    const Look look{wall, wall.mix(Color::hex(pal::PAPER), 0.55), Color::hex(storey.accent),
                    wall.mix(Color::hex(pal::SKY_DEEP), 0.6)};

    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, FLOOR_W, FLOOR_H);
    pen.fillSoft(wall, 0.1);
    cairo_new_path(cr);
    siding(pen, look, storey.siding, w);
    // Lamplight goes on after the siding but before the openings, so it falls on the wall around a
    // window and not over its frame. Bits are tested one by one: LIT_BOTH (3) passes for both
    // sides, LIT_LEFT (1) only for the left.
    for (bool left : {true, false})
        if (storey.lights & (left ? LIT_LEFT : LIT_RIGHT))
            lampGlow(cr, left ? LEFT_X : RIGHT_X, openingCentreY(storey.windows, left), 30, Color::hex(pal::WINDOW), 0.32);
    corners(pen, look, storey.siding);
    plinth(pen, look);
    opening(pen, look, storey.windows, LEFT_X, storey.lights & LIT_LEFT, true);
    // The masked value is 2 when the right lamp is lit; as a bool any non-zero value counts as
    // lit.
    opening(pen, look, storey.windows, RIGHT_X, storey.lights & LIT_RIGHT, false);
    plaque(pen, look, seed, emblem);
    cornice(pen, look);
    // The outline comes last so that no layer covers it.
    pen.rect(1.25, 1.25, FLOOR_W - 2.5, FLOOR_H - 2.5);
    pen.ink();
    pen.newPath();
    cairo_restore(cr);
}

}  // namespace art::pieces
