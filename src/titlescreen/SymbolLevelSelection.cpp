/*
 * Sets up the page of worlds and films from the player's level and passes each click on to the
 * host. updateButtons() first hides what can be locked and then opens what the level allows, so it
 * can be run again after a change; listen() keeps a button from being connected twice. Clicks on
 * worlds, films and the return button meet in onTouchButtonLevel(), which finds the target by
 * comparing pointers and turns the array index into a world or a film.
 */
#include "titlescreen/SymbolLevelSelection.h"

#include <cstdio>

#include "sound/PlayerSound.h"
#include "titlescreen/ButtonLevelSelection.h"
#include "titlescreen/MenuHost.h"
#include "runtime/Translate.h"

namespace titlescreen {

using sound::SoundManager;

namespace {
// Child names count from 01: index 0 asks for ButtonLevel01, index 9 for ButtonLevel10.
std::string twoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}
}  // namespace

SymbolLevelSelection::SymbolLevelSelection(MenuHost* main) : SlidingPanel(main, "SymbolLevelSelection") {
    name = "mSymbolLevelSelection";
    for (int i = 0; i < WORLDS; ++i) {
        mButtonLevel[i] = child<ButtonLevelSelection>("ButtonLevel" + twoDigits(i + 1));
        if (i > 0) mButtonDisabled[i] = getChildByName("ButtonDisabled" + twoDigits(i + 1));
        // A locked world's padlock is a picture, not a button: neither a click nor the focus
        // ring stops on it.
        if (i > 0 && mButtonDisabled[i]) mButtonDisabled[i]->mouseEnabled = false;
    }
    for (int f = 0; f < FILMS; ++f) mButtonCutscene[f] = child<rt::Button>("mButtonCutscene" + twoDigits(f + 1));
    updateButtons();
}

std::string SymbolLevelSelection::timeText(int minutes, int seconds) {
    // Seconds with two figures, as on the clock during play and on the result cards.
    std::string secs = seconds >= 0 && seconds < 10 ? "0" : "";
    // Only the seconds are padded: 3 minutes and 7 seconds are filled in as 3 and 07.
    secs += std::to_string(seconds);  // appended: g++ 12 at -O2 warns wrongly about "0" + string
    return rt::fillIn(rt::tr("time: %s'%s\""), {std::to_string(minutes), secs});
}

void SymbolLevelSelection::setUsable(rt::DisplayObject* obj, bool usable) {
    if (!obj) return;
    obj->visible = usable;
    if (auto* b = dynamic_cast<rt::Button*>(obj)) b->setEnabled(usable);
}

void SymbolLevelSelection::listen(const std::shared_ptr<rt::Button>& button, rt::Connection& into) {
    if (!button || into.connected()) return;
    // The raw pointer only identifies the sender; a shared one, held in the button's own signal,
    // would keep the button alive.
    rt::Button* b = button.get();
    into = b->clicked.connect([this, b] { onTouchButtonLevel(b); });
}

void SymbolLevelSelection::updateButtons() {
    const int level = mParent->getPlayerLevel();
    const auto& records = mParent->getLevelArray();
    const int recordCount = static_cast<int>(records.size());
    // World 1 and the first film are open at every level, so the hiding starts at index 1 for
    // both.
    for (int i = 1; i < WORLDS; ++i) setUsable(mButtonLevel[i].get(), false);
    setUsable(mButtonCutscene[1].get(), false);
    setUsable(mButtonCutscene[2].get(), false);

    if (auto& first = mButtonLevel[0]) {
        listen(first, mLevelClicks[0]);
        first->setTextLevel("1");
        if (level >= 1 && recordCount >= 1) first->setTextTime(timeText(records[0].getMinutes(), records[0].getSeconds()));
    }
    listen(mButtonCutscene[0], mFilmClicks[0]);

    for (int n = 2; n <= WORLDS; ++n) {
        auto& button = mButtonLevel[n - 1];
        // At level 4 this opens worlds 2 to 4 and takes away their padlocks; 5 to 10 stay hidden
        // by the loop above.
        if (level < n || !button) continue;
        setUsable(button.get(), true);
        button->setTextLevel(std::to_string(n));
        // There may be fewer records than open worlds; without a record the time text is left
        // alone.
        if (recordCount >= n) button->setTextTime(timeText(records[n - 1].getMinutes(), records[n - 1].getSeconds()));
        if (auto& locked = mButtonDisabled[n - 1]) locked->visible = false;
        listen(button, mLevelClicks[n - 1]);
    }
    if (level >= 6) {
        setUsable(mButtonCutscene[1].get(), true);
        listen(mButtonCutscene[1], mFilmClicks[1]);
    }
    // The last film needs level 11, one more than the number of worlds.
    if (level > 10) {
        setUsable(mButtonCutscene[2].get(), true);
        listen(mButtonCutscene[2], mFilmClicks[2]);
    }
}

void SymbolLevelSelection::onTouchButtonLevel(rt::DisplayObject* clicked) {
    for (int i = 0; i < WORLDS; ++i) {
        if (clicked != mButtonLevel[i].get()) continue;
        sound::playEffectFor(mParent, SoundManager::SFX_SELECTSTAGE);
        mParent->enterGameLevel(i + 1);
        return;
    }
    // This case arrives through onReturnClicked(), not through listen().
    if (mButtonReturn && clicked == mButtonReturn.get()) {
        returnStep();
        return;
    }
    for (int f = 0; f < FILMS; ++f) {
        if (clicked != mButtonCutscene[f].get()) continue;
        sound::playEffectFor(mParent, SoundManager::SFX_CLICK);
        MenuHost* main = mParent;  // this panel is gone after the next call
        main->showLevelSelection(false);
        main->showMainMenu(false);
        // A switch, not a table of member pointers: UBSan (GCC 12) misreads calls through such
        // a table as out-of-bounds and stops the sanitized build.
        switch (f) {
            case 0: main->showOpeningScene(true, true); break;
            case 1: main->showIntermissionScene(true, true); break;
            default: main->showFinalScene(true, true); break;
        }
        return;
    }
}

void SymbolLevelSelection::onSlidOut() { mParent->showLevelSelection(false); }

void SymbolLevelSelection::removeAllEventListeners() {
    SlidingPanel::removeAllEventListeners();
    // listen() goes by connected(), so a later updateButtons() would connect the open buttons
    // again.
    for (auto& c : mLevelClicks) c.disconnect();
    for (auto& c : mFilmClicks) c.disconnect();
}

}  // namespace titlescreen
