#include "art/hero/Tobo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art/LayerMemo.h"
#include "art/Style.h"

namespace art::hero {
namespace {

// One wobble stream for every frame: his outline stays put from frame to frame instead of
// boiling, and the last frame of a move is the very picture the hold that follows starts on.
constexpr const char* SEED = "Tobo";

constexpr double BODY_RX = 21, BODY_RY = 29;  // his round body before squash
constexpr double ARM_LEN = 11.5, ARM_W = 4.8;
constexpr double LANTERN_X = 44, LANTERN_Y = 40;  // centre of the lamp's glass

const Color BODY = Color::hex(pal::TERRACOTTA);
const Color BODY_SHADE = Color::hex(pal::BRICK);
const Color BELLY = Color::hex(pal::SAND).lighter(0.25);
const Color TUFT = Color::hex(pal::BRICK).darker(0.05);
const Color EYE_WHITE = Color::hex(0xFFF8E4);
const Color INK = Color::hex(pal::INK);

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// A stubby arm hanging from a shoulder, as a rounded oval along its direction.
void arm(Pen& pen, double sx, double sy, double angle, double side, double stretch = 1) {
    cairo_t* cr = pen.cr();
    cairo_save(cr);
    cairo_translate(cr, sx, sy);
    cairo_rotate(cr, -side * angle);  // 0 hangs down; positive swings outward on either side
    // An arm swinging out to the side also comes forward, so it looks shorter on the way up.
    double len = ARM_LEN * stretch * (1 - 0.3 * std::pow(std::sin(angle), 2));
    pen.ellipse(0, len * 0.5, ARM_W, len * 0.5 + ARM_W * 0.6);
    pen.fillAndInk(BODY, 2.2);
    cairo_restore(cr);
}

}  // namespace

void Tobo::draw(cairo_t* cr, const ToboLook& look) {
    drawLampPost(cr, look);
    drawShadow(cr, look);
    drawBody(cr, look);
}

void Tobo::drawLampPost(cairo_t* cr, const ToboLook& look) {
    // The post looks the same in every frame of a held pose: it is drawn once per lamp brightness.
    char key[48];
    std::snprintf(key, sizeof key, "ToboPost|%a", look.lantern);
    paintMemoLayer(cr, key, POST_BOUNDS, [&look](cairo_t* layer) { drawPost(layer, look); });
}

void Tobo::drawShadow(cairo_t* cr, const ToboLook& look) {
    // His shadow on the paper edge, fainter the higher he has climbed.
    double height = std::max(0.0, GROUND - look.y);
    double shadow = clamp01(1 - height / SHADOW_HEIGHT);
    if (shadow > 0) {
        cairo_save(cr);
        cairo_translate(cr, look.x, GROUND);
        cairo_scale(cr, 1, 0.22);
        cairo_arc(cr, 0, 0, BODY_RX * (1.1 - 0.3 * (1 - shadow)), 0, 2 * M_PI);
        cairo_restore(cr);
        Color::hex(pal::INK, 0.35 * shadow).use(cr);
        cairo_fill(cr);
    }
}

double Tobo::reachAbove(const ToboLook& look) {
    // The tuft's tip over his body (stretched at most as drawn), with room for the ink, the
    // wobble and a lean that swings his sides up.
    const double ry = BODY_RY * std::max(0.6, look.squash);
    return 2 * ry + 16 * (1 + 0.18 * std::max(0.0, look.tuft)) + 16;
}

void Tobo::drawFigure(cairo_t* cr, const ToboLook& look) {
    cairo_save(cr);
    cairo_translate(cr, look.x, look.y);
    cairo_scale(cr, 1, 0.22);
    cairo_arc(cr, 0, 0, BODY_RX * 1.1, 0, 2 * M_PI);
    cairo_restore(cr);
    Color::hex(pal::INK, 0.35).use(cr);
    cairo_fill(cr);
    drawBody(cr, look);
}

void Tobo::drawPost(cairo_t* cr, const ToboLook& look) {
    Pen pen(cr, SEED, 1);
    const Color iron = Color::hex(pal::SLATE).darker(0.25);
    // The lamp's light: a warm halo that brightens when he reaches for it.
    double g = clamp01(look.lantern);
    softGlow(cr, LANTERN_X, LANTERN_Y + 2, 14.5, 19, Color::hex(pal::WINDOW), 0.25 + 0.45 * g, 0.45, 0.45);
    // Post, base and the curled bracket the lamp hangs from.
    pen.roundRect(POST_X - 2.5, 22, 5, GROUND - 22 + 2, 2);
    pen.fillAndInk(iron, 2.0);
    pen.roundRect(POST_X - 4, GROUND - 6, 8, 8, 2);
    pen.fillAndInk(iron.darker(0.1), 2.0);
    pen.moveTo(POST_X, 26);
    pen.curveTo(POST_X - 4, 18, LANTERN_X - 1, 18, LANTERN_X, 27);
    pen.ink(3.2);
    pen.ink(1.4, iron.lighter(0.2));
    cairo_new_path(cr);
    pen.circle(POST_X, 21, 2.6);
    pen.fillAndInk(iron, 1.6);
    // The lamp: a little cap, a glowing pane, a drop at the bottom.
    pen.polygon({{LANTERN_X - 6, 32}, {LANTERN_X, 27}, {LANTERN_X + 6, 32}});
    pen.fillAndInk(iron, 1.8);
    pen.roundRect(LANTERN_X - 5, 32, 10, 13, 2);
    pen.fillGradient(Color::hex(pal::STAR), Color::hex(pal::WINDOW_WARM).mix(Color::hex(pal::WINDOW), 1 - g));
    pen.ink(1.8);
    cairo_new_path(cr);
    pen.moveTo(LANTERN_X, 32.5);
    pen.lineTo(LANTERN_X, 44.5);
    pen.ink(1.1, iron);
    cairo_new_path(cr);
    pen.polygon({{LANTERN_X - 5, 45}, {LANTERN_X + 5, 45}, {LANTERN_X, 49}});
    pen.fillAndInk(iron, 1.6);
}

void Tobo::drawBody(cairo_t* cr, const ToboLook& look) {
    Pen pen(cr, SEED, 1);
    const double s = std::max(0.6, look.squash);
    const double rx = BODY_RX / std::sqrt(s), ry = BODY_RY * s;
    const double cy = -ry - 3;  // body centre above his feet

    double lampX = LANTERN_X, lampY = LANTERN_Y;  // the lamp, carried into his own coordinates
    cairo_user_to_device(cr, &lampX, &lampY);
    cairo_save(cr);
    cairo_translate(cr, look.x, look.y);
    cairo_rotate(cr, look.lean);
    cairo_device_to_user(cr, &lampX, &lampY);

    // Feet, then arms, behind the body so that only their round ends show.
    for (double side : {-1.0, 1.0}) {
        pen.ellipse(side * rx * 0.45, -3.2, 7.2, 4.4);
        pen.fillAndInk(BODY_SHADE, 2.2);
    }
    // Free arms stick out from behind his sides; the hand on the post and the arm stretching up
    // for the lamp are drawn over him.
    const double shoulderY = cy + ry * 0.12;
    const bool grip = look.grip > 0.5, front = look.grip + look.reach > 0.5;
    const double stretch = 1 + 0.9 * clamp01(look.reach * 2 - 1);
    arm(pen, -rx * 0.82, shoulderY, look.armL, -1);
    if (!front) arm(pen, rx * 0.82, shoulderY, look.armR, 1);

    // The tuft: three springy leaves on top, drooping when he is low.
    const double top = cy - ry;
    for (int i = -1; i <= 1; ++i) {
        double len = (i == 0 ? 16 : 11.5) * (1 + 0.18 * look.tuft);
        double a = i * 0.55 + (1 - look.tuft) * 0.18 * (i == 0 ? 1 : i) * 0.8;
        a += look.tuft < 0 ? -look.tuft * 0.35 * (i >= 0 ? 1 : 0.4) : 0;
        double bx = i * 2.5, by = top + 3;
        double tx = bx + std::sin(a) * len, ty = by - std::cos(a) * len;
        double nx = std::cos(a) * 3.4, ny = std::sin(a) * 3.4;
        pen.moveTo(bx - 2.5, by);
        pen.curveTo(bx - nx * 1.1, by - len * 0.5 + ny, tx - nx * 0.3, ty + 2, tx, ty);
        pen.curveTo(tx + nx * 0.4, ty + 3, bx + nx * 1.1, by - len * 0.4 - ny, bx + 2.5, by);
        pen.close();
        pen.fillAndInk(TUFT, 2.0);
    }

    // Body: flat terracotta lightened toward the top, a darker band of shade low on the right,
    // a pale belly.
    pen.ellipse(0, cy, rx, ry);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    pen.fillFlat(BODY_SHADE);
    cairo_new_path(cr);
    pen.ellipse(-2.6, cy - 3.2, rx - 1, ry - 1.5);
    pen.fillSoft(BODY, 0.1);
    cairo_new_path(cr);
    pen.ellipse(look.face * 3, cy + ry * 0.5, rx * 0.62, ry * 0.42);
    pen.fillFlat(BELLY.withAlpha(0.85));
    cairo_new_path(cr);
    // The lamp's warm light on the side of him that faces it, stronger the nearer he climbs.
    double near = std::clamp(1 - std::hypot(lampX, lampY - cy) / 190, 0.0, 1.0);
    softGlow(cr, lampX, lampY, 70, 70, Color::hex(pal::WINDOW), 0.2 + 0.5 * near * clamp01(look.lantern), 0.5, 0.5);
    cairo_restore(cr);
    pen.ellipse(0, cy, rx, ry);
    pen.ink();
    cairo_new_path(cr);

    drawFace(cr, look, rx, ry);
    if (grip) arm(pen, rx * 0.72, shoulderY + ry * 0.22, look.armR, 1);  // holds on at belly height
    else if (front) arm(pen, rx * 0.92, shoulderY, look.armR, 1, stretch);
    cairo_restore(cr);
}

void Tobo::drawFace(cairo_t* cr, const ToboLook& look, double rx, double ry) {
    Pen pen(cr, SEED, 2);
    const double cy = -ry - 3;
    const double fx = look.face * rx * 0.22;
    const double eyeY = cy - ry * 0.2;

    // Cheeks: a warm blush under the eyes.
    for (double side : {-1.0, 1.0}) {
        double a = 0.22 + 0.4 * clamp01(look.cheeks);
        softGlow(cr, fx + side * 12.5, eyeY + 10.5, 5.5, 3.6, Color::hex(pal::ROSE), a, 0.6, 0.7);
    }

    // Eyes: big, white, with a pupil that looks where he looks and a glint of the lamp.
    const double open = clamp01(look.eyeOpen);
    for (double side : {-1.0, 1.0}) {
        double ex = fx + side * 8.2, eyeRx = 6.6 - look.face * side * 0.9;
        if (open < 0.15) {
            pen.moveTo(ex - eyeRx, eyeY + 1);
            pen.curveTo(ex - 2, eyeY + 3.5, ex + 2, eyeY + 3.5, ex + eyeRx, eyeY + 1);
            pen.ink(2.2);
            cairo_new_path(cr);
            continue;
        }
        double eyeRy = 8.4 * open;
        pen.ellipse(ex, eyeY, eyeRx, eyeRy);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        pen.fillFlat(EYE_WHITE);
        double px = ex + look.lookX * 2.6, py = eyeY + look.lookY * 3.0 + 0.8;
        cairo_new_path(cr);
        INK.use(cr);
        cairo_arc(cr, px, py, 4.2, 0, 2 * M_PI);
        cairo_fill(cr);
        Color::hex(0xFFFFFF, 0.95).use(cr);
        cairo_arc(cr, px - 1.4, py - 1.7, 1.5, 0, 2 * M_PI);
        cairo_fill(cr);
        // Lids follow the brows: heavy upper lids when sad, cheeks pushing up into a smile when happy.
        double upper = 0.38 * std::max(-look.brow, 0.0), lower = 0.22 * std::max(look.brow, 0.0);
        if (upper > 0.01) {
            double edge = eyeY - eyeRy + 2 * eyeRy * upper;
            pen.moveTo(ex - eyeRx - 1, eyeY - eyeRy - 1);
            pen.lineTo(ex + eyeRx + 1, eyeY - eyeRy - 1);
            pen.lineTo(ex + eyeRx + 1, edge + side * 1.2);
            pen.curveTo(ex + 2, edge + 1.2, ex - 2, edge + 1.2, ex - eyeRx - 1, edge - side * 1.2);
            pen.close();
            pen.fillFlat(BODY.darker(0.06));
            cairo_new_path(cr);
            pen.moveTo(ex + eyeRx + 1, edge + side * 1.2);
            pen.curveTo(ex + 2, edge + 1.2, ex - 2, edge + 1.2, ex - eyeRx - 1, edge - side * 1.2);
            pen.ink(1.6);
            cairo_new_path(cr);
        }
        if (lower > 0.01) {
            double edge = eyeY + eyeRy - 2 * eyeRy * lower;
            pen.moveTo(ex - eyeRx - 1, eyeY + eyeRy + 1);
            pen.lineTo(ex - eyeRx - 1, edge + 1.5);
            pen.curveTo(ex - 2, edge - 1.5, ex + 2, edge - 1.5, ex + eyeRx + 1, edge + 1.5);
            pen.lineTo(ex + eyeRx + 1, eyeY + eyeRy + 1);
            pen.close();
            pen.fillFlat(BODY.lighter(0.04));
            cairo_new_path(cr);
            pen.moveTo(ex - eyeRx - 1, edge + 1.5);
            pen.curveTo(ex - 2, edge - 1.5, ex + 2, edge - 1.5, ex + eyeRx + 1, edge + 1.5);
            pen.ink(1.5);
            cairo_new_path(cr);
        }
        cairo_restore(cr);
        pen.ellipse(ex, eyeY, eyeRx, eyeRy);
        pen.ink(1.9);
        cairo_new_path(cr);

        // Brow: raised and arched when happy, the outer end sinking when sad.
        double base = eyeY - 8.4 * std::max(open, 0.6) - 3.2 - std::max(look.brow, 0.0) * 2.6;
        double tilt = std::min(look.brow, 0.0);
        double innerX = ex - side * 2.4, outerX = ex + side * 5.2;
        double innerY = base + 3.4 * tilt, outerY = base - 3.4 * tilt;
        double arch = std::max(look.brow, 0.0) * 2.2;
        pen.moveTo(innerX, innerY);
        pen.curveTo(innerX + (outerX - innerX) * 0.35, innerY - arch, innerX + (outerX - innerX) * 0.7,
                    outerY - arch, outerX, outerY);
        pen.ink(2.4);
        cairo_new_path(cr);
    }

    // Mouth: small and straight when he thinks, a wide open smile when happy, turned down when sad.
    const double my = cy + ry * 0.36;
    const double hw = 3.5 + 7 * clamp01(look.mouthWidth);
    const double cornerY = my - look.mouth * 2.8;
    const double dip = look.mouth * 3.8;
    const double opening = clamp01(look.mouthOpen);
    const double topC = my + dip * (1 - 0.65 * opening);
    const double botC = my + dip + opening * 8.5;
    if (opening > 0.04) {
        pen.moveTo(fx - hw, cornerY);
        pen.curveTo(fx - hw * 0.45, topC, fx + hw * 0.45, topC, fx + hw, cornerY);
        pen.curveTo(fx + hw * 0.5, botC, fx - hw * 0.5, botC, fx - hw, cornerY);
        pen.close();
        cairo_save(cr);
        cairo_clip_preserve(cr);
        pen.fillFlat(Color::hex(pal::PLUM).darker(0.45));
        cairo_new_path(cr);
        pen.ellipse(fx + 0.5, (topC + botC) * 0.5 + 1 + opening * 3.2, hw * 0.55, 4.2);
        pen.fillFlat(Color::hex(pal::ROSE).darker(0.05));
        cairo_new_path(cr);
        cairo_restore(cr);
        pen.moveTo(fx - hw, cornerY);
        pen.curveTo(fx - hw * 0.45, topC, fx + hw * 0.45, topC, fx + hw, cornerY);
        pen.curveTo(fx + hw * 0.5, botC, fx - hw * 0.5, botC, fx - hw, cornerY);
        pen.close();
        pen.ink(2.1);
        cairo_new_path(cr);
    } else {
        pen.moveTo(fx - hw, cornerY);
        pen.curveTo(fx - hw * 0.45, topC, fx + hw * 0.45, topC, fx + hw, cornerY);
        pen.ink(2.3);
        cairo_new_path(cr);
    }
}

}  // namespace art::hero
