#pragma once
// The one look of the game: a night-time storybook on cream paper. Every drawing uses these
// colours, this ink and this wobble, so that all the pictures belong to the same book.
//
//   Pen pen(cr, "Floor07", frame);        // wobble stream seeded by symbol and frame
//   pen.roundRect(4, 4, 120, 83, 6);
//   pen.fillAndInk(Color::hex(pal::SAGE)); // flat fill lightened toward the top, ink outline
#include <cairo.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace art {

// --- Palette (sRGB, 0xRRGGBB)
namespace pal {
constexpr std::uint32_t INK = 0x2B2233, INK_SOFT = 0x4A3F55;
constexpr std::uint32_t PAPER = 0xF3E9D2, PAPER_SHADOW = 0xD9CBB0, PAPER_EDGE = 0xBFAE8E;
constexpr std::uint32_t SKY_DEEP = 0x0E1B3D, SKY_MID = 0x27407A, SKY_DUSK = 0x6A5A9E, HORIZON = 0xF29E6D;
constexpr std::uint32_t STAR = 0xFFF4C2, WINDOW = 0xFFD27A, WINDOW_WARM = 0xFFB347;
constexpr std::uint32_t BRICK = 0xC8553D, TERRACOTTA = 0xE07A5F, SAND = 0xF2CC8F, SAGE = 0x81B29A,
                        TEAL = 0x3D8A8A, SKY = 0x5FA8D3, LILAC = 0x9B8EC4, PLUM = 0x7A4E7E, ROSE = 0xE5989B,
                        SLATE = 0x6C7A89, MOSS = 0x6B8F3A, OCHRE = 0xD4A017;
constexpr std::uint32_t DANGER = 0xD7263D, SPARK = 0xFFC857;
}  // namespace pal

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
    static Color hex(std::uint32_t rgb, double alpha = 1.0);
    Color lighter(double f) const;  // toward white by f (0..1)
    Color darker(double f) const;   // toward black by f
    Color mix(const Color& o, double t) const;
    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    void use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
};

constexpr double INK_WIDTH = 2.5;
constexpr double WOBBLE = 0.6;

// A stable stream of small random numbers for one drawing: the same symbol and frame always
// wobble the same way, in every run.
class Wobble {
public:
    Wobble(std::string_view seedName, int frame);
    double next();                     // uniform in [0, 1)
    double jitter(double amp = WOBBLE) { return (next() * 2 - 1) * amp; }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint64_t mState;
};

// Builds wobbly hand-drawn paths on a cairo context and fills and inks them.
class Pen {
public:
    Pen(cairo_t* cr, std::string_view seedName, int frame, double wobble = WOBBLE);
    cairo_t* cr() const { return mCr; }
    Wobble& random() { return mWobble; }

    // --- Paths (each starts a new sub-path; straight edges are subdivided and jittered)
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void close();
    void polygon(const std::vector<std::pair<double, double>>& pts);
    void rect(double x, double y, double w, double h);
    void roundRect(double x, double y, double w, double h, double r);
    void circle(double cx, double cy, double r);
    void ellipse(double cx, double cy, double rx, double ry);
    void star(double cx, double cy, double outer, double inner, int points = 5, double rotation = 0);
    void newPath() { cairo_new_path(mCr); }

    // --- Paint the current path (they keep it unless named *AndClear)
    void fillFlat(const Color& c);
    // Flat base, lightened about 8 % toward the top of the path's extents.
    void fillSoft(const Color& c, double lighten = 0.08);
    void fillGradient(const Color& top, const Color& bottom);
    void ink(double width = INK_WIDTH, const Color& c = Color::hex(pal::INK));
    void fillAndInk(const Color& c, double width = INK_WIDTH);  // fillSoft + ink, then clears the path

private:
    void jitteredLine(double x0, double y0, double x1, double y1);
    cairo_t* mCr;
    Wobble mWobble;
    double mAmp;
    double mCurX = 0, mCurY = 0, mStartX = 0, mStartY = 0;
};

// Faint paper grain over the current clip of an area (only for areas bigger than a floor).
void paperGrain(cairo_t* cr, double x, double y, double w, double h, double opacity = 0.06);

// A soft elliptical glow of light (not ink): the colour at alpha `centreAlpha` in the middle,
// `midFactor` of it at `midStop` of the radius, nothing at the rim.
void softGlow(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& c, double centreAlpha,
              double midStop, double midFactor);

// A five-pointed twinkle: a small star of the night sky.
void twinkle(cairo_t* cr, double cx, double cy, double r, const Color& c);

}  // namespace art
