// Tobo's clips, as the mood indicator plays them: all 40 are registered in one shared box with
// their frame counts, every clip hands over to the next one without a jump, transitions run from
// one mood's face to the other's, and the three moods read differently.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "runtime/Clip.h"
#include "runtime/Compositor.h"
#include "runtime/SymbolCatalog.h"
#include "support/PixelGap.h"

namespace {

const char* const kMoods[] = {"Neutral", "Happy", "Sad"};
const char* const kPoses[] = {"BottomLeft", "TopLeft", "TopRight", "TopRReturn"};
const int kMoveFrames[] = {15, 18, 14, 12};  // the move into each pose
constexpr int kHoldFrames = 48, kTransitionFrames = 12;

std::string pose(const std::string& mood, int p, char kind) {
    return "Symbol" + mood + "Tobo" + kPoses[p] + kind;
}

const rt::SymbolDef& def(const std::string& name) {
    const rt::SymbolDef* d = rt::SymbolCatalog::find(name);
    if (!d) throw std::runtime_error("missing symbol " + name);
    return *d;
}

// A clip's layer that shows its frame, if it has one.
const rt::SymbolDef* layerOf(const rt::SymbolDef& d) {
    for (const rt::ChildPlacement& c : d.children)
        if (c.followsFrame) return rt::SymbolCatalog::find(c.className);
    return nullptr;
}

// A frame in one picture: the clip's own drawing and the layer over it.
void paintWhole(cairo_t* cr, const rt::SymbolDef& d, int frame) {
    d.draw(cr, d.drawFrame ? d.drawFrame(frame) : frame);
    if (const rt::SymbolDef* layer = layerOf(d)) layer->draw(cr, layer->drawFrame ? layer->drawFrame(frame) : frame);
}

// A frame as premultiplied RGBA bytes, on a margin so that drawing beyond the box shows.
struct Render {
    static constexpr int kMargin = 24;
    std::vector<std::uint8_t> px;
    double outside = 0;  // coverage beyond the box
};

Render render(const std::string& name, int frame) {
    const rt::SymbolDef& d = def(name);
    const int w = static_cast<int>(d.bounds.w) + 2 * Render::kMargin;
    const int h = static_cast<int>(d.bounds.h) + 2 * Render::kMargin;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, Render::kMargin - d.bounds.x, Render::kMargin - d.bounds.y);
    paintWhole(cr, d, frame);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    Render r;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = data + y * stride + x * 4;
            r.px.insert(r.px.end(), p, p + 4);
            bool in = x >= Render::kMargin && x < w - Render::kMargin && y >= Render::kMargin &&
                      y < h - Render::kMargin;
            if (!in) r.outside += p[3] / 255.0;
        }
    cairo_surface_destroy(s);
    return r;
}

// Share of pixels that differ visibly between two frames.
double changed(const Render& a, const Render& b) {
    std::size_t n = 0, count = a.px.size() / 4;
    for (std::size_t i = 0; i < count; ++i) {
        int d = 0;
        for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(a.px[i * 4 + c] - b.px[i * 4 + c]));
        n += d > 40;
    }
    return static_cast<double>(n) / count;
}

constexpr double kSeamless = 0.002;  // a hand-over may differ by a few stray pixels at most

class HeroArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { art::registerAll(); }
};

TEST_F(HeroArt, AllClipsShareOneBoxWithTheirFrameCounts) {
    std::vector<std::pair<std::string, int>> clips;
    for (const char* m : kMoods)
        for (int p = 0; p < 4; ++p) {
            clips.emplace_back(pose(m, p, 'A'), kMoveFrames[p]);
            clips.emplace_back(pose(m, p, 'S'), kHoldFrames);
        }
    for (const char* change : {"NeutralHappy", "NeutralSad", "HappyNeutral", "SadNeutral"})
        for (const char* p : kPoses) clips.emplace_back(std::string("Transition") + change + p, kTransitionFrames);
    ASSERT_EQ(clips.size(), 40u);
    for (const auto& [name, frames] : clips) {
        SCOPED_TRACE(name);
        const rt::SymbolDef& d = def(name);
        EXPECT_EQ(d.bounds.x, 0);
        EXPECT_EQ(d.bounds.y, 0);
        EXPECT_EQ(d.bounds.w, 62);
        EXPECT_EQ(d.bounds.h, 240);
        EXPECT_EQ(d.frames, frames);
        for (int f : {1, (frames + 1) / 2, frames}) EXPECT_LT(render(name, f).outside, 1.0) << "frame " << f;
    }
    for (const char* m : kMoods) EXPECT_EQ(def(pose(m, 0, 'A')).frames, 15);
}

// The loop within a mood: each move ends on the first picture of its hold, the hold (after any
// whole second) is where the next move begins, and every move really moves.
TEST_F(HeroArt, PoseClipsHandOverWithoutAJump) {
    for (const char* m : kMoods)
        for (int p = 0; p < 4; ++p) {
            SCOPED_TRACE(pose(m, p, 'S'));
            const std::string move = pose(m, p, 'A'), hold = pose(m, p, 'S'), next = pose(m, (p + 1) % 4, 'A');
            const int last = def(move).frames;
            Render held = render(hold, 1);
            EXPECT_LT(changed(render(move, last), held), kSeamless);
            EXPECT_LT(changed(render(hold, 25), held), kSeamless);
            EXPECT_LT(changed(render(next, 1), held), kSeamless);
            EXPECT_GT(changed(render(move, last / 2), render(move, 1)), 0.02);
        }
}

TEST_F(HeroArt, TransitionsTurnOneMoodsFaceIntoTheOthers) {
    const std::pair<const char*, const char*> changes[] = {
        {"Neutral", "Happy"}, {"Neutral", "Sad"}, {"Happy", "Neutral"}, {"Sad", "Neutral"}};
    for (auto [from, to] : changes)
        for (int p = 0; p < 4; ++p) {
            const std::string name = std::string("Transition") + from + to + kPoses[p];
            SCOPED_TRACE(name);
            EXPECT_LT(changed(render(name, 1), render(pose(from, p, 'S'), 1)), kSeamless);
            EXPECT_LT(changed(render(name, kTransitionFrames), render(pose(to, p, 'S'), 1)), kSeamless);
        }
}

// A calm or sad hold draws each picture once: a frame that looks like another shows that one's
// picture, and only frames that really look alike share one. A happy hold shares nothing.
TEST_F(HeroArt, HoldFramesShareOnlyPicturesThatLookAlike) {
    for (const char* m : kMoods)
        for (int p = 0; p < 4; ++p) {
            const std::string name = pose(m, p, 'S');
            SCOPED_TRACE(name);
            const rt::SymbolDef* layer = layerOf(def(name));
            ASSERT_NE(layer, nullptr) << "his lamp burns steadily through a hold";
            const rt::SymbolDef& d = *layer;
            if (std::string(m) == "Happy") {
                EXPECT_FALSE(d.drawFrame);
                continue;
            }
            ASSERT_TRUE(d.drawFrame);
            std::set<int> pictures;
            for (int f = 1; f <= kHoldFrames; ++f) {
                const int shown = d.drawFrame(f);
                pictures.insert(shown);
                if (shown != f) { EXPECT_EQ(render(name, f).px, render(name, shown).px) << "frame " << f; }
            }
            EXPECT_EQ(pictures.size(), 29u) << "a breath's two halves, mirrored, and the blink";
        }
}

TEST_F(HeroArt, MoodsReadApartInEveryPose) {
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(kPoses[p]);
        Render neutral = render(pose("Neutral", p, 'S'), 1), happy = render(pose("Happy", p, 'S'), 1),
               sad = render(pose("Sad", p, 'S'), 1);
        EXPECT_GT(changed(neutral, happy), 0.01);
        EXPECT_GT(changed(neutral, sad), 0.01);
        EXPECT_GT(changed(happy, sad), 0.01);
    }
}

// Where his lamp burns steadily (holds, changes of mood) Tobo is a layer over his post. The
// window composes the two rasters into the very picture drawn in one piece: his box holds all
// he paints in every frame, and it lies on the pixel grid as the clip does at scale 1 and 1.5.
TEST_F(HeroArt, HisLayerOverThePostComposesIntoTheWholePicture) {
    std::vector<std::string> clips;
    for (const char* m : kMoods)
        for (int p = 0; p < 4; ++p) clips.push_back(pose(m, p, 'S'));
    for (const char* change : {"NeutralHappy", "NeutralSad", "HappyNeutral", "SadNeutral"})
        for (const char* p : kPoses) clips.push_back(std::string("Transition") + change + p);
    for (const std::string& name : clips) {
        SCOPED_TRACE(name);
        const rt::SymbolDef& d = def(name);
        const rt::SymbolDef* layer = layerOf(d);
        ASSERT_NE(layer, nullptr);
        EXPECT_LT(layer->bounds.h, d.bounds.h) << "his box is smaller than the clip's";
        for (double scale : {1.0, 1.5}) {
            rt::Compositor compositor;
            for (int f = 1; f <= d.frames; f += scale == 1 ? 1 : 5) {
                SCOPED_TRACE("frame " + std::to_string(f) + " at scale " + std::to_string(scale));
                const int w = static_cast<int>(d.bounds.w * scale), h = static_cast<int>(d.bounds.h * scale);
                auto root = std::make_shared<rt::Container>();
                auto clip = std::make_shared<rt::Clip>(name);
                clip->gotoAndStop(f);
                root->addChild(clip);
                cairo_surface_t* composed = compositor.renderToSurface(*root, d.bounds.w, d.bounds.h, w, h);
                cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
                cairo_t* cr = cairo_create(whole);
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_paint(cr);
                cairo_scale(cr, scale, scale);
                paintWhole(cr, d, f);
                cairo_destroy(cr);
                cairo_surface_flush(whole);
                const int worst = testing_support::largestChannelGap(composed, whole, w, h);
                EXPECT_LE(worst, 2);
                cairo_surface_destroy(whole);
                cairo_surface_destroy(composed);
            }
        }
    }
}

}  // namespace
