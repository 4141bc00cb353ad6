// The packing of pixels as runs: every picture comes back pixel for pixel, whatever its runs,
// and bytes that are not a packed picture are refused, never read or written past.
#include "runtime/PixelRuns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// One case for the round trip. The same width goes to packing and unpacking, and each picture here
// holds a whole number of rows of it.
struct Picture {
    const char* what;
    std::size_t width;
    std::vector<std::uint32_t> pixels;
};

// Fills n pixels from their index, counted row after row. The parameter is a plain function
// pointer, so a lambda passed here must capture nothing.
std::vector<std::uint32_t> made(std::size_t n, std::uint32_t (*pixel)(std::size_t)) {
    std::vector<std::uint32_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = pixel(i);
    return v;
}

// Pixels that must differ come from multiplying the index by an odd number, which never gives one
// 32-bit value twice for these sizes. In the runs of two, i / 2 gives pixels 0 and 1 the value
// 0x80000000 and pixels 2 and 3 the value 0x80000001.
std::vector<Picture> pictures() {
    return {
        {"one pixel", 1, {0xFF102030}},
        {"all clear, longer than one token holds", 300, std::vector<std::uint32_t>(300 * 400, 0)},
        {"one colour, longer than one token holds", 1000, std::vector<std::uint32_t>(1000 * 90, 0xFF336699)},
        {"every pixel differs", 7, made(7 * 9973, [](std::size_t i) { return static_cast<std::uint32_t>(i * 2654435761u); })},
        {"runs of two: not worth a token", 10, made(100, [](std::size_t i) { return 0x80000000u | static_cast<std::uint32_t>(i / 2); })},
        {"rows that repeat the row above", 33,
         made(33 * 50, [](std::size_t i) { return 0xFF000000u | static_cast<std::uint32_t>((i % 33) * 977); })},
        {"a row repeated for more than a row at once", 4,
         made(4 * 30000, [](std::size_t i) { return static_cast<std::uint32_t>(i % 4 + 1); })},
        {"clear, colour and stretches in turn", 16, made(16 * 16, [](std::size_t i) -> std::uint32_t {
             // Columns 0 to 3 are clear, 4 to 8 one colour, and 9 to 15 change with the index, so
             // each row shares its first nine pixels with the row above and then departs from it.
             if (i % 16 < 4) return 0;
             if (i % 16 < 9) return 0xFFAA0000;
             return static_cast<std::uint32_t>(i * 40503u);
         })},
    };
}

TEST(PixelRunsTest, EveryPictureUnpacksToThePixelsPacked) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.what);
        std::vector<unsigned char> packed = {0xEE};  // packing appends after what is there
        rt::packPixelRuns(p.pixels.data(), p.pixels.size(), p.width, packed);
        ASSERT_EQ(packed[0], 0xEE);
        // The filler makes a pixel that unpacking skipped show up as a difference, where zeros
        // would pass for clear pixels.
        std::vector<std::uint32_t> back(p.pixels.size(), 0xDEADBEEF);
        // Unpacking takes this pointer by reference and moves it on, so it starts after the 0xEE
        // byte and must finish exactly at the end.
        const unsigned char* from = packed.data() + 1;
        ASSERT_TRUE(rt::unpackPixelRuns(from, packed.data() + packed.size(), back.data(), back.size(), p.width));
        EXPECT_EQ(from, packed.data() + packed.size()) << "all of it read";
        EXPECT_TRUE(back == p.pixels);
    }
    std::vector<unsigned char> clear;
    // The temporary vector lives until the whole call is done, so its data stays valid while it is
    // packed.
    rt::packPixelRuns(std::vector<std::uint32_t>(300 * 400, 0).data(), 300 * 400, 300, clear);
    EXPECT_LT(clear.size(), 16u) << "a clear picture packs to a few bytes";
}

TEST(PixelRunsTest, PicturesOneAfterAnotherUnpackInTurn) {
    const std::vector<std::uint32_t> a(50, 0xFF00FF00), b = {1, 2, 3, 4, 5, 6};
    std::vector<unsigned char> packed;
    rt::packPixelRuns(a.data(), a.size(), 10, packed);
    rt::packPixelRuns(b.data(), b.size(), 3, packed);
    std::vector<std::uint32_t> a2(a.size()), b2(b.size());
    // One cursor serves both calls: the first must leave it where the second picture begins. Count
    // and width are given again for each picture, 5 rows of 10 and then 2 rows of 3.
    const unsigned char* from = packed.data();
    const unsigned char* end = packed.data() + packed.size();
    ASSERT_TRUE(rt::unpackPixelRuns(from, end, a2.data(), a2.size(), 10));
    ASSERT_TRUE(rt::unpackPixelRuns(from, end, b2.data(), b2.size(), 3));
    EXPECT_EQ(a2, a);
    EXPECT_EQ(b2, b);
}

TEST(PixelRunsTest, BytesThatAreNotAPackedPictureAreRefused) {
    const std::vector<std::uint32_t> px = made(64, [](std::size_t i) { return static_cast<std::uint32_t>(i * 7919u); });
    std::vector<unsigned char> good;
    rt::packPixelRuns(px.data(), px.size(), 8, good);
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        std::size_t count, width;
    };
    // Each case pairs bytes with the count and width the caller claims. The good bytes hold 64
    // pixels, so asking for 32 must fail although nothing in them is damaged.
    const Case cases[] = {
        {"cut short", std::vector<unsigned char>(good.begin(), good.end() - 3), 64, 8},
        {"no bytes at all", {}, 64, 8},
        {"more pixels than asked for", good, 32, 8},
        {"a long token cut before its length", {0x7F, 0x01}, 500, 8},
        {"a run cut before its pixel", {0x85, 0xFF, 0xFF}, 6, 8},
        {"the row above of the first row", {0xC3}, 4, 8},
        {"the row above of a picture with no width", {0x40, 0xC0}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint32_t> out(c.count + 4, 0x12345678);  // four pixels of guard past the end
        // For the case without bytes this may be null; start and end are then equal, an empty
        // range.
        const unsigned char* from = c.bytes.data();
        EXPECT_FALSE(rt::unpackPixelRuns(from, c.bytes.data() + c.bytes.size(), out.data(), c.count, c.width));
        // Only the guard is checked: a refused call may already have filled some of the first
        // count pixels.
        for (std::size_t i = c.count; i < out.size(); ++i) EXPECT_EQ(out[i], 0x12345678u) << "written past the end";
    }
}

}  // namespace
