#pragma once
// The options panel: the sound and the music, each an on/off switch showing the current
// setting (a click flips it and saves it at once), the language (its stamp names the language
// spoken; a click goes on to the next, speaks it at once and saves it), and the way to the credits.
#include "runtime/Button.h"
#include "titlescreen/SlidingPanel.h"

namespace titlescreen {

class MenuHost;

class SymbolOptionsMenu : public SlidingPanel {
public:
    explicit SymbolOptionsMenu(MenuHost* main);
    void onTouchButtonReturn() { returnStep(); }
    void removeAllEventListeners() override;

private:
    void onSlidOut() override;
    void showSettings();
    void onClick(rt::Button* button);

    rt::ButtonPtr mButtonOnSound, mButtonOffSound, mButtonOnMusic, mButtonOffMusic, mButtonLanguage, mButtonCredits;
    rt::Connections mButtonConnections;
};

}  // namespace titlescreen
