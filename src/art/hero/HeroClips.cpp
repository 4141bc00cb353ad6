// Tobo's 24 pose clips and 16 mood transitions. Within a mood he loops round his lamp post:
// sitting at its foot (bottom left), climbing up to peek at the towers (top left), reaching up
// to the lamp (top right), and turning back on the way down (top right return). Each animated
// clip starts where the previous pose's hold begins and ends on the first frame of its own hold;
// each transition keeps the pose and turns one mood's face into the next one's. All of it is the
// one parametric drawing of Tobo, fed from the tables below.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "art/hero/Tobo.h"

namespace art::hero {
namespace {

const rt::Rect BOX{0, 0, 62, 240};  // shared by every clip, so that clips swap without a jump

// A held pose loops for two seconds (a breath, a glance, a blink); frame 25 draws the same picture
// as frame 1, so a hold that ends after any whole number of seconds hands over from the pose itself.
constexpr int HOLD_FRAMES = 48;
constexpr int TRANSITION_FRAMES = 12;  // half a second to change his face
constexpr int BLINK_FROM = 32, BLINK_FRAMES = 4;  // two thirds of the way through the breath

enum Mood { NEUTRAL, HAPPY, SAD };
const char* const MOOD_NAMES[] = {"Neutral", "Happy", "Sad"};

enum Pose { BOTTOM_LEFT, TOP_LEFT, TOP_RIGHT, TOP_RETURN };
const char* const POSE_NAMES[] = {"BottomLeft", "TopLeft", "TopRight", "TopRReturn"};

// Where he is and how he holds himself in a pose, whatever his mood.
struct Body {
    double x, y, squash, lean, armL, armR, face, lookX, lookY, lantern, grip, reach;
};
const Body POSES[] = {
    // sitting at the foot of the post, looking over at the towers
    {31, 233, 0.95, 0.0, 0.55, 0.45, -0.55, -1.0, -0.15, 0.55, 0, 0},
    // up the post, one hand on it, leaning out to peek at the towers
    {33, 166, 1.02, -0.08, 0.8, 1.85, -0.75, -1.0, 0.1, 0.6, 1, 0},
    // higher still, stretching up to touch the lamp
    {28, 134, 1.07, 0.05, 0.45, 2.9, -0.15, 0.75, -1.0, 1.0, 0, 1},
    // turned back toward the post, glancing down the way he will go
    {30, 192, 0.99, 0.05, 1.1, 1.9, 0.45, 0.55, 0.9, 0.7, 1, 0},
};

// How a mood sets his face and carries his body.
struct Face {
    double eyeOpen, brow, mouth, mouthOpen, mouthWidth, cheeks, tuft;
    double armRaise, squash, lookY;
};
const Face MOODS[] = {
    {0.92, 0.0, 0.12, 0.0, 0.12, 0.1, 0.0, 0.0, 0.0, 0.0},      // neutral: small mouth, calm
    {1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.04, -0.25},    // happy: open smile, brows up
    {0.72, -1.0, -0.9, 0.0, 0.45, 0.0, -1.0, -0.4, -0.08, 0.7},  // sad: drooping, slumped, looking down
};

// A key of an animated move: at time t, how far along the way he is, and what he adds on top.
struct Key {
    double t, progress, dy, squash, armL, armR, lean;
};
struct Move {
    int frames;
    std::vector<Key> keys;
};
// Indexed by the pose the move arrives in; each starts from the pose before it in the loop.
const Move MOVES[] = {
    // down the post to the ground: hop off, fall with arms up, land with a squash and settle
    {15,
     {{0, 0, 0, 0, 0, 0, 0},
      {0.15, 0.02, -4, 0.07, 0.35, 0.1, 0.05},
      {0.6, 0.88, 0, 0.1, 0.8, 0.6, 0},
      {0.74, 1, 0, -0.16, 0.25, 0.2, 0},
      {0.88, 1, 0, 0.04, 0, 0, 0},
      {1, 1, 0, 0, 0, 0, 0}}},
    // up onto the post: crouch, leap, grab and sway
    {18,
     {{0, 0, 0, 0, 0, 0, 0},
      {0.2, 0, 0, -0.13, 0, -0.2, 0},
      {0.5, 0.72, -10, 0.14, 0.6, 0.4, 0.05},
      {0.74, 1, 0, -0.07, 0, 0, -0.08},
      {0.88, 1, 0, 0.03, 0, 0, 0.03},
      {1, 1, 0, 0, 0, 0, 0}}},
    // two shuffles further up, turning toward the lamp
    {14,
     {{0, 0, 0, 0, 0, 0, 0},
      {0.3, 0.45, -3, 0.07, 0.35, 0.3, 0},
      {0.5, 0.52, 0, -0.05, 0, 0, 0},
      {0.8, 1, -3, 0.07, 0.25, 0.1, 0},
      {1, 1, 0, 0, 0, 0, 0}}},
    // let go of the lamp, turn back and slip a little way down
    {12,
     {{0, 0, 0, 0, 0, 0, 0},
      {0.35, 0.3, -2, 0.06, 0.3, 0, 0},
      {0.7, 0.92, 0, -0.06, 0, 0, 0},
      {1, 1, 0, 0, 0, 0, 0}}},
};

double lerp(double a, double b, double t) { return a + (b - a) * t; }
double smooth(double t) { return t * t * (3 - 2 * t); }

// A happy Tobo throws his free arms up to cheer, a sad one lets them hang; an arm holding the
// post or reaching for the lamp keeps its place whatever the mood.
constexpr double CHEER = 2.8;
double raised(double arm, double raise) {
    return raise >= 0 ? lerp(arm, CHEER, raise) : arm * (1 + raise);
}

ToboLook compose(const Body& b, const Face& f) {
    ToboLook l;
    l.x = b.x;
    l.y = b.y;
    l.squash = b.squash + f.squash;
    l.lean = b.lean;
    l.armL = raised(b.armL, f.armRaise);
    l.armR = lerp(raised(b.armR, f.armRaise), b.armR, std::clamp(b.grip + b.reach, 0.0, 1.0));
    l.face = b.face;
    l.lookX = b.lookX;
    l.lookY = std::clamp(b.lookY + f.lookY, -1.0, 1.0);
    l.lantern = b.lantern;
    l.grip = b.grip;
    l.reach = b.reach;
    l.eyeOpen = f.eyeOpen;
    l.brow = f.brow;
    l.mouth = f.mouth;
    l.mouthOpen = f.mouthOpen;
    l.mouthWidth = f.mouthWidth;
    l.cheeks = f.cheeks;
    l.tuft = f.tuft;
    return l;
}

Body mix(const Body& a, const Body& b, double t) {
    return {lerp(a.x, b.x, t),         lerp(a.y, b.y, t),       lerp(a.squash, b.squash, t),
            lerp(a.lean, b.lean, t),   lerp(a.armL, b.armL, t), lerp(a.armR, b.armR, t),
            lerp(a.face, b.face, t),   lerp(a.lookX, b.lookX, t), lerp(a.lookY, b.lookY, t),
            lerp(a.lantern, b.lantern, t), lerp(a.grip, b.grip, t),
            lerp(a.reach, b.reach, t)};
}

Face mix(const Face& a, const Face& b, double t) {
    return {lerp(a.eyeOpen, b.eyeOpen, t), lerp(a.brow, b.brow, t),         lerp(a.mouth, b.mouth, t),
            lerp(a.mouthOpen, b.mouthOpen, t), lerp(a.mouthWidth, b.mouthWidth, t),
            lerp(a.cheeks, b.cheeks, t),   lerp(a.tuft, b.tuft, t),         lerp(a.armRaise, b.armRaise, t),
            lerp(a.squash, b.squash, t),   lerp(a.lookY, b.lookY, t)};
}

// A held pose, frame 1 being the pose itself: he breathes, blinks, glances about; happy he
// bounces twice, sad he sighs.
ToboLook hold(Pose pose, Mood mood, int frame) {
    ToboLook l = compose(POSES[pose], MOODS[mood]);
    double p = (frame - 1) / static_cast<double>(HOLD_FRAMES);
    double breath = std::sin(2 * M_PI * p);
    l.squash += (mood == SAD ? 0.03 : 0.02) * breath;
    l.lookX = std::clamp(l.lookX + 0.25 * std::sin(2 * M_PI * p) * (pose == TOP_RIGHT ? -1 : 1), -1.0, 1.0);
    if (mood == HAPPY) {
        double hop = std::abs(std::sin(2 * M_PI * p));
        l.y -= 7 * hop;
        l.squash += 0.05 * std::sin(4 * M_PI * p);
        l.armL = std::min(3.0, l.armL + 0.2 * hop);  // waving as he bounces
        if (l.grip <= 0.5) l.armR = std::min(3.0, l.armR + 0.2 * hop);
        l.tuft += 0.3 * hop;
    }
    if (mood == SAD) l.tuft -= 0.3 * std::max(0.0, breath);
    // A blink two thirds of the way through the breath.
    static const double BLINK[BLINK_FRAMES] = {0.55, 0.1, 0.05, 0.5};
    int b = frame - BLINK_FROM;
    if (b >= 0 && b < BLINK_FRAMES) l.eyeOpen *= BLINK[b];
    return l;
}

// The move into `pose`, from the start of the hold of the pose before it.
ToboLook move(Pose pose, Mood mood, int frame) {
    const Move& m = MOVES[pose];
    const Body& from = POSES[(pose + 3) % 4];
    const Body& to = POSES[pose];
    double t = (frame - 1) / static_cast<double>(m.frames - 1);
    std::size_t i = 1;
    while (i + 1 < m.keys.size() && m.keys[i].t < t) ++i;
    const Key& k0 = m.keys[i - 1];
    const Key& k1 = m.keys[i];
    double u = smooth(std::clamp((t - k0.t) / (k1.t - k0.t), 0.0, 1.0));
    ToboLook l = compose(mix(from, to, lerp(k0.progress, k1.progress, u)), MOODS[mood]);
    l.y += lerp(k0.dy, k1.dy, u);
    l.squash += lerp(k0.squash, k1.squash, u);
    l.armL += lerp(k0.armL, k1.armL, u);
    l.armR += lerp(k0.armR, k1.armR, u);
    l.lean += lerp(k0.lean, k1.lean, u);
    l.armL = std::clamp(l.armL, 0.0, 3.0);  // a flung arm never swings across his head
    l.armR = std::clamp(l.armR, 0.0, 3.0);
    if (mood == HAPPY) l.y -= 3 * std::sin(M_PI * t);  // a spring in every step
    return l;
}

// One mood's face turning into another's in a held pose, with a blink halfway and a little
// jump of joy or a sag of the shoulders on the way.
ToboLook transition(Pose pose, Mood from, Mood to, int frame) {
    double t = (frame - 1) / static_cast<double>(TRANSITION_FRAMES - 1);
    double e = smooth(t);
    ToboLook l = compose(POSES[pose], mix(MOODS[from], MOODS[to], e));
    double bump = std::sin(M_PI * t);
    bool brighter = to == HAPPY || from == SAD;
    l.y -= (brighter ? 4 : 0) * bump;
    l.squash += (brighter ? 0.05 : -0.05) * bump;
    l.eyeOpen *= 1 - 0.85 * std::pow(bump, 6);
    return l;
}

// A calm or sad breath is even: frame f of a hold looks like its mirror about the top and the
// bottom of the breath (frames 1 and 25 alike, 2 and 24, 26 and 48...), except for the blink.
// Such a frame shows its mirror's picture, so that each is drawn and kept once. A happy hold
// bounces twice a breath and shares nothing.
int evenBreathFrame(int f) {
    auto blink = [](int g) { return g >= BLINK_FROM && g < BLINK_FROM + BLINK_FRAMES; };
    int mirror = f <= HOLD_FRAMES / 2 + 1 ? HOLD_FRAMES / 2 + 2 - f : HOLD_FRAMES * 3 / 2 + 2 - f;
    if (blink(f) || blink(mirror)) return f;
    return std::min(f, mirror);
}

// Where Tobo may paint in a clip whose post stays as it is: the full width of the box, from above
// his highest tuft down to his feet, or to his shadow when it moves with him. The top lies on a
// multiple of 32, so that at any pixel scale (a whole number of 32nds) the layer falls on the
// pixel grid just as the whole box does.
rt::Rect figureBox(int frames, const std::function<ToboLook(int)>& look, bool withShadow) {
    double top = BOX.h, bottom = 0;
    for (int f = 1; f <= frames; ++f) {
        const ToboLook l = look(f);
        top = std::min(top, l.y - Tobo::reachAbove(l));
        bottom = std::max(bottom, withShadow && Tobo::castsShadow(l) ? Tobo::GROUND + Tobo::SHADOW_BELOW : l.y + 8);
    }
    top = std::max(0.0, std::floor(top / 32) * 32);
    bottom = std::min(BOX.h, std::ceil(bottom));
    return {BOX.x, top, BOX.w, bottom - top};
}

// A clip of Tobo. Where his lamp burns the same all through the clip (a hold, a change of mood),
// the clip's own picture is the post, drawn once, and Tobo is a layer over it in a box of his
// own: each new frame draws and keeps only the small picture of him. His shadow goes with the
// post where he keeps his place (a calm or sad hold), else with him. A move, whose lamp brightens
// or dims on the way, is one picture a frame.
void addClip(std::string name, int frames, std::function<ToboLook(int)> look,
             std::function<int(int)> drawFrame = {}) {
    rt::SymbolDef d;
    d.name = std::move(name);
    d.bounds = BOX;
    d.frames = frames;
    bool steadyLamp = true, steadySpot = true;
    const ToboLook first = look(1);
    for (int f = 2; f <= frames; ++f) {
        const ToboLook l = look(f);
        steadyLamp = steadyLamp && l.lantern == first.lantern;
        steadySpot = steadySpot && l.x == first.x && l.y == first.y;
    }
    if (!steadyLamp) {
        d.drawFrame = std::move(drawFrame);
        d.draw = [look = std::move(look)](cairo_t* cr, int frame) { Tobo::draw(cr, look(frame)); };
        rt::SymbolCatalog::add(std::move(d));
        return;
    }
    rt::SymbolDef figure;
    figure.name = d.name + "Figure";
    figure.bounds = figureBox(frames, look, !steadySpot);
    figure.frames = frames;
    figure.drawFrame = std::move(drawFrame);
    figure.draw = [look, steadySpot](cairo_t* cr, int frame) {
        const ToboLook l = look(frame);
        if (!steadySpot) Tobo::drawShadow(cr, l);
        Tobo::drawHimself(cr, l);
    };
    rt::ChildPlacement layer = rt::placedChild(figure.name, "mFigure");
    layer.followsFrame = true;
    d.children.push_back(std::move(layer));
    d.drawFrame = [](int) { return 1; };
    d.draw = [look = std::move(look), steadySpot](cairo_t* cr, int frame) {
        const ToboLook l = look(frame);
        Tobo::drawLampPost(cr, l);
        if (steadySpot) Tobo::drawShadow(cr, l);
    };
    rt::SymbolCatalog::add(std::move(figure));
    rt::SymbolCatalog::add(std::move(d));
}

void addHeroClips() {
    for (int m = 0; m < 3; ++m)
        for (int p = 0; p < 4; ++p) {
            std::string base = std::string("Symbol") + MOOD_NAMES[m] + "Tobo" + POSE_NAMES[p];
            Mood mood = static_cast<Mood>(m);
            Pose pose = static_cast<Pose>(p);
            addClip(base + "A", MOVES[p].frames, [=](int f) { return move(pose, mood, f); });
            addClip(base + "S", HOLD_FRAMES, [=](int f) { return hold(pose, mood, f); },
                    mood == HAPPY ? std::function<int(int)>{} : evenBreathFrame);
        }
    const std::pair<Mood, Mood> changes[] = {{NEUTRAL, HAPPY}, {NEUTRAL, SAD}, {HAPPY, NEUTRAL}, {SAD, NEUTRAL}};
    for (auto [from, to] : changes)
        for (int p = 0; p < 4; ++p) {
            Pose pose = static_cast<Pose>(p);
            addClip(std::string("Transition") + MOOD_NAMES[from] + MOOD_NAMES[to] + POSE_NAMES[p], TRANSITION_FRAMES,
                    [=](int f) { return transition(pose, from, to, f); });
        }
}

}  // namespace

ART_SYMBOLS(addHeroClips)

}  // namespace art::hero
