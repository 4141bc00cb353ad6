/*
 * Builds the explanation panels shown over the game and turns a press of their confirm button into
 * a request to the host. The shared base owns the button and plays the sound, then passes control
 * to confirmed(), which differs by kind of panel. Panels over a world freeze it on construction
 * and resume it once confirmed; the survival panel does neither and just asks to be taken down.
 */
#include "worlds/overlays/Announcements.h"

#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "worlds/WorldHost.h"
#include "worlds/overlays/WordedButton.h"
#include "worlds/overlays/WorldFreeze.h"

namespace worlds {


Announcement::Announcement(WorldHost* main, const char* symbol) : rt::Clip(symbol), mParent(main) {
    name = symbol;
    mButtonConfirm = std::make_shared<WordedButton>("ButtonConfirm", "ButtonConfirmGotIt", "mButtonConfirm", 25, 487);
    mButtonConfirm->isBack = true;  // Escape dismisses the explanation too
    addChild(mButtonConfirm);
    mConnections += mButtonConfirm->clicked.connect([this] { onTouchButton(); });
}

void Announcement::onTouchButton() {
    auto keep = shared_from_this();  // the panel is taken down before its handler ends
    sound::playEffectFor(mParent, sound::SoundManager::SFX_SELECTSTAGE);
    // The confirmed() handlers use mParent unchecked, so this test is what lets a panel built
    // without a host take a press.
    if (mParent) confirmed();
}

void Announcement::removeAllEventListeners() { mConnections.clear(); }

WorldAnnouncement::WorldAnnouncement(WorldHost* main, const char* symbol) : Announcement(main, symbol) {
    if (mParent) freezeWorld(*mParent);
}

void WorldAnnouncement::confirmed() {
    // Undoes the constructor's freeze before takeDown() asks the host to remove the panel.
    resumeWorld(*mParent);
    takeDown();
}

AnnoucementWall::AnnoucementWall(WorldHost* main) : WorldAnnouncement(main, "AnnoucementWall") {}
void AnnoucementWall::takeDown() { mParent->showAnnoucementWall(false); }
AnnoucementBomb::AnnoucementBomb(WorldHost* main) : WorldAnnouncement(main, "AnnoucementBomb") {}
void AnnoucementBomb::takeDown() { mParent->showAnnoucementBomb(false); }
AnnoucementGoal::AnnoucementGoal(WorldHost* main) : WorldAnnouncement(main, "AnnoucementGoal") {}
void AnnoucementGoal::takeDown() { mParent->showAnnoucementGoal(false); }
AnnoucementFog::AnnoucementFog(WorldHost* main) : WorldAnnouncement(main, "AnnoucementFog") {}
void AnnoucementFog::takeDown() { mParent->showAnnoucementFog(false); }
AnnoucementScaffold::AnnoucementScaffold(WorldHost* main) : WorldAnnouncement(main, "AnnoucementScaffold") {}
void AnnoucementScaffold::takeDown() { mParent->showAnnoucementScaffold(false); }

SymbolSurvivalAnnouncement::SymbolSurvivalAnnouncement(WorldHost* main)
    : Announcement(main, "SymbolSurvivalAnnouncement") {}

void SymbolSurvivalAnnouncement::confirmed() { mParent->showSurvivalAnnouncement(false); }

}  // namespace worlds
