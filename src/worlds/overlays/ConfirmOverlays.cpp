#include "art/overlays/OverlayPictures.h"
#include "sound/SoundManager.h"
#include "sound/PlayerSound.h"
#include "worlds/WorldHost.h"
#include "worlds/overlays/PauseOverlays.h"
#include "worlds/overlays/WordedButton.h"
#include "worlds/overlays/WorldFreeze.h"

namespace worlds {

using sound::SoundManager;

ConfirmOverlay::ConfirmOverlay(WorldHost* main, const char* symbol) : rt::Clip(symbol), mParent(main) {
    // The answers side by side under the question: no on the left, yes on the right.
    using namespace art::overlays;
    mButtonConfirm =
        std::make_shared<WordedButton>("ButtonConfirm", "ButtonConfirmYes", "mButtonConfirm", ASK_YES_X, ASK_BUTTON_Y);
    addChild(mButtonConfirm);
    mButtonExit = std::make_shared<WordedButton>("ButtonExit", "ButtonExitNo", "mButtonExit", ASK_NO_X, ASK_BUTTON_Y);
    mButtonExit->isBack = true;  // Escape answers no
    addChild(mButtonExit);
    mConnections += mButtonConfirm->clicked.connect([this] {
        auto keep = shared_from_this();  // the question is taken down before its handler ends
        sound::playEffectFor(mParent, SoundManager::SFX_SELECTSTAGE);
        if (mParent) confirm();
    });
    mConnections += mButtonExit->clicked.connect([this] { cancel(); });
}

void ConfirmOverlay::cancel() {
    auto keep = shared_from_this();
    sound::playEffectFor(mParent, SoundManager::SFX_RETURN);
    sound::playEffectFor(mParent, SoundManager::SFX_SELECTSTAGE);
    if (!mParent) return;
    resumeWorld(*mParent);
    takeDown();
}

void ConfirmOverlay::removeAllEventListeners() { mConnections.clear(); }

SymbolQuit::SymbolQuit(WorldHost* main) : ConfirmOverlay(main, "SymbolQuit") { name = "mSymbolQuit"; }

void SymbolQuit::confirm() {
    // The world stays under the title until the title has faded in.
    mParent->setState(WorldHost::STATE_INVALID);
    mParent->showTitlescreen(true);
    takeDown();
}

void SymbolQuit::takeDown() { mParent->showQuitScreen(false); }

SymbolRetry::SymbolRetry(WorldHost* main) : ConfirmOverlay(main, "SymbolRetry") { name = "mSymbolRetry"; }

void SymbolRetry::confirm() {
    mParent->destroyWorld();
    mParent->setState(WorldHost::STATE_STAGE_LOAD);
    takeDown();
}

void SymbolRetry::takeDown() { mParent->showRetryScreen(false); }

}  // namespace worlds
