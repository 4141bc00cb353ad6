/*
 * Moves a strip of cards sideways under a fixed window, by drag, button or key. Buttons and keys
 * go through turnPage(), a drag ends in mouseUpHandler(); both set mTargetPage and then call
 * glideTo(), which updates the dots and starts the tween. The resting places are not stored:
 * pageCount() and pageX() work them out from the widths of frame and strip. A press and a new
 * glide each stop the running glide first, so that two movements never pull at the strip.
 */
#include "titlescreen/SymbolHowToPlay.h"

#include <algorithm>
#include <cmath>

#include "art/menus/HowToPlayArt.h"
#include "runtime/Runtime.h"
#include "titlescreen/HowToPlayStrip.h"
#include "titlescreen/MenuHost.h"

namespace titlescreen {

namespace {
constexpr double PAGE_STRIDE = art::menus::HOW_TO_CARD_STRIDE * art::menus::HOW_TO_CARDS_PER_PAGE;
}

SymbolHowToPlay::SymbolHowToPlay(MenuHost* main) : SlidingPanel(main, "SymbolHowToPlay") {
    name = "mSymbolHowToPlay";
    mSymbolHowToPlayBG = getChildByName("mSymbolHowToPlayBG");
    mSymbolhowToPlayContent = getChildByName("mSymbolhowToPlayContent");
    mSymbolHowToPlayPages = child<rt::Clip>("mSymbolHowToPlayPages");
    mButtonPagePrevious = child<rt::Button>("mButtonPagePrevious");
    mButtonPageNext = child<rt::Button>("mButtonPageNext");
    // Without the strip none of the connections below is made, so no button or key asks for a
    // page.
    if (!mSymbolhowToPlayContent) return;
    mSymbolhowToPlayContent->x = STRIP_LEFT;
    mSymbolhowToPlayContent->y = STRIP_TOP;
    // The strip shows only through the frame's window: from its far-right to its far-left stop.
    if (auto strip = std::dynamic_pointer_cast<HowToPlayStrip>(mSymbolhowToPlayContent))
        strip->setWindow({STRIP_LEFT, STRIP_TOP, frameWidth() - 27 - STRIP_LEFT, strip->stripHeight()});
    mPress = mSymbolhowToPlayContent->onPress.connect([this](const rt::PointerEvent&) { mouseDownHandler(); });
    if (mButtonPagePrevious) mConnections += mButtonPagePrevious->clicked.connect([this] { turnPage(-1); });
    if (mButtonPageNext) mConnections += mButtonPageNext->clicked.connect([this] { turnPage(1); });
    mConnections += rt::stage().onKeyAction.connect([this](rt::KeyActionEvent& e) { onKeyAction(e); });
    showPageDots();
}

double SymbolHowToPlay::frameWidth() const { return mSymbolHowToPlayBG ? mSymbolHowToPlayBG->width() : width(); }

double SymbolHowToPlay::slideHeight() const { return mSymbolHowToPlayBG ? mSymbolHowToPlayBG->height() : height(); }

double SymbolHowToPlay::pageMargin() const {
    using namespace art::menus;
    // Say the frame is 685 wide and two cards stand 260 apart with gaps of 20: the window is 600,
    // the cards take 500, and the margin is 50 - 20 = 30.
    const double window = frameWidth() - 27 - STRIP_LEFT;
    const double cards = HOW_TO_CARDS_PER_PAGE * HOW_TO_CARD_STRIDE - HOW_TO_CARD_GAP;
    return (window - cards) / 2 - HOW_TO_CARD_GAP;
}

double SymbolHowToPlay::leftmostX() const {
    auto strip = mSymbolhowToPlayContent;
    double stripWidth = strip ? strip->width() : 0;
    if (auto s = std::dynamic_pointer_cast<HowToPlayStrip>(strip)) stripWidth = s->stripWidth();
    // At this stop the strip's right end stands at frameWidth() + 58 - 85, that is frameWidth() -
    // 27, the window's right edge from the constructor; these numbers must change together.
    return STRIP_LEFT + (frameWidth() - stripWidth - BG_OFFSET);
}

int SymbolHowToPlay::pageCount() const {
    // Whole pages while they fit the travel, then the far-left end as the last.
    int pages = 1;
    while (STRIP_LEFT - pages * PAGE_STRIDE + pageMargin() > leftmostX()) ++pages;
    // With leftmostX() at -1342, a page stride of 520 and a margin of 30, the stops -432 and -952
    // pass and -1472 does not: the loop ends at 3 and the far-left stop makes 4. The result is at
    // least 1, which the clamps on page numbers need.
    return leftmostX() < STRIP_LEFT ? pages + 1 : 1;
}

// With the same numbers the pages rest at 58, -432, -952 and -1342; page 0 would come to 88, but
// the minimum holds it at 58.
double SymbolHowToPlay::pageX(int page) const {
    const int pages = pageCount();
    page = std::clamp(page, 0, pages - 1);
    if (pages > 1 && page == pages - 1) return leftmostX();
    // A page's two cards stand in the middle of the window (the first page as far right as the
    // strip goes).
    return std::min(STRIP_LEFT, STRIP_LEFT - page * PAGE_STRIDE + pageMargin());
}

int SymbolHowToPlay::currentPage() const {
    if (!mSymbolhowToPlayContent) return 0;
    int best = 0;
    for (int p = 1; p < pageCount(); ++p)
        if (std::abs(pageX(p) - mSymbolhowToPlayContent->x) < std::abs(pageX(best) - mSymbolhowToPlayContent->x)) best = p;
    return best;
}

void SymbolHowToPlay::turnPage(int delta) {
    if (!mSymbolhowToPlayContent || isLeaving()) return;
    // Counts from the target page, not from where the strip stands, so quick presses during a
    // glide add up.
    int page = std::clamp(mTargetPage + delta, 0, pageCount() - 1);
    if (page == mTargetPage && std::abs(mSymbolhowToPlayContent->x - pageX(page)) < 0.5) return;
    mTargetPage = page;
    glideTo(pageX(page));
}

void SymbolHowToPlay::glideTo(double x) {
    stopGlide();
    // The dots are drawn from mTargetPage, so callers set it before they call glideTo().
    showPageDots();
    auto& strip = mSymbolhowToPlayContent;
    if (std::abs(strip->x - x) < 0.5) {
        strip->x = x;
        return;
    }
    mGlide = rt::stage().tween(strip, rt::TweenProperty::X, rt::Ease::QuadOut, strip->x, x, PAGE_GLIDE_TICKS);
}

void SymbolHowToPlay::stopGlide() {
    if (auto glide = mGlide.lock()) glide->stop();
    mGlide.reset();
}

void SymbolHowToPlay::showPageDots() {
    if (mSymbolHowToPlayPages) mSymbolHowToPlayPages->gotoAndStop(mTargetPage + 1);
    if (mButtonPagePrevious) mButtonPagePrevious->setEnabled(mTargetPage > 0);
    if (mButtonPageNext) mButtonPageNext->setEnabled(mTargetPage < pageCount() - 1);
}

void SymbolHowToPlay::onKeyAction(rt::KeyActionEvent& e) {
    if (e.handled || isLeaving()) return;
    int delta = 0;
    if (e.action == rt::KeyAction::Left || e.action == rt::KeyAction::PagePrevious) delta = -1;
    if (e.action == rt::KeyAction::Right || e.action == rt::KeyAction::PageNext) delta = 1;
    if (delta == 0) return;
    turnPage(delta);
    // Counts as handled even at the first or last page, where turnPage() has nowhere to go.
    e.handled = true;
}

void SymbolHowToPlay::mouseDownHandler() {
    stopGlide();
    auto strip = mSymbolhowToPlayContent;
    // The height of 0 keeps the strip on its row while x runs from leftmostX() to STRIP_LEFT.
    rt::stage().startDrag(strip, {leftmostX(), STRIP_TOP, STRIP_LEFT - leftmostX(), 0});
    // A release anywhere ends the drag, also far outside the panel.
    if (!mRelease.connected())
        mRelease = rt::stage().onReleaseAnywhere.connect([this](const rt::PointerEvent&) { mouseUpHandler(); });
}

void SymbolHowToPlay::mouseUpHandler() {
    // Ends the drag before the check for leaving, so that a panel sliding out lets go of the strip
    // too.
    rt::stage().stopDrag();
    mRelease.disconnect();
    // The strip settles on the nearest page, never with a card cut in half.
    if (!mSymbolhowToPlayContent || isLeaving()) return;
    mTargetPage = currentPage();
    glideTo(pageX(mTargetPage));
}

void SymbolHowToPlay::onSlidOut() { mParent->showHowToPlay(false); }

void SymbolHowToPlay::removeAllEventListeners() {
    SlidingPanel::removeAllEventListeners();
    // A connected mRelease means a drag is under way; its handler will not run any more, so the
    // drag is ended here.
    if (mRelease.connected()) {
        rt::stage().stopDrag();
        mRelease.disconnect();
    }
    stopGlide();
    mPress.disconnect();
    mConnections.clear();
}

}  // namespace titlescreen
