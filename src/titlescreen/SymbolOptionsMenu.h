#pragma once
// The options panel: the sound and the music, each an on/off switch showing the current
// setting (a click flips it and saves it at once), and the way to the credits.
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

    rt::ButtonPtr mButtonOnSound, mButtonOffSound, mButtonOnMusic, mButtonOffMusic, mButtonCredits;
    rt::Connections mButtonConnections;
};

}  // namespace titlescreen
