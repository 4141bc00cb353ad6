/*
 * Shows a catalog symbol as a timeline of numbered frames. The constructor looks up the definition
 * and builds the placed children; the timeline methods then change mFrame, which currentFrame and
 * drawnFrame turn into a picture number. Key, id and painting share that number, so frames mapped
 * to one picture also share one cached raster.
 */
#include "runtime/Clip.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "runtime/Log.h"
#include "runtime/TextField.h"

namespace rt {

Clip::Clip(const std::string& symbol)
    : mDef(SymbolCatalog::find(symbol)), mSymbol(symbol), mSymbolId(contentIdOf(symbol)) {
    if (!mDef) {
        Log::error("Clip", "No drawing for symbol " + symbol + ".");
        return;
    }
    for (const ChildPlacement& p : mDef->children) {
        std::shared_ptr<DisplayObject> c;
        if (p.isText) {
            auto t = std::make_shared<TextField>(p.width, p.height, p.text);
            t->setText(p.initialText);
            c = t;
        } else {
            c = SymbolCatalog::create(p.className);
        }
        c->name = p.instanceName;
        c->x = p.x;
        c->y = p.y;
        if (Clip* clip = c->asClip(); clip && p.playing) clip->play();
        if (Clip* clip = c->asClip(); clip && p.followsFrame) {
            clip->mFollowsParent = true;
            clip->mouseEnabled = false;
        }
        addChild(c);
    }
}

int Clip::currentFrame() const {
    // A follower ignores its own mFrame: with 5 frames under a parent at frame 12 it shows frame
    // 5.
    if (mFollowsParent)
        if (Clip* p = parent() ? parent()->asClip() : nullptr) return std::clamp(p->currentFrame(), 1, totalFrames());
    return mFrame;
}

// Reads mDef unchecked, so callers must rule out a null definition first.
int Clip::drawnFrame() const {
    int f = currentFrame();
    return mDef->drawFrame ? mDef->drawFrame(f) : f;
}

void Clip::gotoAndStop(int frame) {
    mFrame = std::clamp(frame, 1, totalFrames());
    mPlaying = false;
}

void Clip::gotoAndPlay(int frame) {
    mFrame = std::clamp(frame, 1, totalFrames());
    mPlaying = true;
}

void Clip::nextFrame() { mFrame = mFrame >= totalFrames() ? 1 : mFrame + 1; }

void Clip::advanceTimeline() {
    if (mPlaying) nextFrame();
}

Rect Clip::contentBounds() const { return mDef && mDef->draw ? mDef->bounds : Rect{}; }

std::string Clip::contentKey() const {
    if (!mDef || !mDef->draw) return {};
    int f = drawnFrame();
    if (f != mKeyFrame || mKey.empty()) {
        mKey = mSymbol + "#" + std::to_string(f);
        mKeyFrame = f;
    }
    return mKey;
}

std::uint64_t Clip::contentId() const {
    if (!mDef || !mDef->draw) return 0;
    int f = drawnFrame();
    if (f != mIdFrame || mId == 0) {
        mId = combineIds(mSymbolId, static_cast<std::uint64_t>(f));
        // Zero means no picture, so an id that comes out as 0 becomes 1.
        mId += mId == 0;
        mIdFrame = f;
    }
    return mId;
}

void Clip::paintContent(cairo_t* cr) const {
    if (!mDef || !mDef->draw) return;
    mDef->draw(cr, drawnFrame());
}

int Clip::contentParts() const { return mDef && mDef->draw && mDef->drawPart && mDef->parts > 1 ? mDef->parts : 1; }

void Clip::paintContentPart(cairo_t* cr, int part) const {
    // An undivided drawing counts as part 0 alone; other part numbers paint nothing.
    if (contentParts() == 1) {
        if (part == 0) paintContent(cr);
        return;
    }
    if (part >= 0 && part < mDef->parts) mDef->drawPart(cr, drawnFrame(), part);
}

std::optional<Turn> Clip::contentTurn() const {
    if (!mDef || !mDef->draw || !mDef->turn) return std::nullopt;
    // Takes the timeline frame, not the drawn one, so frames sharing a picture can differ in
    // angle.
    return mDef->turn(currentFrame());
}

bool Clip::hitsContent(double lx, double ly) const {
    if (!mDef) return false;
    if (std::optional<Turn> t = contentTurn()) {  // the point as it lies on the unturned drawing
        // Rotates back by the angle about the pivot: at a quarter turn, a point 10 below the pivot
        // is tested 10 to its right.
        double c = std::cos(t->angle), s = std::sin(t->angle), ux = lx - t->px, uy = ly - t->py;
        lx = t->px + c * ux + s * uy;
        ly = t->py - s * ux + c * uy;
    }
    // A hit area replaces the bounds entirely, and works even without a draw function.
    if (!mDef->hitArea.empty()) return mDef->hitArea.contains(lx, ly);
    return mDef->draw && mDef->bounds.contains(lx, ly);
}

}  // namespace rt
