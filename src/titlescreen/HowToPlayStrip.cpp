/*
 * Shows a wide painted strip through a window that stays fixed in the parent. visibleRect turns
 * that window into the strip's own coordinates from its current position, and bounds, key,
 * painting and hits all rest on it, so they agree while the strip moves.
 */
#include "titlescreen/HowToPlayStrip.h"

#include <cmath>

#include "art/menus/HowToPlayArt.h"
#include "runtime/SymbolCatalog.h"

namespace titlescreen {

HowToPlayStrip::HowToPlayStrip() : rt::Clip("SymbolHowToPlayContent") {}

double HowToPlayStrip::stripWidth() const { return mDef ? mDef->bounds.w : 0; }
double HowToPlayStrip::stripHeight() const { return mDef ? mDef->bounds.h : 0; }

rt::Rect HowToPlayStrip::visibleRect() const {
    rt::Rect full = mDef ? mDef->bounds : rt::Rect{};
    if (mWindow.empty()) return full;
    // Whole pixels, so that a drag redraws on the pixel grid.
    double left = std::round(mWindow.x - x), top = std::round(mWindow.y - y);
    // With the window at x 100 and the strip at x -250, left is 350: moving the strip left shows a
    // part further right.
    return {left, top, mWindow.w, mWindow.h};
}

rt::Rect HowToPlayStrip::contentBounds() const { return visibleRect(); }

// The key carries the visible corner, so it changes when the strip moves by a pixel and stays the
// same for smaller moves that round alike.
std::string HowToPlayStrip::contentKey() const {
    rt::Rect r = visibleRect();
    return "SymbolHowToPlayContent@" + std::to_string(static_cast<long>(r.x)) + "," +
           std::to_string(static_cast<long>(r.y));
}

void HowToPlayStrip::paintContent(cairo_t* cr) const {
    rt::Rect r = visibleRect();
    art::menus::paintHowToPlay(cr, r.x, r.y, r.w, r.h);
}

bool HowToPlayStrip::hitsContent(double lx, double ly) const { return visibleRect().contains(lx, ly); }

namespace {
const bool registered = [] {
    rt::SymbolCatalog::registerClass("SymbolHowToPlayContent", [] { return std::make_shared<HowToPlayStrip>(); });
    return true;
}();
}  // namespace

}  // namespace titlescreen
