/*
 * Checks its own playhead on every stage tick, from construction on, and reports the last frame to
 * the host.
 */
#include "titlescreen/films/SymbolFinalCreditsScene.h"

#include "runtime/Runtime.h"
#include "titlescreen/MenuHost.h"

namespace titlescreen {

SymbolFinalCreditsScene::SymbolFinalCreditsScene(MenuHost* main)
    : SceneClip("SymbolFinalCreditsScene"), mParent(main) {
    mouseEnabled = false;  // it cannot be skipped
    mouseChildren = false;
    start();
    mConnections += rt::stage().onTick.connect([this] { onFinalFrame(); });
}

void SymbolFinalCreditsScene::onFinalFrame() {
    if (mFinished || !atLastFrame()) return;
    mFinished = true;
    // The host may drop its reference during this call; `keep` holds the object until then.
    auto keep = shared_from_this();
    mParent->showCreditsFinalScene(false);
}

}  // namespace titlescreen
