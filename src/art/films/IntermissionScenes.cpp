// The intermission film, halfway: the fog comes, and a star Tobo freed comes back to light his
// way. Six scenes (see STORY.md); scenes 4 to 6 are layers of one picture, 4 at the back.
#include <cmath>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "art/films/FilmKit.h"
#include "art/worlds/Scenery.h"
#include "runtime/Container.h"
#include "runtime/Translate.h"

namespace art::films {
namespace {

constexpr double OVERSCAN = 1.125;  // a world's night drawn a little larger, so it can pan

// Where the lamp's glass is when Tobo holds it high, from the top-left of his layer.
constexpr double LAMP_DX = 104, LAMP_DY = 120;
constexpr double TOBO_X = 300, TOBO_Y = 640 - 170;  // his layer in scenes 5 and 6

void addScene1() {
    addCaption("FilmCaptionInter01", N_("Halfway there: Tobo counts the stars he won back."));
    std::vector<Layer> layers = {{"SymbolWorld04BG", "mNight"}, {"SymbolWorldBGStars02", "mStars"}};
    for (int i = 0; i < 5; ++i) layers.push_back({"FilmStar", "mWon" + std::to_string(i)});
    layers.push_back({"FilmToboCount", "mTobo"});
    layers.push_back({"FilmCaptionInter01", "mCaption"});
    addPicture("SymbolIntermissionScene01", 192, nullptr, layers, [](rt::Container& p, int f) {
        double pan = -100 * ease(f, 1, 192);
        place(p, "mNight", pan, -60, 1, OVERSCAN);
        loop(p, "mStars");
        for (int i = 0; i < 5; ++i) {
            int on = 30 + i * 18;
            std::string k = "mWon" + std::to_string(i);
            loop(p, k);
            place(p, k, 420 + i * 85 + pan * 0.3, 70 + 40 * std::sin(i * 1.7), ease(f, on, on + 8));
        }
        loop(p, "mTobo");
        place(p, "mTobo", 250 + pan * 1.125, 575 - 170 * 1.25, 1, 1.25);
        setAlpha(p, "mCaption", ease(f, 20, 34) * (1 - ease(f, 170, 184)));
    });
}
ART_SYMBOLS(addScene1)

void addScene2() {
    addCaption("FilmCaptionInter02", N_("But over the marshes, a fog rises."));
    addPicture("SymbolIntermissionScene02", 77, nullptr,
               {{"SymbolWorld08BG", "mMarsh"},
                {"FilmFogBank", "mFogFar"},
                {"FilmFogBank", "mFogNear"},
                {"FilmCaptionInter02", "mCaption"}},
               [](rt::Container& p, int f) {
                   place(p, "mMarsh", -40 * ease(f, 1, 77), -40, 1, OVERSCAN);
                   place(p, "mFogFar", 300 - 5 * f, 220, 0.8);
                   place(p, "mFogNear", 700 - 9 * f, 330, 0.9);
                   setAlpha(p, "mCaption", ease(f, 6, 18));
               });
}
ART_SYMBOLS(addScene2)

void addScene3() {
    addPicture("SymbolIntermissionScene03", 115, nullptr,
               {{"SymbolWorld10BG", "mCity"},
                {"FilmFogVeil", "mVeil"},
                {"FilmFogBank", "mFogA"},
                {"FilmFogBank", "mFogB"},
                {"FilmToboLookUp", "mTobo"}},
               [](rt::Container& p, int f) {
                   // The fog swallows the windows one street after another.
                   place(p, "mCity", -30 * ease(f, 1, 115), -40, 1, OVERSCAN);
                   place(p, "mVeil", 0, 0, 0.9 * ease(f, 10, 100));
                   place(p, "mFogA", 900 - 12 * f, 300, ease(f, 1, 20));
                   place(p, "mFogB", -1600 + 10 * f + 500, 420, ease(f, 1, 30));
                   loop(p, "mTobo");
                   place(p, "mTobo", 430, 640 - 170);
               });
}
ART_SYMBOLS(addScene3)

// The backdrop of the towers lost in the fog, in parts: the sky, each floor, then the fog.
std::vector<Paint> foggyTowers() {
    std::vector<Paint> parts = {
        [](cairo_t* cr) { scenery::sky(cr, {{0, 0x5E6477}, {0.55, 0x9CA2B2}, {1, 0xB9BECB}}); }};
    // Towers lost in the fog: their floors grey, no light left in them.
    const std::vector<int> floors[] = {{4, 11, 25, 8, 33, 16}, {19, 6, 40, 13, 27}, {22, 9, 30, 5, 38, 15}};
    for (int t = 0; t < 3; ++t)
        for (Paint& p : towerParts(180 + t * 300, 760 - (t % 2) * 30, 0.85, t + 1, floors[t])) parts.push_back(std::move(p));
    parts.push_back([](cairo_t* cr) {
        Color::hex(0x9CA2B2, 0.72).use(cr);
        cairo_paint(cr);
        scenery::mist(cr, "FilmInter04", 380, 340, Color::hex(0xD5D8E0), 0.8);
    });
    return parts;
}

void addScene4() {
    addPictureInParts("SymbolIntermissionScene04", 72,
               foggyTowers(),
               {{"FilmFogThin", "mFog"}}, [](rt::Container& p, int f) {
                   place(p, "mFog", -300 - 4 * f, 260, 0.8);
               });
}
ART_SYMBOLS(addScene4)

void addScene5() {
    // A falling star: the star below, its trail above.
    addLoop("FilmFallingStar", 80, 200, 4, 2, [](cairo_t* cr, int p) {
        cairo_save(cr);
        cairo_translate(cr, 0, 200);
        cairo_scale(cr, 1, -1);
        drawSymbol(cr, "FilmRisingStar", 0, 0, 1, p * 2);
        cairo_restore(cr);
    });
    addPicture("SymbolIntermissionScene05", 120, nullptr, {{"FilmBlaze", "mBlaze"}, {"FilmFallingStar", "mStar"}},
               [](rt::Container& p, int f) {
                   const double lx = TOBO_X + LAMP_DX, ly = TOBO_Y + LAMP_DY;
                   constexpr int LAND = 50;
                   double fall = ease(f, 8, LAND);
                   loop(p, "mStar");
                   place(p, "mStar", lx - 40 + 240 * (1 - fall), ly - 180 - 520 * (1 - fall), f < LAND ? 1 : 0);
                   double blaze = ease(f, LAND - 2, LAND + 14);
                   double s = 0.4 + 0.6 * blaze;
                   place(p, "mBlaze", lx - 260 * s, ly - 260 * s, blaze, s);
               });
}
ART_SYMBOLS(addScene5)

void addScene6() {
    addCaption("FilmCaptionInter06", N_("With a star in his lamp, Tobo walks on."));
    addPicture("SymbolIntermissionScene06", 192, nullptr,
               {{"SymbolWorld08BG", "mAhead"},
                {"FilmFogVeil", "mVeil"},
                {"FilmToboLampHigh", "mHolding"},
                {"FilmToboLampHighStar", "mLit"},
                {"FilmToboWalkStar", "mWalking"},
                {"FilmCaptionInter06", "mCaption"}},
               [](rt::Container& p, int f) {
                   // As the grey and the star's light fall away, the fog thins over the night
                   // he walks on into: the marshes the fog came from, not an empty dark.
                   const double ahead = ease(f, 60, 120);
                   place(p, "mAhead", -60 * progress(f, 60, 192), -40, ahead, OVERSCAN);
                   place(p, "mVeil", 0, 0, 0.45 * ahead);
                   loop(p, "mHolding");
                   loop(p, "mLit");
                   loop(p, "mWalking");
                   place(p, "mHolding", TOBO_X, TOBO_Y, 1 - progress(f, 50, 54));
                   place(p, "mLit", TOBO_X, TOBO_Y, progress(f, 50, 54) * (1 - progress(f, 86, 92)));
                   // Off he goes into the grey, smaller with every step.
                   double walk = progress(f, 86, 192);
                   double s = 1 - 0.35 * walk;
                   place(p, "mWalking", TOBO_X + 420 * walk, TOBO_Y + 170 * (1 - s) - 40 * walk,
                         progress(f, 86, 92), s);
                   setAlpha(p, "mCaption", ease(f, 96, 110));
               });
}
ART_SYMBOLS(addScene6)

}  // namespace
}  // namespace art::films
