// A text whose words change often is shown from pictures of its glyphs drawn once: it must look
// as the same text drawn whole, and a new wording of glyphs already seen must draw nothing new.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "RuntimeTestSupport.h"
#include "runtime/Clip.h"
#include "runtime/Compositor.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "support/PixelGap.h"

namespace {

rt::TextStyle figures(bool outlined) {
    rt::TextStyle s;
    s.font = "Quicksand";
    s.size = 24;
    s.color = 0x2B2233;
    s.align = rt::TextAlign::Center;
    s.shrinkToFit = true;
    if (outlined) s.glowRadius = 3.2;
    return s;
}

using testing_support::channelGap;

struct Difference {
    int pixels = 0;   // pixels that differ by more than the step a filtered edge may round by
    int largest = 0;  // the largest difference of a channel
};

Difference compare(cairo_surface_t* a, cairo_surface_t* b) {
    Difference d;
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    for (int y = 0; y < h; ++y) {
        auto* ra = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a));
        auto* rb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b));
        for (int x = 0; x < w; ++x) {
            const int gap = channelGap(ra[x], rb[x]);
            d.largest = std::max(d.largest, gap);
            d.pixels += gap > 2;
        }
    }
    return d;
}

class TextGlyphsTest : public testing::Test {
protected:
    TextGlyphsTest() { rttest::addSolid("TgSky", 960, 720, 0x4060A0); }

    // The stage with a field at (x, y) showing text, drawn by a compositor of its own.
    cairo_surface_t* shot(bool byGlyphs, const rt::TextStyle& style, const std::string& text, double x, double y,
                          int w, int h, double alpha = 1) {
        rt::Stage stage;
        stage.addChild(std::make_shared<rt::Clip>("TgSky"));
        auto field = std::make_shared<rt::TextField>(120, 28, style);
        field->setChangesOften(byGlyphs);
        field->setText(text);
        field->x = x;
        field->y = y;
        field->alpha = alpha;
        stage.addChild(field);
        EXPECT_EQ(field->shownOver() != nullptr, byGlyphs) << text;
        return rt::Compositor().renderToSurface(stage, 960, 720, w, h);
    }
};

TEST_F(TextGlyphsTest, GlyphsLookAsTheTextDrawnWholeAtEveryWindowSize) {
    struct Case {
        const char* what;
        bool outlined;
        std::string text;
        double x, y;
        int w, h;
        double alpha;
    } cases[] = {
        {"the clock, stage size", false, "01 ' 27 \" ", 800.3, 100.6, 960, 720, 1},
        {"an outlined score, stage size", true, "123456", 800.45, 40.2, 960, 720, 1},
        {"an outlined score, full HD", true, "98070", 800.45, 40.2, 1920, 1080, 1},
        {"the clock, an odd window", false, "59 ' 08 \" ", 801.7, 100.1, 1333, 1000, 1},
        {"a faded outlined score", true, "4711", 800, 40, 960, 720, 0.5},
        {"a score too long for its box, shrunk", true, "123456789012", 800, 40, 960, 720, 1},
        {"words and figures", true, "Best: 120", 800, 40, 960, 720, 1},
        // Letters the family lacks: the words in the fallback face, the figures in the family's.
        {"Russian words", false, "\xD0\xB5\xD1\x89\xD1\x91 12", 800, 100, 960, 720, 1},
    };
    for (const Case& c : cases) {
        cairo_surface_t* sky = shot(false, figures(c.outlined), "", c.x, c.y, c.w, c.h);
        cairo_surface_t* whole = shot(false, figures(c.outlined), c.text, c.x, c.y, c.w, c.h, c.alpha);
        cairo_surface_t* glyphs = shot(true, figures(c.outlined), c.text, c.x, c.y, c.w, c.h, c.alpha);
        const Difference d = compare(whole, glyphs);
        // Glyphs are placed to a quarter pixel: an edge may move by an eighth of a pixel (in a
        // window of no whole 32nd of the stage's scale, by what filtering the stretched glyph
        // takes). Where the soft outlines of two neighbours overlap, the halo is a little
        // brighter. A glyph out of place, of another colour or without its outline differs by
        // far more.
        EXPECT_LE(d.largest, c.outlined ? 56 : 32) << c.what;
        EXPECT_GT(compare(glyphs, sky).pixels, 100) << c.what << ": the glyphs are shown";
        for (cairo_surface_t* shown : {sky, whole, glyphs}) cairo_surface_destroy(shown);
    }
}

TEST_F(TextGlyphsTest, NewWordingsOfGlyphsAlreadyShownDrawNothingNew) {
    rt::Stage stage;
    stage.addChild(std::make_shared<rt::Clip>("TgSky"));
    auto score = std::make_shared<rt::TextField>(120, 28, figures(true));
    score->setChangesOften(true);
    score->x = 800.3;
    score->y = 40;
    stage.addChild(score);
    rt::Compositor comp;
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 720);
    comp.composeChanges(stage, 960, 720, frame, true);
    const std::uint64_t ground = comp.rasterized();
    // A score counting up to a thousand: centred, its figures stand at ever other places.
    for (int n = 0; n <= 1000; n += 7) {
        score->setText(std::to_string(n));
        comp.composeChanges(stage, 960, 720, frame, false);
    }
    // Ten figures, an outline and an ink each, at four quarter pixels at most.
    EXPECT_LE(comp.rasterized() - ground, 10u * 2 * 4);
    EXPECT_GE(comp.rasterized() - ground, 10u * 2);

    // The kept frame is what a frame drawn whole shows, however the score moved.
    for (double dx : {0.0, 0.25, 0.3, 0.5, 1.0}) {
        score->x = 800 + dx;
        score->setText("1" + std::to_string(static_cast<int>(dx * 100)));
        comp.composeChanges(stage, 960, 720, frame, false);
        cairo_surface_t* whole = rt::Compositor().renderToSurface(stage, 960, 720, 960, 720);
        EXPECT_EQ(compare(frame, whole).pixels, 0) << "moved by " << dx;
        cairo_surface_destroy(whole);
    }
    cairo_surface_destroy(frame);
}

TEST_F(TextGlyphsTest, TextsGlyphsCannotShowAreDrawnWhole) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"two lines", "12\n34"},
        {"a letter no face has", "12 \xF4\x8F\xBF\xBD"},  // a private-use code point
        {"nothing", ""},
    };
    for (const Case& c : cases) {
        rt::TextField field(120, 28, figures(true));
        field.setChangesOften(true);
        field.setText(c.text);
        EXPECT_EQ(field.shownOver(), nullptr) << c.what;
        EXPECT_EQ(field.contentKey().empty(), c.text.empty()) << c.what;
    }
}

}  // namespace
