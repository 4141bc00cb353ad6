// The nine combo labels: the points a batch of floors has earned, ink-stamped on the spot and
// rising away. The bigger the batch, the more festive the label: plain stamped figures for a
// pair, a paper rosette for five to seven floors, a ribbon with sun rays, confetti and at last
// a crown of stars for eight to ten. The game centres a label on its floor by its width.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "art/effects/EffectKit.h"

namespace art::fx {
namespace {

enum class Dress { Plain, Rosette, Ribbon };

struct ComboLook {
    int points;
    double width, height;
    double textSize;
    std::uint32_t figures;  // colour of the stamped figures
    Dress dress;
    std::uint32_t badge;    // colour of the rosette or ribbon
    int twinkles;
    bool rays, confetti, crown;
};

constexpr ComboLook kCombos[] = {
    {100, 104, 58, 34, pal::WINDOW, Dress::Plain, 0, 1, false, false, false},
    {200, 112, 62, 36, pal::WINDOW_WARM, Dress::Plain, 0, 2, false, false, false},
    {400, 120, 66, 38, pal::OCHRE, Dress::Plain, 0, 3, false, false, false},
    {800, 136, 82, 34, pal::STAR, Dress::Rosette, pal::SAGE, 3, false, false, false},
    {1600, 148, 86, 34, pal::STAR, Dress::Rosette, pal::SKY, 3, false, false, false},
    {3200, 164, 100, 34, pal::STAR, Dress::Rosette, pal::LILAC, 4, true, false, false},
    {6400, 184, 100, 36, pal::STAR, Dress::Ribbon, pal::TERRACOTTA, 4, true, false, false},
    {12800, 200, 108, 37, pal::STAR, Dress::Ribbon, pal::PLUM, 5, true, true, false},
    {25600, 216, 122, 38, pal::WINDOW, Dress::Ribbon, pal::DANGER, 6, true, true, true},
};

// A rubber-stamp rosette: an oval with a zigzag rim and a dashed inner ring.
void rosette(Pen& pen, double cx, double cy, double rx, double ry, const Color& c) {
    cairo_t* cr = pen.cr();
    std::vector<std::pair<double, double>> pts;
    const int teeth = 22;
    for (int i = 0; i < teeth * 2; ++i) {
        double a = M_PI * i / teeth, k = i % 2 ? 0.9 : 1.0;
        pts.emplace_back(cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k);
    }
    pen.polygon(pts);
    pen.fillAndInk(c);
    // The inner ring is traced under a squashed transform but stroked without it, so the
    // dashes keep an even width all round.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx * 0.76, ry * 0.7);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_save(cr);
    Color::hex(pal::STAR, 0.8).use(cr);
    cairo_set_line_width(cr, 1.6);
    const double dash[] = {4, 3.5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A ribbon banner bowed like a smile, its tails folded behind it.
void ribbon(Pen& pen, double cx, double cy, double bandW, double bandH, double spanW, const Color& c) {
    const double bow = 6, l = cx - bandW / 2, r = cx + bandW / 2, top = cy - bandH / 2, bot = cy + bandH / 2;
    const double tail = (spanW - bandW) / 2, drop = 10;
    const Color back = c.darker(0.28);
    // Tails: notched ends a little lower than the band.
    pen.polygon({{l + 10, top + drop}, {l - tail, top + drop + bow}, {l - tail + 11, (top + bot) / 2 + drop + bow},
                 {l - tail, bot + drop + bow}, {l + 10, bot + drop}});
    pen.fillAndInk(back);
    pen.polygon({{r - 10, top + drop}, {r + tail, top + drop + bow}, {r + tail - 11, (top + bot) / 2 + drop + bow},
                 {r + tail, bot + drop + bow}, {r - 10, bot + drop}});
    pen.fillAndInk(back);
    // The folds where the band turns into its tails.
    pen.polygon({{l, bot - 2}, {l + 10, bot + drop}, {l + 10, bot}});
    pen.fillAndInk(back.darker(0.3), 1.8);
    pen.polygon({{r, bot - 2}, {r - 10, bot + drop}, {r - 10, bot}});
    pen.fillAndInk(back.darker(0.3), 1.8);
    // The band.
    pen.moveTo(l, top);
    pen.curveTo(l + bandW * 0.3, top + bow, r - bandW * 0.3, top + bow, r, top);
    pen.lineTo(r, bot);
    pen.curveTo(r - bandW * 0.3, bot + bow, l + bandW * 0.3, bot + bow, l, bot);
    pen.close();
    pen.fillAndInk(c);
    // A stitched line along the band's top edge.
    cairo_t* cr = pen.cr();
    cairo_save(cr);
    Color::hex(pal::STAR, 0.55).use(cr);
    cairo_set_line_width(cr, 1.3);
    double dash[] = {3, 3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, l + 6, top + 5);
    cairo_curve_to(cr, l + bandW * 0.3, top + bow + 5, r - bandW * 0.3, top + bow + 5, r - 6, top + 5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawCombo(cairo_t* cr, const ComboLook& look) {
    const std::string name = "Combo" + std::to_string(look.points);
    const std::string label = std::string("+").append(std::to_string(look.points));
    const double w = look.width, h = look.height, cx = w / 2;
    const double cy = look.crown ? h * 0.58 : h / 2;
    Pen pen(cr, name, 1);
    Wobble place(name + ".place", 0);

    if (look.rays) {
        glow(cr, cx, h / 2, w * 0.5 - 2, h * 0.5 - 2, Color::hex(pal::SPARK, 0.35));
        rays(cr, cx, h / 2, 12, w * 0.5 - 2, h * 0.5 - 2, 18, 0.1, Color::hex(pal::WINDOW, 0.75));
    }
    if (look.confetti) {
        for (int i = 0; i < 10; ++i) {
            double a = 2 * M_PI * (i + place.range(-0.3, 0.3)) / 10;
            double x = cx + std::cos(a) * w * place.range(0.38, 0.46), y = cy + std::sin(a) * h * place.range(0.36, 0.44);
            confetti(pen, x, y, 12, 5, place.range(0, M_PI), place.range(-0.6, 0.6), festiveColor(i * 3), 1.2);
        }
    }

    double textRoom = w - 14;
    switch (look.dress) {
        case Dress::Plain:
            break;
        case Dress::Rosette:
            // With rays behind it the rosette leaves them room to shine round its rim.
            rosette(pen, cx, cy, w / 2 - (look.rays ? 14 : 3), h / 2 - (look.rays ? 11 : 4), Color::hex(look.badge));
            textRoom = w * 0.8;
            break;
        case Dress::Ribbon: {
            double bandW = w - 44, bandH = 46;
            ribbon(pen, cx, cy - 6, bandW, bandH, w - 4, Color::hex(look.badge));
            textRoom = bandW - 12;
            break;
        }
    }
    if (look.crown) {
        for (int i = -1; i <= 1; ++i) {
            double r = i == 0 ? 14 : 10;
            paperStar(pen, cx + i * 30, cy - 44 - (i == 0 ? 8 : 0), r, 0.15 * i, Color::hex(pal::WINDOW), 1.8);
        }
    }
    double ty = look.dress == Dress::Ribbon ? cy - 3 : cy;
    // A paper edge round the ink: the label floats over every world's sky, from dusk to deep night.
    stampText(cr, name, label, look.textSize, cx, ty, textRoom, Color::hex(look.figures), 3.0, true);

    // Twinkles around the label, at fixed spots so the label reads the same every time.
    static const double spots[][2] = {{0.1, 0.2}, {0.9, 0.78}, {0.88, 0.16}, {0.12, 0.84}, {0.5, 0.06}, {0.52, 0.95}};
    for (int i = 0; i < look.twinkles; ++i) {
        double x = spots[i][0] * w, y = spots[i][1] * h;
        twinkle(cr, x, y, i < 2 ? 6 : 4.5, Color::hex(i % 2 ? pal::STAR : pal::WINDOW));
    }
}

void addCombos() {
    for (const ComboLook& look : kCombos) {
        rt::SymbolCatalog::add({"Combo" + std::to_string(look.points), {0, 0, look.width, look.height}, 1,
                                [look](cairo_t* cr, int) { drawCombo(cr, look); }, {}, {}, {}});
    }
}

}  // namespace
ART_SYMBOLS(addCombos)
}  // namespace art::fx
