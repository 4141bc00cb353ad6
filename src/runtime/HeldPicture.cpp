#include "runtime/HeldPicture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "runtime/Compositor.h"
#include "runtime/Container.h"
#include "runtime/Stage.h"

namespace rt {

// Drawings shown in order, without being their parent: part of the stage as a root of its own.
class HeldPicture::Layers : public DisplayObject {
public:
    std::vector<DisplayObjectPtr> shown;
    const std::vector<DisplayObjectPtr>* shownOver() const override { return &shown; }
};

// The still: a picture of the window's own size, painted pixel for pixel where it was taken.
class HeldPicture::Still : public DisplayObject {
public:
    Still(cairo_surface_t* picture, double stageW, double stageH, std::uint64_t id)
        : mPicture(picture), mId(combineIds(contentIdOf("HeldPicture"), id)) {
        mouseEnabled = false;
        const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
        mScale = std::min(w / stageW, h / stageH);
        mOx = std::round((w - stageW * mScale) / 2);
        mOy = std::round((h - stageH * mScale) / 2);
    }
    ~Still() override { cairo_surface_destroy(mPicture); }
    // All of the picture, bars included: a stage edge that falls within a pixel is copied as
    // it was composed, not painted over a second time.
    Rect contentBounds() const override {
        const double w = cairo_image_surface_get_width(mPicture), h = cairo_image_surface_get_height(mPicture);
        return {-mOx / mScale, -mOy / mScale, w / mScale, h / mScale};
    }
    std::string contentKey() const override { return "HeldPicture#" + std::to_string(mId); }
    std::uint64_t contentId() const override { return mId; }
    bool paintsDirect() const override { return true; }
    void paintContent(cairo_t* cr) const override {
        // Stage units to the still's pixels: shown at the scale it was taken at, this is a copy.
        cairo_save(cr);
        cairo_translate(cr, -mOx / mScale, -mOy / mScale);
        cairo_scale(cr, 1 / mScale, 1 / mScale);
        cairo_set_source_surface(cr, mPicture, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
    }

private:
    cairo_surface_t* mPicture;
    double mScale = 1, mOx = 0, mOy = 0;
    std::uint64_t mId;
};

HeldPicture::HeldPicture() : mOver(std::make_shared<Layers>()) {}
HeldPicture::~HeldPicture() = default;

namespace {
// A parent that draws nothing of its own and is shown as placed: its children can be drawn
// from the root without it.
bool plainParent(const DisplayObject& node) {
    return node.visible && node.alpha >= 1 && node.x == 0 && node.y == 0 && node.scaleX == 1 && node.scaleY == 1 &&
           node.blendMode == BlendMode::Normal && node.contentId() == 0 && !node.shownOver();
}
}  // namespace

bool HeldPicture::split(const Stage& stage, const DisplayObjectPtr& screen, std::vector<DisplayObjectPtr>& under,
                        std::vector<DisplayObjectPtr>& over) {
    under.clear();
    over.clear();
    if (!screen->visible || screen->alpha < 1) return false;  // still fading in
    // The chain from the stage down to the screen.
    std::vector<const DisplayObject*> chain{screen.get()};
    for (const Container* p = screen->parent(); p; p = p->parent()) {
        if (!plainParent(*p)) return false;
        chain.push_back(p);
        if (p == &stage) break;
    }
    if (chain.back() != &stage) return false;  // not on this stage
    std::reverse(chain.begin(), chain.end());
    // Under: at each level from the stage down, the children before the one the chain goes
    // through. Over: the screen, then at each level from the screen up, the children after it.
    std::vector<std::vector<DisplayObjectPtr>> after;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const auto& kids = static_cast<const Container*>(chain[i])->children();
        auto at = std::find_if(kids.begin(), kids.end(), [&](const DisplayObjectPtr& c) { return c.get() == chain[i + 1]; });
        under.insert(under.end(), kids.begin(), at);
        after.emplace_back(at + 1, kids.end());
    }
    over.push_back(screen);
    for (auto level = after.rbegin(); level != after.rend(); ++level) over.insert(over.end(), level->begin(), level->end());
    return true;
}

void HeldPicture::take(Stage& stage, Compositor& comp, int w, int h) {
    auto below = std::make_shared<Layers>();
    below->shown = mUnder;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    comp.renderInto(*below, stage.stageWidth(), stage.stageHeight(), picture);
    cairo_surface_flush(picture);
    mStill = std::make_shared<Still>(picture, stage.stageWidth(), stage.stageHeight(), ++mTaken);
    mStillOf.clear();
    for (const auto& d : mUnder) mStillOf.push_back(d.get());
    mW = w;
    mH = h;
}

const DisplayObject& HeldPicture::root(Stage& stage, Compositor& comp, cairo_surface_t* target, bool& whole) {
    const DisplayObjectPtr screen = stage.pictureHeldUnder();
    std::vector<DisplayObjectPtr> over;
    const bool hold = screen && split(stage, screen, mUnder, over);
    if (!hold) {
        mUnder.clear();
        if (mHolding) {  // back to the stage as it stands, drawn whole
            mHolding = false;
            whole = true;
            mOver->shown.clear();
        }
        // The still goes once the stage has been composed without it.
        if (!whole) mStill.reset();
        return stage;
    }
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    bool same = mHolding && mStill && mScreen.lock() == screen && w == mW && h == mH && mUnder.size() == mStillOf.size();
    for (std::size_t i = 0; same && i < mUnder.size(); ++i) same = mUnder[i].get() == mStillOf[i];
    if (!same) {
        take(stage, comp, w, h);
        mScreen = screen;
        mHolding = true;
        whole = true;
    }
    mUnder.clear();  // the still stands for them; the stage keeps them alive
    over.insert(over.begin(), mStill);
    mOver->shown = std::move(over);
    return *mOver;
}

}  // namespace rt
