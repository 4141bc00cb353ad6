// The opening film: why the towers grow and why Tobo minds. Five scenes (see STORY.md).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "art/films/FilmKit.h"
#include "art/worlds/Scenery.h"
#include "runtime/Container.h"
#include "runtime/SymbolCatalog.h"
#include "runtime/Translate.h"

namespace art::films {
namespace {
using scenery::Pt;

// --- Scene 1: Tobo walks home along the lane while the windows light up.

struct LaneHouse {
    // x is the middle of the house, and h the height of its wall above the lane. The roof comes on
    // top of that, 70 more at its peak.
    double x, w, h;
    std::uint32_t wall, roof;
};
// Listed from left to right, and the windows are lit in this order, so a house put out of place
// would light up out of turn.
constexpr LaneHouse LANE[] = {
    {90, 120, 150, pal::SAND, pal::BRICK},      {235, 100, 200, pal::SAGE, pal::PLUM},
    {370, 130, 130, pal::ROSE, pal::SLATE},     {520, 110, 230, pal::SKY, pal::BRICK},
    {660, 120, 160, pal::OCHRE, pal::TEAL},     {800, 100, 190, pal::LILAC, pal::PLUM},
    {935, 130, 140, pal::TERRACOTTA, pal::SLATE}, {1075, 110, 210, pal::TEAL, pal::BRICK},
};
constexpr double LANE_BASE = 560;
constexpr double LANE_PAN = 260;  // how far the lane slides by in the scene

// Gives the middle of every window. The painter sets its dark panes and the scene its lights from
// this one list, which is what keeps the light on the glass.
std::vector<Pt> laneWindows() {
    std::vector<Pt> out;
    for (const LaneHouse& h : LANE) {
        // Walls over 180 get two rows, 70 apart. The first house, 150 high, gets one: its windows
        // are at 61.2 and 118.8 across and 560 - 150 + 40 = 450 down.
        int rows = h.h > 180 ? 2 : 1;
        for (int r = 0; r < rows; ++r)
            for (double side : {-1.0, 1.0}) out.push_back({h.x + side * h.w * 0.24, LANE_BASE - h.h + 40 + r * 70});
    }
    return out;
}

// Paints the whole lane in scene coordinates, wider than the view, as a single layer that slides
// by.
void paintLane(cairo_t* cr) {
    Pen pen(cr, "FilmLane", 1);
    for (const LaneHouse& h : LANE) {
        double l = h.x - h.w / 2, top = LANE_BASE - h.h;
        // The chimney goes first so that the roof, painted next, covers its foot; the wall then
        // covers the roof's lower edge.
        pen.rect(l + h.w * 0.62, top - 52, 16, 40);
        pen.fillAndInk(Color::hex(h.roof).darker(0.2), 1.8);
        pen.polygon({{l - 10, top}, {h.x, top - 70}, {l + h.w + 10, top}});
        pen.fillAndInk(Color::hex(h.roof).darker(0.1));
        pen.rect(l, top, h.w, h.h);
        pen.fillAndInk(Color::hex(h.wall).darker(0.25));
        pen.roundRect(h.x - 13, LANE_BASE - 46, 26, 46, 10);
        pen.fillAndInk(Color::hex(h.wall).darker(0.55), 1.8);
    }
    // Dark panes that the lights will fill.
    for (Pt w : laneWindows()) {
        pen.rect(w.x - 12, w.y - 15, 24, 30);
        pen.fillAndInk(Color::hex(0x2A2845), 1.8);
    }
    // The lane: cobbles in the lamplight, and Tobo's own lamp post at its end.
    pen.rect(-20, LANE_BASE, 1260, 200);
    pen.fillAndInk(Color::hex(0x3B3452));
    // A reference, so the cobbles draw on the pen's own run of random numbers and not on a copy of
    // it.
    Wobble& w = pen.random();
    for (int i = 0; i < 140; ++i) {
        double x = w.range(0, 1220), y = w.range(LANE_BASE + 12, 720);
        pen.ellipse(x, y, w.range(8, 14), w.range(3, 5));
        pen.fillFlat(Color::hex(0x4E4668, w.range(0.5, 0.9)));
        // Clears the path so that the next cobble doesn't pick up this one.
        cairo_new_path(cr);
    }
    // The post reaches 10 below the top of the lane, so it looks planted in it.
    pen.roundRect(1160, 360, 8, LANE_BASE - 360 + 10, 3);
    pen.fillAndInk(Color::hex(pal::SLATE).darker(0.3));
    // The glow goes down before the lamp, or it would veil it.
    scenery::glow(cr, 1164, 352, 60, Color::hex(pal::WINDOW), 0.5);
    handLamp(cr, 1164, 335, 1);
}

void addScene1() {
    // Worked out once here and copied into the frame function, which runs after this call is over.
    auto windows = laneWindows();
    std::vector<Layer> layers = {{"SymbolWorldBGStars01", "mStars", 0, 0}, {"FilmLaneTown", "mTown"}};
    for (std::size_t i = 0; i < windows.size(); ++i) layers.push_back({"FilmWindowLight", "mWin" + std::to_string(i)});
    layers.push_back({"FilmToboWalk", "mTobo"});
    layers.push_back({"FilmCaptionOpening01", "mCaption"});
    // The layer's box starts at 250, just above the highest roof peak at 560 - 230 - 70 = 260. It
    // is 1240 wide, so 980 is left after the slide of 260.
    rt::SymbolCatalog::add({"FilmLaneTown", {0, 250, 1240, H - 250}, 1, [](cairo_t* cr, int) { paintLane(cr); }, {}, {}, {}});
    addCaption("FilmCaptionOpening01", N_("Every night Tobo walks home through his little town."));
    addPicture("SymbolOpeningScene01", 216,
               [](cairo_t* cr) {
                   nightSky(cr, "FilmOpening01", pal::SKY_DUSK);
                   scenery::crescent(cr, "FilmOpening01", 780, 120, 34, 0.4, Color::hex(pal::STAR));
               },
               layers, [windows](rt::Container& p, int f) {
                   double pan = -LANE_PAN * ease(f, 1, 216);
                   loop(p, "mStars");
                   loop(p, "mTobo");
                   place(p, "mTown", pan, 0);
                   for (std::size_t i = 0; i < windows.size(); ++i) {
                       // The lights come on one after another, ahead of Tobo.
                       int on = 16 + static_cast<int>(i) * 11;
                       // The lights add the same pan as the town; without it they would slide off
                       // their panes. 30 and 35 centre a light on its window.
                       place(p, "mWin" + std::to_string(i), pan + windows[i].x - 30, windows[i].y - 35,
                             ease(f, on, on + 10));
                   }
                   // Tobo walks at an even pace, from about -28 to 478 across the picture, while
                   // the lane's slide carries him farther still past the houses. His feet are at
                   // 610, below the lane's edge at 560.
                   place(p, "mTobo", 40 + 2.35 * f - 70, 610 - 170);
                   setAlpha(p, "mCaption", ease(f, 24, 40) * (1 - ease(f, 176, 190)));
               });
}
ART_SYMBOLS(addScene1)

// --- Scene 2: as the town falls asleep, its dreams drift out of the windows.

constexpr int DREAMS[] = {5, 12, 23, 31, 17};
// These points lie close to the middles of the houses painted below, at 190, 342, 494, 646 and
// 798, so the dreams seem to come out of them.
constexpr Pt DREAM_FROM[] = {{190, 330}, {330, 410}, {500, 300}, {660, 390}, {800, 330}};

void paintSleepingRow(cairo_t* cr) {
    nightSky(cr, "FilmOpening02", pal::SKY_MID);
    Pen pen(cr, "FilmOpening02", 1);
    const std::uint32_t walls[] = {pal::SAGE, pal::ROSE, pal::SKY, pal::SAND, pal::LILAC};
    const std::uint32_t roofs[] = {pal::PLUM, pal::SLATE, pal::BRICK, pal::TEAL, pal::PLUM};
    for (int i = 0; i < 5; ++i) {
        // Houses stand 152 apart and are 140 wide, but the eaves stick out 12 on each side, so
        // neighbouring roofs overlap and the right one lies on top. Every other house starts 60
        // lower.
        double cx = 190 + i * 152, w = 140, top = 250 + (i % 2) * 60;
        pen.polygon({{cx - w / 2 - 12, top}, {cx, top - 90}, {cx + w / 2 + 12, top}});
        pen.fillAndInk(Color::hex(roofs[i]).darker(0.15));
        pen.rect(cx - w / 2, top, w, 720 - top);
        pen.fillAndInk(Color::hex(walls[i]).darker(0.3));
        for (int r = 0; r < 3; ++r)
            for (double side : {-1.0, 1.0}) {
                double wx = cx + side * 34, wy = top + 80 + r * 110;
                pen.roundRect(wx - 18, wy - 24, 36, 48, 4);
                pen.fillAndInk(Color::hex(0x2A2845), 2);
                pen.moveTo(wx, wy - 24);
                pen.lineTo(wx, wy + 24);
                pen.ink(1.6);
                // Clears the path, so that this window's bar isn't carried into the next shape.
                cairo_new_path(cr);
            }
    }
}

void addScene2() {
    std::vector<Layer> layers = {{"SymbolWorldBGStars01", "mStars"}};
    char name[16];
    for (int i = 0; i < 5; ++i) {
        // The glow is pushed before its dream, which puts it behind.
        layers.push_back({"FilmDreamGlow", "mGlow" + std::to_string(i)});
        std::snprintf(name, sizeof name, "Floor%02d", DREAMS[i]);
        layers.push_back({name, "mDream" + std::to_string(i)});
    }
    layers.push_back({"FilmCaptionOpening02", "mCaption"});
    addCaption("FilmCaptionOpening02", N_("When the town falls asleep, its dreams drift out."));
    addPicture("SymbolOpeningScene02", 144, paintSleepingRow, layers, [](rt::Container& p, int f) {
        loop(p, "mStars");
        for (int i = 0; i < 5; ++i) {
            // Dreams set out 14 frames apart and take 110 to rise. The last two, starting at 46
            // and 60, are still on their way up when the scene ends at 144.
            int start = 4 + i * 14;
            double t = ease(f, start, start + 110);
            // The sway is scaled by t, so a dream leaves its window without a sideways jump.
            double x = DREAM_FROM[i].x + 30 * std::sin(f * 0.05 + i) * t;
            double y = DREAM_FROM[i].y - 230 * t;
            double s = 0.4 + 0.3 * t;
            double a = ease(f, start, start + 14);
            // The offsets shrink and grow with s, which keeps the dream centred on x and y as it
            // swells from 0.4 to 0.7. The glow does the same at 1.4 times the size.
            place(p, "mDream" + std::to_string(i), x - 64 * s, y - 45 * s, a, s);
            place(p, "mGlow" + std::to_string(i), x - 110 * s * 1.4, y - 90 * s * 1.4, a, s * 1.4);
        }
        setAlpha(p, "mCaption", ease(f, 20, 34) * (1 - ease(f, 124, 138)));
    });
}
ART_SYMBOLS(addScene2)

// --- Scene 3: each dream settles at the foot of a house, and the house climbs a storey.

constexpr double T3_BASE = 600, T3_SCALE = 0.6;
// This array and the two below are read with the same index, one entry for each of the three
// towers.
constexpr double T3_X[] = {250, 480, 710};
// The landings are 55 frames apart. A dream needs 40 to come down and its floor 16 to push in, so
// one house has almost finished climbing when the next dream sets out.
constexpr int T3_ARRIVE[] = {40, 95, 150};  // when each tower's dream lands
constexpr int T3_NEW[] = {9, 14, 28};       // the floor each dream becomes

void paintHillsNight(cairo_t* cr) {
    nightSky(cr, "FilmOpening03", pal::SKY_DUSK);
    scenery::moon(cr, "FilmOpening03", 820, 130, 42, Color::hex(pal::STAR), 0.4);
    Pen pen(cr, "FilmOpening03", 1);
    auto far = scenery::ridge("FilmOpening03far", 560, 26);
    scenery::land(pen, far, Color::hex(0x34406E), Color::hex(0x232B52));
}

// This goes in front of the towers as its own layer, since it has to hide the new floors waiting
// below the ground line.
void paintGroundFront(cairo_t* cr) {
    Pen pen(cr, "FilmOpening03near", 1);
    auto near = scenery::ridge("FilmOpening03near", T3_BASE - 2, 6);
    scenery::land(pen, near, Color::hex(0x2E3563), Color::hex(0x1E2447), INK_WIDTH, Color::hex(pal::INK), H + 20);
    for (double x : {120.0, 370.0, 600.0, 850.0}) scenery::pine(pen, x, T3_BASE + 40, 70, Color::hex(0x27406A));
}

void addScene3() {
    const std::vector<std::vector<int>> start = {{3, 20}, {7}, {36, 2}};
    for (int t = 0; t < 3; ++t) {
        // The tower's floors are copied for the lambda, as the table is local to this function.
        std::vector<int> floors = start[t];
        // The name takes 16 letters, a digit and the closing zero, 18 bytes in all, so the 16 used
        // for floor names wouldn't do.
        char name[32];
        std::snprintf(name, sizeof name, "FilmOpeningTower%d", t);
        addStill(name, 100, 320, [floors, t](cairo_t* cr) {
            tower(cr, 50, 320, T3_SCALE, t + 1, floors);
        });
    }
    addBand("FilmOpeningGround", 520, paintGroundFront);
    // The order of layers makes the trick work: towers and new floors go behind the ground, and
    // the dreams and their glows in front of it.
    std::vector<Layer> layers = {{"SymbolWorldBGStars01", "mStars"}};
    char name[16];
    for (int t = 0; t < 3; ++t) {
        layers.push_back({"FilmOpeningTower" + std::to_string(t), "mTower" + std::to_string(t)});
        // The same floor symbol is used twice for each tower, once as the storey that pushes in
        // and once as the dream that floats down, so the dream becomes just the floor it showed.
        std::snprintf(name, sizeof name, "Floor%02d", T3_NEW[t]);
        layers.push_back({name, "mNew" + std::to_string(t)});
    }
    layers.push_back({"FilmOpeningGround", "mGround"});
    for (int t = 0; t < 3; ++t) {
        layers.push_back({"FilmDreamGlow", "mGlow" + std::to_string(t)});
        std::snprintf(name, sizeof name, "Floor%02d", T3_NEW[t]);
        layers.push_back({name, "mDream" + std::to_string(t)});
    }
    layers.push_back({"FilmCaptionOpening03", "mCaption"});
    addCaption("FilmCaptionOpening03", N_("Each dream becomes a new floor, and the house climbs."));
    addPicture("SymbolOpeningScene03", 216, paintHillsNight, layers, [](rt::Container& p, int f) {
        loop(p, "mStars");
        const double fh = FLOOR_H * T3_SCALE, fw = FLOOR_W * T3_SCALE;
        for (int t = 0; t < 3; ++t) {
            std::string k = std::to_string(t);
            int a = T3_ARRIVE[t];
            // The dream floats down to the tower's foot and shrinks into the new floor ...
            double down = ease(f, a - 40, a);
            // The dream comes down to the middle of the place its floor will fill, T3_BASE - fh /
            // 2, and its sway dies away as it gets there.
            double dx = T3_X[t] + 40 * std::sin(f * 0.06 + t) * (1 - down), dy = 150 + (T3_BASE - fh / 2 - 150) * down;
            double fade = 1 - progress(f, a, a + 6);
            // Ends at 0.6, the same as T3_SCALE, so the dream has its floor's exact size when it
            // lands.
            double ds = 0.45 + 0.15 * down;
            // The dream comes into view in its first ten frames and fades in the six after
            // landing, while the real floor is rising behind it.
            place(p, "mDream" + k, dx - 64 * ds, dy - 45 * ds, ease(f, a - 40, a - 30) * fade, ds);
            place(p, "mGlow" + k, dx - 110 * ds * 1.3, dy - 90 * ds * 1.3, ease(f, a - 40, a - 30) * fade, ds * 1.3);
            // ... which pushes in from below and lifts the whole tower by one storey.
            double lift = fh * ease(f, a, a + 16);
            // The still's foot is at (50, 320), so this stands the tower on T3_BASE, raised by
            // lift. The new floor's top is at the same height, and the two move as one.
            place(p, "mTower" + k, T3_X[t] - 50, T3_BASE - 320 - lift);
            // At frame a lift is still 0, so the new floor starts wholly below the ground line and
            // the ground layer covers it.
            place(p, "mNew" + k, T3_X[t] - fw / 2, T3_BASE - lift, f >= a ? 1 : 0, T3_SCALE);
        }
        place(p, "mGround", 0, 0);
        // The third tower has finished its climb by 166, so the caption comes in once nothing else
        // is moving up.
        setAlpha(p, "mCaption", ease(f, 170, 184));
    });
}
ART_SYMBOLS(addScene3)

// --- Scene 4: night after night the towers grow, until the stars go dark over Tobo's post.

const std::vector<std::vector<int>> TALL = {{4, 11, 25, 8, 33, 16, 2}, {19, 6, 40, 13, 27, 1, 35},
                                            {22, 9, 30, 5, 38, 15, 24}};

void paintPostCorner(cairo_t* cr) {
    nightSky(cr, "FilmOpening04", pal::SKY_MID, 1.4);
}

std::vector<Paint> tallTowers() {
    // The towers come back as separate parts, moved into one list in painting order. Their feet
    // are at 170, 400 and 630 across, places scene 5 uses again.
    std::vector<Paint> parts;
    for (int t = 0; t < 3; ++t)
        for (Paint& p : towerParts(170 + t * 230, 900, 0.8, t + 1, TALL[t])) parts.push_back(std::move(p));
    return parts;
}

void paintGroundStrip(cairo_t* cr) {
    Pen pen(cr, "FilmOpening04g", 1);
    auto near = scenery::ridge("FilmOpening04g", 640, 8);
    scenery::land(pen, near, Color::hex(0x2A2F58), Color::hex(0x1A1E40));
}

// Starts from the plain strip, so the ground is the same with the post as without it, and then
// sets the post on top.
void paintPostGround(cairo_t* cr) {
    paintGroundStrip(cr);
    Pen pen(cr, "FilmOpening04p", 1);
    pen.roundRect(856, 420, 9, 230, 3);
    pen.fillAndInk(Color::hex(pal::SLATE).darker(0.3));
    pen.moveTo(860, 424);
    // The arm ends at (822, 418), where the lamp hangs below; the glow is centred 30 lower and
    // painted before the lamp.
    pen.curveTo(850, 404, 826, 404, 822, 418);
    pen.ink(3);
    cairo_new_path(cr);
    scenery::glow(cr, 822, 448, 80, Color::hex(pal::WINDOW), 0.45);
    handLamp(cr, 822, 418, 1);
}

void addScene4() {
    addStillInParts("FilmTallTowers", 760, 900, tallTowers());
    addBand("FilmPostGround", 360, paintPostGround);
    // Not used in this scene but registered for others: scene 5 and the final film show the strip
    // by this name.
    addBand("FilmGroundStrip", 600, paintGroundStrip);
    addCaption("FilmCaptionOpening04", N_("Night after night they grew, and the stars went out."));
    addPicture("SymbolOpeningScene04", 192, paintPostCorner,
               {{"SymbolWorldBGStars01", "mStars"},
                {"FilmDarkSky", "mDark"},
                {"FilmTallTowers", "mTowers"},
                {"FilmPostGround", "mGround"},
                {"FilmToboLookUp", "mTobo"},
                {"FilmCaptionOpening04", "mCaption"}},
               [](rt::Container& p, int f) {
                   loop(p, "mStars");
                   loop(p, "mTobo");
                   // The stars are going out before the caption says they went out.
                   setAlpha(p, "mStars", 1 - ease(f, 6, 96));
                   // The dark comes in from 10 to 130 over the stars, which fade out by themselves
                   // up to 96.
                   place(p, "mDark", 0, 0, ease(f, 10, 130));
                   // The towers don't really grow: the whole still slides up by 560 from behind
                   // the ground. Its foot goes from 1320 to 760, so it stays below the ground's
                   // edge at 640 and out of sight.
                   place(p, "mTowers", 0, 420 - 560 * ease(f, 1, 180));
                   place(p, "mGround", 0, 0);
                   place(p, "mTobo", 895 - 70, 650 - 170);  // beside his post, clear of the caption
                   setAlpha(p, "mCaption", ease(f, 78, 94) * (1 - ease(f, 172, 188)));
               });
}
ART_SYMBOLS(addScene4)

// --- Scene 5: Tobo climbs his post, sees two equal dreams fly up as stars, and knows.

void addScene5() {
    // The same scale as the tall towers of scene 4, so the streets match from one scene to the
    // next.
    constexpr double FS = 0.8;
    // The middle tower in pieces, all from TALL[1]: its top three floors here, its last two in the
    // base. The twins fill the gap between as layers of their own.
    addStill("FilmPairTower", 200, 760, [](cairo_t* cr) { tower(cr, 100, 760, FS, 2, {19, 6, 40}); });
    addStill("FilmPairTowerBase", 200, 200, [](cairo_t* cr) { tower(cr, 100, 200, FS, 0, {1, 35}); });
    addCaption("FilmCaptionOpening05", N_("Two equal dreams side by side fly home as stars!"));
    std::vector<Paint> backdrop = {[](cairo_t* cr) { nightSky(cr, "FilmOpening05", pal::SKY_MID, 0.3); }};
    // The middle tower is left out of the backdrop. Its place, 170 + 230 = 400, is cx below, where
    // the loose pieces are stacked instead.
    for (int t : {0, 2})
        for (Paint& p : towerParts(170 + t * 230, 700, FS, t + 1, TALL[t])) backdrop.push_back(std::move(p));
    addPictureInParts("SymbolOpeningScene05", 216, std::move(backdrop),
               {{"SymbolWorldBGStars01", "mStars"},
                {"FilmPairTower", "mTop"},
                {"FilmPairTowerBase", "mBase"},
                {"FilmDreamGlow", "mPairGlow"},
                {"Floor18", "mPairA"},
                {"Floor18", "mPairB"},
                {"FilmBurst", "mBurst"},
                {"FilmRisingStar", "mRiseA"},
                {"FilmRisingStar", "mRiseB"},
                {"FilmGroundStrip", "mGround"},
                {"FilmToboClimb", "mTobo"},
                {"FilmCaptionOpening05", "mCaption"}},
               [](rt::Container& p, int f) {
                   const double fh = FLOOR_H * FS, fw = FLOOR_W * FS, cx = 400;
                   loop(p, "mStars");
                   // The stars start dark, as scene 4 left them, and come back from 120 on, after
                   // the twins have burst.
                   setAlpha(p, "mStars", ease(f, 120, 200));
                   // Tobo climbs to his lamp.
                   showFrame(p, "mTobo", 1 + static_cast<int>(23 * ease(f, 6, 60)));
                   // The climb runs from frame 1 to 24. The fraction is cut off, so the last pose
                   // comes when the ramp is complete, at 60. 281 is the drop to the foot of this
                   // taller layer.
                   place(p, "mTobo", 790, 650 - 281);
                   place(p, "mGround", 0, 0);
                   // The two equal floors glow, burst and fly up; the tower above them falls
                   // two storeys onto the rest.
                   const double baseTop = 700 - 2 * fh;  // top of the two floors at the foot
                   // The top of the upper twin, four storeys above the foot at 700: two for the
                   // base and two for the pair.
                   double pairY = baseTop - 2 * fh;
                   int burst = 92;
                   double pulse = 0.6 + 0.4 * std::sin(f * 0.25);
                   // The twins and their glow go out on the very frame the burst appears, so there
                   // is neither a gap nor an overlap.
                   double there = f < burst ? 1 : 0;
                   place(p, "mPairA", cx - fw / 2, pairY, there, FS);
                   place(p, "mPairB", cx - fw / 2, pairY + fh, there, FS);
                   place(p, "mPairGlow", cx - 110 * 1.2, pairY + fh - 90 * 1.2, there * pulse * ease(f, 60, 80), 1.2);
                   // Frame 92 shows the burst's frame 1 and frame 105 its frame 14. Outside that
                   // stretch the next line hides the layer.
                   showFrame(p, "mBurst", f - burst + 1);
                   place(p, "mBurst", cx - 180, pairY + fh - 180, f >= burst && f < burst + 14 ? 1 : 0);
                   double rise = ease(f, burst + 2, burst + 70);
                   // The rising stars stay hidden until two frames into the burst, then fade from
                   // 152 to 166.
                   double ra = f >= burst + 2 ? 1 - progress(f, burst + 60, burst + 74) : 0;
                   loop(p, "mRiseA");
                   loop(p, "mRiseB");
                   place(p, "mRiseA", cx - 80 - 60 * rise, pairY - 500 * rise, ra);
                   // This star starts 20 lower but climbs 20 more, so the two end level while they
                   // drift 120 farther apart.
                   place(p, "mRiseB", cx + 0 + 60 * rise, pairY + 20 - 520 * rise, ra);
                   double fall = 2 * fh * ease(f, burst + 8, burst + 26);
                   place(p, "mBase", cx - 100, 700 - 200);
                   // The top rests on the upper twin and waits 8 frames after the burst. It then
                   // falls 2 * fh, which brings its foot exactly to baseTop.
                   place(p, "mTop", cx - 100, pairY - 760 + fall);
                   setAlpha(p, "mCaption", ease(f, 150, 166));
               });
}
ART_SYMBOLS(addScene5)

}  // namespace
}  // namespace art::films
