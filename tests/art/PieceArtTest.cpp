// The tower pieces' drawings: every piece the towers use is in the catalog at the size the
// towers stack by, the 42 floors can be told apart by their glyphs alone (the colour-blind
// check), and the overlays do what the player reads from them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "art/pieces/Facade.h"
#include "runtime/SymbolCatalog.h"

namespace {

using art::pieces::FLOOR_H;
using art::pieces::FLOOR_W;

std::string floorName(int type) {
    char b[16];
    std::snprintf(b, sizeof b, "Floor%02d", type);
    return b;
}

// A symbol's frame rendered alone on a transparent image of its bounds.
class Render {
public:
    Render(const std::string& symbol, int frame = 1) {
        const rt::SymbolDef* d = rt::SymbolCatalog::find(symbol);
        if (!d) return;
        mW = static_cast<int>(d->bounds.w);
        mH = static_cast<int>(d->bounds.h);
        mSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mW, mH);
        cairo_t* cr = cairo_create(mSurface);
        d->draw(cr, frame);
        cairo_destroy(cr);
        cairo_surface_flush(mSurface);
    }
    ~Render() {
        if (mSurface) cairo_surface_destroy(mSurface);
    }
    bool ok() const { return mSurface != nullptr; }
    // premultiplied ARGB32, little-endian: B, G, R, A
    const unsigned char* px(int x, int y) const {
        return cairo_image_surface_get_data(mSurface) + y * cairo_image_surface_get_stride(mSurface) + x * 4;
    }
    double grey(int x, int y) const {
        const unsigned char* p = px(x, y);
        return 0.0722 * p[0] + 0.7152 * p[1] + 0.2126 * p[2];
    }
    int opaquePixels() const {
        int n = 0;
        for (int y = 0; y < mH; ++y)
            for (int x = 0; x < mW; ++x) n += px(x, y)[3] == 255;
        return n;
    }
    bool samePixels(const Render& o) const {
        for (int y = 0; y < mH; ++y)
            for (int x = 0; x < mW; ++x)
                for (int c = 0; c < 4; ++c)
                    if (px(x, y)[c] != o.px(x, y)[c]) return false;
        return true;
    }
    int w() const { return mW; }
    int h() const { return mH; }

private:
    cairo_surface_t* mSurface = nullptr;
    int mW = 0, mH = 0;
};

struct PieceCase {
    std::string name;
    double w, h;
    int frames;
};

TEST(PieceArtTest, EveryTowerPieceIsDrawnAtItsStackingSize) {
    std::vector<PieceCase> cases;
    for (int t = 1; t <= 42; ++t) cases.push_back({floorName(t), 128, 91, 1});
    cases.push_back({"Floor", 128, 91, 1});  // a floor of an unknown type
    // Roofs overhang a floor by 11 px on each side and rise 31 px above a storey.
    for (const char* r : {"Roof01", "Roof02", "Roof03"}) cases.push_back({r, 150, 122, 1});
    cases.push_back({"SymbolSelectedFloorMarker", 128, 91, 1});
    cases.push_back({"FloorBrickWall", 128, 91, 2});  // whole, then cracked
    for (const char* s : {"FloorConstruction01", "FloorConstruction02", "FloorConstruction03"})
        cases.push_back({s, 128, 91, 1});
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const rt::SymbolDef* d = rt::SymbolCatalog::find(c.name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->bounds.x, 0);
        EXPECT_EQ(d->bounds.y, 0);
        EXPECT_EQ(d->bounds.w, c.w);
        EXPECT_EQ(d->bounds.h, c.h);
        EXPECT_EQ(d->frames, c.frames);
        EXPECT_TRUE(d->children.empty());
        ASSERT_TRUE(static_cast<bool>(d->draw));
    }
}

// Floors stack without gaps: every floor covers its whole rectangle.
TEST(PieceArtTest, FloorsAreSolidStoreys) {
    for (int t = 1; t <= 42; ++t) {
        Render r(floorName(t));
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.opaquePixels(), r.w() * r.h()) << floorName(t);
    }
}

// The greyscale picture of a floor as seen at a glance: slightly out of focus (two passes of
// a 5 px box blur), so that what counts is the glyph's shape and weight, not its exact edges.
std::vector<double> glanceGrey(const Render& r) {
    const int w = r.w(), h = r.h(), k = 2;
    std::vector<double> a(w * h), b(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) a[y * w + x] = r.grey(x, y);
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double s = 0;
                for (int d = -k; d <= k; ++d) s += a[y * w + std::clamp(x + d, 0, w - 1)];
                b[y * w + x] = s / (2 * k + 1);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double s = 0;
                for (int d = -k; d <= k; ++d) s += b[std::clamp(y + d, 0, h - 1) * w + x];
                a[y * w + x] = s / (2 * k + 1);
            }
    }
    return a;
}

// The colour-blind check: in greyscale, the plaques of any two floor types differ at a glance.
// Measured as the mean absolute difference (grey levels, 0..255) over the plaque's face. For
// scale: one glyph nudged by a pixel, turned 10 degrees or shrunk 7 % scores up to about 15
// against itself, so two types must stand clearly above that.
TEST(PieceArtTest, EveryPairOfFloorsDiffersByItsGlyphInGreyscale) {
    using art::pieces::PLAQUE_FACE_R;
    using art::pieces::PLAQUE_X;
    using art::pieces::PLAQUE_Y;
    const int w = static_cast<int>(FLOOR_W);
    std::vector<int> face;
    for (int y = 0; y < static_cast<int>(FLOOR_H); ++y)
        for (int x = 0; x < w; ++x)
            if (std::hypot(x + 0.5 - PLAQUE_X, y + 0.5 - PLAQUE_Y) < PLAQUE_FACE_R - 1) face.push_back(y * w + x);
    std::vector<std::vector<double>> plaques;
    for (int t = 1; t <= 42; ++t) {
        Render r(floorName(t));
        ASSERT_TRUE(r.ok());
        plaques.push_back(glanceGrey(r));
    }
    const double threshold = 17;
    for (int a = 0; a < 42; ++a)
        for (int b = a + 1; b < 42; ++b) {
            double sum = 0;
            for (int i : face) sum += std::abs(plaques[a][i] - plaques[b][i]);
            EXPECT_GT(sum / face.size(), threshold)
                << floorName(a + 1) << " and " << floorName(b + 1) << " look alike in grey";
        }
}

// Drawn the same way every time, so the cached rasters never flicker.
TEST(PieceArtTest, DrawingsAreStableFromRunToRun) {
    for (const char* s : {"Floor07", "Roof02", "FloorConstruction01"}) {
        Render a(s), b(s);
        EXPECT_TRUE(a.samePixels(b)) << s;
    }
}

// Drawn for the multiply blend: white in the middle leaves the floor as it is, the warm rim
// darkens its edges.
TEST(PieceArtTest, SelectionMarkerKeepsTheCentreAndWarmsTheEdges) {
    Render m("SymbolSelectedFloorMarker");
    ASSERT_TRUE(m.ok());
    for (auto [x, y] : {std::pair{64, 45}, {40, 30}, {90, 60}}) {
        const unsigned char* p = m.px(x, y);
        EXPECT_GE(p[0], 250);
        EXPECT_GE(p[1], 250);
        EXPECT_GE(p[2], 250);
    }
    for (auto [x, y] : {std::pair{1, 45}, {64, 1}, {126, 45}, {64, 89}}) {
        const unsigned char* p = m.px(x, y);
        EXPECT_EQ(p[3], 255);
        EXPECT_LT(m.grey(x, y), 200) << x << "," << y;
        EXPECT_GT(p[2], p[0] + 60) << "warm, not grey, at " << x << "," << y;
    }
}

TEST(PieceArtTest, BrickWallHidesTheFloorUntilItCracks) {
    Render whole("FloorBrickWall", 1), cracked("FloorBrickWall", 2);
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole.opaquePixels(), whole.w() * whole.h());
    // the first swap knocks more than a brick's worth of holes through which the floor shows
    const int brick = (128 / 6) * (91 / 8);
    EXPECT_LT(cracked.opaquePixels(), whole.opaquePixels() - brick);
    EXPECT_FALSE(whole.samePixels(cracked));
}

// Each stage built takes a level of planks away: the scaffold covers less and less.
TEST(PieceArtTest, ScaffoldThinsOutStageByStage) {
    Render three("FloorConstruction01"), two("FloorConstruction02"), one("FloorConstruction03");
    ASSERT_TRUE(three.ok() && two.ok() && one.ok());
    EXPECT_GT(three.opaquePixels(), two.opaquePixels());
    EXPECT_GT(two.opaquePixels(), one.opaquePixels());
    EXPECT_GT(one.opaquePixels(), 0);
    // and the floor stays visible through it
    EXPECT_LT(three.opaquePixels(), three.w() * three.h() * 2 / 3);
}

}  // namespace
