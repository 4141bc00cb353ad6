#include "titlescreen/SymbolHowToPlay.h"

#include "maingame/Main.h"
#include "runtime/Runtime.h"
#include "titlescreen/HowToPlayStrip.h"

namespace titlescreen {

SymbolHowToPlay::SymbolHowToPlay(maingame::Main* main) : SlidingPanel(main, "SymbolHowToPlay") {
    name = "mSymbolHowToPlay";
    mSymbolHowToPlayBG = getChildByName("mSymbolHowToPlayBG");
    mSymbolhowToPlayContent = getChildByName("mSymbolhowToPlayContent");
    if (!mSymbolhowToPlayContent) return;
    mSymbolhowToPlayContent->x = STRIP_LEFT;
    mSymbolhowToPlayContent->y = STRIP_TOP;
    // The strip shows only through the frame's window: from its far-right to its far-left stop.
    if (auto strip = std::dynamic_pointer_cast<HowToPlayStrip>(mSymbolhowToPlayContent))
        strip->setWindow({STRIP_LEFT, STRIP_TOP, frameWidth() - 27 - STRIP_LEFT, strip->stripHeight()});
    mPress = mSymbolhowToPlayContent->onPress.connect([this](const rt::PointerEvent&) { mouseDownHandler(); });
}

double SymbolHowToPlay::frameWidth() const { return mSymbolHowToPlayBG ? mSymbolHowToPlayBG->width() : width(); }

double SymbolHowToPlay::slideHeight() const { return mSymbolHowToPlayBG ? mSymbolHowToPlayBG->height() : height(); }

void SymbolHowToPlay::mouseDownHandler() {
    auto strip = mSymbolhowToPlayContent;
    double stripWidth = strip->width();
    if (auto s = std::dynamic_pointer_cast<HowToPlayStrip>(strip)) stripWidth = s->stripWidth();
    double leftmost = STRIP_LEFT + (frameWidth() - stripWidth - BG_OFFSET);
    rt::stage().startDrag(strip, {leftmost, STRIP_TOP, STRIP_LEFT - leftmost, 0});
    // A release anywhere ends the drag, also far outside the panel.
    if (!mRelease.connected())
        mRelease = rt::stage().onReleaseAnywhere.connect([this](const rt::PointerEvent&) { mouseUpHandler(); });
}

void SymbolHowToPlay::mouseUpHandler() {
    rt::stage().stopDrag();
    mRelease.disconnect();
}

void SymbolHowToPlay::onSlidOut() { mParent->showHowToPlay(false); }

void SymbolHowToPlay::removeAllEventListeners() {
    SlidingPanel::removeAllEventListeners();
    if (mRelease.connected()) mouseUpHandler();
    mPress.disconnect();
}

}  // namespace titlescreen
