// The closing credits: pages of names on a paper card over the sleeping town, one after the
// other; then the last picture, morning over the little houses as Tobo's lamp goes out.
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

// The text is kept untranslated and goes through rt::tr when the page is painted. A heading gets
// darker ink and more line spacing as well as its flag to lettering.
struct Line {
    std::string text;
    double size;
    bool heading;
};
using Page = std::vector<Line>;

// The same names as the credits panel of the menu.
const std::vector<Page> PAGES = {
    {{N_("Tobo's Towers"), 46, true}, {N_("a night-time puzzle of towers"), 22, false},
     {N_("made by the Korvel studio"), 24, false}},
    {{N_("Game design and code"), 26, true}, {N_("the Korvel team"), 24, false}, {N_("Pictures and animation"), 26, true},
     {N_("the Korvel team"), 24, false}, {N_("Music and sound"), 26, true}, {N_("the Korvel team"), 24, false}},
    {{N_("Made with"), 26, true}, {N_("SDL2 — window, input and sound — zlib licence"), 21, false},
     {N_("cairo — drawing — LGPL 2.1 or MPL 1.1"), 21, false},
     {N_("nlohmann/json — the saved game — MIT licence"), 21, false},
     {N_("CLI11 — the command line — BSD 3-clause licence"), 21, false},
     {N_("MuseScore General — sound font of the music — MIT licence"), 21, false}},
    {{N_("Lettering"), 26, true}, {N_("Quicksand — SIL Open Font Licence 1.1"), 22, false},
     {N_("Comic Neue — SIL Open Font Licence 1.1"), 22, false},
     {N_("DejaVu Sans — fallback — Bitstream Vera licence"), 22, false}},
    {{N_("Thank you for playing,"), 38, true}, {N_("and good night!"), 38, true},
     {N_("Tobo and the whole town wish you a sky full of stars."), 20, false}},
};
constexpr int PAGE_FRAMES = 110;  // a page fades in, holds long enough to read, and fades out
// Used at both ends of a page, so PAGE_FRAMES must stay well above twice this value for a page to
// stand fully visible.
constexpr int FADE = 14;
// The card's place in the picture; the pages are painted in the card's own coordinates, starting
// at 0, 0.
constexpr double CARD_X = 150, CARD_Y = 150, CARD_W = 660, CARD_H = 380;

// Adds up the line heights first, then starts half the total above the card's middle. The
// thank-you page needs 2 * 72.2 + 30 = 174.4, so it starts at 190 - 87.2 = 102.8.
void paintPage(cairo_t* cr, const Page& page) {
    double total = 0;
    for (const Line& l : page) total += l.size * (l.heading ? 1.9 : 1.5);
    double y = CARD_H / 2 - total / 2;
    for (const Line& l : page) {
        // Must use the same factors as the sum above, or the block would no longer be centred.
        double step = l.size * (l.heading ? 1.9 : 1.5);
        // The text is placed 72% of the way down its step and the other 28% follows it, so y moves
        // by exactly one step per line.
        y += step * 0.72;
        lettering(cr, rt::tr(l.text), CARD_W / 2, y, l.size, Color::hex(l.heading ? pal::INK : pal::INK_SOFT), l.heading,
                  CARD_W - 40);
        y += step * 0.28;
    }
}

void addCreditsScreen() {
    std::vector<Layer> layers = {{"SymbolWorld10BG", "mCity"}, {"SymbolWorldBGStars01", "mStars"},
                                 {"FilmCreditsCard", "mCard"}};
    for (std::size_t i = 0; i < PAGES.size(); ++i) {
        // The symbol and layer names are numbered by page index; the frame callback builds the
        // same "mPage" names again, so both must change together.
        std::string name = "FilmCreditsPage" + std::to_string(i);
        const Page page = PAGES[i];
        addStill(name, CARD_W, CARD_H, [page](cairo_t* cr) { paintPage(cr, page); });
        layers.push_back({name, "mPage" + std::to_string(i)});
    }
    // The card is painted 10 in from the corner of a still 40 larger than itself, which is why the
    // layer is placed at CARD_X - 10 and CARD_Y - 10.
    addStill("FilmCreditsCard", CARD_W + 40, CARD_H + 40,
             [](cairo_t* cr) { paperCard(cr, "FilmCreditsCard", 10, 10, CARD_W, CARD_H); });
    // Follows the page list: five pages of 110 frames make 550. Captured by value below, as the
    // callback runs after this function has returned.
    const int frames = static_cast<int>(PAGES.size()) * PAGE_FRAMES;
    addPicture("SymbolFinalCreditsScreen", frames, nullptr, layers, [frames](rt::Container& p, int f) {
        place(p, "mCity", -80 * ease(f, 1, frames), -60, 1, 1.125);
        loop(p, "mStars");
        // Card and pages use the same sine, so the words ride with the paper instead of sliding
        // over it.
        place(p, "mCard", CARD_X - 10, CARD_Y - 10 - 4 * std::sin(f * 0.02));
        for (std::size_t i = 0; i < PAGES.size(); ++i) {
            int from = static_cast<int>(i) * PAGE_FRAMES;
            // Page 1 starts at 110: it comes in over frames 112 to 124 and goes out over 206 to
            // 220. The next page waits until 222, so two pages never show at once.
            double a = ease(f, from + 2, from + FADE) * (1 - ease(f, from + PAGE_FRAMES - FADE, from + PAGE_FRAMES));
            if (i + 1 == PAGES.size()) a = ease(f, from + 2, from + FADE);  // the last page stays
            place(p, "mPage" + std::to_string(i), CARD_X, CARD_Y - 4 * std::sin(f * 0.02), a);
        }
    });
}
ART_SYMBOLS(addCreditsScreen)

// Morning comes to the little houses; Tobo sleeps on and his lamp goes out.
void addCreditsScene() {
    addCaption("FilmCaptionTheEnd", N_("The End"));
    // The light's centre is at 150, 150 of its still, and the same 150 is taken off again where
    // mGlow is placed.
    addStill("FilmLampGlow", 300, 300,
             [](cairo_t* cr) { softGlow(cr, 150, 150, 140, 140, Color::hex(pal::WINDOW), 0.6, 0.35, 0.45); });
    addBand("FilmMorningPost", 360, [](cairo_t* cr) {
        Pen pen(cr, "FilmMorningPost", 1);
        auto hill = scenery::ridge("FilmMorningPost", 600, 20);
        scenery::land(pen, hill, Color::hex(0x4A5A8A), Color::hex(0x2A3460));
        // The post's top, the curved arm and the lamp share these coordinates: the arm leaves the
        // post at 720, 394 and ends at 682, 388, where handLamp is drawn. Move them together.
        pen.roundRect(716, 390, 9, 220, 3);
        pen.fillAndInk(Color::hex(pal::SLATE).darker(0.3));
        pen.moveTo(720, 394);
        pen.curveTo(710, 374, 686, 374, 682, 388);
        pen.ink(3);
        cairo_new_path(cr);
        handLamp(cr, 682, 388, 0);
    });
    addPicture("SymbolFinalCreditsScene", 240, [](cairo_t* cr) { nightSky(cr, "FilmCreditsScene", pal::SKY_DUSK); },
               {{"SymbolWorldBGStars01", "mStars"},
                {"FilmDawn", "mDawn"},
                {"FilmLittleHouses", "mHouses"},
                {"FilmMorningPost", "mGround"},
                {"FilmLampGlow", "mGlow"},
                {"FilmToboSleep", "mTobo"},
                {"FilmCaptionTheEnd", "mCaption"}},
               [](rt::Container& p, int f) {
                   loop(p, "mStars");
                   // The stars fade over frames 20 to 160 while the dawn layer comes up over 10 to
                   // 180, so the two cross rather than follow each other.
                   setAlpha(p, "mStars", 1 - ease(f, 20, 160));
                   place(p, "mDawn", 0, 0, ease(f, 10, 180));
                   place(p, "mHouses", 0, 300);
                   place(p, "mGround", 0, 0);
                   // Centres the glow at 682, 404, which is 16 below the end of the arm. It is out
                   // by frame 130, before the dawn is complete.
                   place(p, "mGlow", 682 - 150, 404 - 150, 1 - ease(f, 60, 130));
                   loop(p, "mTobo");
                   place(p, "mTobo", 610, 606 - 170);
                   // Waits until the lamp is out, and is complete at frame 196, leaving 44 of the
                   // 240 frames to read it.
                   setAlpha(p, "mCaption", ease(f, 170, 196));
               });
}
ART_SYMBOLS(addCreditsScene)

}  // namespace
}  // namespace art::films
