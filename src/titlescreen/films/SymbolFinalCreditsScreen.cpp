/*
 * Plays the credits clip while three sources can end it: the tick that finds the last frame, a
 * click and a skip key. All three meet in finish(), where a flag lets only the first one through.
 */
#include "titlescreen/films/SymbolFinalCreditsScreen.h"

#include "runtime/Runtime.h"
#include "titlescreen/MenuHost.h"
#include "titlescreen/films/SkipKeys.h"

namespace titlescreen {

SymbolFinalCreditsScreen::SymbolFinalCreditsScreen(MenuHost* main)
    : SceneClip("SymbolFinalCreditsScreen"), mParent(main) {
    start();
    mConnections += rt::stage().onTick.connect([this] { onFinalFrame(); });
    mConnections += onClick.connect([this](const rt::PointerEvent&) { onTouchScreen(); });
    connectSkipKeys(mConnections, [this] { onTouchScreen(); });
}

void SymbolFinalCreditsScreen::onFinalFrame() {
    if (atLastFrame()) finish();
}

void SymbolFinalCreditsScreen::onTouchScreen() { finish(); }

void SymbolFinalCreditsScreen::finish() {
    if (mFinished) return;
    mFinished = true;
    // Stays on the frame reached while the fade-out runs.
    stop();
    auto keep = shared_from_this();
    mParent->showFinalCredits(false);
}

}  // namespace titlescreen
