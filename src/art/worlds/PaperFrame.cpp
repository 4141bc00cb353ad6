// The paper frame: the cream page that the world is painted into, torn open in the middle so the
// scene shows through. The torn edge has its white fibres and an ink line, and the page casts a
// soft shadow onto the scene below it.
#include <cmath>
#include <vector>

#include "art/Registry.h"
#include "art/worlds/Scenery.h"

namespace art {
namespace {
using namespace scenery;

constexpr double INSET = 20;  // mean width of the paper border

// The torn opening, clockwise from the top-left corner: a ragged line that wanders around the
// mean inset, with small bites out of it here and there.
std::vector<Pt> tornEdge() {
    Wobble w("SymbolPaperFrame", 0);
    std::vector<Pt> pts;
    auto side = [&](double x0, double y0, double x1, double y1, double nx, double ny) {
        double len = std::hypot(x1 - x0, y1 - y0);
        double p1 = w.range(0, 6.3), p2 = w.range(0, 6.3);
        for (double d = 0; d < len; d += w.range(4, 8)) {
            double t = d / len;
            double out = 5 * std::sin(d / 61 + p1) + 2.5 * std::sin(d / 23 + p2) + w.jitter(1.4);
            if (w.next() < 0.03) out += w.range(3, 7);  // a bite torn out of the paper
            double ramp = std::min(1.0, std::min(t, 1 - t) * 8);  // the sides meet cleanly at the corners
            out *= std::sin(ramp * M_PI / 2);
            pts.push_back({x0 + (x1 - x0) * t + nx * out, y0 + (y1 - y0) * t + ny * out});
        }
    };
    const double l = INSET, t = INSET, r = W - INSET, b = H - INSET;
    side(l, t, r, t, 0, -1);  // the normals point into the paper: a tear moves the edge that way
    side(r, t, r, b, 1, 0);
    side(r, b, l, b, 0, 1);
    side(l, b, l, t, -1, 0);
    return pts;
}

void edgePath(cairo_t* cr, const std::vector<Pt>& e, double dx = 0, double dy = 0) {
    cairo_move_to(cr, e[0].x + dx, e[0].y + dy);
    for (std::size_t i = 1; i < e.size(); ++i) cairo_line_to(cr, e[i].x + dx, e[i].y + dy);
    cairo_close_path(cr);
}

void drawPaperFrame(cairo_t* cr, int) {
    const std::vector<Pt> edge = tornEdge();
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    // The page's shadow on the scene, falling down and to the right from the torn edge.
    cairo_save(cr);
    edgePath(cr, edge);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (int k = 1; k <= 5; ++k) {
        cairo_rectangle(cr, -10, -10, W + 20, H + 20);
        edgePath(cr, edge, k * 1.4, k * 1.8);
        Color::hex(pal::INK, 0.09).use(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);

    // The paper itself: everything outside the opening.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, W, H);
    edgePath(cr, edge);
    cairo_path_t* paper = cairo_copy_path(cr);
    Color::hex(pal::PAPER).use(cr);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, paper);
    cairo_clip(cr);
    // Age: the page darkens a little toward its outer border and its corners.
    cairo_pattern_t* v = cairo_pattern_create_radial(W / 2, H / 2, 380, W / 2, H / 2, 640);
    Color shade = Color::hex(pal::PAPER_SHADOW);
    cairo_pattern_add_color_stop_rgba(v, 0, shade.r, shade.g, shade.b, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, shade.r, shade.g, shade.b, 0.85);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    Wobble w("SymbolPaperFrame-foxing", 0);
    for (int i = 0; i < 26; ++i) {  // faint foxing spots
        double x = w.next() < 0.5 ? w.range(0, W) : (w.next() < 0.5 ? w.range(0, 16) : w.range(W - 16, W));
        double y = w.next() < 0.5 ? (w.next() < 0.5 ? w.range(0, 16) : w.range(H - 16, H)) : w.range(0, H);
        glow(cr, x, y, w.range(2, 6), Color::hex(pal::PAPER_EDGE), 0.25);
    }
    paperGrain(cr, 0, 0, W, H, 0.08);
    // The white fibres of the tear, on the paper's side of the edge.
    edgePath(cr, edge);
    Color::hex(0xFFFCF2).use(cr);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    Wobble f("SymbolPaperFrame-fibres", 0);
    cairo_set_line_width(cr, 0.7);
    for (std::size_t i = 0; i < edge.size(); ++i) {
        if (f.next() > 0.3) continue;
        const Pt& a = edge[i];
        const Pt& b = edge[(i + 1) % edge.size()];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len <= 0) continue;
        double nx = -dy / len, ny = dx / len;  // toward the opening
        double hair = f.range(0.6, 2.4);
        Color::hex(0xFFFCF2, f.range(0.35, 0.75)).use(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, a.x + nx * hair + f.jitter(1), a.y + ny * hair + f.jitter(1));
        cairo_stroke(cr);
    }
    // The ink of the edge, and the page's own outer edge.
    edgePath(cr, edge);
    Color::hex(pal::INK_SOFT, 0.85).use(cr);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0.5, 0.5, W - 1, H - 1);
    Color::hex(pal::PAPER_EDGE).use(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_path_destroy(paper);
    cairo_restore(cr);
}

void addPaperFrame() { rt::SymbolCatalog::add({"SymbolPaperFrame", {0, 0, W, H}, 1, drawPaperFrame, {}, {}, {}}); }

}  // namespace
ART_SYMBOLS(addPaperFrame)
}  // namespace art
