#pragma once
// How to play: the game's manual as a wide illustrated strip that the player drags sideways
// inside a frame. It reads a page (two cards) at a time: released, the strip glides to the page
// nearest to where it was let go; the arrows either side of the page dots, Left and Right, and
// Page Up and Page Down turn a page.
#include "runtime/Button.h"
#include "runtime/KeyActions.h"
#include "runtime/Signal.h"
#include "runtime/Tween.h"
#include "titlescreen/SlidingPanel.h"

namespace titlescreen {

class MenuHost;

class SymbolHowToPlay : public SlidingPanel {
public:
    static constexpr int BG_OFFSET = 85;  // shortens the strip's leftward travel
    static constexpr double STRIP_LEFT = 58, STRIP_TOP = 86;
    static constexpr int PAGE_GLIDE_TICKS = 6;

    explicit SymbolHowToPlay(MenuHost* main);
    void onTouchButtonReturn() { returnStep(); }
    void mouseDownHandler();
    void mouseUpHandler();
    void removeAllEventListeners() override;

    double frameWidth() const;

    // --- Pages: page 0 shows the first two cards; the last stops at the strip's far-left end.
    int pageCount() const;
    // Where the strip rests on that page (its x in the panel).
    double pageX(int page) const;
    // The page nearest to where the strip stands now.
    int currentPage() const;
    // Glides to the page that many pages on (−1 back, 1 on); nothing beyond the first or last.
    void turnPage(int delta);

private:
    double slideHeight() const override;
    void onSlidOut() override;
    double leftmostX() const;
    double pageMargin() const;  // how far a page's first card stands in from the window's left
    void glideTo(double x);
    void stopGlide();
    void onKeyAction(rt::KeyActionEvent& e);
    void showPageDots();

    rt::DisplayObjectPtr mSymbolHowToPlayBG, mSymbolhowToPlayContent;
    rt::ClipPtr mSymbolHowToPlayPages;
    rt::ButtonPtr mButtonPagePrevious, mButtonPageNext;
    int mTargetPage = 0;  // the page the strip rests on or glides to
    std::weak_ptr<rt::Tween> mGlide;  // the stage owns it
    rt::Connection mPress, mRelease;
    rt::Connections mConnections;
};

}  // namespace titlescreen
