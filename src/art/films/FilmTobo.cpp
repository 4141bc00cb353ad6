// Tobo as the films show him: walking with his hand lamp, looking up at the towers, holding the
// lamp high, climbing his post, asleep, and his eyes seen close. Each is the game's own figure
// with other numbers; loops keep only a few distinct pictures.
#include <algorithm>
#include <cmath>

#include "art/Registry.h"
#include "art/films/FilmKit.h"
#include "art/hero/Tobo.h"
#include "art/worlds/Scenery.h"

namespace art::films {
namespace {
using hero::Tobo;
using hero::ToboLook;

constexpr double BOX_W = 170, BOX_H = 190;  // one Tobo layer; his feet at (FEET_X, FEET_Y)
constexpr double FEET_X = 70, FEET_Y = 170, SCALE = 1.5;

// Where his right hand is, in his own coordinates (feet at the origin), for the look's arm.
void rightHand(const ToboLook& l, double& hx, double& hy) {
    double s = std::max(0.6, l.squash);
    double rx = 21 / std::sqrt(s), ry = 29 * s, cy = -ry - 3;
    bool front = l.grip + l.reach > 0.5;
    double sx = rx * (front ? 0.92 : 0.82), sy = cy + ry * 0.12;
    double stretch = 1 + 0.9 * std::clamp(l.reach * 2 - 1, 0.0, 1.0);
    double len = 11.5 * stretch * (1 - 0.3 * std::pow(std::sin(l.armR), 2)) + 4;
    double x = sx + std::sin(l.armR) * len, y = sy + std::cos(l.armR) * len;
    hx = x * std::cos(l.lean) - y * std::sin(l.lean);
    hy = x * std::sin(l.lean) + y * std::cos(l.lean);
}

// Tobo with his lamp in his right hand, his feet at (x, y), drawn `scale` times his corner size.
void withLamp(cairo_t* cr, ToboLook l, double x, double y, double scale, double light) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    l.x = 0;
    l.y = 0;
    l.lantern = 0;
    Tobo::drawFigure(cr, l);
    if (light >= 0) {
        double hx, hy;
        rightHand(l, hx, hy);
        // The lamp is small in his hand: it hangs from his fist, or rides on it held high.
        cairo_translate(cr, hx, hy - (l.reach > 0.5 ? 14 : 1));
        cairo_scale(cr, 0.62, 0.62);
        handLamp(cr, 0, 0, light);
    }
    cairo_restore(cr);
}

ToboLook walking(int picture, int pictures) {
    double ph = 2 * M_PI * (picture - 1) / pictures;
    ToboLook l;
    l.squash = 1 + 0.05 * std::cos(2 * ph);
    l.lean = 0.06 + 0.03 * std::sin(ph);
    l.armL = 0.35 + 0.35 * std::sin(ph);
    l.armR = 0.75;
    l.face = 0.45;
    l.lookX = 0.6;
    l.brow = 0.3;
    l.mouth = 0.5;
    l.mouthWidth = 0.45;
    l.tuft = 0.3 + 0.3 * std::sin(2 * ph);
    return l;
}

void addWalks() {
    constexpr int PICS = 12;
    for (auto [name, light] : {std::pair{"FilmToboWalk", 1.0}, std::pair{"FilmToboWalkStar", 2.0}}) {
        addLoop(name, BOX_W, BOX_H, PICS, 2, [light](cairo_t* cr, int p) {
            ToboLook l = walking(p, PICS);
            double bob = 4 * std::fabs(std::sin(M_PI * (p - 1) / (PICS / 2.0)));
            withLamp(cr, l, FEET_X, FEET_Y - bob, SCALE, light);
        });
    }
    // Worried, looking up at towers that hide the sky; he breathes.
    addLoop("FilmToboLookUp", BOX_W, BOX_H, 6, 5, [](cairo_t* cr, int p) {
        ToboLook l;
        l.squash = 1 + 0.025 * std::sin(2 * M_PI * (p - 1) / 6);
        l.lookY = -1;
        l.lookX = -0.2;
        l.brow = -0.55;
        l.mouth = -0.5;
        l.mouthWidth = 0.25;
        l.armR = 0.35;
        l.armL = 0.25;
        l.tuft = -0.4;
        withLamp(cr, l, FEET_X, FEET_Y, SCALE, 0.6);
    });
    // Happy on a rooftop, pointing up at the stars he has won back.
    addLoop("FilmToboCount", BOX_W, BOX_H, 6, 5, [](cairo_t* cr, int p) {
        ToboLook l;
        l.squash = 1 + 0.03 * std::sin(2 * M_PI * (p - 1) / 6);
        l.lookY = -1;
        l.lookX = -0.5;
        l.face = -0.3;
        l.brow = 0.8;
        l.mouth = 0.9;
        l.mouthOpen = 0.3;
        l.cheeks = 0.7;
        l.armL = 2.4 + 0.15 * std::sin(2 * M_PI * (p - 1) / 6);
        l.armR = 0.4;
        l.tuft = 0.8;
        withLamp(cr, l, FEET_X, FEET_Y, SCALE, 1);
    });
    // The lamp held high into the fog: guttering, or blazing with a star in it.
    // After the star has gone home: glad, his lamp back to its own small flame.
    struct HighLamp {
        const char* name;
        bool glad;
        double light;  // below 0: guttering
    };
    constexpr HighLamp HIGH[] = {
        {"FilmToboLampHigh", false, -1}, {"FilmToboLampHighStar", true, 2}, {"FilmToboLampHighGlad", true, 0.7}};
    for (const HighLamp& h : HIGH) {
        bool star = h.glad;
        double light = h.light;
        addLoop(h.name, BOX_W, BOX_H, 8, 3, [star, light](cairo_t* cr, int p) {
            ToboLook l;
            l.armR = 2.6;
            l.reach = 1;
            l.armL = 0.5;
            l.lookY = -1;
            l.lookX = 0.5;
            l.face = 0.3;
            l.brow = star ? 0.9 : -0.2;
            l.mouth = star ? 0.9 : -0.1;
            l.mouthOpen = star ? 0.6 : 0;
            l.eyeOpen = 1;
            l.tuft = star ? 1 : 0;
            l.cheeks = star ? 0.8 : 0;
            double flicker = 0.45 + 0.25 * std::sin(p * 2.3) * std::sin(p * 0.9);
            withLamp(cr, l, FEET_X, FEET_Y, SCALE, light < 0 ? flicker : light);
        });
    }
    // Asleep, curled up: slow breaths and little letters rising.
    addLoop("FilmToboSleep", BOX_W, BOX_H, 12, 4, [](cairo_t* cr, int p) {
        double ph = 2 * M_PI * (p - 1) / 12;
        ToboLook l;
        l.squash = 0.8 + 0.03 * std::sin(ph);
        l.lean = 0.22;
        l.eyeOpen = 0;
        l.mouth = 0.4;
        l.mouthWidth = 0.2;
        l.armL = 0.1;
        l.armR = 0.1;
        l.tuft = -0.7;
        l.cheeks = 0.6;
        withLamp(cr, l, FEET_X, FEET_Y, SCALE, -1);
        for (int i = 0; i < 2; ++i) {
            double t = std::fmod((p - 1) / 12.0 + i * 0.5, 1.0);
            Color c = Color::hex(pal::STAR, 0.9 * std::sin(M_PI * t));
            lettering(cr, "z", FEET_X + 30 + 22 * t, FEET_Y - 70 - 50 * t, 16 + 10 * t, c);
        }
    });
}
ART_SYMBOLS(addWalks)

// His eyes seen close, wide and sure: the pupils settle and a glint passes.
void addEyes() {
    addLoop("FilmToboEyes", W, H, 4, 2, [](cairo_t* cr, int p) {
        scenery::sky(cr, {{0, 0x14183A}, {1, 0x2A1F3D}});
        ToboLook l;
        l.x = l.y = 0;
        l.lookX = -0.3 + 0.1 * p;
        l.lookY = -0.6;
        l.brow = 0.1;
        l.mouth = 0.55;
        l.mouthWidth = 0.35;
        l.tuft = 0.6;
        double s = 8.5;  // his face fills the picture
        cairo_save(cr);
        cairo_translate(cr, W / 2, 300 + 38 * s);
        cairo_scale(cr, s, s);
        l.lantern = 0;
        Tobo::drawFigure(cr, l);
        cairo_restore(cr);
        softGlow(cr, W * 0.75, H * 0.2, 260, 200, Color::hex(pal::WINDOW), 0.18 + 0.04 * p, 0.4, 0.5);
    });
}
ART_SYMBOLS(addEyes)

// Tobo climbing his lamp post: the game's own picture, from the ground to the lamp.
void addClimb() {
    constexpr int PICS = 24;
    addLoop("FilmToboClimb", 120, 300, PICS, 1, [](cairo_t* cr, int p) {
        double t = (p - 1) / static_cast<double>(PICS - 1);
        ToboLook l;
        l.x = 30;
        l.y = Tobo::GROUND - 2 - 84 * t;
        l.grip = t > 0.05 ? 1 : 0;
        l.armL = 0.4 + 0.5 * std::sin(t * 12);
        l.armR = 0.3;
        l.lookY = -0.8;
        l.lookX = -0.4;
        l.brow = 0.2 + 0.6 * t;
        l.mouth = 0.2 + 0.7 * t;
        l.mouthOpen = 0.5 * t;
        l.tuft = 0.2 + 0.7 * t;
        l.lantern = 0.6 + 0.4 * t;
        cairo_save(cr);
        cairo_scale(cr, 1.2, 1.2);
        Tobo::draw(cr, l);
        cairo_restore(cr);
    });
}
ART_SYMBOLS(addClimb)

}  // namespace
}  // namespace art::films
