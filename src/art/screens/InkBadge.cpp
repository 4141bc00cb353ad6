// Badge buttons: a label stamped in coloured ink on the page, a double ink rim like a rubber
// stamp's, its icon in a cream disc at the left and one word beside it. Hovered, the badge lifts
// off the page; pressed, it lies flat and darker.
#include <algorithm>
#include <cmath>

#include "art/Registry.h"
#include "art/screens/ScreenKit.h"

#include "runtime/TextFit.h"
#include "runtime/Translate.h"
#include "runtime/SymbolCatalog.h"

namespace art::screens {
namespace {

// Registers badge buttons and draws them in code with cairo. addBadgeButton stores a draw callback
// that turns a frame number into a look and calls drawBadge, which paints from the bottom up:
// shadow, body, inner rim, icon disc, then the word. The icon comes from the badge's own callback
// if it has one, otherwise from drawBadgeIcon, which builds paths around a centre and passes them
// to the small stroke and fill helpers. They all share the context's current path, and a plain
// cairo fill or stroke empties it, so the order of path building and painting matters.
constexpr double ICON_INK = 3.0;

// Strokes whatever path the caller has built and leaves it empty, so the next shape starts without
// a line joining it to this one. Caps and joins are set on each call because the context may
// arrive with other settings.
void strokeIcon(cairo_t* cr, double width = ICON_INK) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Color::hex(pal::INK).use(cr);
    cairo_stroke(cr);
}

void fillIcon(cairo_t* cr) {
    Color::hex(pal::INK).use(cr);
    cairo_fill(cr);
}

// A solid shape with a soft round ink edge.
void fillAndStrokeIcon(cairo_t* cr) {
    Color::hex(pal::INK).use(cr);
    // The preserving fill keeps the path alive for strokeIcon; a plain cairo_fill would leave it
    // nothing to stroke.
    cairo_fill_preserve(cr);
    strokeIcon(cr, 2.1);
}

// Adds an open V with its tip at (x, y) pointing along angle; the caller strokes it. The barbs lie
// 2.5 radians, about 143 degrees, off the heading and so trail behind the tip: with angle 0 and
// size 10 they end near (x - 8, y + 6) and (x - 8, y - 6).
void arrowHead(cairo_t* cr, double x, double y, double angle, double size) {
    cairo_move_to(cr, x + std::cos(angle + 2.5) * size, y + std::sin(angle + 2.5) * size);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(angle - 2.5) * size, y + std::sin(angle - 2.5) * size);
}

// How light a colour is, 0..1, for choosing ink or paper letters on it.
double lightness(const Color& c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }

}  // namespace

// Positions scale with r, but line widths and the small dots are fixed sizes, so an icon looks
// finer in a large disc and heavier in a small one.
void drawBadgeIcon(cairo_t* cr, BadgeIcon icon, double cx, double cy, double r) {
    cairo_save(cr);
    // cairo_save does not cover the current path, so leftovers from the caller have to be dropped
    // here or they would be painted with the icon.
    cairo_new_path(cr);
    const double s = r * 0.62;  // the icon's half size inside its disc
    switch (icon) {
        case BadgeIcon::None: break;
        case BadgeIcon::Play:
            cairo_move_to(cr, cx - s * 0.6, cy - s);
            cairo_line_to(cr, cx + s * 0.95, cy);
            cairo_line_to(cr, cx - s * 0.6, cy + s);
            cairo_close_path(cr);
            fillAndStrokeIcon(cr);
            break;
        case BadgeIcon::Retry: {
            // A circling arrow: round and round again.
            const double a0 = -M_PI * 0.35, a1 = M_PI * 1.35;
            // Angles grow clockwise on screen because y points down. The arc runs from -63 to 243
            // degrees, 306 in all, leaving a 54 degree gap centred at the top.
            cairo_arc(cr, cx, cy, s * 0.85, a0, a1);
            strokeIcon(cr);
            double ex = cx + std::cos(a1) * s * 0.85, ey = cy + std::sin(a1) * s * 0.85;
            // A quarter turn past the end angle is the direction of travel there, so the head
            // continues the arc.
            arrowHead(cr, ex, ey, a1 + M_PI / 2, s * 0.55);
            strokeIcon(cr);
            break;
        }
        case BadgeIcon::Next:
            for (double dx : {-s * 0.55, s * 0.35}) {
                cairo_move_to(cr, cx + dx - s * 0.35, cy - s * 0.8);
                cairo_line_to(cr, cx + dx + s * 0.45, cy);
                cairo_line_to(cr, cx + dx - s * 0.35, cy + s * 0.8);
            }
            strokeIcon(cr, ICON_INK + 0.4);
            break;
        case BadgeIcon::Back:
            cairo_move_to(cr, cx + s * 0.9, cy);
            cairo_line_to(cr, cx - s * 0.8, cy);
            strokeIcon(cr);
            arrowHead(cr, cx - s * 0.85, cy, M_PI, s * 0.7);
            strokeIcon(cr);
            break;
        case BadgeIcon::Menu:
            // A list: three lines, each with its bullet.
            for (int i = -1; i <= 1; ++i) {
                // The stroke that ends each pass empties the path; otherwise cairo_arc would draw
                // a line from the previous row's end to this bullet.
                cairo_arc(cr, cx - s * 0.72, cy + i * s * 0.62, 1.9, 0, 2 * M_PI);
                fillIcon(cr);
                cairo_move_to(cr, cx - s * 0.32, cy + i * s * 0.62);
                cairo_line_to(cr, cx + s * 0.9, cy + i * s * 0.62);
                strokeIcon(cr, 2.6);
            }
            break;
        case BadgeIcon::Quit:
            // An open door and the way out of it.
            cairo_rectangle(cr, cx - s * 0.9, cy - s, s * 1.05, s * 2);
            strokeIcon(cr, 2.4);
            cairo_move_to(cr, cx - s * 0.9, cy - s);
            // The free edge of the leaf sits lower than the hinge side at top and bottom, which
            // makes the door look swung open.
            cairo_line_to(cr, cx - s * 0.25, cy - s * 0.72);
            cairo_line_to(cr, cx - s * 0.25, cy + s * 1.12);
            cairo_line_to(cr, cx - s * 0.9, cy + s);
            cairo_close_path(cr);
            fillIcon(cr);
            cairo_move_to(cr, cx + s * 0.05, cy);
            cairo_line_to(cr, cx + s * 1.0, cy);
            strokeIcon(cr, 2.6);
            arrowHead(cr, cx + s * 1.02, cy, 0, s * 0.45);
            strokeIcon(cr, 2.6);
            break;
        case BadgeIcon::Yes:
            cairo_move_to(cr, cx - s * 0.85, cy + s * 0.05);
            cairo_line_to(cr, cx - s * 0.2, cy + s * 0.7);
            cairo_line_to(cr, cx + s * 0.95, cy - s * 0.75);
            strokeIcon(cr, ICON_INK + 0.8);
            break;
        case BadgeIcon::No:
            cairo_move_to(cr, cx - s * 0.7, cy - s * 0.7);
            cairo_line_to(cr, cx + s * 0.7, cy + s * 0.7);
            cairo_move_to(cr, cx + s * 0.7, cy - s * 0.7);
            cairo_line_to(cr, cx - s * 0.7, cy + s * 0.7);
            strokeIcon(cr, ICON_INK + 0.8);
            break;
        case BadgeIcon::GotIt: {
            // A lit bulb: the idea has come.
            cairo_arc(cr, cx, cy - s * 0.25, s * 0.62, M_PI * 0.8, M_PI * 2.2);
            // The arc covers 252 degrees over the top, and these lines draw its open ends in to a
            // neck 0.6 s wide.
            cairo_line_to(cr, cx + s * 0.3, cy + s * 0.55);
            cairo_line_to(cr, cx - s * 0.3, cy + s * 0.55);
            cairo_close_path(cr);
            Color::hex(pal::WINDOW).use(cr);
            cairo_fill_preserve(cr);
            strokeIcon(cr, 2.2);
            cairo_move_to(cr, cx - s * 0.28, cy + s * 0.78);
            cairo_line_to(cr, cx + s * 0.28, cy + s * 0.78);
            cairo_move_to(cr, cx - s * 0.18, cy + s * 1.0);
            cairo_line_to(cr, cx + s * 0.18, cy + s * 1.0);
            strokeIcon(cr, 2.2);
            for (int i = -2; i <= 2; ++i) {
                // Five rays fan out from straight up in steps of 0.62 radians. The middle one ends
                // 1.5 s above the centre, which is 0.93 r and so still inside the disc.
                double a = -M_PI / 2 + i * 0.62;
                cairo_move_to(cr, cx + std::cos(a) * s * 0.95, cy - s * 0.25 + std::sin(a) * s * 0.95);
                cairo_line_to(cr, cx + std::cos(a) * s * 1.25, cy - s * 0.25 + std::sin(a) * s * 1.25);
            }
            strokeIcon(cr, 1.6);
            break;
        }
        case BadgeIcon::Pause:
            for (double dx : {-s * 0.42, s * 0.42}) {
                cairo_rectangle(cr, cx + dx - s * 0.2, cy - s * 0.8, s * 0.4, s * 1.6);
            }
            fillAndStrokeIcon(cr);
            break;
        case BadgeIcon::Help:
            cairo_arc(cr, cx, cy - s * 0.35, s * 0.5, M_PI * 1.05, M_PI * 2.35);
            // Continues from the arc's end, so hook and stem are one stroke.
            cairo_line_to(cr, cx, cy + s * 0.35);
            strokeIcon(cr, ICON_INK + 0.3);
            cairo_arc(cr, cx, cy + s * 0.85, 2.2, 0, 2 * M_PI);
            fillIcon(cr);
            break;
        case BadgeIcon::Options:
            // A gear: eight teeth round a ring.
            for (int i = 0; i < 8; ++i) {
                double a = i * M_PI / 4;
                // The teeth start at 0.55 s, inside the ring at 0.62 s, so the ring drawn
                // afterwards covers their inner ends.
                cairo_move_to(cr, cx + std::cos(a) * s * 0.55, cy + std::sin(a) * s * 0.55);
                cairo_line_to(cr, cx + std::cos(a) * s * 0.98, cy + std::sin(a) * s * 0.98);
            }
            strokeIcon(cr, 3.6);
            cairo_arc(cr, cx, cy, s * 0.62, 0, 2 * M_PI);
            strokeIcon(cr, 2.8);
            cairo_arc(cr, cx, cy, s * 0.22, 0, 2 * M_PI);
            strokeIcon(cr, 2.0);
            break;
        case BadgeIcon::Film:
            cairo_rectangle(cr, cx - s * 0.95, cy - s * 0.7, s * 1.9, s * 1.4);
            strokeIcon(cr, 2.4);
            for (int i = 0; i < 4; ++i) {
                double hx = cx - s * 0.72 + i * s * 0.48;
                cairo_rectangle(cr, hx - 1.3, cy - s * 0.58, 2.6, 2.6);
                cairo_rectangle(cr, hx - 1.3, cy + s * 0.58 - 2.6, 2.6, 2.6);
            }
            fillIcon(cr);
            cairo_move_to(cr, cx - s * 0.2, cy - s * 0.3);
            cairo_line_to(cr, cx + s * 0.35, cy);
            cairo_line_to(cr, cx - s * 0.2, cy + s * 0.3);
            cairo_close_path(cr);
            fillIcon(cr);
            break;
        case BadgeIcon::Star: {
            Pen pen(cr, "BadgeStar", 1, 0.3);
            pen.star(cx, cy, s, s * 0.45, 5, 0);
            pen.fillFlat(Color::hex(pal::STAR));
            pen.ink(2.0);
            pen.newPath();
            break;
        }
    }
    cairo_restore(cr);
}

void drawBadge(cairo_t* cr, const Badge& badge, BadgeLook look) {
    const bool round = badge.label.empty() && !badge.plate;
    // The body's lift and the shadow's drop cancel out: -2 + 5, 0 + 3 and 2 + 1 all give 3. The
    // shadow therefore keeps its height on the page while the badge moves; change one value and
    // its partner has to follow.
    const double lift = look == BadgeLook::Over ? -2 : look == BadgeLook::Down ? 2 : 0;
    const double shadowX = look == BadgeLook::Over ? 3 : look == BadgeLook::Down ? 0.8 : 2;
    const double shadowY = look == BadgeLook::Over ? 5 : look == BadgeLook::Down ? 1 : 3;
    Color fill = Color::hex(badge.color);
    if (look == BadgeLook::Over) fill = fill.lighter(0.1);
    if (look == BadgeLook::Down) fill = fill.darker(0.12);

    // The badge's body, at rest in (3, 3, w - 8, h - 9).
    const double bx = 3, by = 3 + lift, bw = badge.width - 8, bh = badge.height - 9;
    const double d = std::min(bw, bh);
    const double rcx = bx + bw / 2, rcy = by + bh / 2;
    Pen pen(cr, badge.symbol, 1);  // the same wobble in every look: the badge moves, its lines stay
    // Only adds the outline to the path; the caller paints it. The shadow, face and inner rim
    // share it, so they keep one shape, with the corner radius easing from 13 to 11 at an inset of
    // 4.
    auto body = [&](double dx, double dy, double inset) {
        if (round) pen.circle(rcx + dx, rcy + dy, d / 2 - inset);
        else pen.roundRect(bx + dx + inset, by + dy + inset, bw - 2 * inset, bh - 2 * inset, 13 - inset / 2);
    };
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    body(shadowX, shadowY, 0);
    pen.fillFlat(Color::hex(pal::INK, 0.35));
    // Without this the shadow's outline would still be in the path when the face is filled.
    pen.newPath();
    body(0, 0, 0);
    pen.fillGradient(fill.lighter(0.14), fill.darker(0.04));
    // The stamp's ink misses a few specks of the paper.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    Wobble specks(badge.symbol + "-specks", 1);
    Color::hex(pal::PAPER, 0.22).use(cr);
    for (int i = 0; i < 26; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, bx + specks.range(0, bw), by + specks.range(0, bh), specks.range(0.4, 1.4), 0, 2 * M_PI);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    pen.ink(INK_WIDTH);
    pen.newPath();
    body(0, 0, 4);
    pen.ink(1.1, Color::hex(pal::INK_SOFT, 0.75));
    pen.newPath();

    // The icon in its cream disc, and the word.
    const double ir = round ? d / 2 - 9 : std::min(bh / 2 - 6, 19.0);
    // At the default 158 by 58, bh is 49, so ir is 18.5, just under the cap of 19, and the disc is
    // centred at x = 31.5.
    const double icx = round ? rcx : bx + 10 + ir, icy = rcy;
    if (badge.icon != BadgeIcon::None || badge.drawIcon) {
        pen.circle(icx, icy, ir);
        pen.fillFlat(Color::hex(pal::PAPER).lighter(0.25));
        pen.ink(1.8);
        pen.newPath();
        // A custom callback wins over the icon value. It runs without a save of its own, so it
        // must leave the transform and clip as it found them for the word that follows.
        if (badge.drawIcon) badge.drawIcon(cr, icx, icy, ir);
        else drawBadgeIcon(cr, badge.icon, icx, icy, ir);
    }
    if (!round && !badge.label.empty()) {
        // With an icon at the default size the word gets x from 54 to 145, a room of 91; without
        // one it starts at 11.
        const double textL = badge.icon != BadgeIcon::None || badge.drawIcon ? icx + ir + 4 : bx + 8;
        const double textR = bx + bw - 8;
        double size = std::min(24.0, bh * 0.48);
        // A long word shrinks to stay on its badge.
        const std::string label = rt::tr(badge.label);
        // This scale only places the baseline. labelText takes the unshrunk size and works out the
        // same shrink itself, so both must measure the same text, size and bold face.
        const double room = textR - textL, scale = rt::shrinkScale(labelWidth(cr, label, size), room);
        // Judged on the fill of the current look, after lightening or darkening. Pure green scores
        // 0.59 and gets ink letters, pure red 0.3 and gets paper ones.
        Color letters = lightness(fill) > 0.45 ? Color::hex(pal::INK) : Color::hex(pal::PAPER).lighter(0.3);
        labelText(cr, label, (textL + textR) / 2, rcy + size * scale * 0.36, size, letters, true, room);
    }
    cairo_restore(cr);
}

void addBadgeButton(const Badge& badge) {
    rt::SymbolDef def;
    def.name = badge.symbol;
    def.bounds = {0, 0, badge.width, badge.height};
    def.frames = 3;
    // The badge is captured by copy, since callers may pass a temporary and the drawing happens
    // later; its label is also translated only then. Clamping keeps the cast within the three
    // looks: frame 0 draws as Up, frame 7 as Down.
    def.draw = [badge](cairo_t* cr, int frame) { drawBadge(cr, badge, static_cast<BadgeLook>(std::clamp(frame, 1, 3))); };
    rt::SymbolCatalog::add(std::move(def));
}

}  // namespace art::screens
