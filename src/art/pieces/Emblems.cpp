/*
 * Draws the small pictorial emblems, one function per motif, in a frame whose origin is the
 * emblem's centre and whose y axis points down. A drawing function usually gathers shapes, strokes
 * and holes in a Glyph, calls draw(), then lays rimless details over the result, so whatever must
 * lie on top comes after draw() and whatever must glow from behind comes before it. Parts are
 * listed back to front. Nothing is remembered between calls; what the helpers share is the pen's
 * cairo context, meaning its current path and transform, so a frame that is opened must be closed
 * and a path that is used must be cleared.
 */
#include "art/pieces/Emblems.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "art/pieces/Glyph.h"
#include "art/pieces/PieceInk.h"

namespace art::emblems {
namespace {

// Glyph inks: the façade colours deepened, so that every glyph stands dark on the cream face
// even in greyscale.
const Color RED = Color::hex(0xC62E3C), GOLD = Color::hex(0xE0A11E), BRASS = Color::hex(0xC28A1C),
            ORANGE = Color::hex(0xE86E2C), YELLOW = Color::hex(pal::SPARK), GREEN = Color::hex(0x4E8A35),
            PINE = Color::hex(0x3B7339), TEAL = Color::hex(0x2E7D7D), BLUE = Color::hex(0x3A7DBE),
            NAVY = Color::hex(0x2E4A7D), PLUM = Color::hex(0x7A4E7E), VIOLET = Color::hex(0x8757A3),
            ROSE = Color::hex(0xD25E78), BROWN = Color::hex(0x8A5634), WALNUT = Color::hex(0x6E4127),
            SLATE = Color::hex(0x5C6A7A), TERRA = Color::hex(0xD0664A), SKIN = Color::hex(0xE39A6B),
            SAND = Color::hex(0xE9B872), INK_SOFT = Color::hex(pal::INK_SOFT), INK = Color::hex(pal::INK);

// Builds `build` in a frame turned by `angle` (radians) and moved to (x, y).
template <class Build> void turned(Pen& pen, double x, double y, double angle, Build&& build) {
    // Translating before rotating keeps (x, y) in the caller's frame, so the turn happens about
    // that point. With y pointing down, a positive angle turns clockwise on screen. Cairo's save
    // and restore cover the transform but not the current path, so points laid down by build()
    // keep their turned places after the restore and can still be filled or stroked by the caller.
    cairo_t* cr = pen.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    build();
    cairo_restore(cr);
}

// A thin line over a finished glyph (veins, seams, highlights): no rim.
template <class Build> void detail(Pen& pen, double width, const Color& c, Build&& build) {
    // The path is not cleared on entry, so anything already on it would be inked along with this
    // line. Clearing it at the end is what lets several details follow one another without the
    // earlier ones being drawn again in a new colour.
    build();
    pen.ink(width, c);
    pen.newPath();
}

// The filled counterpart of detail(), with the same contract: the path should be empty on entry
// and is empty again on return. Used after draw(), for pupils, jewels and facets that must not get
// an outline of their own.
template <class Build> void detailFill(Pen& pen, const Color& c, Build&& build) {
    build();
    pen.fillFlat(c);
    pen.newPath();
}

// A soft light behind a glyph that shines (lantern, candle).
void halo(Pen& pen, double x, double y, double r) { pieces::lampGlow(pen.cr(), x, y, r, Color::hex(pal::WINDOW), 0.85); }

// One heart-shaped leaflet with its point at the origin and its lobes up, `s` times 12 px wide.
void leaflet(Pen& pen, double s) {
    // Both halves mirror each other about x = 0, and the path starts and ends at the point, so
    // turning the frame about the origin fans leaflets around a shared centre. At s = 0.86 the
    // widest nodes lie at x = ±5.16 and the cleft between the lobes at y = -7.4.
    pen.moveTo(0, 0);
    pen.curveTo(-2 * s, -2.5 * s, -6.5 * s, -5 * s, -6 * s, -8.5 * s);
    pen.curveTo(-5.5 * s, -11.8 * s, -1.5 * s, -11.8 * s, 0, -8.6 * s);
    pen.curveTo(1.5 * s, -11.8 * s, 5.5 * s, -11.8 * s, 6 * s, -8.5 * s);
    pen.curveTo(6.5 * s, -5 * s, 2 * s, -2.5 * s, 0, 0);
    pen.close();
}

// A flame: a drop with a flicker, point up, `h` tall above (x, y) at its base.
void flamePath(Pen& pen, double x, double y, double w, double h) {
    // All nodes scale with w and h, where w is roughly half the width. The tip sits at x + 0.15 w,
    // off the axis, which gives the flicker its lean. For the candle's outer flame (0, -4, 3.2,
    // 9.2) the tip lands at (0.48, -13.2).
    pen.moveTo(x, y);
    pen.curveTo(x - w, y, x - w * 1.05, y - h * 0.45, x - w * 0.35, y - h * 0.7);
    pen.curveTo(x - w * 0.05, y - h * 0.82, x + w * 0.1, y - h * 0.9, x + w * 0.15, y - h);
    pen.curveTo(x + w * 0.9, y - h * 0.6, x + w * 1.05, y - h * 0.3, x + w * 0.9, y - h * 0.15);
    pen.curveTo(x + w * 0.75, y, x + w * 0.3, y, x, y);
    pen.close();
}

}  // namespace

// The highlight is a short stroke down the left side of the upper ray, added after draw() so that
// it lies on the gold.
void star(Pen& pen) {
    Glyph g(pen, GOLD);
    g.shape([&] { pen.star(0, 1.2, 13, 5.6); });
    g.draw();
    detail(pen, 1.4, Color::hex(pal::STAR), [&] {
        pen.moveTo(-1.6, -6.5);
        pen.lineTo(-3.2, -2.2);
    });
}

void moon(Pen& pen) {
    cairo_t* cr = pen.cr();
    Glyph g(pen, GOLD);
    g.shape([&] { pen.circle(-1.5, 0.8, 11.8); });
    g.hole([&] { cairo_arc(cr, 4.5, -3.6, 9.6, 0, 2 * M_PI); });
    g.draw();
    // The star needs its own Glyph because it stands in the space cut out of the first one. Its
    // centre is 2.8 from the centre of the hole, so with a reach of 4.4 it stays inside the 9.6
    // radius and clear of the crescent.
    Glyph s(pen, YELLOW);
    s.shape([&] { pen.star(7.2, -4.2, 4.4, 1.7, 4); });
    s.draw();
}

// The outline runs from the notch at y = -5.5 down the left lobe to the point at y = 11.8 and back
// up the right. The right half repeats the left with the sign of x changed, so an edit to one side
// needs the same edit on the other.
void heart(Pen& pen) {
    Glyph g(pen, RED);
    g.shape([&] {
        pen.moveTo(0, -5.5);
        pen.curveTo(-2.5, -11.8, -12.8, -11.2, -12.8, -3);
        pen.curveTo(-12.8, 3, -5, 7.2, 0, 11.8);
        pen.curveTo(5, 7.2, 12.8, 3, 12.8, -3);
        pen.curveTo(12.8, -11.2, 2.5, -11.8, 0, -5.5);
        pen.close();
    });
    g.draw();
    detail(pen, 1.8, Color::hex(0xF6B3B8), [&] {
        pen.moveTo(-9.2, -2.5);
        pen.curveTo(-9.5, -5, -8.5, -7, -6.5, -7.6);
    });
}

void note(Pen& pen) {
    const Color c = Color::hex(0x5A3F6E);
    Glyph g(pen, c);
    // The frame is turned only while the ellipse is laid down, which tilts the note head by about
    // 22 degrees and leaves the stems upright. Both heads use the same angle so that they read as
    // a pair.
    g.shape([&] { turned(pen, -6.2, 8.4, -0.38, [&] { pen.ellipse(0, 0, 4.6, 3.3); }); });
    g.shape([&] { turned(pen, 6.4, 6.2, -0.38, [&] { pen.ellipse(0, 0, 4.6, 3.3); }); });
    g.stroke(2.3, [&] {
        pen.moveTo(-2.4, 7.2);
        pen.lineTo(-2.4, -8.8);
    });
    g.stroke(2.3, [&] {
        pen.moveTo(10.2, 5);
        pen.lineTo(10.2, -11.6);
    });
    // The beam covers the tops of both stems. It runs from x = -3.5 to 11.3, about the outer edges
    // of the 2.3 wide stems at -2.4 and 10.2, and climbs 2.5 to the right, which is why the right
    // stem is drawn taller.
    g.shape([&] { pen.polygon({{-3.5, -6.2}, {-3.5, -11}, {11.3, -13.5}, {11.3, -8.7}}); });
    g.draw();
}

// The stalk goes in before the blade, whose base overlaps the stalk's inner end. The midrib and
// side veins follow draw(); the side veins start in pairs at (-3, 3) and (1.5, -1.5), so those
// points have to move together with the midrib.
void leaf(Pen& pen) {
    Glyph g(pen, GREEN);
    g.stroke(2.2, [&] {
        pen.moveTo(-9, 9);
        pen.lineTo(-12.5, 12.5);
    });
    g.shape([&] {
        pen.moveTo(-9.5, 9.5);
        pen.curveTo(-12.8, -3, -3, -12, 12, -12);
        pen.curveTo(12, 1, 3, 11, -9.5, 9.5);
        pen.close();
    });
    g.draw();
    const Color vein = Color::hex(0xA9D18E);
    detail(pen, 1.3, vein, [&] {
        pen.moveTo(-8.5, 8.5);
        pen.curveTo(-2, 2, 3, -4, 9, -9.5);
    });
    detail(pen, 1.1, vein, [&] {
        pen.moveTo(-3, 3);
        pen.lineTo(-4.8, -3.5);
        pen.moveTo(1.5, -1.5);
        pen.lineTo(0.5, -7.5);
        pen.moveTo(-3, 3);
        pen.lineTo(3.5, 4.2);
        pen.moveTo(1.5, -1.5);
        pen.lineTo(7.5, -1);
    });
}

// The fins are listed before the body so that the ellipse covers their roots and the outline reads
// as one fish. The pupil sits 0.2 left of the centre of the eye white, which turns the gaze
// forward.
void fish(Pen& pen) {
    Glyph g(pen, TEAL);
    g.shape([&] { pen.polygon({{-2, -5.5}, {2.5, -10}, {4.5, -4.5}}); });
    g.shape([&] { pen.polygon({{4.5, 0}, {12.8, -7.5}, {10.8, 0}, {12.8, 7.5}}); });
    g.shape([&] { pen.ellipse(-2.5, 0, 9.8, 6.8); });
    g.draw();
    detail(pen, 1.2, INK, [&] {
        pen.moveTo(-5.5, -4.8);
        pen.curveTo(-3.6, -2, -3.6, 2, -5.5, 4.8);
    });
    detail(pen, 1.1, Color::hex(0x8CC7C1), [&] {
        pen.moveTo(-1.5, 2.5);
        pen.curveTo(0.5, 1.5, 2.5, 1.5, 4.5, 2.5);
    });
    detailFill(pen, face(), [&] { pen.circle(-8, -1.5, 1.9); });
    detailFill(pen, INK, [&] { pen.circle(-8.2, -1.4, 0.95); });
}

void key(Pen& pen) {
    Glyph g(pen, BRASS);
    // The key is laid out flat along the x axis, then turned about 41 degrees anticlockwise, so
    // the bow ends up at the lower left and the bits at the upper right. The parts have to be
    // added inside this callback, since the frame is already restored when draw() runs.
    turned(pen, 0, 0, -0.72, [&] {
        g.shape([&] { pen.circle(-7.6, 0, 5.6); });
        g.shape([&] { pen.rect(-2.5, -1.7, 15, 3.4); });
        // Both bits start at y = 1.2, half a unit inside the shaft, whose lower edge is at 1.7, so
        // no gap opens between them. Their lengths differ: one reaches y = 5.5 and the other 6.8.
        g.shape([&] { pen.rect(6.6, 1.2, 2.5, 4.3); });
        g.shape([&] { pen.rect(10.2, 1.2, 2.3, 5.6); });
        g.hole([&] { pen.circle(-8.3, 0, 2.3); });
    });
    g.draw();
}

void crown(Pen& pen) {
    Glyph g(pen, GOLD);
    g.shape([&] { pen.polygon({{-11, 9.5}, {-12.2, -5}, {-5.8, 1}, {0, -9.5}, {5.8, 1}, {12.2, -5}, {11, 9.5}}); });
    g.shape([&] { pen.circle(-12.2, -6.2, 2); });
    g.shape([&] { pen.circle(0, -10.5, 2.1); });
    g.shape([&] { pen.circle(12.2, -6.2, 2); });
    // The brass band lies over the foot of the gold polygon and shares its lower edge at y = 9.5.
    // The jewels below are centred at 7.3, about the middle of the band, so moving the band means
    // moving them too.
    g.shape(BRASS, [&] { pen.rect(-11, 5.2, 22, 4.3); });
    g.draw();
    detailFill(pen, RED, [&] { pen.circle(0, 7.3, 1.6); });
    // The two outer jewels spell out the same value as BLUE instead of naming it, so a change to
    // that constant does not reach them.
    detailFill(pen, Color::hex(0x3A7DBE), [&] { pen.circle(-6, 7.3, 1.3); });
    detailFill(pen, Color::hex(0x3A7DBE), [&] { pen.circle(6, 7.3, 1.3); });
}

// The ring is a disc of radius 3.4 with a hole of 1.4, which leaves a band 2 wide. The shank
// starts at y = -6.5, just inside the ring's lower edge at -6.4, so the two join. The fluke
// triangles cover the ends of the curved arms at x = ±10.4.
void anchor(Pen& pen) {
    Glyph g(pen, NAVY);
    g.shape([&] { pen.circle(0, -9.8, 3.4); });
    g.stroke(2.8, [&] {
        pen.moveTo(0, -6.5);
        pen.lineTo(0, 10.4);
    });
    g.stroke(2.6, [&] {
        pen.moveTo(-6.5, -3.6);
        pen.lineTo(6.5, -3.6);
    });
    g.stroke(2.8, [&] {
        pen.moveTo(-10.4, 2.2);
        pen.curveTo(-9.2, 8.8, -4.5, 10.6, 0, 10.6);
        pen.curveTo(4.5, 10.6, 9.2, 8.8, 10.4, 2.2);
    });
    g.shape([&] { pen.polygon({{-12.8, 4.6}, {-10.6, -0.6}, {-7.6, 3.8}}); });
    g.shape([&] { pen.polygon({{12.8, 4.6}, {10.6, -0.6}, {7.6, 3.8}}); });
    g.hole([&] { pen.circle(0, -9.8, 1.4); });
    g.draw();
}

void bell(Pen& pen) {
    Glyph g(pen, GOLD);
    g.shape([&] { pen.circle(0, -11.2, 2.3); });
    // The clapper goes in before the body and the rim. It spans y = 8 to 13.2 and the rim ends at
    // 9.4, so just its lower part hangs out below the bell.
    g.shape([&] { pen.circle(0, 10.6, 2.6); });
    g.shape([&] {
        pen.moveTo(-10.5, 7);
        pen.curveTo(-8.5, 5, -8, 2, -8, -3);
        pen.curveTo(-8, -8.5, -4.5, -10.6, 0, -10.6);
        pen.curveTo(4.5, -10.6, 8, -8.5, 8, -3);
        pen.curveTo(8, 2, 8.5, 5, 10.5, 7);
        pen.close();
    });
    g.shape(BRASS, [&] { pen.roundRect(-12, 5.6, 24, 3.8, 1.6); });
    g.draw();
    detail(pen, 1.6, Color::hex(pal::STAR), [&] {
        pen.moveTo(-4.8, 2.5);
        pen.curveTo(-5, -1.5, -4.6, -5, -2.8, -7.2);
    });
}

void cup(Pen& pen) {
    Glyph g(pen, TERRA);
    // Angles grow clockwise on screen, so -90 to 90 degrees traces the right half of the circle
    // from top to bottom. This makes an open handle to the right of the body, whose edge is at x =
    // 4.5.
    g.stroke(2.8, [&] { cairo_arc(pen.cr(), 5.2, 4.6, 3.9, -M_PI / 2, M_PI / 2); });
    g.shape([&] { pen.roundRect(-10.5, -2.5, 15, 14, 2.6); });
    g.draw();
    detailFill(pen, face(), [&] { pen.rect(-10.5, 2.2, 15, 2.6); });
    detail(pen, 1.6, INK_SOFT, [&] {
        pen.moveTo(-6.5, -5);
        pen.curveTo(-8.5, -7.5, -4.5, -9.5, -6.5, -12.5);
        pen.moveTo(-1, -5);
        pen.curveTo(-3, -7.5, 1, -9.5, -1, -12.5);
    });
}

void drop(Pen& pen) {
    Glyph g(pen, BLUE);
    // The ripple is listed first so that the drop stands in front of it. The ellipse spans y = 6.7
    // to 12.5 and the drop reaches down to 8, so the far side of the ripple passes behind the
    // drop.
    g.stroke(1.8, Color::hex(0x7DB5E3), [&] { pen.ellipse(0, 9.6, 11.4, 2.9); });
    g.shape([&] {
        pen.moveTo(0, -13.2);
        pen.curveTo(2.2, -8.2, 7.8, -4, 7.8, 1);
        pen.curveTo(7.8, 5.4, 4.4, 8, 0, 8);
        pen.curveTo(-4.4, 8, -7.8, 5.4, -7.8, 1);
        pen.curveTo(-7.8, -4, -2.2, -8.2, 0, -13.2);
        pen.close();
    });
    g.draw();
    detail(pen, 1.8, Color::hex(0xBFE0F5), [&] {
        pen.moveTo(-4.4, 0.6);
        pen.curveTo(-4.6, 2.8, -3.8, 4.4, -2.2, 5.4);
    });
}

void flame(Pen& pen) {
    Glyph g(pen, Color::hex(0xE2502A));
    // The two logs are the same bar turned by 0.2 and -0.2 about the same point, which crosses
    // them under the fire. Each end rises or falls by about 2.2 over its length of 11. The flame
    // follows and covers the middle of the crossing.
    g.shape(WALNUT, [&] { turned(pen, 0, 10, 0.2, [&] { pen.roundRect(-11, -2, 22, 4, 2); }); });
    g.shape(BROWN, [&] { turned(pen, 0, 10, -0.2, [&] { pen.roundRect(-11, -2, 22, 4, 2); }); });
    g.shape([&] {
        pen.moveTo(0, 9);
        pen.curveTo(-7.6, 9, -10.6, 4.4, -9.4, -1.6);
        pen.curveTo(-8.8, -4.6, -6.6, -6.2, -7.2, -10.4);
        pen.curveTo(-3.8, -8.6, -3, -6, -2.6, -4.4);
        pen.curveTo(-1.6, -8.6, 0.4, -11.2, -0.2, -13.6);
        pen.curveTo(5.4, -10, 6.4, -6.8, 5.8, -3.6);
        pen.curveTo(7.2, -5, 7.6, -6.6, 7.6, -8.2);
        pen.curveTo(10.4, -4.8, 10.8, 0.4, 9.6, 3.4);
        pen.curveTo(8.4, 6.8, 5.2, 9, 0, 9);
        pen.close();
    });
    // The inner flame follows the outer one so that it shows on top. Its base is at y = 8, one
    // unit above the outer base at 9, so a strip of the darker colour remains beneath it.
    g.shape(YELLOW, [&] {
        pen.moveTo(0, 8);
        pen.curveTo(-4.6, 8, -6.4, 5, -5.6, 1.6);
        pen.curveTo(-5, -1, -2.2, -2.6, -0.6, -7);
        pen.curveTo(2.2, -3.2, 6, 0, 5.8, 3.4);
        pen.curveTo(5.6, 6.2, 3.4, 8, 0, 8);
        pen.close();
    });
    g.draw();
}

namespace {
// A toothed wheel as a polygon: `teeth` teeth between radii `root` and `tip`.
std::vector<std::pair<double, double>> cog(double cx, double cy, int teeth, double root, double tip, double phase) {
    std::vector<std::pair<double, double>> pts;
    // One step is the angle from a tooth to the next. With 9 teeth that is 40 degrees, and the
    // returned outline has 36 points, four per tooth, in order of rising angle. A count of zero
    // skips the loop and gives an empty outline.
    const double step = 2 * M_PI / teeth;
    for (int k = 0; k < teeth; ++k) {
        double a = phase + k * step;
        // Each tooth climbs from root to tip and back, at offsets given as fractions of 1.1 steps.
        // With 9 teeth the foot is 26.4 degrees wide and the tip about 15, which leaves 13.6
        // degrees of gap before the next tooth. The offsets must keep rising, or the outline would
        // cross itself.
        for (auto [da, r] : {std::pair{-0.3, root}, {-0.17, tip}, {0.17, tip}, {0.3, root}})
            pts.emplace_back(cx + std::cos(a + da * step * 1.1) * r, cy + std::sin(a + da * step * 1.1) * r);
    }
    return pts;
}
}  // namespace

// Two wheels meshing, the big one up and left: no other glyph sits off-centre like this.
void gear(Pen& pen) {
    // The centres are 12.4 apart, a little less than the big wheel's root radius plus the small
    // wheel's tip radius, 7.2 + 5.4 = 12.6. That makes the toothed bands overlap as if they
    // meshed, so a change to a centre or a radius has to keep this sum close to the distance.
    const Color steel = Color::hex(0x55627A);
    Glyph g(pen, steel);
    g.shape([&] { pen.polygon(cog(-2.8, -2.8, 9, 7.2, 9.6, 0.2)); });
    g.shape(steel.lighter(0.25), [&] { pen.polygon(cog(6, 6, 7, 3.6, 5.4, 0.1)); });
    g.hole([&] { cairo_arc(pen.cr(), -2.8, -2.8, 2.8, 0, 2 * M_PI); });
    g.hole([&] { cairo_arc(pen.cr(), 6, 6, 1.5, 0, 2 * M_PI); });
    g.draw();
    // The engraved ring has radius 4.8, which keeps it on solid metal between the axle hole at 2.8
    // and the roots of the teeth at 7.2.
    detail(pen, 1.1, steel.lighter(0.4), [&] { cairo_arc(pen.cr(), -2.8, -2.8, 4.8, 0, 2 * M_PI); });
}

void umbrella(Pen& pen) {
    Glyph g(pen, PLUM);
    g.stroke(2, [&] {
        pen.moveTo(0, -10.5);
        pen.lineTo(0, -13.2);
    });
    g.stroke(2.3, INK_SOFT, [&] {
        pen.moveTo(0, 0);
        pen.lineTo(0, 8.8);
        pen.curveTo(0, 12.6, -4.8, 12.6, -4.8, 8.8);
    });
    // The lower hem consists of three scallops that meet at x = ±4.3. The two ribs drawn after
    // draw() end just above those same points, so hem and ribs have to be changed together.
    g.shape([&] {
        pen.moveTo(-12.8, 1.2);
        pen.curveTo(-12.8, -7, -6.2, -11.2, 0, -11.2);
        pen.curveTo(6.2, -11.2, 12.8, -7, 12.8, 1.2);
        pen.curveTo(10.8, -1.6, 6.3, -1.6, 4.3, 1.2);
        pen.curveTo(2.3, -1.6, -2.3, -1.6, -4.3, 1.2);
        pen.curveTo(-6.3, -1.6, -10.8, -1.6, -12.8, 1.2);
        pen.close();
    });
    g.draw();
    detail(pen, 1, INK, [&] {
        pen.moveTo(0, -11);
        pen.curveTo(-3, -7, -4, -3, -4.3, 0.8);
        pen.moveTo(0, -11);
        pen.curveTo(3, -7, 4, -3, 4.3, 0.8);
    });
}

// A blue quill with three notches in its vane, so that it never reads as the green leaf.
void feather(Pen& pen) {
    Glyph g(pen, BLUE);
    // The feather is drawn upright and then turned about 36 degrees clockwise, which carries the
    // tip to the upper right. The second turned() call below must repeat these exact numbers,
    // because the shaft line is laid over the vane after draw(), when this frame is gone.
    turned(pen, 0.5, 0, 0.62, [&] {
        g.stroke(1.8, INK_SOFT, [&] {
            pen.moveTo(0.3, 8);
            pen.lineTo(0.8, 13.2);
        });
        g.shape([&] {
            pen.moveTo(0, -13.5);
            pen.curveTo(5.4, -9.5, 6.6, -0.5, 3.2, 7);
            pen.lineTo(0.4, 8.6);
            pen.curveTo(-4.4, 4.2, -6.4, -6, 0, -13.5);
            pen.close();
        });
        // Each notch is a triangle with its wide side at x = ±7.5, beyond the edge of the vane, so
        // the cut opens outwards. The inner corner stops near 2.5, short of the shaft, so the vane
        // is not cut in two.
        g.hole([&] { pen.polygon({{7.5, -3.6}, {2.6, -1.4}, {7.5, 0.2}}); });
        g.hole([&] { pen.polygon({{-7.5, -6.8}, {-2.6, -4.2}, {-7.5, -3.2}}); });
        g.hole([&] { pen.polygon({{-7.5, 1.4}, {-2.4, 2.2}, {-7.5, 4.6}}); });
    });
    g.draw();
    turned(pen, 0.5, 0, 0.62, [&] {
        detail(pen, 1.3, INK_SOFT, [&] {
            pen.moveTo(0.4, 8.2);
            pen.curveTo(0.6, 1, 0.5, -6, 0, -12);
        });
    });
}

// A golden apple, so that it never reads as the red heart beside it in a world's pool.
void apple(Pen& pen) {
    Glyph g(pen, BRASS);
    g.stroke(2.1, BROWN, [&] {
        pen.moveTo(0, -5);
        pen.curveTo(0, -8, 0.6, -10, 1.8, -12);
    });
    g.shape(GREEN, [&] {
        pen.moveTo(2.2, -8.6);
        pen.curveTo(4, -12.8, 8.2, -13, 10.6, -11.2);
        pen.curveTo(8.6, -7.8, 4.4, -7.2, 2.2, -8.6);
        pen.close();
    });
    g.shape([&] {
        pen.moveTo(0, -5);
        pen.curveTo(-4, -9.2, -12.4, -8.2, -11.4, 1);
        pen.curveTo(-10.6, 8, -5.4, 12.4, -2, 11.4);
        pen.curveTo(-1, 11, 1, 11, 2, 11.4);
        pen.curveTo(5.4, 12.4, 10.6, 8, 11.4, 1);
        pen.curveTo(12.4, -8.2, 4, -9.2, 0, -5);
        pen.close();
    });
    // somebody has had a bite
    g.hole([&] {
        // Cairo joins an arc to the current point with a straight line if there is one. Starting a
        // new sub-path before each arc keeps the two circles separate; without the second call, a
        // line would run from one circle to the other.
        cairo_t* cr = pen.cr();
        cairo_new_sub_path(cr);
        cairo_arc(cr, 13.2, -1, 4.2, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 12.4, 5.6, 3.8, 0, 2 * M_PI);
    });
    g.draw();
    detail(pen, 1.8, Color::hex(0xF6B3B8), [&] {
        pen.moveTo(-7.6, 1.5);
        pen.curveTo(-8, -1.5, -7, -3.6, -5.2, -4.6);
    });
    // The pips sit just left of the bitten edge, so they appear in the flesh beside the bite.
    // Moving the bite circles means moving these too.
    for (auto [x, y] : {std::pair{7.6, 1.8}, {8.2, 3.6}}) detailFill(pen, BROWN, [&] { pen.ellipse(x, y, 0.7, 1.1); });
}

void clover(Pen& pen) {
    Glyph g(pen, Color::hex(0x5A9E3E));
    g.stroke(2.4, [&] {
        pen.moveTo(0, -3);
        pen.curveTo(1.4, 3, 0.6, 8, 5, 13);
    });
    // The leaflets share their points at (0, -3.4) and are turned by 45, 135, 225 and 315 degrees,
    // which sets them in an X and leaves room for the stem to run down between the lower two.
    for (int k = 0; k < 4; ++k)
        g.shape([&] { turned(pen, 0, -3.4, M_PI / 4 + k * M_PI / 2, [&] { leaflet(pen, 0.86); }); });
    g.draw();
    // The same four frames are opened again because the veins must go on after draw(). Each vein
    // ends at y = -6.6, before the cleft at about -7.4, so it stays on its leaflet. Angle and
    // centre must match the loop above.
    for (int k = 0; k < 4; ++k)
        turned(pen, 0, -3.4, M_PI / 4 + k * M_PI / 2, [&] {
            detail(pen, 1.1, Color::hex(0xB5DC98), [&] {
                pen.moveTo(0, -1.6);
                pen.lineTo(0, -6.6);
            });
        });
}

void spiral(Pen& pen) {
    cairo_t* cr = pen.cr();
    Glyph g(pen, PLUM);
    g.stroke(2.8, [&] {
        // The radius grows evenly with the angle, from 1.2 to 11.6 over 2.55 turns, or about 4.1
        // per turn. The line is 2.8 wide, so roughly 1.3 remains between neighbouring coils before
        // any rim. More turns or a thicker line would close that gap.
        const double turns = 2.55, r0 = 1.2, r1 = 11.6;
        for (int i = 0; i <= 160; ++i) {
            // The curve is made of 160 straight pieces of about 5.7 degrees each, short enough to
            // look round. Subtracting a quarter turn starts it straight above the centre. Halfway,
            // at i = 80, t is 0.5 and the radius 6.4.
            double t = i / 160.0, a = t * turns * 2 * M_PI - M_PI / 2;
            double r = r0 + (r1 - r0) * t;
            double x = std::cos(a) * r, y = std::sin(a) * r;
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
    });
    g.draw();
}

// The light facet at the upper left and the dark one at the lower right suggest light from the
// left. Facets and ink lines reuse the corners of the outline and the girdle points at (±3, -2.6),
// so a changed corner has to be changed in each of them.
void diamond(Pen& pen) {
    const Color c = Color::hex(0x74B6E6);
    Glyph g(pen, c);
    g.shape([&] { pen.polygon({{-6.2, -9}, {6.2, -9}, {12.6, -2.6}, {0, 12}, {-12.6, -2.6}}); });
    g.draw();
    detailFill(pen, c.lighter(0.35), [&] { pen.polygon({{-6.2, -9}, {-3, -2.6}, {-12.6, -2.6}}); });
    detailFill(pen, c.darker(0.2), [&] { pen.polygon({{3, -2.6}, {12.6, -2.6}, {0, 12}}); });
    detail(pen, 1.1, INK, [&] {
        pen.moveTo(-12.6, -2.6);
        pen.lineTo(12.6, -2.6);
        pen.moveTo(-6.2, -9);
        pen.lineTo(-3, -2.6);
        pen.lineTo(0, 12);
        pen.lineTo(3, -2.6);
        pen.lineTo(6.2, -9);
        pen.moveTo(-3, -2.6);
        pen.lineTo(0, -9);
        pen.lineTo(3, -2.6);
    });
}

void sun(Pen& pen) {
    Glyph g(pen, Color::hex(0xF39A3A));
    for (int k = 0; k < 12; ++k) {
        // Even rays reach 13.2 and odd ones 11.4, so long and short alternate; this needs an even
        // number of rays to close properly. The feet lie at radius 7.6, the edge of the disc, and
        // since the disc is added afterwards it covers the straight base of each triangle.
        double a = k * M_PI / 6, r = k % 2 ? 11.4 : 13.2;
        g.shape([&] {
            pen.polygon({{std::cos(a) * r, std::sin(a) * r},
                         {std::cos(a + 0.2) * 7.6, std::sin(a + 0.2) * 7.6},
                         {std::cos(a - 0.2) * 7.6, std::sin(a - 0.2) * 7.6}});
        });
    }
    g.shape(YELLOW, [&] { pen.circle(0, 0, 7.6); });
    g.draw();
    detail(pen, 1.2, BROWN, [&] {
        pen.moveTo(-3, 1.6);
        pen.curveTo(-1.5, 3.6, 1.5, 3.6, 3, 1.6);
    });
    detailFill(pen, BROWN, [&] { pen.circle(-2.6, -1.8, 0.9); });
    detailFill(pen, BROWN, [&] { pen.circle(2.6, -1.8, 0.9); });
}

// Three overlapping discs make the billows, and the rounded bar gives them a common flat base at y
// = 9.2. The bar starts at y = 1.6, well inside the discs, so no gaps show between them.
void cloud(Pen& pen) {
    const Color c = Color::hex(0x6F8DB8);
    Glyph g(pen, c);
    g.shape([&] { pen.circle(-6.4, 1.6, 5.6); });
    g.shape([&] { pen.circle(0.2, -3, 7.2); });
    g.shape([&] { pen.circle(7, 1.2, 5.4); });
    g.shape([&] { pen.roundRect(-12.6, 1.6, 25.2, 7.6, 3.8); });
    g.draw();
    detail(pen, 1.6, Color::hex(0xC9D9EE), [&] {
        pen.moveTo(-3.6, -4.6);
        pen.curveTo(-2.6, -7.4, 0.4, -8.6, 3, -7.8);
    });
}

void bolt(Pen& pen) {
    Glyph g(pen, GOLD);
    // One zigzag outline: the two inner corners at (-1.2, 2) and (1.6, -3.6) make the jog in the
    // middle, and the points must stay in this order around the edge.
    g.shape([&] { pen.polygon({{0.6, -13}, {-8.6, 2}, {-1.2, 2}, {-5, 13}, {9, -3.6}, {1.6, -3.6}, {8, -13}}); });
    g.draw();
}

void eye(Pen& pen) {
    Glyph g(pen, Color::hex(0xFFFDF6));
    // The lashes start on the upper lid and spread outwards, since x is scaled by 0.95 at the root
    // and 1.35 at the tip: the right one runs from 6.2 to 8.8. The middle one starts higher
    // because the lid is highest there, at about y = -6.7. Comparing with zero is exact, as the
    // value comes straight from the list.
    for (double x : {-6.5, 0.0, 6.5})
        g.stroke(1.7, INK, [&] {
            pen.moveTo(x * 0.95, x == 0 ? -6.8 : -5.4);
            pen.lineTo(x * 1.35, x == 0 ? -10.8 : -9.4);
        });
    g.shape([&] {
        pen.moveTo(-13, 0.4);
        pen.curveTo(-7, -9, 7, -9, 13, 0.4);
        pen.curveTo(7, 9.2, -7, 9.2, -13, 0.4);
        pen.close();
    });
    // The iris spans y = -4.8 to 6, while the lids at the centre lie at about -6.7 and 7, so a
    // strip of white remains above and below. Pupil and glint follow draw() and get no rim.
    g.shape(BLUE, [&] { pen.circle(0, 0.6, 5.4); });
    g.draw();
    detailFill(pen, INK, [&] { pen.circle(0, 0.6, 2.4); });
    detailFill(pen, Color::hex(0xFFFDF6), [&] { pen.circle(1.6, -1.2, 1.1); });
}

void hand(Pen& pen) {
    Glyph g(pen, SKIN);
    g.stroke(3.6, [&] {
        pen.moveTo(-5.6, 4.6);
        pen.lineTo(-11.2, -0.4);
    });
    // Each entry holds the root x, the tip x and the tip y of a finger; the tips lie further from
    // the middle than the roots, which spreads the hand. The roots at y = 0 are inside the palm,
    // whose top is at -2.2, and the palm is added last to cover them.
    for (auto [x0, x1, top] : {std::tuple{-4.8, -5.8, -8.6}, std::tuple{-1.6, -1.9, -12.0}, std::tuple{1.6, 2.1, -11.4}, std::tuple{4.8, 5.8, -8.2}})
        g.stroke(3.3, [&] {
            pen.moveTo(x0, 0);
            pen.lineTo(x1, top);
        });
    g.shape([&] { pen.roundRect(-6.6, -2.2, 13.2, 13.8, 4.6); });
    g.draw();
    detail(pen, 1.1, Color::hex(0xA8603A), [&] {
        pen.moveTo(-3.4, 5.6);
        pen.curveTo(-1.2, 7.4, 1.6, 7.2, 3.6, 4.6);
    });
}

void shell(Pen& pen) {
    // The fan is part of an ellipse centred at (0, 8.4), running from about -158 to -22 degrees
    // over the top. The helper at() gives the point at angle a, with k scaling its distance from
    // that centre: 1 lies on the edge, more lies outside it.
    const double cy = 8.4, rx = 12.6, ry = 20;
    const double a0 = -M_PI * 0.88, a1 = -M_PI * 0.12;
    const int ribs = 7;
    auto at = [&](double a, double k) { return std::pair{std::cos(a) * rx * k, cy + std::sin(a) * ry * k}; };
    cairo_t* cr = pen.cr();
    // The turn of about 26 degrees anticlockwise stays in force through draw() and the rib lines,
    // so both use the same upright coordinates. The matching restore must remain the last step, or
    // the tilt would carry over into whatever is drawn next.
    cairo_save(cr);
    cairo_rotate(cr, -0.45);
    Glyph g(pen, ROSE);
    g.shape([&] { pen.polygon({{-4.6, cy - 1}, {4.6, cy - 1}, {5.4, cy + 3.6}, {-5.4, cy + 3.6}}); });
    g.shape([&] {
        pen.moveTo(0, cy + 1.2);
        auto [sx, sy] = at(a0, 1);
        pen.lineTo(sx, sy);
        for (int i = 0; i < ribs; ++i) {
            // Each scallop takes a seventh of the sweep, about 19.5 degrees. The product with the
            // double comes before the division by ribs, so nothing is truncated. The control
            // points at 20 and 80 percent are pushed out to 1.1, which makes the edge bulge
            // between two joints that lie on the ellipse itself.
            double aa = a0 + (a1 - a0) * i / ribs, ab = a0 + (a1 - a0) * (i + 1) / ribs;
            auto [c1x, c1y] = at(aa + (ab - aa) * 0.2, 1.1);
            auto [c2x, c2y] = at(aa + (ab - aa) * 0.8, 1.1);
            auto [ex, ey] = at(ab, 1);
            pen.curveTo(c1x, c1y, c2x, c2y, ex, ey);
        }
        pen.close();
    });
    g.draw();
    detail(pen, 1.1, Color::hex(0x8E3550), [&] {
        // Counting from 1 to ribs - 1 gives six lines for seven scallops, each aimed at a joint
        // between two of them. They stop at 0.92 of the radius, short of the edge.
        for (int i = 1; i < ribs; ++i) {
            auto [ex, ey] = at(a0 + (a1 - a0) * i / ribs, 0.92);
            pen.moveTo(0, cy);
            pen.lineTo(ex, ey);
        }
    });
    cairo_restore(cr);
}

void flower(Pen& pen) {
    Glyph g(pen, Color::hex(0xE07A94));
    g.stroke(2.2, GREEN, [&] {
        pen.moveTo(0, -3);
        pen.lineTo(0.4, 13);
    });
    g.shape(GREEN, [&] {
        pen.moveTo(0.4, 10);
        pen.curveTo(-3, 5, -8, 5, -10.4, 6.4);
        pen.curveTo(-8, 10.4, -3, 11, 0.4, 10);
        pen.close();
    });
    g.shape(GREEN, [&] {
        pen.moveTo(0.4, 7);
        pen.curveTo(3, 2.6, 7.6, 2.2, 10, 3.2);
        pen.curveTo(8.2, 7, 3.6, 8, 0.4, 7);
        pen.close();
    });
    // Five petals stand 72 degrees apart, the first pointing straight up because of the quarter
    // turn subtracted. Each ellipse runs from 0.4 to 8.8 away from the centre, and the yellow disc
    // of radius 3.1 added next hides the crowded inner ends.
    for (int k = 0; k < 5; ++k)
        g.shape([&] { turned(pen, 0, -5, k * 2 * M_PI / 5 - M_PI / 2, [&] { pen.ellipse(4.6, 0, 4.2, 3.2); }); });
    g.shape(YELLOW, [&] { pen.circle(0, -5, 3.1); });
    g.draw();
}

void tree(Pen& pen) {
    Glyph g(pen, PINE);
    g.shape(BROWN, [&] { pen.rect(-2.3, 6.4, 4.6, 6.2); });
    // The tiers go in from the bottom up, so each higher one covers the tip of the one below. The
    // ink curves after draw() trace the hems of the upper two tiers to keep the three apart, since
    // all share one green.
    g.shape([&] {
        pen.moveTo(0, -3.5);
        pen.lineTo(12.2, 7.2);
        pen.curveTo(4, 8.8, -4, 8.8, -12.2, 7.2);
        pen.close();
    });
    g.shape([&] {
        pen.moveTo(0, -8.6);
        pen.lineTo(9.2, 1.4);
        pen.curveTo(3, 2.8, -3, 2.8, -9.2, 1.4);
        pen.close();
    });
    g.shape([&] {
        pen.moveTo(0, -13.2);
        pen.lineTo(6.4, -4.4);
        pen.curveTo(2, -3.4, -2, -3.4, -6.4, -4.4);
        pen.close();
    });
    g.draw();
    detail(pen, 1.1, INK, [&] {
        pen.moveTo(-8.2, 1.9);
        pen.curveTo(-3, 3.2, 3, 3.2, 8.2, 1.9);
        pen.moveTo(-5.4, -3.9);
        pen.curveTo(-2, -3, 2, -3, 5.4, -3.9);
    });
}

void house(Pen& pen) {
    Glyph g(pen, SAND);
    // The chimney comes first so that the roof hides its foot. Its lower right corner is at (8.4,
    // -3.6), and the slope of the roof passes x = 8.4 at about -3.7, so the corner is only just
    // covered; a shorter chimney would float above the roof.
    g.shape(PLUM, [&] { pen.rect(4.6, -10.6, 3.8, 7); });
    g.shape([&] { pen.rect(-8.6, -1.6, 17.2, 13.2); });
    g.shape(PLUM, [&] { pen.polygon({{-12.8, 0.4}, {0, -11.6}, {12.8, 0.4}}); });
    g.shape(YELLOW, [&] { pen.rect(2.6, 2.2, 4.2, 4.2); });
    g.shape(RED, [&] { pen.roundRect(-5.8, 3.4, 5.2, 8.2, 1.4); });
    g.draw();
}

void boat(Pen& pen) {
    Glyph g(pen, NAVY);
    g.stroke(1.8, BLUE, [&] {
        pen.moveTo(-12.8, 11.6);
        pen.curveTo(-9.6, 9.6, -6.4, 13.2, -3.2, 11.6);
        pen.curveTo(0, 9.6, 3.2, 13.2, 6.4, 11.6);
        pen.curveTo(9.2, 10, 11, 12.4, 12.8, 11.4);
    });
    // The mast runs down to y = 4, below the hull's top edge at 3.4, and the hull is added later,
    // so its foot is hidden. The sails keep 1.4 away from the centre line, which leaves the 1.6
    // wide mast visible between them.
    g.stroke(1.6, INK, [&] {
        pen.moveTo(0, 4);
        pen.lineTo(0, -12.8);
    });
    g.shape(TERRA, [&] { pen.polygon({{1.4, -12}, {1.4, 1.6}, {11, 1.6}}); });
    g.shape(SAND, [&] { pen.polygon({{-1.4, -9.6}, {-1.4, 1.6}, {-9, 1.6}}); });
    g.shape([&] { pen.polygon({{-12.4, 3.4}, {12.4, 3.4}, {8.4, 9.4}, {-8.4, 9.4}}); });
    g.draw();
}

void bird(Pen& pen) {
    Glyph g(pen, BLUE);
    // Legs, beak and tail come before the body and head, which cover their inner ends: the body
    // reaches down to y = 10 while the legs start at 9, and the head reaches x = 9.6 while the
    // beak starts near 8.5.
    g.stroke(1.3, INK, [&] {
        pen.moveTo(-2.4, 9);
        pen.lineTo(-3, 12.6);
        pen.moveTo(1, 9);
        pen.lineTo(1.2, 12.6);
    });
    g.shape(ORANGE, [&] { pen.polygon({{8.4, -7.4}, {13.2, -5}, {8.6, -3.2}}); });
    g.shape([&] { pen.polygon({{-6, -1}, {-13, -9.2}, {-11.6, 1.8}}); });
    g.shape([&] { pen.circle(-1.4, 2.4, 7.6); });
    g.shape([&] { pen.circle(4.6, -4.6, 5); });
    g.draw();
    detailFill(pen, NAVY, [&] {
        pen.moveTo(-6.8, 0.6);
        pen.curveTo(-4, -3, 1.6, -1.4, 2.4, 2.6);
        pen.curveTo(0.6, 6.4, -5, 6, -6.8, 0.6);
        pen.close();
    });
    detailFill(pen, INK, [&] { pen.circle(5.6, -5.4, 1.2); });
}

void cat(Pen& pen) {
    const Color ginger = Color::hex(0xE58A3A);
    Glyph g(pen, ginger);
    // Ears go in before the head so that the ellipse covers their lower corners. The pink inner
    // ears are smaller triangles laid on after draw(), which leaves a ginger border around them.
    g.shape([&] { pen.polygon({{-10.6, -2}, {-9.2, -12.8}, {-2.6, -6.6}}); });
    g.shape([&] { pen.polygon({{10.6, -2}, {9.2, -12.8}, {2.6, -6.6}}); });
    g.shape([&] { pen.ellipse(0, 2, 11.4, 9.4); });
    g.draw();
    detailFill(pen, ROSE, [&] { pen.polygon({{-8.6, -4.4}, {-8.2, -9.6}, {-5, -6.6}}); });
    detailFill(pen, ROSE, [&] { pen.polygon({{8.6, -4.4}, {8.2, -9.6}, {5, -6.6}}); });
    // tabby stripes on the brow and cheeks
    for (auto [x0, y0, x1, y1] : {std::tuple{0.0, -7.2, 0.0, -3.6}, std::tuple{-3.2, -6.6, -2.6, -3.8},
                                  std::tuple{3.2, -6.6, 2.6, -3.8}, std::tuple{-11.0, 1.6, -7.8, 2.2},
                                  std::tuple{11.0, 1.6, 7.8, 2.2}})
        detail(pen, 1.5, Color::hex(0xA9541E), [&] {
            pen.moveTo(x0, y0);
            pen.lineTo(x1, y1);
        });
    // The pupil shares the eye's centre and is narrow but nearly as tall, 0.8 by 2.2 inside 2.4 by
    // 2.8, which gives the slit. It must follow the green ellipse or it would be covered.
    for (double x : {-4.4, 4.4}) {
        detailFill(pen, Color::hex(0x9BC45A), [&] { pen.ellipse(x, 0.6, 2.4, 2.8); });
        detailFill(pen, INK, [&] { pen.ellipse(x, 0.6, 0.8, 2.2); });
    }
    detailFill(pen, ROSE, [&] { pen.polygon({{-1.6, 4.2}, {1.6, 4.2}, {0, 5.8}}); });
    detail(pen, 1, INK, [&] {
        pen.moveTo(0, 5.8);
        pen.curveTo(-0.4, 7.6, -2.6, 7.8, -3.4, 6.6);
        pen.moveTo(0, 5.8);
        pen.curveTo(0.4, 7.6, 2.6, 7.8, 3.4, 6.6);
    });
    detail(pen, 0.9, face(), [&] {
        pen.moveTo(-4, 6.4);
        pen.lineTo(-10.4, 5.6);
        pen.moveTo(-4, 7.4);
        pen.lineTo(-9.6, 9.2);
        pen.moveTo(4, 6.4);
        pen.lineTo(10.4, 5.6);
        pen.moveTo(4, 7.4);
        pen.lineTo(9.6, 9.2);
    });
}

void mushroom(Pen& pen) {
    Glyph g(pen, RED);
    // The stalk starts at y = 1.4, the height of the cap's corners, while the cap sags to about
    // 2.9 in the middle. As the cap is added second, it covers the stalk's flat top.
    g.shape(SAND, [&] {
        pen.moveTo(-4.2, 1.4);
        pen.curveTo(-4.6, 6, -5.2, 9, -5.8, 11.8);
        pen.lineTo(5.8, 11.8);
        pen.curveTo(5.2, 9, 4.6, 6, 4.2, 1.4);
        pen.close();
    });
    g.shape([&] {
        pen.moveTo(-12.8, 1.4);
        pen.curveTo(-12.8, -7.8, -6.2, -12.2, 0, -12.2);
        pen.curveTo(6.2, -12.2, 12.8, -7.8, 12.8, 1.4);
        pen.curveTo(6.2, 3.4, -6.2, 3.4, -12.8, 1.4);
        pen.close();
    });
    g.draw();
    for (auto [x, y, r] : {std::tuple{-6.4, -4.6, 2.3}, std::tuple{1.0, -8.6, 1.9}, std::tuple{6.8, -3.4, 2.1}, std::tuple{-0.6, -2.6, 1.5}})
        detailFill(pen, face(), [&] { pen.circle(x, y, r); });
}

void snowflake(Pen& pen) {
    Glyph g(pen, Color::hex(0x3A6FA8));
    for (int k = 0; k < 6; ++k) {
        // Six arms stand 60 degrees apart, the first pointing up. Each is drawn along the x axis
        // and turned, with its two twigs branching off at 7 and ending at 10.2. The disc added
        // after the loop covers the point where the arms meet.
        double a = k * M_PI / 3 - M_PI / 2;
        g.stroke(2.2, [&] {
            turned(pen, 0, 0, a, [&] {
                pen.moveTo(0, 0);
                pen.lineTo(12.2, 0);
                pen.moveTo(7, 0);
                pen.lineTo(10.2, -3.4);
                pen.moveTo(7, 0);
                pen.lineTo(10.2, 3.4);
            });
        });
    }
    g.shape([&] { pen.circle(0, 0, 3); });
    g.draw();
}

void hourglass(Pen& pen) {
    Glyph g(pen, BROWN);
    g.stroke(1.7, [&] {
        pen.moveTo(-8.4, -10.6);
        pen.lineTo(-8.4, 10.6);
        pen.moveTo(8.4, -10.6);
        pen.lineTo(8.4, 10.6);
    });
    g.shape(Color::hex(0xDCE8F0), [&] {
        pen.moveTo(-6.6, -10);
        pen.lineTo(6.6, -10);
        pen.curveTo(6.6, -4, 1.5, -2, 1.5, 0);
        pen.curveTo(1.5, 2, 6.6, 4, 6.6, 10);
        pen.lineTo(-6.6, 10);
        pen.curveTo(-6.6, 4, -1.5, 2, -1.5, 0);
        pen.curveTo(-1.5, -2, -6.6, -4, -6.6, -10);
        pen.close();
    });
    // The end caps overlap the glass by 0.4, from 9.6 to 10, and come after it, so the straight
    // ends of the glass disappear under the wood.
    g.shape([&] { pen.roundRect(-10.4, -13, 20.8, 3.4, 1.2); });
    g.shape([&] { pen.roundRect(-10.4, 9.6, 20.8, 3.4, 1.2); });
    g.draw();
    detailFill(pen, GOLD, [&] {
        pen.moveTo(-4.4, -5.6);
        pen.lineTo(4.4, -5.6);
        pen.curveTo(2.6, -3.4, 0.8, -2, 0, -0.6);
        pen.curveTo(-0.8, -2, -2.6, -3.4, -4.4, -5.6);
        pen.close();
    });
    detailFill(pen, GOLD, [&] {
        pen.moveTo(-6, 9.6);
        pen.curveTo(-5, 6.4, -2, 5, 0, 4.8);
        pen.curveTo(2, 5, 5, 6.4, 6, 9.6);
        pen.close();
    });
    // The trickle links the tip of the upper sand at y = -0.6 with the heap, whose top is at 4.8.
    // It ends at 5, slightly inside the heap, so the sand looks continuous.
    detail(pen, 1, GOLD, [&] {
        pen.moveTo(0, -0.6);
        pen.lineTo(0, 5);
    });
}

void lantern(Pen& pen) {
    // The glow has to be painted first; after draw() it would wash over the frame instead of
    // shining from behind it.
    halo(pen, 0, 0.4, 12.5);
    const Color frame = Color::hex(0x3D3550);
    Glyph g(pen, frame);
    g.stroke(1.6, [&] { pen.circle(0, -11.4, 1.8); });
    g.shape([&] { pen.polygon({{-7.2, -5.8}, {-3.2, -9.8}, {3.2, -9.8}, {7.2, -5.8}}); });
    g.shape(YELLOW, [&] { pen.roundRect(-5.4, -6.2, 10.8, 12.6, 1.4); });
    g.shape([&] { pen.polygon({{-6.8, 6}, {6.8, 6}, {5.2, 9.4}, {-5.2, 9.4}}); });
    g.shape([&] { pen.rect(-2.2, 9.2, 4.4, 2.4); });
    g.draw();
    detailFill(pen, Color::hex(pal::WINDOW_WARM), [&] {
        pen.moveTo(0, 3.6);
        pen.curveTo(-2.4, 3.6, -2.6, 0.8, -1, -0.8);
        pen.curveTo(0, -1.8, 0.2, -2.8, 0.2, -3.6);
        pen.curveTo(2.2, -1.8, 2.6, 0.8, 2, 2);
        pen.curveTo(1.6, 3.2, 1, 3.6, 0, 3.6);
        pen.close();
    });
    // The bars come last so that the flame appears behind them, and they take the frame's colour
    // so that they read as part of it.
    detail(pen, 1.2, frame, [&] {
        pen.moveTo(-1.8, -6);
        pen.lineTo(-1.8, 6);
        pen.moveTo(1.8, -6);
        pen.lineTo(1.8, 6);
    });
}

// A pocket compass: a brass case with a loop on top, a cream dial and a long needle, red to the
// north. The case and needle keep it dark enough on its plaque to read in greyscale.
void compass(Pen& pen) {
    Glyph g(pen, BRASS);
    g.stroke(2.6, [&] { pen.circle(0, -12.6, 2.4); });
    g.shape([&] { pen.circle(0, 1, 11.6); });
    g.draw();
    // Case, dial and needle are separate glyphs drawn one after another, so each is finished
    // before the next is laid over it.
    Glyph dial(pen, face());
    dial.shape([&] { pen.circle(0, 1, 7.8); });
    dial.draw();
    Glyph n(pen, RED);
    // The needle turns about the dial's centre at (0, 1), by about 36 degrees, which points its
    // red half to the upper right. At 9.6 it reaches past the dial's 7.8 onto the brass but stays
    // within the case's 11.6. Both halves share the base corners at x = ±3.4.
    turned(pen, 0, 1, 0.62, [&] {
        n.shape([&] { pen.polygon({{0, -9.6}, {3.4, 0}, {-3.4, 0}}); });
        n.shape(NAVY, [&] { pen.polygon({{0, 9.6}, {3.4, 0}, {-3.4, 0}}); }, false);
    });
    n.draw();
    detailFill(pen, INK, [&] { pen.circle(0, 1, 1.4); });
}

void acorn(Pen& pen) {
    Glyph g(pen, Color::hex(0xC98A4B));
    g.stroke(2.2, WALNUT, [&] {
        pen.moveTo(0, -9);
        pen.curveTo(0.4, -10.6, 1.2, -11.8, 2.6, -12.8);
    });
    g.shape([&] {
        pen.moveTo(-7.6, -1.2);
        pen.curveTo(-7.6, 6, -3.2, 10, 0, 12.8);
        pen.curveTo(3.2, 10, 7.6, 6, 7.6, -1.2);
        pen.close();
    });
    // The cup is wider than the nut, 10 against 7.6 to each side, and follows it, so it covers the
    // nut's flat top edge at y = -1.2 and overhangs it.
    g.shape(WALNUT, [&] {
        pen.moveTo(-10, -0.6);
        pen.curveTo(-10, -7, -5.4, -9.8, 0, -9.8);
        pen.curveTo(5.4, -9.8, 10, -7, 10, -0.6);
        pen.curveTo(5, 1.2, -5, 1.2, -10, -0.6);
        pen.close();
    });
    g.draw();
    detail(pen, 0.9, Color::hex(0xA07050), [&] {
        // Each pass draws two slanted lines that cross, leaning opposite ways around x. Three
        // passes, 5 apart, make the lattice on the cup.
        for (double x : {-5.0, 0.0, 5.0}) {
            pen.moveTo(x - 3, -0.6);
            pen.lineTo(x + 2, -8);
            pen.moveTo(x + 3, -0.6);
            pen.lineTo(x - 2, -8);
        }
    });
    detail(pen, 1.5, Color::hex(0xE6B680), [&] {
        pen.moveTo(-4, 3);
        pen.curveTo(-3.8, 5.6, -2.8, 7.6, -1.4, 9);
    });
}

void butterfly(Pen& pen) {
    Glyph g(pen, VIOLET);
    g.stroke(1.2, INK, [&] {
        pen.moveTo(-0.6, -6.4);
        pen.curveTo(-1.6, -9.6, -3, -11.4, -5, -12.4);
        pen.moveTo(0.6, -6.4);
        pen.curveTo(1.6, -9.6, 3, -11.4, 5, -12.4);
    });
    // The factor s mirrors the wings: it flips both the offset and the angle, and both are needed
    // for a true reflection. The body stroke follows the wings so that it covers the place where
    // they meet.
    for (double s : {-1.0, 1.0}) {
        g.shape([&] { turned(pen, s * 6.2, -4, s * 0.45, [&] { pen.ellipse(0, 0, 6.6, 5.2); }); });
        g.shape([&] { turned(pen, s * 5, 5.4, -s * 0.5, [&] { pen.ellipse(0, 0, 4.8, 3.8); }); });
    }
    g.stroke(2.6, INK_SOFT, [&] {
        pen.moveTo(0, -6.4);
        pen.lineTo(0, 8.4);
    }, true);
    g.draw();
    for (double s : {-1.0, 1.0}) {
        detailFill(pen, GOLD, [&] { pen.circle(s * 7.2, -4.6, 2.2); });
        detailFill(pen, face(), [&] { pen.circle(s * 5.2, 5.6, 1.4); });
    }
    detailFill(pen, INK, [&] { pen.circle(-5.2, -12.4, 1); });
    detailFill(pen, INK, [&] { pen.circle(5.2, -12.4, 1); });
}

void teapot(Pen& pen) {
    Glyph g(pen, TEAL);
    // An arc of about 82 degrees to either side of the x axis, slightly less than a half circle,
    // makes a handle open towards the pot. It is added before the body so that the body stays in
    // front.
    g.stroke(2.5, [&] { cairo_arc(pen.cr(), 8.2, 2.6, 4.2, -M_PI / 2.2, M_PI / 2.2); });
    g.shape([&] {
        pen.moveTo(-7.4, 2.4);
        pen.curveTo(-10.4, 1, -11.2, -2.4, -13, -5.6);
        pen.lineTo(-10.8, -6.4);
        pen.curveTo(-9.8, -3.4, -8, -2.2, -6.2, -1.4);
        pen.close();
    });
    g.shape([&] { pen.ellipse(0, 3, 9, 7.2); });
    g.shape([&] { pen.roundRect(-6.4, 8.8, 12.8, 2.8, 1); });
    g.shape(TEAL.darker(0.15), [&] {
        pen.moveTo(-5.4, -3.4);
        pen.curveTo(-5.4, -7.8, 5.4, -7.8, 5.4, -3.4);
        pen.close();
    });
    g.shape(TEAL.darker(0.15), [&] { pen.circle(0, -8.2, 1.9); });
    g.draw();
    detail(pen, 1.4, face(), [&] {
        pen.moveTo(-8.6, 3.4);
        pen.curveTo(-3, 5, 3, 5, 8.6, 3.4);
    });
    // The dots follow the curve of the belly: the middle one is at y = 6.8 and the outer ones, at
    // x = ±4.5, are raised by 0.675 to about 6.1.
    for (double x : {-4.5, 0.0, 4.5}) detailFill(pen, face(), [&] { pen.circle(x, 6.8 - std::abs(x) * 0.15, 0.9); });
}

void kite(Pen& pen) {
    Glyph g(pen, RED);
    g.stroke(1.3, INK_SOFT, [&] {
        pen.moveTo(-1.4, 5.2);
        pen.curveTo(1.6, 9, 4.8, 8, 7.2, 11.2);
        pen.curveTo(8.6, 13, 11, 13, 12.6, 12);
    });
    g.shape(GOLD, [&] { pen.polygon({{1.8, 7.4}, {5.4, 6.2}, {4.4, 10}}); }, false);
    g.shape(GOLD, [&] { pen.polygon({{8.4, 9.6}, {11.6, 9.8}, {9.2, 13.2}}); }, false);
    turned(pen, -2, -3.4, -0.35, [&] {
        g.shape([&] { pen.polygon({{0, -9.8}, {7.4, -1.6}, {0, 9.4}, {-7.4, -1.6}}); });
    });
    g.draw();
    // The sail's frame is opened a second time with the same centre and angle, because patches and
    // seams must be laid on after draw(). The patches fill two opposite quarters and reuse the
    // sail's corners, so any change to the diamond has to be made here as well.
    turned(pen, -2, -3.4, -0.35, [&] {
        detailFill(pen, GOLD, [&] { pen.polygon({{0, -9.8}, {7.4, -1.6}, {0, -1.6}}); });
        detailFill(pen, GOLD, [&] { pen.polygon({{0, 9.4}, {-7.4, -1.6}, {0, -1.6}}); });
        detail(pen, 1.1, INK, [&] {
            pen.moveTo(0, -9.8);
            pen.lineTo(0, 9.4);
            pen.moveTo(-7.4, -1.6);
            pen.lineTo(7.4, -1.6);
        });
    });
}

void candle(Pen& pen) {
    // The glow is centred on the flame rather than on the candle, and is painted first so that it
    // stays behind both.
    halo(pen, 0, -8, 8.5);
    const Color wax = Color::hex(0x9B8EC4);
    Glyph g(pen, wax);
    g.stroke(2.2, BRASS, [&] { cairo_arc(pen.cr(), 9.6, 9.4, 2.6, -M_PI / 2, M_PI / 2); });
    g.shape(BRASS, [&] { pen.ellipse(0, 10.6, 10.2, 2.6); });
    g.shape(wax, [&] {
        pen.moveTo(-4, 10);
        pen.lineTo(-4, -1.6);
        pen.curveTo(-2, -2.8, 2, -2.8, 4, -1.6);
        pen.lineTo(4, 10);
        pen.close();
    }, true);
    // The wick reaches y = -4.4 and the flame starts at -4 and is added next, so the wick runs
    // into the flame without a gap. The small yellow core follows draw(), starting 0.8 higher, so
    // orange shows all round its base.
    g.stroke(1.2, INK, [&] {
        pen.moveTo(0, -2.4);
        pen.lineTo(0, -4.4);
    });
    g.shape(ORANGE, [&] { flamePath(pen, 0, -4, 3.2, 9.2); });
    g.draw();
    detailFill(pen, YELLOW, [&] { flamePath(pen, 0, -4.8, 1.6, 5); });
    detailFill(pen, wax.lighter(0.3), [&] {
        pen.moveTo(-4, -1.6);
        pen.curveTo(-3.8, 1.6, -2.4, 2, -2.2, -2.2);
        pen.close();
    });
}

}  // namespace art::emblems
