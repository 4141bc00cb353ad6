/*
 * Changes the sound, music and language settings, saves each change at once and redraws the panel
 * from the current values. The six buttons share onClick(), which tells them apart by pointer and,
 * after a change, ends in showSettings(). Each switch is a pair of buttons of which one shows at a
 * time: it stands for the present state, and a click on it sets the opposite.
 */
#include "titlescreen/SymbolOptionsMenu.h"

#include "sound/PlayerSound.h"
#include "player/Languages.h"
#include "runtime/TextField.h"
#include "titlescreen/MenuHost.h"

namespace titlescreen {

using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;

SymbolOptionsMenu::SymbolOptionsMenu(MenuHost* main) : SlidingPanel(main, "SymbolOptionsMenu") {
    name = "mSymbolOptionsMenu";
    mButtonOnSound = child<rt::Button>("mButtonOnSound");
    mButtonOffSound = child<rt::Button>("mButtonOffSound");
    mButtonOnMusic = child<rt::Button>("mButtonOnMusic");
    mButtonOffMusic = child<rt::Button>("mButtonOffMusic");
    mButtonLanguage = child<rt::Button>("mButtonLanguage");
    mButtonCredits = child<rt::Button>("mButtonCredits");
    showSettings();
    for (auto* b : {&mButtonOnSound, &mButtonOffSound, &mButtonOnMusic, &mButtonOffMusic, &mButtonLanguage,
                    &mButtonCredits}) {
        if (!*b) continue;
        // The lambda takes a copy of the button's pointer, since b lives only as long as the loop.
        rt::Button* button = b->get();
        mButtonConnections += button->clicked.connect([this, button] { onClick(button); });
    }
}

void SymbolOptionsMenu::showSettings() {
    auto show = [](const rt::ButtonPtr& on, const rt::ButtonPtr& off, bool setting) {
        if (on) {
            on->visible = setting;
            on->setEnabled(setting);
        }
        if (off) {
            off->visible = !setting;
            off->setEnabled(!setting);
        }
    };
    auto& info = mParent->getPlayerInfo();
    show(mButtonOnSound, mButtonOffSound, info.getSound());
    show(mButtonOnMusic, mButtonOffMusic, info.getMusic());
    if (mButtonLanguage)
        if (auto field = mButtonLanguage->child<rt::TextField>("mTextLanguage")) {
            const std::string& code = player::spoken();
            // A code that matches no listed language leaves the text as it stands.
            for (const player::Language& l : player::languages())
                if (l.code == code) field->setText(l.name);
        }
}

void SymbolOptionsMenu::onClick(rt::Button* button) {
    auto& info = mParent->getPlayerInfo();
    // The On button shows while sound is on, so a click on it switches sound off; this is the one
    // setting change that asks for no toggle effect.
    if (button == mButtonOnSound.get()) {
        info.setSound(false);
        info.updateAndSavePlayerInformation();
    } else if (button == mButtonOffSound.get()) {
        info.setSound(true);
        sound::playEffectFor(mParent, SoundManager::SFX_TOGGLE);
        info.updateAndSavePlayerInformation();
    } else if (button == mButtonOnMusic.get()) {
        info.setMusic(false);
        sound::playEffectFor(mParent, SoundManager::SFX_TOGGLE);
        info.updateAndSavePlayerInformation();
        SoundManager::toggleMusic(false);
    } else if (button == mButtonOffMusic.get()) {
        info.setMusic(true);
        sound::playEffectFor(mParent, SoundManager::SFX_TOGGLE);
        SoundManager::toggleMusic(true);
        SoundManager::setMusic(SoundManager::MUSIC_MAINTHEME, MusicChannel::Main);
        SoundManager::playMusic(Fade::AtOnce, Loop::Forever, MusicChannel::Main);
        info.updateAndSavePlayerInformation();
    } else if (button == mButtonLanguage.get()) {
        sound::playEffectFor(mParent, SoundManager::SFX_TOGGLE);
        // Steps on from the language spoken now, not from the stored one. The new one is spoken
        // before showSettings() runs, so the stamp shows its name.
        info.setLanguage(player::nextLanguage(player::spoken()).code);
        player::speak(info.getLanguage());
        info.updateAndSaveLanguage();
    } else if (button == mButtonCredits.get()) {
        // The options begin to leave as the credits open; no setting has changed, so
        // showSettings() is not needed.
        returnStep();
        mParent->showCredits(true);
        return;
    }
    showSettings();
}

void SymbolOptionsMenu::onSlidOut() { mParent->showOptions(false); }

void SymbolOptionsMenu::removeAllEventListeners() {
    SlidingPanel::removeAllEventListeners();
    mButtonConnections.clear();
}

}  // namespace titlescreen
