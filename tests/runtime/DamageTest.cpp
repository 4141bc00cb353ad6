// The changed rectangles of a frame: few, covering everything added, never more than the cap.
#include "runtime/Damage.h"

#include <gtest/gtest.h>

namespace {

bool covers(const rt::DamageRegion& d, const rt::PixelRect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            bool in = false;
            for (auto& e : d.rects()) in = in || (x >= e.x && y >= e.y && x < e.x + e.w && y < e.y + e.h);
            if (!in) return false;
        }
    return true;
}

TEST(DamageTest, RectanglesJoinWhenThatCostsNothingAndStayApartOtherwise) {
    struct Case {
        const char* what;
        std::vector<rt::PixelRect> added;
        std::size_t rects;
    } cases[] = {
        {"nothing", {}, 0},
        {"empty ones are dropped", {{5, 5, 0, 10}, {1, 1, 3, -2}}, 0},
        {"one inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, 1},
        {"a twinkle twice at one place", {{40, 40, 8, 8}, {40, 40, 8, 8}}, 1},
        {"far apart", {{0, 0, 10, 10}, {500, 500, 10, 10}}, 2},
        {"a floor moved down a little", {{100, 100, 128, 91}, {100, 104, 128, 91}}, 1},
        {"a join that swallows a third", {{0, 0, 50, 10}, {0, 40, 50, 10}, {0, 5, 50, 40}}, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        rt::DamageRegion d;
        for (auto& r : c.added) d.add(r);
        EXPECT_EQ(d.rects().size(), c.rects);
        for (auto& r : c.added)
            if (!r.empty()) { EXPECT_TRUE(covers(d, r)); }
    }
}

TEST(DamageTest, ManySmallChangesAreJoinedUpToTheCapAndStillCovered) {
    rt::DamageRegion d;
    std::vector<rt::PixelRect> stars;
    for (int i = 0; i < 120; ++i) stars.push_back({(i * 97) % 900, (i * 53) % 700, 6, 6});
    for (auto& s : stars) d.add(s);
    EXPECT_LE(d.rects().size(), static_cast<std::size_t>(rt::DamageRegion::MAX_RECTS));
    for (auto& s : stars) EXPECT_TRUE(covers(d, s));
    EXPECT_LT(d.area(), 960 * 720 / 2) << "joined by nearness, not into one window-sized box";
}

TEST(DamageTest, NoPixelIsInTwoRectanglesSoNoneIsComposedTwice) {
    // Overlaps of every kind: crossing bars (whose union would cost more than both), a frame of
    // four strips round a hole, and a scatter of overlapping boxes past the cap.
    std::vector<std::vector<rt::PixelRect>> sets = {
        {{100, 0, 20, 300}, {0, 140, 300, 20}},
        {{0, 0, 200, 10}, {0, 190, 200, 10}, {0, 0, 10, 200}, {190, 0, 10, 200}, {5, 5, 30, 30}},
    };
    std::vector<rt::PixelRect> scatter;
    for (int i = 0; i < 120; ++i) scatter.push_back({(i * 137) % 880, (i * 71) % 640, 20 + (i * 13) % 70, 15 + (i * 29) % 60});
    sets.push_back(scatter);
    for (auto& added : sets) {
        rt::DamageRegion d;
        for (auto& r : added) d.add(r);
        EXPECT_LE(d.rects().size(), static_cast<std::size_t>(rt::DamageRegion::MAX_RECTS));
        for (auto& r : added) EXPECT_TRUE(covers(d, r));
        const auto& rs = d.rects();
        for (std::size_t i = 0; i < rs.size(); ++i)
            for (std::size_t j = i + 1; j < rs.size(); ++j) EXPECT_FALSE(rs[i].intersects(rs[j])) << i << " and " << j;
    }
}

// The rim of a drifting cloud: hundreds of short runs a pixel high down a slanting edge. They
// come out as a few rectangles that hug the edge, not as one box round it all.
TEST(DamageTest, ManyShortRunsDownASlantingEdgeComeOutAsAFewRectanglesHuggingIt) {
    rt::DamageRegion d;
    std::vector<rt::PixelRect> runs;
    for (int y = 0; y < 400; ++y) runs.push_back({100 + y / 2, 50 + y, 3, 1});
    for (auto& r : runs) d.add(r);
    for (auto& r : runs) EXPECT_TRUE(covers(d, r));
    EXPECT_LE(d.rects().size(), static_cast<std::size_t>(rt::DamageRegion::MAX_RECTS));
    EXPECT_LT(d.area(), 400 * 3 * 8) << "near the edge";
    EXPECT_GT(d.rects().size(), 4u) << "not one box round the slant (200 by 400)";
}

TEST(DamageTest, ClippingKeepsTheOverlapOnly) {
    rt::PixelRect frame{0, 0, 960, 720};
    EXPECT_EQ((rt::PixelRect{-5, -5, 10, 10}.clipped(frame)), (rt::PixelRect{0, 0, 5, 5}));
    EXPECT_EQ((rt::PixelRect{950, 700, 50, 50}.clipped(frame)), (rt::PixelRect{950, 700, 10, 20}));
    EXPECT_TRUE((rt::PixelRect{970, 0, 10, 10}.clipped(frame)).empty());
}

}  // namespace
