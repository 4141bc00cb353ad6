#pragma once
// How to play: the game's manual as a wide illustrated strip that the player drags sideways
// inside a frame.
#include "runtime/Signal.h"
#include "titlescreen/SlidingPanel.h"

namespace titlescreen {

class SymbolHowToPlay : public SlidingPanel {
public:
    static constexpr int BG_OFFSET = 85;  // shortens the strip's leftward travel
    static constexpr double STRIP_LEFT = 58, STRIP_TOP = 86;

    explicit SymbolHowToPlay(maingame::Main* main);
    void onTouchButtonReturn() { returnStep(); }
    void mouseDownHandler();
    void mouseUpHandler();
    void removeAllEventListeners() override;

    double frameWidth() const;

private:
    double slideHeight() const override;
    void onSlidOut() override;

    rt::DisplayObjectPtr mSymbolHowToPlayBG, mSymbolhowToPlayContent;
    rt::Connection mPress, mRelease;
};

}  // namespace titlescreen
