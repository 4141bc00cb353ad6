// World 3: a harbour with its lighthouse. The striped lighthouse on its rock sweeps two soft
// beams over the bay; the town climbs the hill on the right with its windows lit and mirrored in
// the water; sailing boats lie moored along the stone quay in front.
#include <cmath>
#include <string>

#include "art/worlds/Scenery.h"
#include "art/worlds/Scenes.h"

namespace art::scenes {
using namespace scenery;

namespace {

constexpr double SEA = 468;  // the sea's horizon
constexpr double LAMP_X = 343, LAMP_Y = 350;

void beams(cairo_t* cr) {
    // Two wedges of light from the lamp, fading with distance.
    const double spread[][3] = {{-2.95, 0.11, 560}, {-0.28, 0.09, 640}};
    for (auto& b : spread) {
        double a = b[0], half = b[1], len = b[2];
        cairo_pattern_t* g = cairo_pattern_create_radial(LAMP_X, LAMP_Y, 6, LAMP_X, LAMP_Y, len);
        Color c = Color::hex(pal::STAR);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.42);
        cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, 0.16);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, g);
        cairo_move_to(cr, LAMP_X, LAMP_Y);
        cairo_line_to(cr, LAMP_X + std::cos(a - half) * len, LAMP_Y + std::sin(a - half) * len);
        cairo_line_to(cr, LAMP_X + std::cos(a + half) * len, LAMP_Y + std::sin(a + half) * len);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void lighthouse(Pen& pen) {
    cairo_t* cr = pen.cr();
    const double x = LAMP_X, base = SEA + 18, top = LAMP_Y + 22;
    // The rock it stands on.
    pen.moveTo(x - 62, SEA + 30);
    pen.curveTo(x - 58, SEA + 8, x - 40, SEA - 4, x - 20, base - 4);
    pen.lineTo(x + 22, base - 6);
    pen.curveTo(x + 40, SEA - 2, x + 60, SEA + 10, x + 70, SEA + 30);
    cairo_close_path(cr);
    pen.fillGradient(Color::hex(0x3A4660), Color::hex(0x1F2A40));
    pen.ink(2.0);
    cairo_new_path(cr);
    // The tapering tower, painted in bands.
    double bw = 18, tw = 12;
    pen.polygon({{x - tw, top}, {x + tw, top}, {x + bw, base}, {x - bw, base}});
    pen.fillFlat(Color::hex(pal::PAPER));
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        double y0 = top + (base - top) * (0.18 + i * 0.3), y1 = y0 + (base - top) * 0.14;
        cairo_rectangle(cr, x - 30, y0, 60, y1 - y0);
        Color::hex(pal::BRICK).use(cr);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x + 2, top, 30, base - top);  // the shaded side
    Color::hex(0x1A2040, 0.32).use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    pen.polygon({{x - tw, top}, {x + tw, top}, {x + bw, base}, {x - bw, base}});
    pen.ink(2.0);
    cairo_new_path(cr);
    litWindow(cr, x - 3, top + 30, 6, 9, Color::hex(pal::WINDOW_WARM), 0.25, false);
    litWindow(cr, x - 3, top + 66, 6, 9, Color::hex(pal::WINDOW_WARM), 0.25, false);
    pen.rect(x - 5, base - 14, 10, 14);  // door
    pen.fillAndInk(Color::hex(0x3A2A3A), 1.4);
    // Gallery, lamp room and cap.
    pen.rect(x - 17, top - 4, 34, 6);
    pen.fillAndInk(Color::hex(0x2E3550), 1.8);
    glow(cr, LAMP_X, LAMP_Y, 46, Color::hex(pal::STAR), 0.55);
    pen.rect(x - 10, top - 22, 20, 18);
    pen.fillAndInk(Color::hex(0xFFF0B0), 1.8);
    pen.moveTo(x, top - 22);
    pen.lineTo(x, top - 4);
    pen.ink(1.2);
    cairo_new_path(cr);
    pen.polygon({{x - 14, top - 22}, {x, top - 36}, {x + 14, top - 22}});
    pen.fillAndInk(Color::hex(pal::BRICK).darker(0.2), 1.8);
    pen.circle(x, top - 38, 2.5);
    pen.fillAndInk(Color::hex(0x2E3550), 1.2);
}

void sailboat(Pen& pen, double x, double y, double mast, const Color& hull) {
    cairo_t* cr = pen.cr();
    pen.moveTo(x + 4, y - 6);
    pen.lineTo(x + 4, y - mast);
    pen.ink(2.0);
    cairo_new_path(cr);
    pen.polygon({{x + 7, y - mast + 6}, {x + 7, y - 12}, {x + 7 + mast * 0.42, y - 12}});  // the mainsail
    pen.fillAndInk(Color::hex(0xBFC8DA).withAlpha(0.85), 1.4);
    pen.moveTo(x - 36, y - 14);
    pen.curveTo(x - 24, y + 4, x + 24, y + 4, x + 42, y - 16);
    pen.lineTo(x - 36, y - 14);
    cairo_close_path(cr);
    pen.fillAndInk(hull, 2.0);
    pen.moveTo(x - 33, y - 10);
    pen.lineTo(x + 38, y - 11);
    pen.ink(1.4, Color::hex(pal::PAPER).withAlpha(0.7));
    cairo_new_path(cr);
    // A mooring line down to the quay and the boat's own dark reflection.
    pen.moveTo(x - 34, y - 12);
    pen.curveTo(x - 44, y + 8, x - 50, y + 18, x - 52, y + 26);
    pen.ink(1.0, Color::hex(0xC8B898).withAlpha(0.8));
    cairo_new_path(cr);
}

void town(Pen& pen) {
    cairo_t* cr = pen.cr();
    auto hill = ridge("World03-hill", 430, 24, 540, W + 30, 30);
    hill.insert(hill.begin(), Pt{500, SEA - 6});
    hill.insert(hill.begin(), Pt{470, SEA + 2});
    land(pen, hill, Color::hex(0x23325A), Color::hex(0x1E2C4E), 2.0, Color::hex(pal::INK), SEA + 6);
    Wobble w("World03-town", 0);
    const Color walls[] = {Color::hex(0x8C6A78), Color::hex(0x6A7898), Color::hex(0x9A7E6A), Color::hex(0x5E7A86),
                           Color::hex(0x7E6890)};
    // Three rows of houses climbing the hill, the far ones smaller.
    for (int row = 0; row < 3; ++row) {
        double scale = 0.7 + row * 0.15;
        double y = 438 + row * 14;
        for (double x = 520 + row * 14 + w.range(0, 10); x < W + 10; x += 38 * scale + w.range(0, 10)) {
            double baseY = std::max(heightAt(hill, x) + 18, y);
            if (baseY > SEA + 4) baseY = SEA + 4;
            House h{x, baseY, 30 * scale, 22 * scale + w.range(0, 8), 12 * scale, walls[static_cast<int>(w.next() * 5)].darker(0.5 - row * 0.06),
                    Color::hex(0x3C3050).lighter(row * 0.05), 0.55, w.next() < 0.35};
            house(pen, h);
        }
    }
    // A church tower above the roofs.
    double cx = 880, cy = heightAt(hill, 880) + 8;
    pen.rect(cx - 9, cy - 70, 18, 70);
    pen.fillAndInk(Color::hex(0x5E5A7E), 1.8);
    pen.polygon({{cx - 12, cy - 70}, {cx, cy - 100}, {cx + 12, cy - 70}});
    pen.fillAndInk(Color::hex(0x3C3050), 1.8);
    litWindow(cr, cx - 3, cy - 60, 6, 10, Color::hex(pal::WINDOW), 0.35, false);
}

}  // namespace

void harbour(cairo_t* cr) {
    sky(cr, {{0, 0x0C1838}, {0.4, 0x1A3264}, {0.75, 0x25507A}, {0.92, 0x3A6A86}, {1, 0x4C7A8C}}, 0, SEA);
    starDust(cr, "World03-dust", 150, 0, 0, W, 400, 0.5);
    glowEllipse(cr, 760, SEA, 320, 80, Color::hex(pal::WINDOW_WARM), 0.18);  // the town's glow
    crescent(cr, "World03-moon", layout::MOON_X + 10, layout::MOON_Y - 20, 22, -0.3, Color::hex(pal::STAR));
    Pen pen(cr, "SymbolWorld03BG", 1);
    beams(cr);
    // A headland far away on the left of the bay.
    auto head = ridge("World03-head", SEA - 10, 20, -30, 260, 30);
    head.push_back({300, SEA});
    land(pen, head, Color::hex(0x26406A), Color::hex(0x22385E), 1.4, Color::hex(pal::INK).withAlpha(0.7));

    // The sea.
    pen.rect(-10, SEA, W + 20, H - SEA + 10);
    pen.fillGradient(Color::hex(0x2F6180), Color::hex(0x0E2640));
    cairo_new_path(cr);
    shimmer(cr, "World03-waves", 480, SEA + 6, H, 900, 1100, Color::hex(0x7FB0C8), 0.3, 160);
    town(pen);
    // The town's windows fall into the water as long wavering streaks.
    Wobble w("World03-reflections", 0);
    for (int i = 0; i < 22; ++i) {
        double x = w.range(540, 950);
        shimmer(cr, "World03-r" + std::to_string(i), x, SEA + 8, SEA + w.range(60, 150), 10, 22,
                Color::hex(w.next() < 0.5 ? pal::WINDOW : pal::WINDOW_WARM), 0.55, 12);
    }
    shimmer(cr, "World03-lamp-r", LAMP_X, SEA + 40, SEA + 200, 10, 40, Color::hex(pal::STAR), 0.5, 30);
    lighthouse(pen);
    // A lit buoy bobbing in the bay.
    pen.polygon({{200, 560}, {206, 540}, {212, 560}});
    pen.fillAndInk(Color::hex(pal::DANGER), 1.4);
    glow(cr, 206, 536, 16, Color::hex(pal::DANGER), 0.45);

    // The quay: a stone wall along the front with bollards, a lamp post, crates and moored boats.
    sailboat(pen, 610, 624, 150, Color::hex(pal::TEAL).darker(0.2));
    sailboat(pen, 330, 632, 120, Color::hex(pal::BRICK).darker(0.25));
    sailboat(pen, 80, 628, 130, Color::hex(pal::OCHRE).darker(0.35));
    pen.moveTo(-20, 650);
    pen.lineTo(W + 20, 644);
    pen.lineTo(W + 20, H + 20);
    pen.lineTo(-20, H + 20);
    pen.close();
    pen.fillGradient(Color::hex(0x4A4E6A), Color::hex(0x2A2C44));
    pen.ink(INK_WIDTH);
    cairo_new_path(cr);
    pen.rect(-20, 644, W + 40, 10);  // the coping stones
    pen.fillAndInk(Color::hex(0x6A6C86), 2.0);
    for (double x = 10; x < W; x += 46) {  // stone joints
        for (int r = 0; r < 3; ++r) {
            double y = 666 + r * 20, sx = x + (r % 2) * 23;
            pen.moveTo(sx, y);
            pen.lineTo(sx + 40, y);
            pen.moveTo(sx + 40, y);
            pen.lineTo(sx + 40, y + 20);
            pen.ink(1.1, Color::hex(pal::INK).withAlpha(0.5));
            cairo_new_path(cr);
        }
    }
    for (double x : {40.0, 300.0, 380.0, 580.0, 660.0, 890.0}) {
        pen.roundRect(x - 6, 628, 12, 18, 4);
        pen.fillAndInk(Color::hex(0x33354E), 1.6);
    }
    pen.rect(900, 622, 26, 22);  // crates waiting on the quay
    pen.fillAndInk(Color::hex(0x8A6A4A), 1.6);
    pen.rect(922, 630, 18, 14);
    pen.fillAndInk(Color::hex(0x7A5C40), 1.6);
    pen.rect(905, 604, 18, 18);
    pen.fillAndInk(Color::hex(0x9A7A56), 1.6);
    // The lamp post in the gap between the right towers.
    pen.rect(646, 560, 5, 86);
    pen.fillAndInk(Color::hex(0x2A2C44), 1.6);
    glow(cr, 648, 552, 40, Color::hex(pal::WINDOW), 0.45);
    pen.roundRect(640, 544, 17, 16, 3);
    pen.fillAndInk(Color::hex(pal::WINDOW), 1.6);
    pen.polygon({{637, 545}, {648, 536}, {660, 545}});
    pen.fillAndInk(Color::hex(0x2A2C44), 1.4);
    glowEllipse(cr, 648, 650, 70, 10, Color::hex(pal::WINDOW), 0.25);
    paperGrain(cr, 0, 0, W, H);
}

}  // namespace art::scenes
