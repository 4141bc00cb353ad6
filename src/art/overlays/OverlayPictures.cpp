/*
 * Paints overlay illustrations straight onto the caller's cairo context and keeps nothing between
 * calls. Towers are assembled from catalogued symbols, each looked up and placed by drawSymbol,
 * while panels, arrows, step circles and sparks are drawn directly with pens, wobbles and plain
 * cairo paths. nightPanel clips to the outline from nightPanelPath, which a caller can use again
 * to confine its own drawing. Coordinates are in the caller's space, with y growing downward.
 */
#include "art/overlays/OverlayPictures.h"

#include <cmath>

#include "art/screens/ScreenKit.h"
#include "runtime/SymbolCatalog.h"

namespace art::overlays {
namespace {
constexpr double FLOOR_W = 128, FLOOR_H = 91, ROOF_W = 150, ROOF_H = 122;
constexpr double FLOOR_STEP = 85;  // floors overlap a little, as they stack in a tower
}  // namespace

void drawSymbol(cairo_t* cr, const std::string& symbol, int frame, double x, double y, double scale, double alpha) {
    const rt::SymbolDef* d = rt::SymbolCatalog::find(symbol);
    // A symbol that is missing from the catalogue, or has no draw function, leaves the canvas
    // untouched.
    if (!d || !d->draw) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    if (alpha < 1) {
        // The whole picture is rendered opaque into a group and faded once; fading each stroke
        // instead would let overlapping parts show through one another.
        cairo_push_group(cr);
        d->draw(cr, frame);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    } else {
        d->draw(cr, frame);
    }
    cairo_restore(cr);
}

// The pitch between storeys, not the height of the picture: at scale 0.5 it is 42.5, while a floor
// is 45.5 tall.
double storeyHeight(double scale) { return FLOOR_STEP * scale; }

double miniTower(cairo_t* cr, double cx, double baseY, double scale, const std::vector<Storey>& storeys,
                 const std::string& roof) {
    const double fw = FLOOR_W * scale, fh = FLOOR_H * scale, step = FLOOR_STEP * scale;
    const double x = cx - fw / 2;
    // At scale 1 with baseY 300, three storeys give 300 - 91 - 170 = 39, so their tops are at 39,
    // 124 and 209 and the last ends on 300. The cast keeps the subtraction signed for an empty
    // list, which then puts the roof's foot on baseY.
    double top = baseY - fh - step * (static_cast<double>(storeys.size()) - 1);
    // Bottom storey first so that the one above overlaps it, as in the towers of the game.
    for (int i = static_cast<int>(storeys.size()) - 1; i >= 0; --i) {
        const Storey& s = storeys[i];
        const double sy = top + i * step + s.dy, sx = x + s.dx;
        if (s.alpha <= 0) {
            // A storey that is gone: its place in dashes.
            cairo_save(cr);
            // Dashes, inset and line width are not scaled, so a ghost keeps the same line in a
            // tower of any size.
            double dash[] = {5, 4};
            cairo_set_dash(cr, dash, 2, 0);
            cairo_rectangle(cr, sx + 3, sy + 3, fw - 6, fh - 6);
            Color::hex(pal::PAPER, 0.9).use(cr);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
            cairo_restore(cr);
            continue;
        }
        if (s.glow) {
            cairo_save(cr);
            // Laid before the floor so that only a rim shows, 5 wide at the sides and 4 above and
            // below.
            cairo_rectangle(cr, sx - 5, sy - 4, fw + 10, fh + 8);
            Color::hex(pal::STAR, 0.55).use(cr);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        drawSymbol(cr, s.floor, 1, sx, sy, scale, s.alpha);
        if (!s.cover.empty()) drawSymbol(cr, s.cover, s.coverFrame, sx, sy, scale, s.alpha);
        if (s.bomb) drawSymbol(cr, "VisualEffectBombWick", 3, sx + fw - 14 * scale, sy + fh / 2 - 30 * scale, scale * 1.3,
                               s.alpha);
    }
    // The roof overlaps the top storey by 6 units. It follows the tower's own line, so a storey's
    // dx and dy do not move it.
    const double roofTop = top - (ROOF_H - 6) * scale;
    if (!roof.empty()) drawSymbol(cr, roof, 1, cx - ROOF_W * scale / 2, roofTop, scale);
    return roofTop;
}

void nightPanelPath(cairo_t* cr, double x, double y, double w, double h) {
    const double r = 14;
    cairo_new_path(cr);
    // cairo_arc joins each arc to the current point with a straight line, which supplies the
    // panel's sides. The path stays current for the caller to clip or stroke.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void nightPanel(cairo_t* cr, double x, double y, double w, double h, const std::string& seed) {
    cairo_save(cr);
    nightPanelPath(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    const Color deep = Color::hex(pal::SKY_DEEP), mid = Color::hex(pal::SKY_MID), dusk = Color::hex(pal::SKY_DUSK);
    cairo_pattern_add_color_stop_rgb(g, 0, deep.r, deep.g, deep.b);
    cairo_pattern_add_color_stop_rgb(g, 0.65, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dusk.r, dusk.g, dusk.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the source, so this one can be released.
    cairo_pattern_destroy(g);
    // Stars: a few twinkles in the upper part of the panel.
    Wobble stars(seed + "-twinkles", 1);
    for (int i = 0; i < 16; ++i) {
        double sx = x + stars.range(8, w - 8), sy = y + stars.range(6, h * 0.55);
        if (i % 4 == 0) twinkle(cr, sx, sy, stars.range(2.5, 4), Color::hex(pal::STAR));
        else {
            Color::hex(pal::STAR, stars.range(0.5, 0.9)).use(cr);
            cairo_arc(cr, sx, sy, stars.range(0.6, 1.3), 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    // A strip of dark ground along the bottom.
    Color::hex(0x1B2344).use(cr);
    cairo_rectangle(cr, x, y + h - 16, w, 16);
    cairo_fill(cr);
    // The clip has to go before the frame is inked, or the outer half of its line would be cut
    // off.
    cairo_restore(cr);
    Pen pen(cr, seed + "-frame", 1);
    // The radius must match the one in nightPanelPath, or sky and frame part at the corners.
    pen.roundRect(x, y, w, h, 14);
    pen.ink(INK_WIDTH);
    pen.newPath();
}

void inkArrow(cairo_t* cr, double x0, double y0, double x1, double y1, const std::string& seed, double bend,
              const Color& c, double width) {
    Pen pen(cr, seed, 1, 0.5);
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2, dx = x1 - x0, dy = y1 - y0;
    const double len = std::hypot(dx, dy);
    // Coinciding ends have no direction, and the divisions below need a length above zero.
    if (len <= 0) return;
    const double nx = -dy / len, ny = dx / len;
    // The bend is a fraction of the length: from (0, 0) to (100, 0), 0.2 puts the control point at
    // (50, 20). Used twice, it pulls the curve three quarters of the way, about 15 at the middle.
    const double cx = mx + nx * bend * len, cy = my + ny * bend * len;
    pen.moveTo(x0, y0);
    pen.curveTo(cx, cy, cx, cy, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.use(cr);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // The head points along the curve's last stretch.
    const double a = std::atan2(y1 - cy, x1 - cx), head = 6 + width * 2;
    // 2.6 radians is about 149 degrees, so both barbs sweep back some 31 degrees off the shaft.
    cairo_move_to(cr, x1 + std::cos(a + 2.6) * head, y1 + std::sin(a + 2.6) * head);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x1 + std::cos(a - 2.6) * head, y1 + std::sin(a - 2.6) * head);
    cairo_stroke(cr);
}

void stepNumber(cairo_t* cr, int n, double cx, double cy, double r) {
    Pen pen(cr, "step" + std::to_string(n), 1, 0.4);
    pen.circle(cx, cy, r);
    pen.fillFlat(Color::hex(pal::STAR));
    pen.ink(2.2);
    pen.newPath();
    screens::labelText(cr, std::to_string(n), cx, cy + r * 0.45, r * 1.3, Color::hex(pal::INK));
}

void caption(cairo_t* cr, const std::string& text, double cx, double y, double size, const Color& c,
             double maxWidth) {
    screens::labelText(cr, text, cx, y, size, c, true, maxWidth);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, const std::string& seed, const Color& c) {
    Wobble w(seed, 1);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * M_PI / 9 + w.jitter(0.2);
        // The two ranges never meet, so every ray points outward and the middle stays open: with r
        // 20, rays start at 9 to 12 and end at 17 to 21.
        const double r0 = r * w.range(0.45, 0.6), r1 = r * w.range(0.85, 1.05);
        cairo_move_to(cr, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
        cairo_line_to(cr, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
    }
    c.use(cr);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) twinkle(cr, cx + w.jitter(r), cy + w.jitter(r), w.range(2.5, 4.5), c);
    cairo_restore(cr);
}

}  // namespace art::overlays
