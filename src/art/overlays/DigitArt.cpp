// The hand-inked figures of the result screens: small digits for the run's figures, tall world
// numbers, and the minutes mark. Each figure is one pen stroke drawn from a skeleton; its three
// frames draw the same skeleton with a different wobble of the pen, so that the ink shimmers
// without the figure ever moving.
//
// A digit's clip is three figures wide and the figure stands in its first third: rows of
// digits move on by a third of a clip, one figure, from one digit to the next.
#include <cstdio>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "art/Style.h"
#include "runtime/SymbolCatalog.h"

namespace art {
namespace {

constexpr int FRAMES = 3;

// One stroke of a figure in a unit box (x right, y down); each segment is a line or a curve.
struct Seg {
    char kind;  // 'M' move, 'L' line, 'C' curve (three points)
    double p[6];
};
using Skeleton = std::vector<Seg>;

const Skeleton& skeleton(int digit) {
    static const Skeleton figures[10] = {
        // 0: an oval, closed with a little overlap as a pen would.
        {{'M', {0.55, 0.02}},
         {'C', {0.05, 0.0, 0.0, 1.0, 0.5, 1.0}},
         {'C', {1.0, 1.0, 1.0, 0.0, 0.45, 0.05}}},
        // 1: a flag and a stem.
        {{'M', {0.05, 0.3}}, {'L', {0.75, 0.02}}, {'L', {0.75, 1.0}}},
        // 2
        {{'M', {0.08, 0.28}},
         {'C', {0.15, -0.05, 0.95, -0.05, 0.88, 0.32}},
         {'C', {0.82, 0.6, 0.3, 0.75, 0.05, 0.98}},
         {'L', {0.98, 0.96}}},
        // 3
        {{'M', {0.1, 0.12}},
         {'C', {0.4, -0.08, 1.0, 0.05, 0.78, 0.35}},
         {'C', {0.7, 0.45, 0.5, 0.48, 0.38, 0.48}},
         {'C', {1.05, 0.45, 1.05, 1.0, 0.45, 0.98}},
         {'C', {0.3, 0.98, 0.15, 0.93, 0.05, 0.85}}},
        // 4
        {{'M', {0.72, 1.0}}, {'L', {0.7, 0.02}}, {'L', {0.02, 0.7}}, {'L', {0.98, 0.7}}},
        // 5
        {{'M', {0.9, 0.03}},
         {'L', {0.18, 0.05}},
         {'L', {0.12, 0.45}},
         {'C', {0.55, 0.3, 1.0, 0.5, 0.95, 0.72}},
         {'C', {0.9, 1.0, 0.3, 1.05, 0.05, 0.86}}},
        // 6
        {{'M', {0.85, 0.06}},
         {'C', {0.3, -0.05, 0.02, 0.4, 0.08, 0.72}},
         {'C', {0.15, 1.05, 0.9, 1.05, 0.92, 0.7}},
         {'C', {0.92, 0.4, 0.3, 0.38, 0.1, 0.62}}},
        // 7
        {{'M', {0.04, 0.05}}, {'L', {0.96, 0.03}}, {'C', {0.7, 0.35, 0.5, 0.6, 0.38, 1.0}}},
        // 8
        {{'M', {0.5, 0.47}},
         {'C', {-0.05, 0.35, 0.1, 0.0, 0.5, 0.02}},
         {'C', {0.9, 0.0, 1.05, 0.35, 0.5, 0.47}},
         {'C', {-0.1, 0.6, 0.05, 1.0, 0.5, 0.98}},
         {'C', {0.95, 1.0, 1.1, 0.6, 0.5, 0.47}}},
        // 9
        {{'M', {0.9, 0.35}},
         {'C', {0.7, 0.6, 0.0, 0.55, 0.08, 0.25}},
         {'C', {0.15, -0.05, 0.9, -0.05, 0.9, 0.35}},
         {'C', {0.9, 0.6, 0.75, 0.8, 0.55, 1.0}}},
    };
    return figures[digit];
}

// The tall world number 1 has a long flag and a foot: with a brush this broad the plain
// stroke of the small 1 reads as a bar ("World |").
const Skeleton& tallOne() {
    static const Skeleton one = {{'M', {0.12, 0.3}}, {'L', {0.62, 0.02}}, {'L', {0.62, 0.98}},
                                 {'M', {0.22, 0.98}}, {'L', {0.98, 0.98}}};
    return one;
}

// Traces the skeleton scaled into (x, y, w, h) with the pen's wobble.
void trace(Pen& pen, const Skeleton& s, double x, double y, double w, double h) {
    for (const Seg& g : s) {
        auto X = [&](int i) { return x + g.p[i] * w; };
        auto Y = [&](int i) { return y + g.p[i + 1] * h; };
        if (g.kind == 'M') pen.moveTo(X(0), Y(0));
        else if (g.kind == 'L') pen.lineTo(X(0), Y(0));
        else pen.curveTo(X(0), Y(0), X(2), Y(2), X(4), Y(4));
    }
}

void inkStroke(cairo_t* cr, double width, const Color& c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.use(cr);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A small figure of the run's rows: ink on the card, with a faint warm echo under it.
void drawDigit(cairo_t* cr, const std::string& symbol, int digit, int frame, double w, double h) {
    const double nib = 2.6, inset = nib / 2 + 0.3;
    Pen pen(cr, symbol, frame, 0.45);
    trace(pen, skeleton(digit), inset + 0.8, inset + 0.8, w - 2 * inset - 0.8, h - 2 * inset - 0.8);
    inkStroke(cr, nib, Color::hex(pal::WINDOW_WARM, 0.45));
    Pen ink(cr, symbol, frame, 0.45);
    trace(ink, skeleton(digit), inset, inset, w - 2 * inset - 0.8, h - 2 * inset - 0.8);
    inkStroke(cr, nib, Color::hex(pal::INK));
}

// A tall world number: a broad gold stroke with an ink edge, as if lettered with a brush.
void drawLevelNumber(cairo_t* cr, const std::string& symbol, int level, int frame, double w, double h) {
    const double nib = 5.5, inset = nib / 2 + 1.6;
    std::vector<int> figures;
    if (level >= 10) figures = {level / 10, level % 10};
    else figures = {level};
    const double gap = figures.size() > 1 ? 2 : 0;
    const double fw = (w - 2 * inset - gap * (figures.size() - 1)) / figures.size();
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < figures.size(); ++i) {
            Pen pen(cr, symbol + std::to_string(i), frame, 0.5);
            const Skeleton& s = figures.size() == 1 && figures[i] == 1 ? tallOne() : skeleton(figures[i]);
            trace(pen, s, inset + i * (fw + gap), inset, fw, h - 2 * inset);
            if (pass == 0) inkStroke(cr, nib + 3, Color::hex(pal::INK));
            else inkStroke(cr, nib - 1, Color::hex(pal::OCHRE).lighter(0.2));
        }
    }
}

// The minutes mark: one short tapering tick.
void drawApostrophe(cairo_t* cr, int frame) {
    Pen pen(cr, "DigitApostrophe", frame, 0.4);
    pen.moveTo(6.5, 1.8);
    pen.curveTo(6.8, 4, 5.5, 7, 3.6, 10);
    inkStroke(cr, 2.8, Color::hex(pal::INK));
}

struct Size {
    double w, h;
};
constexpr Size kDigitSizes[10] = {{17, 19}, {8, 21},  {17, 19}, {14, 18}, {13, 23},
                                  {15, 19}, {15, 21}, {15, 21}, {16, 20}, {13, 20}};
constexpr Size kLevelSizes[10] = {{28, 56}, {17, 59}, {18, 56}, {18, 58}, {16, 61},
                                  {15, 60}, {14, 59}, {16, 64}, {14, 61}, {38, 56}};

void addDigits() {
    for (int d = 0; d < 10; ++d) {
        const std::string symbol = "Digit" + std::to_string(d);
        const Size s = kDigitSizes[d];
        rt::SymbolCatalog::add({symbol,
                                {0, 0, 3 * s.w, s.h},
                                FRAMES,
                                [symbol, d, s](cairo_t* cr, int f) { drawDigit(cr, symbol, d, f, s.w, s.h); },
                                {},
                                {},
                                {}});
    }
    rt::SymbolCatalog::add({"DigitApostrophe", {0, 0, 3 * 11, 12}, FRAMES, drawApostrophe, {}, {}, {}});
    for (int n = 1; n <= 10; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "LevelNumber%02d", n);
        const std::string symbol = name;
        const Size s = kLevelSizes[n - 1];
        rt::SymbolCatalog::add({symbol,
                                {0, 0, s.w, s.h},
                                FRAMES,
                                [symbol, n, s](cairo_t* cr, int f) { drawLevelNumber(cr, symbol, n, f, s.w, s.h); },
                                {},
                                {},
                                {}});
    }
}

}  // namespace
ART_SYMBOLS(addDigits)
}  // namespace art
