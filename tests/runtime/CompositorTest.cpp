// The compositor makes both the window's picture and the screenshots: what it draws is what the
// player sees, so these cases read back pixels.
#include "runtime/Compositor.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "RuntimeTestSupport.h"
#include "runtime/Clip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace {

// Small stages of solid-coloured symbols are drawn through a compositor and judged in two ways: by
// pixels at points worked out by hand, and by the compositor's counters for rasters drawn, cached,
// packed and prepared. The simpler cases use the fixture's stage and compositor and redraw the
// whole picture each time. The cache cases mostly build a compositor of their own, so that budgets
// and counters start fresh, and feed it successive frames on one target surface. The first frame
// on a new target is composed whole; later ones may redraw only what changed, so the target has to
// be kept between them.
struct Rgb {
    int r, g, b;
};

// The stage and compositor last for one test, so objects, cached rasters and counters carry over
// from one render to the next within it. A test that needs counts from zero makes its own
// compositor.
class CompositorTest : public testing::Test {
protected:
    CompositorTest() {
        rttest::addSolid("RtWhite", 100, 100, 0xFFFFFF);
        rttest::addSolid("RtGround", 960, 720, 0xC86432);
        rttest::addSolid("RtGrey", 100, 100, 0x808080);
        // The last argument gives the strip five frames. Their colours differ slightly, which lets
        // a test tell from one pixel which frame was drawn.
        rttest::addSolid("RtStrip", 10, 10, 0x102030, 5);
        rttest::addSolid("RtBlue", 100, 100, 0x2040A0);
    }
    ~CompositorTest() override {
        if (mShot) cairo_surface_destroy(mShot);
    }
    // A null parent means the stage itself. The clip is returned so that the test can move, hide
    // or fade it after it has been added; later renders then show the change.
    std::shared_ptr<rt::Clip> add(const std::string& symbol, double x, double y, rt::Container* parent = nullptr) {
        auto c = std::make_shared<rt::Clip>(symbol);
        c->x = x;
        c->y = y;
        (parent ? *parent : stage).addChild(c);
        return c;
    }
    // The surface returned belongs to the caller, so the previous one is destroyed before it is
    // replaced and the destructor frees the last. The stage stays 960 × 720 whatever w and h are;
    // those set only the size of the picture made.
    void render(int w = 960, int h = 720) {
        if (mShot) cairo_surface_destroy(mShot);
        mShot = comp.renderToSurface(stage, 960, 720, w, h);
    }
    // Needs an earlier render, and x and y inside the picture, as neither is checked. The stride
    // counts bytes, so the row offset is added to the byte pointer before the cast to 32-bit
    // pixels.
    Rgb at(int x, int y) const {
        auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(mShot) +
                                                           y * cairo_image_surface_get_stride(mShot));
        std::uint32_t p = row[x];
        return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
    }
    // Two steps of slack per channel absorb rounding in blending: half of 255 may come out as 127
    // or 128, and both pass for 128.
    void expectNear(Rgb got, Rgb want, const char* what) const {
        EXPECT_NEAR(got.r, want.r, 2) << what;
        EXPECT_NEAR(got.g, want.g, 2) << what;
        EXPECT_NEAR(got.b, want.b, 2) << what;
    }

    rt::Stage stage;
    rt::Compositor comp;

private:
    cairo_surface_t* mShot = nullptr;
};

TEST_F(CompositorTest, AFrameShowsEachDrawingWhereItIsPlaced) {
    add("RtGround", 0, 0);
    add("RtWhite", 100, 200);
    auto big = add("RtGrey", 500, 300);
    // At twice its size the square covers x 500..700 and y 300..500. The point read later, (690,
    // 490), would lie on the ground at normal size, where the square ends at (600, 400).
    big->scaleX = big->scaleY = 2;
    auto hidden = add("RtWhite", 700, 50);
    hidden->visible = false;
    render();
    std::set<std::uint32_t> colours;
    // A step of 7 samples 138 columns by 103 rows. That is fine enough to hit each square many
    // times without reading all 691,200 pixels.
    for (int y = 0; y < 720; y += 7)
        for (int x = 0; x < 960; x += 7) {
            Rgb p = at(x, y);
            colours.insert(p.r << 16 | p.g << 8 | p.b);
        }
    EXPECT_GE(colours.size(), 3u) << "not one flat colour";
    expectNear(at(150, 250), {255, 255, 255}, "the white square");
    expectNear(at(99, 250), {200, 100, 50}, "just left of it");
    expectNear(at(690, 490), {128, 128, 128}, "the grey square drawn twice as big");
    expectNear(at(750, 100), {200, 100, 50}, "a hidden object is not drawn");
}

TEST_F(CompositorTest, ALargerWindowScalesTheStageAndLetterboxesIt) {
    add("RtGround", 0, 0);
    add("RtWhite", 0, 0);
    // The scale is the smaller of 1920 / 960 = 2 and 1080 / 720 = 1.5. The stage is then 1440
    // wide, and the remaining 480 pixels are split into two bars.
    render(1920, 1080);  // 1.5 × the stage, 240 px bars left and right
    expectNear(at(100, 500), {0, 0, 0}, "the bar");
    expectNear(at(245, 5), {255, 255, 255}, "the white square's corner");
    // The square's 100 units become 150 pixels, from x 240 to 390 and y 0 to 150, so this point is
    // just inside and the next one just outside.
    expectNear(at(385, 145), {255, 255, 255}, "its far corner, scaled");
    expectNear(at(395, 155), {200, 100, 50}, "past it");
    expectNear(at(1675, 1075), {200, 100, 50}, "the stage's far corner");
    expectNear(at(1685, 500), {0, 0, 0}, "the other bar");
}

TEST_F(CompositorTest, MultiplyDarkensWhatLiesBelow) {
    add("RtGround", 0, 0);
    auto marker = add("RtGrey", 100, 100);
    auto normal = add("RtGrey", 300, 100);
    marker->blendMode = rt::BlendMode::Multiply;
    render();
    // Multiplying by grey 128 scales each channel by 128 / 255: 200 becomes about 100, 100 becomes
    // 50 and 50 becomes 25.
    expectNear(at(150, 150), {100, 50, 25}, "ground × 0.5");
    expectNear(at(350, 150), {128, 128, 128}, "normal blend covers");
    auto white = add("RtWhite", 500, 100);
    white->blendMode = rt::BlendMode::Multiply;
    render();
    expectNear(at(550, 150), {200, 100, 50}, "multiplying by white changes nothing");
}

TEST_F(CompositorTest, AContainersAlphaFadesItAsOneGroup) {
    // Two overlapping white squares in a half-faded container over black: the overlap is no
    // brighter than the rest, as when a whole screen fades out.
    auto screen = std::make_shared<rt::Container>();
    // No ground is added here, so the squares fade against the black of an empty stage.
    stage.addChild(screen);
    add("RtWhite", 0, 0, screen.get());
    add("RtWhite", 50, 0, screen.get());
    screen->alpha = 0.5;
    render();
    expectNear(at(25, 50), {128, 128, 128}, "one square");
    // The overlap spans x 50..100. Fading each square by itself would give 128 + (255 - 128) / 2,
    // about 191, here; drawing the group first and fading it once gives 128.
    expectNear(at(75, 50), {128, 128, 128}, "the overlap");

    auto inner = add("RtWhite", 300, 0, screen.get());
    inner->alpha = 0.5;
    render();
    // Half of the container times half of the clip leaves a quarter of 255, about 64.
    expectNear(at(350, 50), {64, 64, 64}, "alphas multiply down the tree");

    screen->alpha = 0;
    render();
    expectNear(at(75, 50), {0, 0, 0}, "fully faded");
}

TEST_F(CompositorTest, AFadedGroupIsDrawnWholeWhereverItSitsAndHowEverItIsScaled) {
    add("RtGround", 0, 0);
    auto outer = std::make_shared<rt::Container>();
    outer->x = 700;
    outer->y = 500;
    outer->scaleX = 1.5;
    outer->scaleY = -1;  // flipped upside down: drawn above its origin
    outer->alpha = 0.5;
    stage.addChild(outer);
    auto inner = std::make_shared<rt::Container>();
    inner->x = 100;
    inner->alpha = 0.5;
    // The outer scale applies to the inner offset too: 700 + 100 × 1.5 = 850 on the stage. With y
    // flipped, local y 100..200 lands at 500 - 200 = 300 up to 500 - 100 = 400.
    outer->addChild(inner);
    add("RtWhite", 0, 0, outer.get());       // stage x 700..850, y 400..500
    add("RtWhite", 0, 100, inner.get());     // stage x 850..1000 (past the edge), y 300..400
    render();
    const Rgb half{(200 + 255) / 2, (100 + 255) / 2, (50 + 255) / 2};
    // The inner square shows at 0.5 × 0.5, so three parts of ground mix with one of white: (3 ×
    // 200 + 255) / 4 = 213 for red.
    const Rgb quarter{(3 * 200 + 255) / 4, (3 * 100 + 255) / 4, (3 * 50 + 255) / 4};
    expectNear(at(702, 402), half, "the outer square's top-left corner");
    expectNear(at(848, 498), half, "its bottom-right corner");
    expectNear(at(852, 302), quarter, "the inner square, faded twice");
    expectNear(at(958, 398), quarter, "up to the stage's edge");
    // The points outside lie only two pixels from the group's edge, so a group buffer that is
    // placed or sized slightly wrong shows up here or at the corners above.
    expectNear(at(698, 450), {200, 100, 50}, "outside the group: untouched");
    expectNear(at(800, 502), {200, 100, 50}, "below it: untouched");
}

TEST_F(CompositorTest, ChangedFramesAndTextsAreDrawnAfreshAndTheRestComesFromTheCache) {
    auto strip = add("RtStrip", 0, 0);
    strip->gotoAndStop(1);
    render();
    Rgb one = at(5, 5);
    // Taken after the first render, so the strip's raster is already counted and the next render
    // must find it rather than add another.
    std::size_t rasters = comp.cachedEntries();
    render();
    EXPECT_EQ(comp.cachedEntries(), rasters) << "an unchanged frame adds no raster";
    strip->gotoAndStop(4);
    render();
    Rgb four = at(5, 5);
    EXPECT_EQ(four.b - one.b, 3) << "frame 4 is drawn, not the cached frame 1";

    rt::TextStyle style;
    style.color = 0xFFFFFF;
    style.size = 40;
    auto label = std::make_shared<rt::TextField>(400, 60, style);
    label->y = 100;
    stage.addChild(label);
    // Renders again and counts the bright pixels in the label's own 400 × 60 area, which starts at
    // y 100 and so leaves out the strip at the top.
    auto lit = [&] {
        render();
        int n = 0;
        for (int y = 100; y < 160; ++y)
            for (int x = 0; x < 400; ++x) n += at(x, y).r > 128;
        return n;
    };
    label->setText("i");
    int narrow = lit();
    label->setText("WWWWWW");
    int wide = lit();
    EXPECT_GT(narrow, 0) << "a font was found and drawn";
    EXPECT_GT(wide, narrow * 3);
    // A style changed in place is a new picture too, and changing it back brings the old one.
    label->style().color = 0x000000;
    // Black text on the black stage leaves no bright pixel. A raster still keyed only by the text
    // would show the old white letters and fail here.
    EXPECT_EQ(lit(), 0);
    label->style().color = 0xFFFFFF;
    EXPECT_EQ(lit(), wide);
}

TEST_F(CompositorTest, ATinyCacheStillDrawsEveryObject) {
    // At four bytes a pixel a 100 × 100 raster takes about 40,000 bytes, so two do not fit, and
    // the 960 × 720 ground is far over the budget by itself. Each must be drawn even when it
    // cannot be kept.
    rt::Compositor small(60000);  // about one 100 × 100 raster
    add("RtGround", 0, 0);
    add("RtWhite", 0, 0);
    add("RtGrey", 200, 0);
    cairo_surface_t* s = small.renderToSurface(stage, 960, 720, 960, 720);
    auto px = [&](int x, int y) {
        // The mask drops the top byte, which holds no colour, so that the exact comparisons below
        // cover red, green and blue only.
        return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                      y * cairo_image_surface_get_stride(s))[x] &
               0xFFFFFF;
    };
    EXPECT_EQ(px(50, 50), 0xFFFFFFu);
    EXPECT_EQ(px(250, 50), 0x808080u);
    EXPECT_EQ(px(500, 500), 0xC86432u);
    cairo_surface_destroy(s);
}

TEST_F(CompositorTest, APictureLetGoComesBackUnpackedWithTheSamePixels) {
    // The gradient and the round, partly transparent edge give pixels of many different values, so
    // any loss in packing would change some of them. The arc ends at 6.3, just past a full turn of
    // about 6.283, which closes the circle.
    rttest::addDrawing("RtShaded", 100, 100, [](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_radial(40, 40, 5, 50, 50, 50);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.8, 0.2, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.1, 0.6, 0.5);
        cairo_set_source(cr, g);
        cairo_arc(cr, 50, 50, 47.3, 0, 6.3);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    // The second argument is the room for packed pictures, here 1 MiB. The test at the end of this
    // group of cache tests passes 0 to have no such store.
    rt::Compositor small(60000, 1 << 20);  // room for about one 100 × 100 raster
    auto frame = [&](cairo_surface_t* target) { small.composeChanges(stage, 960, 720, target, true); };
    cairo_surface_t* first = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 720);
    cairo_surface_t* again = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 720);
    auto shaded = add("RtShaded", 10, 10);
    frame(first);
    // Two seconds of other pictures push it out of the cache.
    stage.removeChild(shaded);
    auto other = add("RtWhite", 300, 10);
    for (int i = 0; i < 60; ++i) frame(again);
    stage.removeChild(other);
    // One more picture of about 40,000 bytes needs room that the 60,000 byte budget lacks beside
    // the earlier ones, so an older raster has to go.
    auto grey = add("RtGrey", 500, 10);
    frame(again);
    stage.removeChild(grey);
    stage.addChild(shaded);
    // Read just before the last frame, so that a rise in the count could only come from the shaded
    // picture being drawn again.
    const std::uint64_t drawn = small.rasterized();
    frame(again);
    EXPECT_EQ(small.rasterized(), drawn) << "not drawn again";
    EXPECT_EQ(small.unpacked(), 1u);
    int diffs = 0;
    // Counts rows that differ, not pixels. Comparing 960 × 4 bytes from the start of each row
    // leaves out any padding the stride adds.
    for (int y = 0; y < 720; ++y)
        diffs += std::memcmp(cairo_image_surface_get_data(first) + y * cairo_image_surface_get_stride(first),
                             cairo_image_surface_get_data(again) + y * cairo_image_surface_get_stride(again),
                             960 * 4) != 0;
    EXPECT_EQ(diffs, 0);
    cairo_surface_destroy(first);
    cairo_surface_destroy(again);
}

TEST_F(CompositorTest, AStageShownBiggerKeepsAsManyPicturesAsAtItsOwnSize) {
    // Three pictures shown in turn, each for longer than the cache keeps a picture of the last
    // frames regardless, with no packed store to bring one back: a picture pushed out of the
    // cache is drawn again.
    auto rasterizedOver = [&](std::size_t budget, int w, int h) {
        // Hides the fixture's compositor of the same name, so each call starts with an empty cache
        // and a count of zero.
        rt::Compositor comp(budget, 0);
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        for (int round = 0; round < 3; ++round)
            for (const char* symbol : {"RtWhite", "RtGrey", "RtBlue"}) {
                auto c = add(symbol, 100, 100);
                // Each picture is new at its first frame, which is composed whole. The 59 after it
                // only let time pass, so that the pictures not shown lose the protection given to
                // recent ones.
                for (int f = 0; f < 60; ++f) comp.composeChanges(stage, 960, 720, target, f == 0);
                stage.removeChild(c);
            }
        cairo_surface_destroy(target);
        return comp.rasterized();
    };
    auto bytesOfOne = [&](int w, int h) {
        rt::Compositor probe;
        auto c = add("RtWhite", 100, 100);
        // The surface is freed at once because only the cache's size is wanted. With one clip on
        // the stage, the cached bytes are those of a single raster.
        cairo_surface_destroy(probe.renderToSurface(stage, 960, 720, w, h));
        stage.removeChild(c);
        return probe.cachedBytes();
    };
    // A budget with room for the three at the stage's own size, and not for them at 1.5 times.
    const std::size_t budget = 3 * bytesOfOne(960, 720) + bytesOfOne(960, 720) / 2;
    ASSERT_GT(3 * bytesOfOne(1440, 1080), budget);
    // One raster per symbol over the three rounds. If pictures were pushed out between rounds, the
    // count would climb towards nine.
    EXPECT_EQ(rasterizedOver(budget, 960, 720), 3u);
    EXPECT_EQ(rasterizedOver(budget, 1440, 1080), 3u) << "the budget grows with the stage's pixels";
    EXPECT_EQ(rt::Compositor::scaledBudget(budget, 1.5), budget * 9 / 4);
    EXPECT_EQ(rt::Compositor::scaledBudget(budget, 0.5), budget) << "never below the budget itself";
    EXPECT_EQ(rt::Compositor::packedBudget(budget, 1.5), budget * 3 / 2) << "packed pictures grow as the scale";
    EXPECT_EQ(rt::Compositor::packedBudget(budget, 0.5), budget);
}

TEST_F(CompositorTest, PicturesNotShownGoStaleBySizeAndThoseShownStay) {
    // The ground is too big to pack, the white picture is packed five seconds after it was last
    // shown, and the small strip stays unpacked for thirty: packed, it would save next to nothing.
    rt::Compositor c;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 720);
    add("RtGround", 0, 0);
    auto white = add("RtWhite", 10, 10);
    auto strip = add("RtStrip", 300, 10);
    std::uint64_t frames = 0;
    // Runs up to a total frame count, not for a number of frames: the counter outlives each call,
    // so the next one carries on from there and only the very first frame is whole.
    auto runTo = [&](std::uint64_t until) {
        for (; frames < until; ++frames) c.composeChanges(stage, 960, 720, target, frames == 0);
    };
    runTo(1);
    ASSERT_EQ(c.cachedEntries(), 3u);
    stage.removeChild(white);
    stage.removeChild(strip);
    // At 24 frames a second this is seven seconds, 167 frames after the white picture was last
    // shown. That is past its limit of 120 and well short of the strip's 720.
    runTo(24 * 7);
    EXPECT_EQ(c.cachedEntries(), 2u) << "the white picture let go";
    EXPECT_GT(c.packedBytes(), 0u) << "and packed";
    // 768 frames in all, past the strip's 720 too.
    runTo(24 * 32);
    EXPECT_EQ(c.cachedEntries(), 1u) << "the strip let go at last; the ground, shown all along, stays";
    stage.addChild(strip);
    stage.addChild(white);
    // Both pictures are back on the stage but no frame has been composed yet, so the single frame
    // that follows has to supply both without raising this count.
    const std::uint64_t drawn = c.rasterized();
    runTo(24 * 32 + 1);
    EXPECT_EQ(c.rasterized(), drawn) << "both come back unpacked";
    EXPECT_EQ(c.unpacked(), 2u);
    cairo_surface_destroy(target);
}

TEST_F(CompositorTest, HiddenDrawingsOfAPreparingTreeAreRasterizedAheadOneAFrame) {
    auto film = std::make_shared<rt::Container>();
    film->prepareHidden = true;
    stage.addChild(film);
    auto later = add("RtGrey", 100, 100, film.get());
    later->visible = false;
    auto faded = add("RtBlue", 300, 100, film.get());
    // An alpha of zero hides a drawing just as the visible flag does, and both kinds are to be
    // prepared.
    faded->alpha = 0;
    auto elsewhere = add("RtWhite", 500, 100);  // hidden outside the film: left alone
    elsewhere->visible = false;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 720);
    auto frame = [&](bool whole = false) { comp.composeChanges(stage, 960, 720, target, whole); };
    frame(true);
    EXPECT_EQ(comp.preparedAhead(), 1u);
    frame();
    EXPECT_EQ(comp.preparedAhead(), 2u);
    frame();
    EXPECT_EQ(comp.preparedAhead(), 2u) << "nothing outside the film, nothing twice";
    const std::uint64_t drawn = comp.rasterized();
    later->visible = true;
    faded->alpha = 1;
    // Both drawings appear in the same frame, the case where preparing pays: neither needs
    // rasterizing now.
    frame();
    EXPECT_EQ(comp.rasterized(), drawn) << "shown from the rasters prepared";
    cairo_surface_destroy(target);

    // Preparing never pushes a shown picture out of the cache.
    rt::Compositor small(60000);  // about one 100 × 100 raster
    add("RtWhite", 600, 300);
    later->visible = false;
    cairo_surface_t* other = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 720);
    // The blue and the white squares are both shown by now and need about 80,000 bytes against
    // 60,000, so no room is left to prepare the hidden grey one.
    for (int i = 0; i < 3; ++i) small.composeChanges(stage, 960, 720, other, i == 0);
    EXPECT_EQ(small.preparedAhead(), 0u);
    cairo_surface_destroy(other);
}

TEST_F(CompositorTest, AHiddenDrawingInPartsIsPreparedAPartAFrameToTheSamePixels) {
    // Three overlapping translucent squares, painted one after another.
    rt::SymbolDef parts;
    parts.name = "RtThreeParts";
    parts.bounds = {0, 0, 100, 100};
    parts.parts = 3;
    // The squares cover 0..60, 20..80 and 40..100 both ways, in red, green and blue. Where they
    // overlap the result depends on the order of painting.
    parts.drawPart = [](cairo_t* cr, int, int part) {
        cairo_set_source_rgba(cr, part == 0, part == 1, part == 2, 0.6);
        cairo_rectangle(cr, part * 20, part * 20, 60, 60);
        cairo_fill(cr);
    };
    // Painting the parts in order gives the same picture as one call. The function is copied into
    // the lambda, so it does not depend on the local definition staying alive.
    parts.draw = [part = parts.drawPart](cairo_t* cr, int f) {
        for (int i = 0; i < 3; ++i) part(cr, f, i);
    };
    rt::SymbolCatalog::add(parts);
    add("RtGround", 0, 0);
    auto film = std::make_shared<rt::Container>();
    film->prepareHidden = true;
    stage.addChild(film);
    auto later = add("RtThreeParts", 100, 100, film.get());
    render(1440, 1080);  // drawn at once, for comparison
    // The drawing starts at 100 × 1.5 = 150 in the picture. An offset of 60 is 40 in its own
    // units, where all three squares meet; 130 is about 86.7, where only the blue one reaches.
    const Rgb mixed = at(150 + 60, 150 + 60), blue = at(150 + 130, 150 + 130);
    later->visible = false;

    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1440, 1080);
    auto pixel = [&](int x, int y) {
        std::uint32_t p = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(target) +
                                                                 y * cairo_image_surface_get_stride(target))[x];
        return Rgb{static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
    };
    auto same = [](Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    // Each pass uses a new compositor, so nothing prepared in the first pass helps the second.
    for (bool halfway : {false, true}) {
        SCOPED_TRACE(halfway ? "shown after its first part" : "shown once prepared");
        rt::Compositor c;
        later->visible = false;
        c.composeChanges(stage, 960, 720, target, true);
        EXPECT_EQ(c.preparedAhead(), 1u);
        EXPECT_EQ(c.cachedEntries(), 1u) << "the ground only: one part drawn, no raster yet";
        if (!halfway) {
            // One part was painted by the frame above. These two paint the second and third, and
            // only then does the finished raster join the ground in the cache.
            c.composeChanges(stage, 960, 720, target, false);
            c.composeChanges(stage, 960, 720, target, false);
            EXPECT_EQ(c.cachedEntries(), 2u);
        }
        // In the halfway pass two parts are still unpainted at this point. Showing the drawing
        // must complete it without counting as another rasterization.
        const std::uint64_t drawn = c.rasterized();
        later->visible = true;
        c.composeChanges(stage, 960, 720, target, false);
        EXPECT_EQ(c.rasterized(), drawn) << "not drawn again";
        EXPECT_TRUE(same(pixel(150 + 60, 150 + 60), mixed));
        EXPECT_TRUE(same(pixel(150 + 130, 150 + 130), blue));
    }
    cairo_surface_destroy(target);
}

TEST_F(CompositorTest, APlainGradientPaintedStraightIntoTheFrameLooksAsItsRasterWouldAndKeepsNone) {
    rttest::addDrawing("RtSkyRaster", 960, 720, [](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 720);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.05, 0.08, 0.2);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.9, 0.6, 0.4);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, 0, 0, 960, 720);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    // Copies the definition, so both skies share one drawing function and differ only in name and
    // in being painted directly.
    rt::SymbolDef direct = *rt::SymbolCatalog::find("RtSkyRaster");
    direct.name = "RtSkyDirect";
    direct.direct = true;
    rt::SymbolCatalog::add(direct);
    // The sky half faded over the ground, fullscreen, and a square that moves over it between
    // two frames: the second frame draws only where the square was and is.
    auto shown = [&](const char* sky, std::size_t& cached) {
        rt::Stage st;
        for (const char* s : {"RtGround", sky, "RtWhite"}) st.addChild(std::make_shared<rt::Clip>(s));
        st.childAt(1)->alpha = 0.5;
        auto square = st.childAt(2);
        square->x = square->y = 100;
        rt::Compositor c;
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
        c.composeChanges(st, 960, 720, target, true);
        square->x = 400;
        square->y = 300;
        // Not a whole frame, so the sky is repainted only around the square's old and new places.
        // A gradient that started afresh in each changed rectangle would no longer match the rest.
        c.composeChanges(st, 960, 720, target, false);
        cached = c.cachedEntries();
        std::vector<std::uint32_t> px;
        for (int y = 0; y < 1080; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(target) +
                                                               y * cairo_image_surface_get_stride(target));
            px.insert(px.end(), row, row + 1920);
        }
        cairo_surface_destroy(target);
        return px;
    };
    std::size_t viaRaster = 0, straight = 0;
    const auto a = shown("RtSkyRaster", viaRaster), b = shown("RtSkyDirect", straight);
    ASSERT_EQ(a.size(), b.size());
    int off = 0;
    for (std::size_t i = 0; i < a.size(); ++i) off += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF);
    EXPECT_EQ(off, 0);
    // The ground and the square leave a raster in both runs, so the sky is the one entry of
    // difference.
    EXPECT_EQ(straight + 1, viaRaster) << "no raster of the sky";
}

}  // namespace
