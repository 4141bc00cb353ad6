#pragma once
// The credits: one page naming the game, the studio that made it, and the libraries, sound
// font and typefaces that ship with it, with their licences.
#include "titlescreen/SlidingPanel.h"

namespace titlescreen {

class MenuHost;

class SymbolCredits : public SlidingPanel {
public:
    explicit SymbolCredits(MenuHost* main);
    void onTouchButtonReturn() { returnStep(); }

private:
    double slideHeight() const override;
    void onSlidOut() override;
};

}  // namespace titlescreen
