// The window keeps its frame and redraws only what changed: over the real game, a world in
// play and a paused one, the kept frame must match a frame drawn whole, and a paused world must
// redraw only small parts of the window.
#include <cairo.h>

#include <cstdlib>

#include "maingame/Main.h"
#include "runtime/Compositor.h"
#include "runtime/HeldPicture.h"
#include "worlds/overlays/PauseOverlays.h"
#include "support/GameFixture.h"

namespace {

using maingame::Main;

class KeptFrameTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        useAssetDir(TT_SOURCE_DIR "/assets");
        main = std::make_shared<Main>();
        main->enterGameLevel(1);
        runtime->stage().addChild(main);
        frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 720);
    }
    void TearDown() override {
        cairo_surface_destroy(frame);
        GameFixture::TearDown();
    }
    // Composes the changes of one more tick; returns the share of the window drawn.
    double tick() {
        ticks(1);
        const rt::DamageRegion& d = comp.composeChanges(runtime->stage(), 960, 720, frame, false);
        return static_cast<double>(d.area()) / (960.0 * 720.0);
    }
    int stalePixels() {
        const int w = cairo_image_surface_get_width(frame), h = cairo_image_surface_get_height(frame);
        cairo_surface_t* whole = rt::Compositor().renderToSurface(runtime->stage(), 960, 720, w, h);
        int n = 0;
        for (int y = 0; y < h; ++y) {
            auto* a = reinterpret_cast<const std::uint8_t*>(cairo_image_surface_get_data(frame) +
                                                            y * cairo_image_surface_get_stride(frame));
            auto* b = reinterpret_cast<const std::uint8_t*>(cairo_image_surface_get_data(whole) +
                                                            y * cairo_image_surface_get_stride(whole));
            for (int i = 0; i < w * 4; i += 4) {
                int gap = 0;
                for (int c = 0; c < 3; ++c) gap = std::max(gap, std::abs(a[i + c] - b[i + c]));
                n += gap > 2;
            }
        }
        cairo_surface_destroy(whole);
        return n;
    }

    std::shared_ptr<Main> main;
    rt::Compositor comp;
    cairo_surface_t* frame = nullptr;
};

TEST_F(KeptFrameTest, AWorldInPlayAndPausedKeepsAnExactFrameAndAPausedOneRedrawsLittle) {
    comp.composeChanges(runtime->stage(), 960, 720, frame, true);
    for (int t = 1; t <= 150; ++t) {
        tick();
        if (t % 15 == 0) { ASSERT_EQ(stalePixels(), 0) << "tick " << t << " in play"; }
    }
    ASSERT_EQ(main->getState(), Main::STATE_STAGE_FLOW);
    runtime->stage().focusLost();
    for (int t = 0; t < 72; ++t) tick();  // the pause overlay settles
    double most = 0, total = 0;
    for (int t = 1; t <= 48; ++t) {
        double share = tick();
        most = std::max(most, share);
        total += share;
        if (t % 12 == 0) { ASSERT_EQ(stalePixels(), 0) << "tick " << t << " paused"; }
    }
    EXPECT_LT(most, 0.25) << "the stars' twinkle and Tobo's breathing, not the whole window";
    EXPECT_LT(total / 48, 0.08) << "on most ticks only Tobo breathes";
    EXPECT_GT(total, 0) << "the paused world still breathes";
}

}  // namespace

namespace {

// F11 or a resize in the middle of play: a new window of another size is drawn whole at its
// new scale, and kept exact from then on.
TEST_F(KeptFrameTest, AWindowThatChangesSizeInPlayIsDrawnWholeAtItsNewScale) {
    comp.composeChanges(runtime->stage(), 960, 720, frame, true);
    for (int t = 1; t <= 40; ++t) tick();
    for (auto [w, h] : {std::pair{1280, 800}, std::pair{960, 720}, std::pair{1920, 1080}}) {
        cairo_surface_destroy(frame);
        frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        comp.composeChanges(runtime->stage(), 960, 720, frame, true);
        ASSERT_EQ(stalePixels(), 0) << w << " x " << h << ", at once";
        for (int t = 1; t <= 24; ++t) ticks(1), comp.composeChanges(runtime->stage(), 960, 720, frame, false);
        ASSERT_EQ(stalePixels(), 0) << w << " x " << h << ", a second later";
    }
}

}  // namespace

namespace {

// Behind a settled pause card the window keeps the world as one still picture: the frame it
// shows when the still is taken is the stage exactly, the ticks after it draw nothing while the
// hero goes on with his poses underneath, and playing on brings the live world back whole.
TEST_F(KeptFrameTest, APausedWorldIsHeldAsAStillBehindItsCardAndPlayingOnDrawsItLiveAgain) {
    rt::HeldPicture held;
    rt::Stage& stage = runtime->stage();
    auto compose = [&] {
        bool whole = false;
        const rt::DisplayObject& root = held.root(stage, comp, frame, whole);
        return comp.composeChanges(root, 960, 720, frame, whole).area();
    };
    compose();
    for (int t = 1; t <= 60; ++t) ticks(1), compose();
    EXPECT_FALSE(held.holding()) << "nothing is held in play";
    stage.focusLost();
    int settledAt = 0;
    for (int t = 1; t <= 24 && !settledAt; ++t) {
        ticks(1);
        compose();
        if (held.holding()) settledAt = t;
    }
    ASSERT_GT(settledAt, 1) << "held once the veil has faded in, not before";
    EXPECT_EQ(stalePixels(), 0) << "the still is the stage as it stood";
    EXPECT_EQ(held.stillsTaken(), 1u);
    std::size_t drawn = 0;
    for (int t = 1; t <= 120; ++t) ticks(1), drawn += compose();
    EXPECT_EQ(drawn, 0u) << "the world behind the card is not drawn again";
    EXPECT_GT(stalePixels(), 0) << "while the hero and the stars go on in the game";
    EXPECT_EQ(held.stillsTaken(), 1u);

    // F11 behind the card: the still is taken again at the window's new size.
    cairo_surface_destroy(frame);
    frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
    ticks(1);
    compose();
    EXPECT_EQ(held.stillsTaken(), 2u);
    EXPECT_EQ(stalePixels(), 0) << "a new still, of the stage as it now stands";

    main->getPauseScreen()->resume();
    ticks(1);
    compose();
    EXPECT_FALSE(held.holding());
    EXPECT_EQ(stalePixels(), 0) << "playing on shows the live world";
    for (int t = 1; t <= 24; ++t) ticks(1), compose();
    EXPECT_EQ(stalePixels(), 0);
}

}  // namespace
