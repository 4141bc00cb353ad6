// The title screen in the window: its sign swings smoothly about its hooks and its stars
// twinkle, and the whole of it stays a few rasters that the cache keeps, so that after one
// swing nothing is drawn again.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>

#include "art/Registry.h"
#include "runtime/Clip.h"
#include "runtime/Compositor.h"
#include "runtime/Runtime.h"

namespace {

// Runs the title clip with its sign playing for two full cycles of ticks, composing into one image
// surface after each tick. The first cycle samples the sign's angle and a star's content key
// around every tick; the second only checks that the compositor's raster count stands still. The
// cycles must run in that order, as the first fills the cache that the second relies on.
TEST(TitleArtTest, TheSignSwingsSmoothlyAndOneSwingFillsTheCacheForGood) {
    art::registerAll();
    rt::Runtime runtime{1, "."};
    auto title = std::make_shared<rt::Clip>("SymbolTitleBackground");
    runtime.stage().addChild(title);
    auto sign = title->child<rt::Clip>("mSymbolTitleAnimation");
    ASSERT_TRUE(sign);
    ASSERT_EQ(sign->numChildren(), 3) << "three twinkling stars";
    sign->play();
    auto star = std::static_pointer_cast<rt::Clip>(sign->childAt(0));
    EXPECT_TRUE(star->isPlaying()) << "the stars twinkle on their own";

    rt::Compositor comp;
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1280, 800);
    comp.composeChanges(runtime.stage(), 960, 720, frame, true);
    double lowest = 0, highest = 0, previous = sign->contentTurn().value().angle;
    int starFrames = 0;
    for (int tick = 0; tick < sign->totalFrames(); ++tick) {
        std::string starKey = star->contentKey();
        runtime.runTick();
        double angle = sign->contentTurn().value().angle;
        // For a sine of amplitude 0.018 over N ticks the largest step is about 0.113 / N, so this
        // limit needs a swing of at least 38 ticks.
        EXPECT_LT(std::fabs(angle - previous), 0.003) << "no jump at tick " << tick;
        EXPECT_NE(angle, previous) << "it moves on every tick";
        // The key was read before the tick, so this adds at most one per tick, and the total
        // reaches totalFrames() only if no tick leaves the star unchanged.
        starFrames += star->contentKey() != starKey;
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
        previous = angle;
        EXPECT_FALSE(comp.composeChanges(runtime.stage(), 960, 720, frame, false).empty());
    }
    EXPECT_NEAR(highest, 0.018, 1e-3);
    EXPECT_NEAR(lowest, -0.018, 1e-3);
    EXPECT_EQ(starFrames, sign->totalFrames()) << "a star changes on every tick too";

    std::uint64_t drawn = comp.rasterized();
    for (int tick = 0; tick < sign->totalFrames(); ++tick) {
        runtime.runTick();
        comp.composeChanges(runtime.stage(), 960, 720, frame, false);
    }
    EXPECT_EQ(comp.rasterized(), drawn) << "the second swing comes wholly from the cache";
    // The limit is 10,485,760 bytes: room for three full 960 by 720 rasters at four bytes a pixel
    // (2,764,800 each), but not for four.
    EXPECT_LT(comp.cachedBytes(), std::size_t{10} << 20) << "a menu screen keeps its rasters small";
    cairo_surface_destroy(frame);
}

}  // namespace
