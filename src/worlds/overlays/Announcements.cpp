#include "worlds/overlays/Announcements.h"

#include "maingame/Main.h"
#include "sound/SoundManager.h"
#include "worlds/overlays/WordedButton.h"
#include "worlds/overlays/WorldFreeze.h"

namespace worlds {

using maingame::Main;

Announcement::Announcement(Main* main, const char* symbol) : rt::Clip(symbol), mParent(main) {
    name = symbol;
    mButtonConfirm = std::make_shared<WordedButton>("ButtonConfirm", "ButtonConfirmGotIt", "mButtonConfirm", 25, 487);
    addChild(mButtonConfirm);
    mConnections += mButtonConfirm->clicked.connect([this] { onTouchButton(); });
}

void Announcement::onTouchButton() {
    playOverlaySound(mParent, sound::SoundManager::SFX_SELECTSTAGE);
    if (mParent) confirmed();
}

void Announcement::removeAllEventListeners() { mConnections.clear(); }

WorldAnnouncement::WorldAnnouncement(Main* main, const char* symbol, void (Main::*takeDown)(bool))
    : Announcement(main, symbol), mTakeDown(takeDown) {
    if (mParent) freezeWorld(*mParent);
}

void WorldAnnouncement::confirmed() {
    resumeWorld(*mParent);
    (mParent->*mTakeDown)(false);
}

AnnoucementWall::AnnoucementWall(Main* main) : WorldAnnouncement(main, "AnnoucementWall", &Main::showAnnoucementWall) {}
AnnoucementBomb::AnnoucementBomb(Main* main) : WorldAnnouncement(main, "AnnoucementBomb", &Main::showAnnoucementBomb) {}
AnnoucementScaffold::AnnoucementScaffold(Main* main)
    : WorldAnnouncement(main, "AnnoucementScaffold", &Main::showAnnoucementScaffold) {}

SymbolSurvivalAnnouncement::SymbolSurvivalAnnouncement(Main* main)
    : Announcement(main, "SymbolSurvivalAnnouncement") {}

void SymbolSurvivalAnnouncement::confirmed() { mParent->showSurvivalAnnouncement(false); }

}  // namespace worlds
