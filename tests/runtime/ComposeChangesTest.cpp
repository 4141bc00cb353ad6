// The window keeps its frame and the compositor draws only what changed. Whatever changes, the
// kept frame must end up exactly as a frame drawn whole, and a tick with nothing changed must
// draw nothing.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>

#include "RuntimeTestSupport.h"
#include "runtime/Clip.h"
#include "runtime/Compositor.h"
#include "runtime/Stage.h"
#include "support/PixelGap.h"

namespace {

class ComposeChangesTest : public testing::Test {
protected:
    ComposeChangesTest() {
        rttest::addSolid("CcGround", 960, 720, 0x203040);
        rttest::addSolid("CcTile", 60, 40, 0xC08020, 6);
        rttest::addSolid("CcDot", 7, 7, 0xF0F0A0);
        frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    }
    ~ComposeChangesTest() override { cairo_surface_destroy(frame); }

    // The pixels where the kept frame differs from a whole new drawing of the stage. A faded
    // group drawn within a smaller clip may round a filtered edge one step otherwise; a stale
    // pixel differs by far more.
    int differences() {
        cairo_surface_t* whole = rt::Compositor().renderToSurface(stage, 960, 720, W, H);
        int n = 0;
        for (int y = 0; y < H; ++y) {
            auto* a = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(frame) +
                                                             y * cairo_image_surface_get_stride(frame));
            auto* b = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(whole) +
                                                             y * cairo_image_surface_get_stride(whole));
            for (int x = 0; x < W; ++x) n += testing_support::channelGap(a[x], b[x]) > 2;
        }
        cairo_surface_destroy(whole);
        return n;
    }
    const rt::DamageRegion& compose(bool whole = false) {
        return comp.composeChanges(stage, 960, 720, frame, whole);
    }
    std::shared_ptr<rt::Clip> tile(rt::Container& parent, double x, double y) {
        auto c = std::make_shared<rt::Clip>("CcTile");
        c->x = x;
        c->y = y;
        parent.addChild(c);
        return c;
    }

    static constexpr int W = 1000, H = 720;  // letterboxed: bars of 20 pixels left and right
    rt::Stage stage;
    rt::Compositor comp;
    cairo_surface_t* frame;
};

TEST_F(ComposeChangesTest, NothingChangedDrawsNothingAndEachChangeDrawsOnlyAroundItself) {
    stage.addChild(std::make_shared<rt::Clip>("CcGround"));
    auto a = tile(stage, 100, 100);
    auto b = tile(stage, 600, 400);
    EXPECT_EQ(compose(true).rects().size(), 1u);
    EXPECT_TRUE(compose().empty()) << "a second frame of the same stage";

    struct Step {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"moved by under a pixel", [&] { a->x += 0.6; }},
        {"another frame", [&] { a->gotoAndStop(3); }},
        {"faded", [&] { a->alpha = 0.5; }},
        {"hidden", [&] { a->visible = false; }},
        {"shown again", [&] { a->visible = true; }},
        {"scaled", [&] { a->scaleY = 0.8; }},
        {"multiplied", [&] { a->blendMode = rt::BlendMode::Multiply; }},
        {"removed", [&] { stage.removeChild(a); }},
        {"added back", [&] { stage.addChild(a); }},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        const rt::DamageRegion& d = compose();
        EXPECT_FALSE(d.empty());
        EXPECT_LT(d.area(), 100 * 80) << "only around the tile";
        EXPECT_FALSE(d.intersects({620, 400, 60, 40})) << "the other tile is not drawn again";
        EXPECT_EQ(differences(), 0);
        EXPECT_TRUE(compose().empty()) << "and then nothing more";
    }
    (void)b;
}

TEST_F(ComposeChangesTest, ANewObjectAtAFreedAddressIsStillSeenAsNew) {
    stage.addChild(std::make_shared<rt::Clip>("CcGround"));
    auto a = tile(stage, 100, 100);
    compose(true);
    const void* where = a.get();
    stage.removeChild(a);
    a.reset();
    // The allocator often hands the same block back: same address, same placement, other frame.
    auto b = tile(stage, 100, 100);
    b->gotoAndStop(5);
    compose();
    EXPECT_EQ(differences(), 0) << (b.get() == where ? "at the same address" : "elsewhere");
}

TEST_F(ComposeChangesTest, ReorderingAndFadedGroupsKeepTheKeptFrameExact) {
    stage.addChild(std::make_shared<rt::Clip>("CcGround"));
    auto screen = std::make_shared<rt::Container>();
    stage.addChild(screen);
    auto low = tile(*screen, 300, 300);
    auto high = tile(*screen, 330, 310);
    low->gotoAndStop(2);
    compose(true);

    screen->addChild(low);  // low on top now: only the stacking order changed
    EXPECT_FALSE(compose().empty());
    EXPECT_EQ(differences(), 0) << "swapped stacking order";
    screen->alpha = 0.6;
    compose();
    EXPECT_EQ(differences(), 0) << "the group fades";
    high->x += 3;
    compose();
    EXPECT_EQ(differences(), 0) << "a child moves inside the faded group";
    screen->alpha = 1;
    compose();
    EXPECT_EQ(differences(), 0) << "back to opaque";
}

// Many random changes over a stage of tiles, groups and dots; the kept frame is compared with
// a whole drawing after every step.
TEST_F(ComposeChangesTest, RandomChangesNeverLeaveAStalePixel) {
    stage.addChild(std::make_shared<rt::Clip>("CcGround"));
    std::vector<std::shared_ptr<rt::Container>> groups;
    std::vector<std::shared_ptr<rt::Clip>> clips;
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> u(0, 1);
    for (int g = 0; g < 3; ++g) {
        groups.push_back(std::make_shared<rt::Container>());
        stage.addChild(groups.back());
        for (int i = 0; i < 8; ++i) clips.push_back(tile(*groups.back(), u(rng) * 900 - 20, u(rng) * 680 - 20));
    }
    for (int i = 0; i < 10; ++i) {
        auto dot = std::make_shared<rt::Clip>("CcDot");
        dot->x = u(rng) * 950;
        dot->y = u(rng) * 710;
        stage.addChild(dot);
        clips.push_back(dot);
    }
    compose(true);
    int drawnSteps = 0;
    for (int step = 0; step < 60; ++step) {
        for (int k = 0; k < 3; ++k) {
            auto& c = clips[static_cast<std::size_t>(u(rng) * clips.size())];
            int kind = static_cast<int>(u(rng) * 8);
            switch (kind) {
                case 0: c->x += u(rng) * 40 - 20; c->y += u(rng) * 3; break;
                case 1: c->gotoAndStop(1 + static_cast<int>(u(rng) * 6)); break;
                case 2: c->alpha = u(rng) < 0.3 ? 0 : u(rng); break;
                case 3: c->visible = !c->visible; break;
                case 4: c->scaleX = 0.5 + u(rng); c->scaleY = u(rng) < 0.2 ? -1 : 0.7 + u(rng) * 0.5; break;
                case 5: {
                    auto& g = groups[static_cast<std::size_t>(u(rng) * groups.size())];
                    g->addChildAt(c, static_cast<int>(u(rng) * g->numChildren()));
                    break;
                }
                case 6: groups[static_cast<std::size_t>(u(rng) * groups.size())]->alpha = u(rng) < 0.5 ? 1 : u(rng); break;
                default: if (c->parent()) c->removeFromParent(); else stage.addChild(c); break;
            }
        }
        drawnSteps += !compose().empty();
        ASSERT_EQ(differences(), 0) << "after step " << step;
    }
    EXPECT_GT(drawnSteps, 40);
}

}  // namespace

namespace {

// Where an opaque drawing covers a changed spot, the spot is drawn from it upwards; what lies
// below must stay hidden there, and show wherever the drawing is clear or faded.
TEST_F(ComposeChangesTest, AnOpaqueDrawingHidesWhatLiesBelowItButNotThroughItsClearParts) {
    rttest::addDrawing("CcHoled", 960, 720, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0x20 / 255.0, 0x30 / 255.0, 0x40 / 255.0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, 400, 300, 100, 100);
        cairo_fill(cr);
    });
    auto inHole = tile(stage, 420, 320);  // below the ground: seen through its hole only
    auto hidden = tile(stage, 100, 100);
    auto ground = std::make_shared<rt::Clip>("CcHoled");
    stage.addChild(ground);
    auto above = tile(stage, 700, 500);
    compose(true);
    auto px = [&](int x, int y) {
        return *(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(frame) +
                                                        y * cairo_image_surface_get_stride(frame)) + x + 20) & 0xFFFFFF;
    };
    auto changesAreRight = [&](const char* what, std::uint32_t hole) {
        compose();
        EXPECT_EQ(differences(), 0) << what;
        EXPECT_EQ(px(110, 110), 0x203040u) << what << ": the tile under the ground stays hidden";
        EXPECT_EQ(px(430, 330), hole) << what << ": the hole shows what lies below";
        EXPECT_EQ(px(710, 510), 0xC08021u) << what << ": the tile above shows";
        EXPECT_EQ(*reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(frame)) & 0xFFFFFF, 0u)
            << what << ": the bar stays black";
    };
    hidden->x += 3;
    inHole->x += 2;
    above->y -= 4;
    changesAreRight("things moved below, inside the hole and above", 0xC08021u);
    inHole->x = -5;  // under the bar's edge as well as under the ground
    hidden->y = 2;
    changesAreRight("moved to the stage's edges", 0);
    ground->alpha = 0.5;
    compose();
    EXPECT_EQ(differences(), 0) << "a faded ground hides nothing";
    EXPECT_NE(px(104, 104), 0x203040u);
}

// A drawing that is mostly clear (a cloud with sky between its puffs) draws again, when it
// drifts, comes or goes, only round what it holds.
TEST_F(ComposeChangesTest, ADriftingDrawingDrawsOnlyRoundWhatItHolds) {
    rttest::addDrawing("CcPuffs", 320, 96, [](cairo_t* cr) {
        cairo_set_source_rgba(cr, 0.9, 0.9, 1, 0.7);
        for (double x : {24.0, 296.0}) {
            cairo_arc(cr, x, 48, 14, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    });
    stage.addChild(std::make_shared<rt::Clip>("CcGround"));
    auto cloud = std::make_shared<rt::Clip>("CcPuffs");
    cloud->x = 200;
    cloud->y = 100;
    stage.addChild(cloud);
    compose(true);
    struct Step {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"drifted a pixel", [&] { cloud->x += 1; }},
        {"drifted down", [&] { cloud->y += 3; }},
        {"hidden", [&] { cloud->visible = false; }},
        {"shown again", [&] { cloud->visible = true; }},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        const rt::DamageRegion& d = compose();
        EXPECT_FALSE(d.empty());
        EXPECT_LT(d.area(), 320 * 96 / 2) << "not the sky between the puffs";
        EXPECT_FALSE(d.intersects({200 + 120, 100 + 40, 80, 20})) << "the middle stays";
        EXPECT_EQ(differences(), 0);
    }
    cloud->scaleX = 1.01;  // painted scaled: all of its rectangle
    compose();
    EXPECT_EQ(differences(), 0);
}

// A soft cloud drifting a pixel or two a tick, painted with a transparency, alone and between
// other drawings: the kept frame stays exact tick after tick, also when in the same tick the
// drift comes with a fade, another picture or a change of place in the drawing order. A cloud
// shaded from top to bottom that only drifts sideways is drawn again round its rims only.
TEST_F(ComposeChangesTest, ADriftingSoftCloudKeepsTheKeptFrameExactAndDrawsOnlyItsRims) {
    rt::SymbolDef def;
    def.name = "CcSoftCloud";
    def.bounds = {0, 0, 260, 110};
    def.frames = 2;
    def.draw = [](cairo_t* cr, int frame) {
        cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 0, 110);
        cairo_pattern_add_color_stop_rgb(body, 0, 0.95, 0.95, 1);
        cairo_pattern_add_color_stop_rgb(body, 1, 0.55, 0.5, 0.75);
        cairo_set_source(cr, body);
        for (double x : {60.0, 130.0, 200.0}) cairo_arc(cr, x, 60 + (frame - 1) * 4, 44, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(body);
    };
    rt::SymbolCatalog::add(def);
    stage.addChild(std::make_shared<rt::Clip>("CcGround"));
    auto below = tile(stage, 300, 330);
    auto cloud = std::make_shared<rt::Clip>("CcSoftCloud");
    cloud->x = 150;
    cloud->y = 300;
    cloud->alpha = 0.4;
    stage.addChild(cloud);
    auto above = tile(stage, 420, 360);
    auto faded = std::make_shared<rt::Container>();
    faded->alpha = 0.7;
    stage.addChild(faded);
    auto inGroup = tile(*faded, 150, 380);
    compose(true);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool rimsOnly;  // only drifted sideways: drawn round its rims
    } steps[] = {
        {"drifts a pixel", [&] { cloud->x += 1; }, true},
        {"drifts a pixel again", [&] { cloud->x += 1; }, true},
        {"drifts two pixels", [&] { cloud->x += 2; }, true},
        {"drifts back", [&] { cloud->x -= 2; }, true},
        {"drifts down a pixel", [&] { cloud->y += 1; }, false},
        {"drifts and fades", [&] { cloud->x += 1, cloud->alpha = 0.35; }, false},
        {"drifts with another picture", [&] { cloud->x += 1, cloud->gotoAndStop(2); }, false},
        {"drifts and goes over the tile above it", [&] { cloud->x += 1, stage.addChild(cloud); }, false},
        {"drifts over the others", [&] { cloud->x += 2; }, true},
        {"drifts and goes under everything", [&] { cloud->x += 1, stage.addChildAt(cloud, 1); }, false},
        {"drifts under the others", [&] { cloud->x += 1; }, true},
        {"the tile above moves over the drifting cloud", [&] { cloud->x += 1, above->x -= 1; }, false},
        {"drifts inside a faded group", [&] { faded->addChild(cloud), compose(), cloud->x += 2; }, true},
        {"drifts while its group fades", [&] { cloud->x += 1, faded->alpha = 0.5; }, false},
        {"drifts further than a few pixels", [&] { cloud->x += 40; }, false},
        {"drifts partly off the stage", [&] { cloud->x = 860, compose(), cloud->x += 2; }, true},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        const rt::DamageRegion& d = compose();
        EXPECT_FALSE(d.empty());
        if (s.rimsOnly) { EXPECT_LT(d.area(), 260 * 110 * 2 / 5) << "not its whole body"; }
        ASSERT_EQ(differences(), 0);
    }
    (void)below;
    (void)inGroup;
}

TEST_F(ComposeChangesTest, ARasterNoLongerShownIsLetGoAndComesBackUnpackedWhileAStillOneStays) {
    rttest::addSolid("CcPanel", 120, 80, 0x80C020);  // bigger than a glyph or a badge, which stay longer
    stage.addChild(std::make_shared<rt::Clip>("CcGround"));
    auto gone = std::make_shared<rt::Clip>("CcPanel");
    gone->x = gone->y = 100;
    stage.addChild(gone);
    compose(true);
    ASSERT_EQ(comp.cachedEntries(), 2u);
    stage.removeChild(gone);
    // Out of sight for a few seconds, its memory goes back; its packed copy stays, so that
    // Tobo's round of poses comes back to pictures unpacked rather than drawn again.
    for (int t = 0; t < 2 * 24; ++t) compose();  // the ground is shown but never drawn again
    EXPECT_EQ(comp.cachedEntries(), 2u) << "kept a while out of sight";
    for (int t = 0; t < 5 * 24; ++t) compose();
    EXPECT_EQ(comp.cachedEntries(), 1u) << "the removed tile's raster is gone, the ground's stays";
    std::uint64_t before = comp.rasterized();
    stage.addChild(gone);
    compose();
    EXPECT_EQ(comp.rasterized(), before) << "not drawn anew";
    EXPECT_EQ(comp.unpacked(), 1u) << "but unpacked";
    EXPECT_EQ(differences(), 0);
}

}  // namespace

// A drawing shown turned, as a sign swinging on its hooks: one raster, painted turned.
namespace {

// A floor's bounce passes through a new shape every tick: drawn as its own picture stretched,
// it and what it carries are rasterized once, and the kept frame still matches a whole drawing.
TEST_F(ComposeChangesTest, ABouncingDrawingIsItsOnePictureStretched) {
    stage.addChild(std::make_shared<rt::Clip>("CcGround"));
    for (bool stretches : {false, true}) {
        SCOPED_TRACE(stretches ? "stretching its picture" : "drawn at every shape");
        rt::Compositor fresh;
        auto floor = tile(stage, 300, 300);
        floor->stretchesPicture = stretches;
        auto carried = tile(*floor, 10, 10);
        carried->scaleX = carried->scaleY = 0.5;
        fresh.composeChanges(stage, 960, 720, frame, true);
        const std::uint64_t drawn = fresh.rasterized();
        for (double squash : {1.06, 1.13, 0.94, 0.87, 1.02}) {
            SCOPED_TRACE(squash);
            floor->scaleX = squash;
            floor->scaleY = 2 - squash;
            fresh.composeChanges(stage, 960, 720, frame, false);
            ASSERT_EQ(differences(), 0);
        }
        if (stretches) EXPECT_LE(fresh.rasterized(), drawn + 2) << "one stretched picture each, whatever the shape";
        else EXPECT_GE(fresh.rasterized(), drawn + 8) << "a raster for every shape";
        floor->scaleX = floor->scaleY = 1;
        fresh.composeChanges(stage, 960, 720, frame, false);
        EXPECT_EQ(differences(), 0) << "back to its own shape";
        stage.removeChild(floor);
    }
}

class TurnedDrawingTest : public ComposeChangesTest {
protected:
    static constexpr int FRAMES = 48;
    TurnedDrawingTest() {
        // A bar with a dark stripe along it, so that a turn shows; it swings about its top middle.
        rt::SymbolDef def;
        def.name = "CcSign";
        def.bounds = {0, 0, 400, 40};
        def.frames = FRAMES;
        def.draw = [](cairo_t* cr, int) {
            cairo_set_source_rgb(cr, 0.9, 0.6, 0.2);
            cairo_paint(cr);
            cairo_set_source_rgb(cr, 0.2, 0.1, 0.05);
            cairo_rectangle(cr, 0, 15, 400, 10);
            cairo_fill(cr);
        };
        def.drawFrame = [](int) { return 1; };
        def.turn = [](int f) { return rt::Turn{std::sin(2 * M_PI * (f - 1) / FRAMES) * 0.05, 200, 0}; };
        rt::SymbolCatalog::add(def);
        rt::SymbolDef bar;  // turned by a fixed angle about its left end
        bar.name = "CcBar";
        bar.bounds = {0, 0, 300, 20};
        bar.draw = [](cairo_t* cr, int) {
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
        };
        bar.turn = [](int) { return rt::Turn{0.3, 0, 10}; };
        rt::SymbolCatalog::add(bar);
    }
    std::uint32_t pixel(int x, int y) const {
        return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(frame) +
                                                      y * cairo_image_surface_get_stride(frame))[x] & 0xFFFFFF;
    }
};

TEST_F(TurnedDrawingTest, ASwingKeepsOneRasterAndDrawsOnlyAroundTheSign) {
    stage.addChild(std::make_shared<rt::Clip>("CcGround"));
    auto sign = std::make_shared<rt::Clip>("CcSign");
    sign->x = 280;
    sign->y = 100;
    stage.addChild(sign);
    tile(stage, 700, 600);
    compose(true);
    std::uint64_t drawn = comp.rasterized();
    for (int f = 2; f <= FRAMES + 1; ++f) {
        SCOPED_TRACE(f);
        sign->nextFrame();
        const rt::DamageRegion& d = compose();
        rt::Turn turn = sign->contentTurn().value();
        ASSERT_FALSE(d.empty()) << "each frame turns the sign a little";
        EXPECT_FALSE(d.intersects({720, 600, 60, 40})) << "the far tile is not drawn again";
        EXPECT_LT(d.area(), 440 * 70);
        // Both far ends of the bar, where they are now, are drawn.
        for (double end : {-200.0, 200.0}) {
            int x = static_cast<int>(20 + 480 + end * std::cos(turn.angle) - 38 * std::sin(turn.angle));
            int y = static_cast<int>(100 + end * std::sin(turn.angle) + 38 * std::cos(turn.angle));
            EXPECT_TRUE(d.intersects({x, y, 1, 1})) << end;
        }
        ASSERT_EQ(differences(), 0) << "nothing left behind where the sign was";
    }
    EXPECT_EQ(comp.rasterized(), drawn) << "the sign is rasterized once, whatever its angle";
    sign->x += 150;
    compose();
    EXPECT_EQ(differences(), 0) << "moved away while turned";
    stage.removeChild(sign);
    compose();
    EXPECT_EQ(differences(), 0) << "taken away while turned";
}

// Whatever the node's scale, even mirrored or unequal, the drawing turns about its pivot as
// its own coordinates see it: a point p of it shows at place + scale × (pivot + R(p − pivot)).
TEST_F(TurnedDrawingTest, ATurnedDrawingShowsTurnedAboutItsPivotAtAnyScale) {
    struct Case {
        double sx, sy;
    };
    for (Case c : {Case{1, 1}, Case{-1, 1}, Case{1.5, 0.7}, Case{1, -1}}) {
        SCOPED_TRACE(testing::Message() << c.sx << " × " << c.sy);
        stage.removeAllChildren();
        stage.addChild(std::make_shared<rt::Clip>("CcGround"));
        auto bar = std::make_shared<rt::Clip>("CcBar");
        bar->x = 480;
        bar->y = 300;
        bar->scaleX = c.sx;
        bar->scaleY = c.sy;
        stage.addChild(bar);
        compose(true);
        double a = 0.3;
        for (double along : {150.0, 280.0}) {
            double lx = along * std::cos(a), ly = 10 + along * std::sin(a);  // (along, 10) turned about (0, 10)
            int x = static_cast<int>(std::lround(20 + 480 + c.sx * lx)), y = static_cast<int>(std::lround(300 + c.sy * ly));
            EXPECT_EQ(pixel(x, y), 0xFFFFFFu) << "on the turned bar, " << along << " along it";
            int ux = static_cast<int>(std::lround(20 + 480 + c.sx * along)), uy = static_cast<int>(std::lround(300 + c.sy * 10));
            EXPECT_EQ(pixel(ux, uy), 0x203040u) << "where the bar would lie unturned";
        }
        EXPECT_EQ(differences(), 0);
    }
}

TEST_F(TurnedDrawingTest, AFadedGroupShowsAllOfATurnedDrawingInIt) {
    stage.addChild(std::make_shared<rt::Clip>("CcGround"));
    auto group = std::make_shared<rt::Container>();
    group->alpha = 0.5;
    stage.addChild(group);
    auto bar = std::make_shared<rt::Clip>("CcBar");
    bar->x = 200;
    bar->y = 200;
    group->addChild(bar);
    compose(true);
    // The far end hangs some 85 pixels below the group's unturned bounds (200 to 220).
    int x = static_cast<int>(20 + 200 + 280 * std::cos(0.3)), y = static_cast<int>(200 + 10 + 280 * std::sin(0.3));
    EXPECT_NE(pixel(x, y), 0x203040u) << "the end of the bar is shown, faded";
    bar->x += 10;
    compose();
    EXPECT_EQ(differences(), 0);
}

}  // namespace
