// The level selection: a page of ten little framed paintings of the worlds, made from the
// worlds' own backgrounds, each with its number on a brass plate and its record time written
// below; the locked ones veiled behind a drawn padlock; and a row of film badges.
#include <cmath>
#include <cstdio>

#include "art/Registry.h"
#include "art/effects/EffectKit.h"
#include "art/menus/MenuInk.h"
#include "art/screens/ScreenKit.h"
#include "art/worlds/Scenery.h"
#include "runtime/Translate.h"

namespace art::menus {
namespace {

// Draws the pieces of the level page and registers them as symbols, then builds the panel out of
// them. The same ButtonLevelSelection symbol is placed for each of the ten worlds, with paintings,
// stars, number plate and texts as its children, and worlds after the first also get a locked
// picture at the same spot. Drawing functions work from their own symbol's corner, while the grid
// and film positions are in the panel's units. addLevelSelection() ties it together: it registers
// the parts, then lists them as placements.
constexpr double PANEL_W = 960, PANEL_H = 680;
// INNER_X comes to 100, so the grid's five columns start at 140, 280, 420, 560 and 700, and the
// last frame ends at 832, inside the page's right edge at 860.
constexpr double INNER_W = 760, INNER_X = (PANEL_W - INNER_W) / 2, INNER_Y = 6, INNER_H = 664;
constexpr double FRAME_W = 132, FRAME_H = 104, BORDER = 10;
// The frame's 104 and 38 more for the line of text beneath it.
constexpr double BUTTON_H = 142;
constexpr double GRID_X = INNER_X + 40, GRID_DX = 140, ROW_Y[] = {138, 318};
constexpr double FILM_Y = 540, FILM_W = 200, FILM_H = 70, FILM_X = INNER_X + 40, FILM_DX = 240;

// The gilt frame around a painting.
void giltFrame(Pen& pen, std::string_view) {
    cairo_t* cr = pen.cr();
    pen.rect(0, 0, FRAME_W, FRAME_H);
    pen.fillGradient(Color::hex(pal::SPARK), Color::hex(pal::OCHRE).darker(0.25));
    pen.ink(2.4);
    cairo_new_path(cr);
    pen.rect(BORDER - 3, BORDER - 3, FRAME_W - 2 * BORDER + 6, FRAME_H - 2 * BORDER + 6);
    pen.ink(1.2, Color::hex(pal::INK, 0.7));
    cairo_new_path(cr);
}

// The background is scaled so that its width fills the 112-unit opening, with 2 percent to spare,
// and is drawn 4 units high; the clip cuts off what passes the edges. The opening's outline
// follows after the clip is lifted, so its line stays whole.
void drawPainting(cairo_t* cr, const char* background, std::string_view seed) {
    Pen pen(cr, seed, 1);
    giltFrame(pen, seed);
    const double pw = FRAME_W - 2 * BORDER, ph = FRAME_H - 2 * BORDER;
    cairo_save(cr);
    cairo_rectangle(cr, BORDER, BORDER, pw, ph);
    cairo_clip(cr);
    // The whole night of the world, a little cropped at the bottom like a painter's study.
    double s = pw / scenery::W;
    drawSymbol(cr, background, 1, BORDER, BORDER - 4, s * 1.02);
    cairo_restore(cr);
    pen.rect(BORDER, BORDER, pw, ph);
    pen.ink(1.6);
    cairo_new_path(cr);
}

struct Painting {
    const char* symbol;
    const char* background;
};
constexpr Painting PAINTINGS[] = {{"ButtonLevel01", "SymbolWorld01BG"}, {"ButtonLevel02", "SymbolWorld02BG"},
                                  {"ButtonLevel03", "SymbolWorld03BG"}, {"ButtonLevel04", "SymbolWorld04BG"},
                                  {"ButtonLevel08", "SymbolWorld08BG"}, {"ButtonLevel09", "SymbolWorld09BG"},
                                  {"ButtonLevel10", "SymbolWorld10BG"}};

void drawPlate(cairo_t* cr, int) {
    Pen pen(cr, "SymbolLevelPlate", 1);
    pen.roundRect(0, 0, 44, 24, 6);
    pen.fillGradient(Color::hex(0xF6E3B0), Color::hex(pal::OCHRE));
    pen.ink(2.0);
    cairo_new_path(cr);
    for (double nx : {5.0, 39.0}) {
        Color::hex(pal::INK_SOFT).use(cr);
        cairo_arc(cr, nx, 12, 1.6, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// The open world's button looks, behind its painting: its shadow on the page, and a warm glow
// when the pointer is over it.
void drawWorldButton(cairo_t* cr, int frame) {
    Look look = lookOf(frame);
    if (look == Look::Over) fx::glow(cr, FRAME_W / 2, FRAME_H / 2, FRAME_W * 0.75, FRAME_H * 0.8,
                                      Color::hex(pal::WINDOW, 0.8));
    Pen pen(cr, "ButtonLevelSelection", 1);
    // The shadow shrinks from 5 units to 2 when the button is down, which makes the painting seem
    // to sink although it does not move.
    double d = look == Look::Down ? 2 : 5;
    pen.rect(d, d + 1, FRAME_W, FRAME_H);
    pen.fillFlat(Color::hex(pal::INK, 0.35));
    cairo_new_path(cr);
}

void drawLocked(cairo_t* cr, int) {
    Pen pen(cr, "ButtonLevelSelectionLocked", 1);
    pen.rect(4, 5, FRAME_W, FRAME_H);
    pen.fillFlat(Color::hex(pal::INK, 0.3));
    cairo_new_path(cr);
    pen.rect(0, 0, FRAME_W, FRAME_H);
    pen.fillGradient(Color::hex(0x8F8A80), Color::hex(0x5E5A54));
    pen.ink(2.4);
    cairo_new_path(cr);
    // A night-blue cloth drawn over the canvas, in soft folds.
    const double pw = FRAME_W - 2 * BORDER, ph = FRAME_H - 2 * BORDER;
    pen.rect(BORDER, BORDER, pw, ph);
    pen.fillGradient(Color::hex(pal::SKY_MID).darker(0.2), Color::hex(pal::SKY_DEEP));
    cairo_new_path(cr);
    for (int i = 1; i < 6; ++i) {
        double fx0 = BORDER + pw * i / 6;
        pen.moveTo(fx0, BORDER);
        pen.curveTo(fx0 - 6, BORDER + ph * 0.4, fx0 + 6, BORDER + ph * 0.7, fx0 - 2, BORDER + ph);
        pen.ink(1.2, Color::hex(0x050A1E, 0.6));
        cairo_new_path(cr);
    }
    pen.rect(BORDER, BORDER, pw, ph);
    pen.ink(1.6);
    cairo_new_path(cr);
    // The padlock.
    const double cx = FRAME_W / 2, cy = FRAME_H / 2 + 6;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // y grows downwards, so the arc from pi to 2 pi is the upper half of the circle: the shackle.
    // It is stroked twice along one path, 8 wide in ink and 4 wide in grey, which leaves 2 units
    // of ink on either side.
    cairo_arc(cr, cx, cy - 8, 11, M_PI, 2 * M_PI);
    Color::hex(pal::INK).use(cr);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    Color::hex(0xB8B8C0).use(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Painted after the shackle, so that the body covers its two open ends at cy - 8.
    pen.roundRect(cx - 18, cy - 9, 36, 28, 5);
    pen.fillAndInk(Color::hex(pal::OCHRE), 2.2);
    pen.circle(cx, cy + 2, 4);
    pen.fillAndInk(Color::hex(pal::INK), 1.0);
    pen.rect(cx - 1.5, cy + 3, 3, 9);
    pen.fillFlat(Color::hex(pal::INK));
    cairo_new_path(cr);
    // The word stands at 104 + 26 = 130, within the 142 units that BUTTON_H gives the symbol.
    inkLine(cr, rt::tr("locked"), 15, FRAME_W / 2, FRAME_H + 26, Align::Centre, Color::hex(pal::INK_SOFT), true, "Quicksand",
            FRAME_W + 8);
}

void drawStar(cairo_t* cr, int) {
    Pen pen(cr, "SymbolStarLevelSelection", 1);
    fx::paperStar(pen, 12, 12, 11, 0, Color::hex(pal::SPARK));
}

struct Film {
    const char* symbol;
    const char* word;
    std::uint32_t colour;
};
constexpr Film FILMS[] = {{"ButtonCutscene01", N_("Opening"), pal::SKY},
                          {"ButtonCutscene02", N_("Interlude"), pal::SAGE},
                          {"ButtonCutscene03", N_("Finale"), pal::PLUM}};

void drawInner(cairo_t* cr, int) {
    screens::paperCard(cr, 0, 0, INNER_W, INNER_H, "SymbolInsideLevelSelection");
    pageBorder(cr, "SymbolInsideLevelSelection", 16, 16, INNER_W - 32, INNER_H - 32);
    letters(cr, "SymbolInsideLevelSelection-title", rt::tr("Choose a world"), 46, INNER_W / 2, 70, 460,
            Color::hex(pal::WINDOW), 3.2);
    flourish(cr, "SymbolInsideLevelSelection-rule", INNER_W / 2, 106, 180);
    // FILM_Y is in the panel's units and this drawing in the page's, so INNER_Y is taken off: the
    // row of films starts at 540 - 6 = 534 here, and the rule stands at 512.
    flourish(cr, "SymbolInsideLevelSelection-films", INNER_W / 2, FILM_Y - INNER_Y - 22, 120);
    inkLine(cr, rt::tr("the films, once seen"), 17, INNER_W / 2, FILM_Y - INNER_Y - 34, Align::Centre,
            Color::hex(pal::INK_SOFT), true, "Quicksand", INNER_W - 80);
}

// The panel itself: a veil of night over the menu below, and the page. The stage's paper border
// is laid back over the veil where the panel comes to rest (centred on the stage, so PANEL_REST_Y
// from its top), so that the book's page never turns grey under it.
constexpr double PANEL_REST_Y = (720 - PANEL_H) / 2;

void drawPanel(cairo_t* cr, int) {
    Color::hex(pal::SKY_DEEP, 0.45).use(cr);
    cairo_rectangle(cr, 0, 0, PANEL_W, PANEL_H);
    cairo_fill(cr);
    // The border belongs to another symbol and is looked up at each drawing; if it is not
    // registered or has no drawing function, the veil alone is painted.
    if (const rt::SymbolDef* frame = rt::SymbolCatalog::find("SymbolPaperFrame"); frame && frame->draw) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, PANEL_W, PANEL_H);
        cairo_clip(cr);
        // The panel's top rests (720 - 680) / 2 = 20 below the stage's, so the border is drawn 20
        // higher to fall exactly on the stage's own.
        cairo_translate(cr, 0, -PANEL_REST_Y);
        frame->draw(cr, 1);
        cairo_restore(cr);
    }
}

rt::ChildPlacement text(const char* instance, double x, double y, double w, double h, double size,
                        std::uint32_t colour) {
    rt::TextStyle style;
    style.shrinkToFit = true;  // the longest time a world's timer can give still fits its plate
    style.font = "Quicksand";
    style.size = size;
    style.color = colour;
    style.align = rt::TextAlign::Center;
    return rt::placedText(instance, x, y, w, h, style);
}

void addLevelSelection() {
    for (const Painting& p : PAINTINGS) {
        // The lambda runs long after this loop, so it captures the two pointers by value; they
        // point to string literals, which last as long as the program.
        const char* bg = p.background;
        const char* sym = p.symbol;
        rt::SymbolCatalog::add({p.symbol, {0, 0, FRAME_W, FRAME_H}, 1,
                                [bg, sym](cairo_t* cr, int) { drawPainting(cr, bg, sym); }, {}, {}, {}});
    }
    rt::SymbolCatalog::add({"SymbolLevelPlate", {0, 0, 44, 24}, 1, drawPlate, {}, {}, {}});
    rt::SymbolCatalog::add({"SymbolStarLevelSelection", {0, 0, 24, 24}, 1, drawStar, {}, {}, {}});
    std::vector<rt::ChildPlacement> worldChildren;
    // Every world button carries all the paintings, stacked at one spot under names such as
    // "mButtonLevel02". Which of them is to be seen is not settled here.
    for (const Painting& p : PAINTINGS)
        worldChildren.push_back(rt::placedChild(p.symbol, std::string("m") + p.symbol, 0, 0));
    // Stars of 24 at 26, 54 and 82 end at 106, so the row is centred on the frame's middle, 66,
    // and rises 14 above its top edge.
    for (int s = 0; s < 3; ++s) {
        char name[20];
        std::snprintf(name, sizeof name, "mSymbolStar%02d", s + 1);
        worldChildren.push_back(rt::placedChild("SymbolStarLevelSelection", name, 26.0 + s * 28, -14));
    }
    // The plate straddles the frame's lower edge, from 91 to 115. The number's text is given the
    // same box, so the two must be moved together.
    worldChildren.push_back(rt::placedChild("SymbolLevelPlate", "mSymbolLevelPlate", FRAME_W / 2 - 22, FRAME_H - 13));
    worldChildren.push_back(text("mTextLevel", FRAME_W / 2 - 22, FRAME_H - 13, 44, 24, 17, pal::INK));
    // The box runs from 118 to 142, ending exactly at BUTTON_H; make it lower and it leaves the
    // button's second rectangle.
    worldChildren.push_back(text("mTextTime", -8, FRAME_H + 14, FRAME_W + 16, 24, 16, pal::INK_SOFT));
    // The first rectangle leaves 30 units around the frame for the glow that drawWorldButton()
    // paints; the second holds just the frame and the time under it.
    rt::SymbolCatalog::add({"ButtonLevelSelection", {-30, -30, FRAME_W + 60, FRAME_H + 60}, 3, drawWorldButton,
                            worldChildren, {0, 0, FRAME_W, BUTTON_H}, {}});
    rt::SymbolCatalog::add({"ButtonLevelSelectionLocked", {0, 0, FRAME_W + 6, BUTTON_H}, 1, drawLocked, {}, {}, {}});
    for (const Film& f : FILMS)
        screens::addBadgeButton({f.symbol, f.word, screens::BadgeIcon::Film, f.colour, FILM_W, FILM_H, {}});
    rt::SymbolCatalog::add({"SymbolInsideLevelSelection", {0, 0, INNER_W + 8, INNER_H + 10}, 1, drawInner, {}, {}, {}});

    std::vector<rt::ChildPlacement> panel;
    panel.push_back(rt::placedChild("SymbolInsideLevelSelection", "mSymbolInsideLevelSelection", INNER_X, INNER_Y));
    for (int n = 1; n <= 10; ++n) {
        // Five to a row, counted from 0: world 7 gives 6 % 5 = 1 and 6 / 5 = 1, so it stands at x
        // = 280, y = 318.
        double bx = GRID_X + ((n - 1) % 5) * GRID_DX, by = ROW_Y[(n - 1) / 5];
        char name[24];
        // World 1 gets no locked picture; each of the others gets one at the same place as its
        // button.
        if (n > 1) {
            std::snprintf(name, sizeof name, "ButtonDisabled%02d", n);
            panel.push_back(rt::placedChild("ButtonLevelSelectionLocked", name, bx, by));
        }
        // An instance name here, for a ButtonLevelSelection. The paintings' symbols are spelled
        // the same way but are other things: they sit inside this button with an "m" in front.
        std::snprintf(name, sizeof name, "ButtonLevel%02d", n);
        panel.push_back(rt::placedChild("ButtonLevelSelection", name, bx, by));
    }
    for (int f = 0; f < 3; ++f) {
        char name[24];
        std::snprintf(name, sizeof name, "mButtonCutscene%02d", f + 1);
        // The films' places, 140, 380 and 620, follow the order of FILMS, and the instance number
        // is the index plus one.
        panel.push_back(rt::placedChild(FILMS[f].symbol, name, FILM_X + f * FILM_DX, FILM_Y));
    }
    rt::SymbolCatalog::add({"SymbolLevelSelection", {0, 0, PANEL_W, PANEL_H}, 1, drawPanel, panel, {}, {}});
}

}  // namespace
ART_SYMBOLS(addLevelSelection)
}  // namespace art::menus
