/*
 * Starts the title animation and waits for the play pad: a press animates the pad, and a click
 * plays a sound and has the host leave the title screen.
 */
#include "titlescreen/SymbolTitleBackground.h"

#include "sound/PlayerSound.h"
#include "titlescreen/MenuHost.h"
#include "titlescreen/OptionSelected.h"

namespace titlescreen {

SymbolTitleBackground::SymbolTitleBackground(MenuHost* main)
    : rt::Clip("SymbolTitleBackground"), mParent(main) {
    name = "mSymbolTitleBackground";
    if (auto title = child<rt::Clip>("mSymbolTitleAnimation")) title->play();
    mButtonPlay = child<OptionSelected>("mButtonPlay");
    if (!mButtonPlay) return;
    mConnections += mButtonPlay->onPress.connect([this](const rt::PointerEvent&) { mButtonPlay->animate(); });
    mConnections += mButtonPlay->onClick.connect([this](const rt::PointerEvent&) {
        sound::playEffectFor(mParent, sound::SoundManager::SFX_CLICK);
        mParent->showTitlescreen(false);
    });
}

void SymbolTitleBackground::removeAllEventListeners() {
    // Drops the connections made in the constructor first, then the listeners the pad keeps for
    // itself.
    mConnections.clear();
    if (mButtonPlay) mButtonPlay->removeAllEventListeners();
}

}  // namespace titlescreen
