// The final film: the last tower lets its dreams go, the sky comes back, and Tobo sets his
// borrowed star free. Nine scenes (see STORY.md); 4, 5 and 8 are the animations of the climax.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "art/films/FilmKit.h"
#include "art/worlds/Scenery.h"
#include "runtime/Container.h"
#include "runtime/Translate.h"

namespace art::films {
namespace {

// Registers the nine pictures of the closing film. Each scene function names its layers from back
// to front and hands over a function that works out every layer's position, size and opacity from
// the frame number f alone, so no state passes from one frame to the next. Scenes also lean on
// each other's stills by name: scene 3 registers the tower top that scene 4 shows, and scene 5 the
// row of houses that returns in scene 7. The ground strip and several other layers are registered
// elsewhere. Numbers repeated between neighbouring scenes keep the picture from jumping at a cut.
constexpr double OVERSCAN = 1.125;
// The twins sit at indexes 3 and 4, so the three floors above them are 26, 11 and 34. Scenes 3 and
// 4 show those same three as a separate still; change one list and the other must follow.
const std::vector<int> LAST_TOWER = {26, 11, 34, 18, 18, 3, 29, 8, 14};  // top down; 18 twice
// Scenes 1 and 5 both use this scale, so the tower that comes apart is the size of the one first
// seen.
constexpr double LT_SCALE = 0.62;

// Builds a floor's symbol name with two digits: 3 gives "Floor03" and 18 gives "Floor18". Five
// letters, up to ten digits and the closing zero just fill the 16 bytes.
std::string floorName(int type) {
    char name[16];
    std::snprintf(name, sizeof name, "Floor%02d", type);
    return name;
}

// --- 1: the storm clears over the cliffs; the last and tallest tower, Tobo small at its foot.
void addScene1() {
    // The tower stands at the middle of a 120 wide still with its foot on the bottom edge, at 900.
    addStillInParts("FilmLastTower", 120, 900, towerParts(60, 900, LT_SCALE, 2, LAST_TOWER));
    addCaption("FilmCaptionFinal01", N_("As the storm passed, one last tower stood against the sky."));
    addPicture("SymbolFinalScene01", 110, nullptr,
               {{"SymbolWorld09BG", "mCliffs"}, {"FilmLastTower", "mTower"}, {"FilmGroundStrip", "mGround"},
                {"FilmToboLookUp", "mTobo"}, {"FilmCaptionFinal01", "mCaption"}},
               [](rt::Container& p, int f) {
                   // The eye climbs from Tobo up the tower.
                   double tilt = ease(f, 1, 110);
                   // The cliffs slide down by 90 while tower, ground and Tobo all slide by 150.
                   // The slower move makes the cliffs look far off; the other three must share one
                   // figure or the tower would part from the ground.
                   place(p, "mCliffs", -60, -90 + 90 * tilt, 1, OVERSCAN);
                   place(p, "mTower", 420, -190 + 150 * tilt + 40);
                   place(p, "mGround", 0, 150 * tilt);
                   loop(p, "mTobo");
                   // 640 is the line he stands on and 170 the drop from the top of his layer to
                   // his feet. The same 170 is taken off wherever he stands in these scenes.
                   place(p, "mTobo", 520, 640 - 170 + 150 * tilt);
                   // One ramp brings the caption in and the other takes it out; multiplied, they
                   // hold it at full from frame 24 to 94 and clear it by 106, before the cut at
                   // 110.
                   setAlpha(p, "mCaption", ease(f, 10, 24) * (1 - ease(f, 94, 106)));
               });
}
ART_SYMBOLS(addScene1)

// --- 2: close on Tobo's eyes, wide and sure.
void addScene2() {
    // The scene's frame is passed straight on as the frame of the eyes, so the two run in step for
    // all 8 frames.
    addPicture("SymbolFinalScene02", 8, nullptr, {{"FilmToboEyes", "mEyes"}},
               [](rt::Container& p, int f) { showFrame(p, "mEyes", f); });
}
ART_SYMBOLS(addScene2)

// --- 3: at the very top, two equal dreams glow side by side.
constexpr double TOP_SCALE = 1.4;
// Scenes 3, 4, 5 and 7 all use this backdrop, which keeps one sky behind the whole sequence.
void paintTopSky(cairo_t* cr) { nightSky(cr, "FilmFinal03", pal::SKY_MID, 1.2); }

void addScene3() {
    // The still's foot is at (110, 720), so placing it at cx - 110 and pairY - 720 rests the three
    // floors exactly on the upper twin. Scene 4 relies on the same two offsets.
    addStill("FilmTowerTop", 220, 720, [](cairo_t* cr) { tower(cr, 110, 720, TOP_SCALE, 2, {26, 11, 34}); });
    addPicture("SymbolFinalScene03", 56, paintTopSky,
               {{"SymbolWorldBGStars01", "mStars"}, {"FilmTowerTop", "mTop"}, {"FilmDreamGlow", "mGlow"},
                {floorName(18), "mPairA"}, {floorName(18), "mPairB"}},
               [](rt::Container& p, int f) {
                   const double fh = FLOOR_H * TOP_SCALE, fw = FLOOR_W * TOP_SCALE, cx = 480;
                   double drift = 30 * ease(f, 1, 56);
                   // pairY is the top of the upper twin. The pair's foot starts 60 below 720 and
                   // drifts up to 30 below it, which is where scene 4 picks it up.
                   double pairY = 720 - 2 * fh + 60 - drift;
                   loop(p, "mStars");
                   place(p, "mTop", cx - 110, pairY - 720);
                   place(p, "mPairA", cx - fw / 2, pairY, 1, TOP_SCALE);
                   place(p, "mPairB", cx - fw / 2, pairY + fh, 1, TOP_SCALE);
                   // Swings between 0.1 and 1, about once every 21 frames, so the glow dims
                   // without quite going out.
                   double pulse = 0.55 + 0.45 * std::sin(f * 0.3);
                   // 110 and 90 are taken off at the glow's own scale, which centres it on the
                   // seam between the twins at pairY + fh.
                   place(p, "mGlow", cx - 110 * 2.2, pairY + fh - 90 * 2.2, pulse, 2.2);
               });
}
ART_SYMBOLS(addScene3)

// --- 4: they burst into stars, and the stars spin up and away.
constexpr int SPARKS = 9;
void addScene4() {
    std::vector<Layer> layers = {{"SymbolWorldBGStars01", "mStars"}, {"FilmTowerTop", "mTop"},
                                 {floorName(18), "mPairA"}, {floorName(18), "mPairB"}, {"FilmBurst", "mBurst"}};
    // The frame function finds each spark by this same built name, so both loops must count to
    // SPARKS and spell the name alike.
    for (int i = 0; i < SPARKS; ++i) layers.push_back({"FilmStar", "mSpark" + std::to_string(i)});
    addPicture("SymbolFinalScene04", 102, paintTopSky, layers, [](rt::Container& p, int f) {
        const double fh = FLOOR_H * TOP_SCALE, fw = FLOOR_W * TOP_SCALE, cx = 480;
        // The + 30 equals scene 3's last value, 60 - 30, so the twins don't jump at the cut.
        const double pairY = 720 - 2 * fh + 30;
        // The frame on which the twins vanish and the burst and sparks appear; the other timings
        // up to the landing of the top hang on it. The floors above wait 16 frames more, then drop
        // two storeys in 24.
        constexpr int BURST = 14;
        loop(p, "mStars");
        // The floors above sink onto what is left once the pair has gone.
        place(p, "mTop", cx - 110, pairY - 720 + 2 * fh * ease(f, BURST + 16, BURST + 40));
        // The twins tremble in opposite directions, since one adds the shake and the other
        // subtracts it.
        double shake = f < BURST ? 2.5 * std::sin(f * 2.1) : 0;
        place(p, "mPairA", cx - fw / 2 + shake, pairY, f < BURST ? 1 : 0, TOP_SCALE);
        place(p, "mPairB", cx - fw / 2 - shake, pairY + fh, f < BURST ? 1 : 0, TOP_SCALE);
        // Frame 14 shows the burst's frame 1 and frame 25 its frame 12. Earlier the sum is zero or
        // less, but the opacity on the next line is then 0.
        showFrame(p, "mBurst", f - BURST + 1);
        place(p, "mBurst", cx - 180 * 1.5, pairY + fh - 180 * 1.5, f >= BURST && f < BURST + 12 ? 1 : 0, 1.5);
        for (int i = 0; i < SPARKS; ++i) {
            std::string k = "mSpark" + std::to_string(i);
            loop(p, k);
            double t = ease(f, BURST, 102);
            // The nine sparks start 40 degrees apart and turn together by up to 5 radians, a
            // little over three quarters of a circle.
            double a = i * 2 * M_PI / SPARKS + t * 5;
            double r = 40 + 320 * t;
            // The ring is squashed to 0.8 across and 0.35 down, so it looks tilted. Its radius
            // grows from 40 to 360 while its centre climbs 600.
            double x = cx + std::cos(a) * r * 0.8, y = pairY + fh - 600 * t + std::sin(a) * r * 0.35;
            double s = 1.4 - 0.7 * t;
            // 40 * s keeps a spark centred while it shrinks from 1.4 to 0.7. The sparks dim to
            // half over the last frames and are still in sight at the cut.
            place(p, k, x - 40 * s, y - 40 * s, f >= BURST ? 1 - progress(f, 90, 102) * 0.5 : 0, s);
        }
    });
}
ART_SYMBOLS(addScene4)

// --- 5: the whole tower lets go: floor after floor floats off as a star, and the towers sink
// back into little houses.
void paintLittleHouses(cairo_t* cr) {
    Pen pen(cr, "FilmLittleHouses", 1);
    // One wall colour for each of the seven houses; a longer row needs more entries here.
    const std::uint32_t walls[] = {pal::SAND, pal::SAGE, pal::ROSE, pal::SKY, pal::OCHRE, pal::LILAC, pal::TERRACOTTA};
    for (int i = 0; i < 7; ++i) {
        // The 70 + i * 137 spacing is repeated in scene 7 to set the window lights, so the two
        // must change together. Heights go round 80, 102 and 124, and roofs take turns.
        scenery::House h{70.0 + i * 137, 300, 96, 80.0 + (i % 3) * 22, 46, Color::hex(walls[i]).darker(0.1),
                         Color::hex(i % 2 ? pal::PLUM : pal::BRICK).darker(0.1), 0.7, i % 2 == 0};
        scenery::house(pen, h);
    }
}

void addScene5() {
    addStill("FilmLittleHouses", W, 320, paintLittleHouses);
    std::vector<Layer> layers = {{"SymbolWorldBGStars01", "mStars"}};
    // Each floor gets its own star, pushed right after it. The roof, houses and ground follow, so
    // the ground hides whatever sinks below its edge.
    for (std::size_t i = 0; i < LAST_TOWER.size(); ++i) {
        layers.push_back({floorName(LAST_TOWER[i]), "mFloor" + std::to_string(i)});
        layers.push_back({"FilmStar", "mFreed" + std::to_string(i)});
    }
    layers.push_back({"Roof02", "mRoof"});
    layers.push_back({"FilmLittleHouses", "mHouses"});
    layers.push_back({"FilmGroundStrip", "mGround"});
    addCaption("FilmCaptionFinal05", N_("Floor after floor flew home as stars."));
    layers.push_back({"FilmCaptionFinal05", "mCaption"});
    // Nine floors just suit 189 frames: the last lets go at 106 and its star settles at 170. Each
    // floor added to the tower pushes that back by 12, so two more would overrun the scene.
    addPicture("SymbolFinalScene05", 189, paintTopSky, layers, [](rt::Container& p, int f) {
        const double s = LT_SCALE, fh = FLOOR_H * s, fw = FLOOR_W * s, cx = 480, base = 650;
        const int n = static_cast<int>(LAST_TOWER.size());
        loop(p, "mStars");
        // From the top down, one floor every twelve frames lifts off and becomes a star.
        int gone = 0;
        for (int i = 0; i < n; ++i) {
            int go = 10 + i * 12;
            std::string k = std::to_string(i);
            double rise = ease(f, go, go + 24);
            // A floor counts as gone from the frame its star appears, and the roof height below is
            // worked out from this count.
            if (f >= go + 6) ++gone;
            // The floor's resting top: i = 0 is nine storeys above the base, i = 8 just one.
            double y = base - (n - i) * fh;
            double wobble = 8 * std::sin(f * 0.2 + i) * rise;
            // The floor fades from go + 4 to go + 16 and its star shows from go + 6, so the two
            // overlap. The wobble is scaled by rise, which keeps floors still until they lift.
            place(p, "mFloor" + k, cx - fw / 2 + wobble, y - 140 * rise, 1 - progress(f, go + 4, go + 16), s);
            loop(p, "mFreed" + k);
            double fly = ease(f, go + 6, go + 60);
            // The star shares the floor's rise of 140 and adds 420 of its own, so it sets out from
            // where the floor is. Even floors send theirs left and odd ones right, each wider than
            // the last.
            double sx = cx + (i % 2 ? 1 : -1) * (60 + 25 * i) * fly, sy = y - 140 * rise - 420 * fly;
            place(p, "mFreed" + k, sx - 40, sy - 40, f >= go + 6 ? 1 - progress(f, go + 50, go + 64) * 0.4 : 0);
        }
        // The roof comes down as the floors go, and settles on a little house.
        double roofY = base - (n - gone) * fh - (ROOF_H - 4) * s;
        // The roof drops one whole storey each time gone goes up. The last floor is counted at
        // frame 112, so the roof is down before it starts to fade at 130.
        place(p, "mRoof", cx - ROOF_W * s / 2, roofY, 1 - ease(f, 130, 150), s);
        // The houses rise the last 120 and come to rest at 350, the height at which scene 7 shows
        // them.
        place(p, "mHouses", 0, base - 300 + 120 * (1 - ease(f, 120, 170)), ease(f, 120, 150));
        place(p, "mGround", 0, 10);
        setAlpha(p, "mCaption", ease(f, 16, 30) * (1 - ease(f, 168, 182)));
    });
}
ART_SYMBOLS(addScene5)

// --- 6: the town lies low and cosy again under a sky brimming with stars.
void addScene6() {
    addCaption("FilmCaptionFinal06", N_("And the sky belonged to the stars again."));
    std::vector<Layer> layers = {{"SymbolWorld10BG", "mCity"}, {"SymbolWorldBGStars01", "mStars"}};
    for (int i = 0; i < 6; ++i) layers.push_back({"FilmStar", "mBright" + std::to_string(i)});
    layers.push_back({"FilmCaptionFinal06", "mCaption"});
    addPicture("SymbolFinalScene06", 137, nullptr, layers, [](rt::Container& p, int f) {
        // The bright stars take half of this pan, so they seem farther away than the city.
        double pan = -90 * ease(f, 1, 137);
        place(p, "mCity", pan, -80, 1, OVERSCAN);
        loop(p, "mStars");
        for (int i = 0; i < 6; ++i) {
            std::string k = "mBright" + std::to_string(i);
            loop(p, k);
            // The stars come in ten frames apart, the last full at 70. The sine scatters their
            // heights between 10 and 110 in the same way on every frame.
            place(p, k, 90 + i * 150 + pan * 0.5, 60 + 50 * std::sin(i * 2.3), ease(f, 10 + i * 10, 20 + i * 10),
                  0.7 + 0.1 * (i % 3));
        }
        setAlpha(p, "mCaption", ease(f, 24, 38) * (1 - ease(f, 120, 134)));
    });
}
ART_SYMBOLS(addScene6)

// --- 7: windows light up, and the stars line up into a small round figure with a tuft.
std::vector<scenery::Pt> figurePoints() {
    // The order matters to the line drawing in scene 7: 0 to 9 go round the body, 10 to 12 are the
    // tuft, and 13 and 14, the eyes, get no lines.
    std::vector<scenery::Pt> pts;
    for (int i = 0; i < 10; ++i) {
        // The quarter turn taken off puts point 0 at the top, (480, 125), where the tuft is joined
        // on.
        double a = i * 2 * M_PI / 10 - M_PI / 2;
        pts.push_back({480 + 95 * std::cos(a), 240 + 115 * std::sin(a)});
    }
    pts.push_back({480, 90});   // the tuft
    pts.push_back({455, 100});
    pts.push_back({505, 100});
    pts.push_back({452, 215});  // his eyes
    pts.push_back({508, 215});
    return pts;
}

void addScene7() {
    auto target = figurePoints();
    // Both lambdas hold their own copy of the points, as they outlive this call. The still is
    // placed at 0, 0, so its lines fall on the same coordinates as the stars.
    addStill("FilmFigureLines", W, 420, [target](cairo_t* cr) {
        cairo_set_line_width(cr, 1.6);
        Color::hex(pal::WINDOW, 0.7).use(cr);
        for (int i = 0; i < 10; ++i) {
            // The remainder closes the ring by joining point 9 to point 0.
            cairo_move_to(cr, target[i].x, target[i].y);
            cairo_line_to(cr, target[(i + 1) % 10].x, target[(i + 1) % 10].y);
        }
        for (int i = 10; i < 13; ++i) {
            cairo_move_to(cr, target[0].x, target[0].y);
            cairo_line_to(cr, target[i].x, target[i].y);
        }
        // All the lines are stroked at once, so where they meet the see-through colour isn't laid
        // on twice.
        cairo_stroke(cr);
    });
    std::vector<Layer> layers = {{"FilmLittleHouses", "mHouses"}};
    for (int i = 0; i < 7; ++i) layers.push_back({"FilmWindowLight", "mWin" + std::to_string(i)});
    layers.push_back({"FilmFigureLines", "mLines"});
    for (std::size_t i = 0; i < target.size(); ++i) layers.push_back({"FilmStar", "mStar" + std::to_string(i)});
    layers.push_back({"FilmGroundStrip", "mGround"});
    addPicture("SymbolFinalScene07", 128, paintTopSky, layers, [target](rt::Container& p, int f) {
        place(p, "mHouses", 0, 350);
        place(p, "mGround", 0, 10);
        for (int i = 0; i < 7; ++i) {
            int on = 4 + i * 7;
            place(p, "mWin" + std::to_string(i), 70 + i * 137 - 30, 350 + 300 - 60 - 35, ease(f, on, on + 8), 0.8);
        }
        for (std::size_t i = 0; i < target.size(); ++i) {
            std::string k = "mStar" + std::to_string(i);
            loop(p, k);
            // Made anew on each frame from the same name and index, so a star gets the same
            // starting place every time. A generator kept between frames would make the stars jump
            // about.
            Wobble w("FilmFinal07", static_cast<int>(i));
            double sx = w.range(40, 920), sy = w.range(20, 320);
            // Each star sets out 3 frames after the one before. The last one joined by a line,
            // number 12, lands at 116, just before the lines reach full strength at 120.
            double t = ease(f, 20 + static_cast<int>(i) * 3, 80 + static_cast<int>(i) * 3);
            place(p, k, lerp(sx, target[i].x, t) - 40 * 0.6, lerp(sy, target[i].y, t) - 40 * 0.6, 1, 0.6);
        }
        place(p, "mLines", 0, 0, ease(f, 95, 120));
    });
}
ART_SYMBOLS(addScene7)

// --- 8: Tobo lifts his lamp and sets its borrowed star free; it sails up as a shooting star.
void addScene8() {
    // The top left corner of Tobo's layer, shared by both of his poses so that he stays put when
    // they change over.
    constexpr double TX = 360, TY = 620 - 170;
    addCaption("FilmCaptionFinal08", N_("Thank you, little star. Go home."));
    addPicture("SymbolFinalScene08", 148,
               [](cairo_t* cr) {
                   nightSky(cr, "FilmFinal08", pal::SKY_DUSK, 1.3);
                   Pen pen(cr, "FilmFinal08", 1);
                   auto hill = scenery::ridge("FilmFinal08", 600, 30);
                   scenery::land(pen, hill, Color::hex(0x34406E), Color::hex(0x1E2447));
               },
               {{"SymbolWorldBGStars01", "mStars"}, {"FilmToboLampHighStar", "mTobo"},
                {"FilmToboLampHighGlad", "mAfter"}, {"FilmRisingStar", "mStar"}, {"ShootingStar", "mShoot"},
                {"FilmCaptionFinal08", "mCaption"}},
               [](rt::Container& p, int f) {
                   loop(p, "mStars");
                   loop(p, "mTobo");
                   loop(p, "mAfter");
                   constexpr int FREE = 40;
                   // The two poses cross over in six frames, their opacities adding up to 1.
                   place(p, "mTobo", TX, TY, 1 - progress(f, FREE, FREE + 6));
                   place(p, "mAfter", TX, TY, progress(f, FREE, FREE + 6));
                   // The star leaves the lamp and climbs, then streaks across the sky.
                   double up = ease(f, FREE, FREE + 60);
                   loop(p, "mStar");
                   // The star starts at the lamp, 104 across and 127 down in Tobo's layer, less 40
                   // to centre it. It ends at (624, 57), close to where the shooting star begins
                   // at (600, 60), and the two overlap for two frames.
                   place(p, "mStar", TX + 104 - 40 + 200 * up, TY + 127 - 40 - 480 * up,
                         f >= FREE && f < FREE + 60 ? 1 : 0);
                   double shoot = progress(f, FREE + 58, FREE + 90);
                   loop(p, "mShoot");
                   place(p, "mShoot", 600 + 360 * shoot, 60 + 60 * shoot, f >= FREE + 58 && f < FREE + 90 ? 1 : 0);
                   // The caption is gone at 40, the very frame the star leaves the lamp.
                   setAlpha(p, "mCaption", ease(f, 8, 20) * (1 - ease(f, 34, 40)));
               });
}
ART_SYMBOLS(addScene8)

// --- 9: Tobo curls up at the foot of his lamp post and falls asleep under the whole sky.
void paintPostHill(cairo_t* cr) {
    nightSky(cr, "FilmFinal09", pal::SKY_DUSK, 1.6);
    scenery::moon(cr, "FilmFinal09", 760, 140, 40, Color::hex(pal::STAR), 0.45);
    Pen pen(cr, "FilmFinal09", 1);
    auto hill = scenery::ridge("FilmFinal09", 590, 24);
    scenery::land(pen, hill, Color::hex(0x34406E), Color::hex(0x1E2447));
    pen.roundRect(596, 380, 9, 220, 3);
    pen.fillAndInk(Color::hex(pal::SLATE).darker(0.3));
    pen.moveTo(600, 384);
    // The arm bends over to (562, 378), the point where the lamp is hung below; move both
    // together.
    pen.curveTo(590, 364, 566, 364, 562, 378);
    pen.ink(3);
    // Drops any path still held from the arm, so it can't become part of the lamp.
    cairo_new_path(cr);
    handLamp(cr, 562, 378, 0.4);
}

void addScene9() {
    addCaption("FilmCaptionFinal09", N_("Good night, Tobo."));
    addPicture("SymbolFinalScene09", 322, paintPostHill,
               {{"SymbolWorldBGStars01", "mStars"}, {"ShootingStar", "mShoot"}, {"FilmToboSleep", "mTobo"},
                {"FilmCaptionFinal09", "mCaption"}},
               [](rt::Container& p, int f) {
                   loop(p, "mStars");
                   loop(p, "mTobo");
                   place(p, "mTobo", 500, 598 - 170);
                   double shoot = progress(f, 150, 176);
                   loop(p, "mShoot");
                   place(p, "mShoot", 120 + 380 * shoot, 80 + 50 * shoot, f >= 150 && f < 176 ? 1 : 0);
                   // There is no fade out here: the last caption stays up from frame 220 to the
                   // end at 322.
                   setAlpha(p, "mCaption", ease(f, 200, 220));
               });
}
ART_SYMBOLS(addScene9)

}  // namespace
}  // namespace art::films
