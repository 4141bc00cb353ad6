// The world scenery and the in-world displays: the symbols the world builds are all drawn, with
// the sizes, frames and named text fields it expects; every background is a night of its own
// with a calm dark band for the towers; overlays leave the scene visible.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "runtime/SymbolCatalog.h"

namespace {

// A symbol's frame rendered at a scale: premultiplied ARGB pixels.
struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
    double alpha(int x, int y) const { return (px[y * w + x] >> 24) / 255.0; }
    double channel(int x, int y, int shift) const { return ((px[y * w + x] >> shift) & 255) / 255.0; }
    double luminance(int x, int y) const {
        return 0.2126 * channel(x, y, 16) + 0.7152 * channel(x, y, 8) + 0.0722 * channel(x, y, 0);
    }
};

Picture render(const std::string& name, int frame = 1, double scale = 0.25) {
    const rt::SymbolDef* d = rt::SymbolCatalog::find(name);
    Picture p;
    if (!d) return p;
    p.w = static_cast<int>(d->bounds.w * scale);
    p.h = static_cast<int>(d->bounds.h * scale);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.w, p.h);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -d->bounds.x, -d->bounds.y);
    d->draw(cr, d->drawFrame ? d->drawFrame(frame) : frame);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) p.px.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]);
    cairo_surface_destroy(s);
    return p;
}

double meanDifference(const Picture& a, const Picture& b) {
    double sum = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            for (int shift : {16, 8, 0}) sum += std::abs(a.channel(x, y, shift) - b.channel(x, y, shift));
    return sum / (a.w * a.h * 3.0);
}

const char* const BACKGROUNDS[] = {"SymbolWorldBG",   "SymbolWorld01BG", "SymbolWorld02BG", "SymbolWorld03BG",
                                   "SymbolWorld04BG", "SymbolWorld08BG", "SymbolWorld09BG", "SymbolWorld10BG"};

class WorldArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { art::registerAll(); }
};

TEST_F(WorldArt, EverySymbolOfTheWorldIsDrawnWithItsSizeAndFrames) {
    struct Case {
        const char* name;
        double w, h;
        int minFrames, maxFrames;
    };
    std::vector<Case> cases = {{"SymbolPaperFrame", 960, 720, 1, 1}, {"ShootingStar", 0, 0, 5, 5},
                               {"SymbolWorldBGStars01", 960, 0, 2, 999}, {"SymbolWorldBGStars02", 960, 0, 2, 999},
                               {"SymbolWorldBGStarsOld", 960, 0, 2, 999}, {"SymbolScore", 0, 0, 1, 1},
                               {"SymbolTimer", 0, 0, 1, 1}, {"SymbolBestScore", 0, 0, 1, 1}};
    for (const char* bg : BACKGROUNDS) cases.push_back({bg, 960, 720, 1, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rt::SymbolDef* d = rt::SymbolCatalog::find(c.name);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->draw);
        if (c.w > 0) { EXPECT_EQ(d->bounds.w, c.w); }
        if (c.h > 0) { EXPECT_EQ(d->bounds.h, c.h); }
        EXPECT_GE(d->frames, c.minFrames);
        EXPECT_LE(d->frames, c.maxFrames);
    }
}

TEST_F(WorldArt, DisplaysCarryTheirTextFieldsInsideThePaperFrame) {
    struct Case {
        const char* symbol;
        const char* field;
        double stageX, stageY;  // where the world places the display
        bool outlined;
    };
    const Case cases[] = {{"SymbolScore", "mTextScore", 880, 35, true},
                          {"SymbolTimer", "mTextMinutes", 880, 73, false},
                          {"SymbolBestScore", "mTextBestScore", 20, 35, true},
                          {"SymbolObjectiveMeter", "mTextObjective", 20, 110, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        const rt::SymbolDef* d = rt::SymbolCatalog::find(c.symbol);
        ASSERT_NE(d, nullptr);
        auto field = std::find_if(d->children.begin(), d->children.end(),
                                  [&](const rt::ChildPlacement& p) { return p.instanceName == c.field; });
        ASSERT_NE(field, d->children.end());
        const rt::ChildPlacement& t = *field;
        EXPECT_TRUE(t.isText);
        EXPECT_GE(t.text.size, 16);
        EXPECT_EQ(t.text.glowRadius > 0, c.outlined);
        if (c.outlined) { EXPECT_EQ(t.text.glowColor, 0xFFFFFFu); }
        // The whole text box lies on the scene, clear of the paper border.
        EXPECT_GE(c.stageX + t.x, 28);
        EXPECT_LE(c.stageX + t.x + t.width, 960 - 28);
        EXPECT_GE(c.stageY + t.y, 24);
    }
}

// A full tower (six floors and a roof) reaches the top of the scene, its chimney smoke into the
// paper border and its alerts out to either side above y 106: no display may draw in that room,
// nor set its figures there however long they grow.
TEST_F(WorldArt, TheDisplaysKeepClearOfFullTowers) {
    struct Display {
        const char* symbol;
        double stageX, stageY;
    };
    const Display displays[] = {{"SymbolScore", 880, 35},
                                {"SymbolTimer", 880, 73},
                                {"SymbolBestScore", 20, 35},
                                {"SymbolObjectiveMeter", 20, 110}};
    const double towerLeft[] = {142.7, 416, 689.3};  // 128 px wide
    auto inTowerRoom = [&](double x, double y) {
        for (double l : towerLeft)
            if ((x > l - 8 && x < l + 136) || (y < 106 && x > l - 46 && x < l + 174)) return true;
        return false;
    };
    for (const Display& d : displays) {
        SCOPED_TRACE(d.symbol);
        const rt::SymbolDef* def = rt::SymbolCatalog::find(d.symbol);
        ASSERT_NE(def, nullptr);
        for (int f = 1; f <= def->frames; ++f) {
            const Picture p = render(d.symbol, f, 1);
            int inside = 0;
            for (int y = 0; y < p.h; ++y)
                for (int x = 0; x < p.w; ++x)
                    if (p.alpha(x, y) > 0.05 &&
                        inTowerRoom(d.stageX + def->bounds.x + x + 0.5, d.stageY + def->bounds.y + y + 0.5))
                        ++inside;
            EXPECT_EQ(inside, 0) << "frame " << f;
        }
        for (const rt::ChildPlacement& t : def->children) {
            SCOPED_TRACE(t.instanceName);
            const double l = d.stageX + t.x, top = d.stageY + t.y;
            for (double x : {l + 0.5, l + t.width - 0.5})
                for (double y : {top + 0.5, top + t.height - 0.5}) EXPECT_FALSE(inTowerRoom(x, y));
        }
    }
}

TEST_F(WorldArt, EveryBackgroundIsANightOfItsOwnWithACalmDarkMiddle) {
    std::vector<Picture> pictures;
    for (const char* bg : BACKGROUNDS) pictures.push_back(render(bg));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(BACKGROUNDS[i]);
        const Picture& p = pictures[i];
        // Opaque everywhere: a background hides whatever lies behind it.
        EXPECT_EQ(p.alpha(0, 0), 1.0);
        EXPECT_EQ(p.alpha(p.w - 1, p.h - 1), 1.0);
        // The band the towers stand in front of stays darker than a mid grey.
        double band = 0;
        int n = 0;
        for (int y = 220 * p.h / 720; y < 480 * p.h / 720; ++y)
            for (int x = 0; x < p.w; ++x, ++n) band += p.luminance(x, y);
        EXPECT_LT(band / n, 0.4);
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(meanDifference(p, pictures[j]), 0.04) << "looks too much like " << BACKGROUNDS[j];
    }
}

// Behind the towers, from the roofs of full towers down to the ground, every background stays
// darker than the floors that stand in front of it, row by row, so that the towers stand out:
// no bright snowfield or lit sky band behind them.
TEST_F(WorldArt, TheBandBehindTheTowersIsDarkerThanTheFloors) {
    double floors = 0;
    for (int t = 1; t <= 42; ++t) {
        const Picture f = render((t < 10 ? "Floor0" : "Floor") + std::to_string(t));
        double sum = 0;
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x) sum += f.luminance(x, y);
        floors += sum / (f.w * f.h) / 42;
    }
    for (const char* bg : BACKGROUNDS) {
        SCOPED_TRACE(bg);
        const Picture p = render(bg);
        // The rows behind the towers, in bands of 40 px, over the three towers' width.
        for (int top = 200; top < 690; top += 40) {
            double sum = 0;
            int n = 0;
            for (int y = top * p.h / 720; y < std::min(top + 40, 690) * p.h / 720; ++y)
                for (int x = 140 * p.w / 960; x < 820 * p.w / 960; ++x, ++n) sum += p.luminance(x, y);
            EXPECT_LT(sum / n, floors) << "rows from " << top << " (floors " << floors << ")";
        }
    }
}

TEST_F(WorldArt, OverlaysLeaveTheSceneVisible) {
    // The paper frame: opaque paper at the border, an open middle.
    Picture frame = render("SymbolPaperFrame");
    EXPECT_EQ(frame.alpha(1, 1), 1.0);
    EXPECT_EQ(frame.alpha(frame.w - 2, frame.h / 2), 1.0);
    for (int y = 20; y < frame.h - 20; y += 7)
        for (int x = 20; x < frame.w - 20; x += 7) ASSERT_EQ(frame.alpha(x, y), 0.0) << x << "," << y;
    // The level selection's veil keeps the page border cream: where the panel rests (20 px down,
    // centred on the stage) its left and right borders are the frame's own paper.
    Picture panel = render("SymbolLevelSelection", 1, 0.25), page = render("SymbolPaperFrame", 1, 0.25);
    for (int y : {40, 80, 120, 160}) {
        for (int x : {1, panel.w - 2}) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            for (int shift : {16, 8, 0}) EXPECT_NEAR(panel.channel(x, y, shift), page.channel(x, y + 5, shift), 0.05);
        }
    }
    // Star clips: mostly clear sky that twinkles from picture to picture.
    for (const char* stars : {"SymbolWorldBGStars01", "SymbolWorldBGStars02", "SymbolWorldBGStarsOld"}) {
        SCOPED_TRACE(stars);
        const rt::SymbolDef* d = rt::SymbolCatalog::find(stars);
        ASSERT_NE(d, nullptr);
        Picture first = render(stars, 1, 0.5), later = render(stars, d->frames / 2 + 1, 0.5);
        int clear = 0;
        for (int y = 0; y < first.h; ++y)
            for (int x = 0; x < first.w; ++x) clear += first.alpha(x, y) < 0.02;
        EXPECT_GT(clear, first.w * first.h * 8 / 10);
        EXPECT_NE(first.px, later.px);
    }
}

}  // namespace
