// The effect drawings the world steps and centres: each is registered at the size the game
// centres it by and with the frames the game steps through, animates from frame to frame, stays
// inside its frame, and fades the way its effect begins or ends.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/SymbolCatalog.h"

namespace {

// A frame rendered on a transparent surface with a margin all round, so that anything drawn
// outside the symbol's bounds can be seen.
struct Render {
    static constexpr int kMargin = 48;
    std::vector<std::uint8_t> alpha;  // one byte per pixel
    int width = 0, height = 0;
    double inside = 0, outside = 0;   // total coverage within and beyond the bounds
};

Render render(const rt::SymbolDef& d, int frame) {
    Render r;
    r.width = static_cast<int>(d.bounds.w) + 2 * Render::kMargin;
    r.height = static_cast<int>(d.bounds.h) + 2 * Render::kMargin;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.width, r.height);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, Render::kMargin - d.bounds.x, Render::kMargin - d.bounds.y);
    d.draw(cr, d.drawFrame ? d.drawFrame(frame) : frame);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            std::uint8_t a = data[y * stride + x * 4 + 3];
            r.alpha.push_back(a);
            bool in = x >= Render::kMargin && x < r.width - Render::kMargin && y >= Render::kMargin &&
                      y < r.height - Render::kMargin;
            (in ? r.inside : r.outside) += a / 255.0;
        }
    cairo_surface_destroy(s);
    return r;
}

// Share of pixels whose coverage differs noticeably between two renders.
double changed(const Render& a, const Render& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.alpha.size(); ++i) n += std::abs(a.alpha[i] - b.alpha[i]) > 24;
    return static_cast<double>(n) / a.alpha.size();
}

// How each effect is expected to begin and end.
enum class Ending { FadesOut, FadesIn, Loops };

struct Expected {
    const char* name;
    double width, height;  // 0: any sensible size
    int frames;            // 0: more than one, count free
    Ending ending;
};

const Expected kEffects[] = {
    {"VisualEffectDestruction", 418, 417, 7, Ending::FadesOut},
    {"VisualEffectConstellation", 418, 417, 7, Ending::FadesIn},
    {"VisualEffectBricksLeft", 134, 600, 13, Ending::FadesOut},
    {"VisualEffectBricksRight", 134, 600, 13, Ending::FadesOut},
    {"VisualEffectExplosion", 277, 335, 9, Ending::FadesOut},
    {"VisualEffectBombWick", 44, 50, 6, Ending::Loops},
    {"ShootingStar", 0, 0, 5, Ending::FadesOut},
    {"VisualEffectFloorAlert", 0, 0, 0, Ending::Loops},
};

const rt::SymbolDef& symbol(const std::string& name) {
    const rt::SymbolDef* d = rt::SymbolCatalog::find(name);
    if (!d) throw std::runtime_error("no drawing registered for " + name);
    return *d;
}

class EffectArt : public testing::TestWithParam<Expected> {};

TEST_P(EffectArt, IsRegisteredAtTheSizeAndFramesTheGameSteps) {
    const Expected& e = GetParam();
    const rt::SymbolDef& d = symbol(e.name);
    if (std::string(e.name) == "VisualEffectBombWick") {
        // The fuse stands at its floor's right edge, half-way down; the bomb it draws lies wholly
        // inside the floor (128 x 91), on the floor rather than between floors or beside them.
        const double floorW = 128, floorH = 91;
        EXPECT_GE(floorW + d.bounds.x, 0);
        EXPECT_LE(floorW + d.bounds.x + d.bounds.w, floorW);
        EXPECT_GE(floorH / 2 + d.bounds.y, 0);
        EXPECT_LE(floorH / 2 + d.bounds.y + d.bounds.h, floorH);
    } else {
        EXPECT_EQ(d.bounds.x, 0);
        EXPECT_EQ(d.bounds.y, 0);
    }
    if (e.width > 0) {
        EXPECT_EQ(d.bounds.w, e.width);
        EXPECT_EQ(d.bounds.h, e.height);
    } else {
        EXPECT_GE(d.bounds.w, 40);
        EXPECT_LE(d.bounds.w, 480);
        EXPECT_GE(d.bounds.h, 40);
        EXPECT_LE(d.bounds.h, 480);
    }
    if (e.frames > 0) {
        EXPECT_EQ(d.frames, e.frames);
    } else {
        EXPECT_GT(d.frames, 1);
    }
    ASSERT_TRUE(d.draw);
}

TEST_P(EffectArt, AnimatesInsideItsFrameAndFadesAsItShould) {
    const Expected& e = GetParam();
    const rt::SymbolDef& d = symbol(e.name);
    std::vector<Render> frames;
    for (int f = 1; f <= d.frames; ++f) frames.push_back(render(d, f));

    for (int f = 0; f < d.frames; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        EXPECT_GT(frames[f].inside, 50) << "the frame shows something";
        // Nothing that matters is cut off by the frame's edge (a faint glow may brush it).
        EXPECT_LT(frames[f].outside, frames[f].inside * 0.01);
        if (f > 0) {
            EXPECT_GT(changed(frames[f - 1], frames[f]), 0.002) << "frame is a copy of the one before";
        }
    }
    // A loop never shows the same picture twice across its seam.
    if (e.ending == Ending::Loops) {
        EXPECT_GT(changed(frames.back(), frames.front()), 0.002);
    }

    // The same frame is drawn the same way every time: the ink's wobble is stable.
    EXPECT_EQ(render(d, 2).alpha, frames[1].alpha);

    double peak = 0;
    for (const Render& r : frames) peak = std::max(peak, r.inside);
    if (e.ending == Ending::FadesOut) {
        EXPECT_LT(frames.back().inside, peak * 0.6) << "the effect fades away";
    }
    if (e.ending == Ending::FadesIn) {
        EXPECT_LT(frames.front().inside, peak * 0.6) << "the effect lights up";
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectArt, testing::ValuesIn(kEffects),
                         [](const testing::TestParamInfo<Expected>& i) { return std::string(i.param.name); });

// Combo labels: one still picture each, every one a readable label about a floor's width, and
// a bigger batch never gets a smaller label.
TEST(ComboArt, NineLabelsGrowWithTheirPoints) {
    double lastWidth = 0, lastInk = 0;
    for (int points = 100; points <= 25600; points *= 2) {
        SCOPED_TRACE(points);
        const rt::SymbolDef& d = symbol("Combo" + std::to_string(points));
        EXPECT_EQ(d.frames, 1);
        EXPECT_EQ(d.bounds.x, 0);
        EXPECT_EQ(d.bounds.y, 0);
        EXPECT_GE(d.bounds.w, 90);
        EXPECT_LE(d.bounds.w, 240);
        EXPECT_GT(d.bounds.w, d.bounds.h);
        EXPECT_GE(d.bounds.w, lastWidth);
        Render r = render(d, 1);
        EXPECT_LT(r.outside, r.inside * 0.01);
        EXPECT_GE(r.inside, lastInk) << "a bigger combo is at least as rich a picture";
        lastWidth = d.bounds.w;
        lastInk = r.inside;
    }
}

// Clouds: six still pictures, soft-edged, none cut off by its frame.
TEST(CloudArt, SixCloudsStayInsideTheirFrames) {
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const rt::SymbolDef& d = symbol("Cloud0" + std::to_string(i));
        EXPECT_EQ(d.frames, 1);
        EXPECT_GE(d.bounds.w, 150);
        EXPECT_LE(d.bounds.w, 600);
        Render r = render(d, 1);
        EXPECT_GT(r.inside, d.bounds.w * d.bounds.h * 0.2);
        EXPECT_LT(r.outside, r.inside * 0.01);
    }
}

}  // namespace
