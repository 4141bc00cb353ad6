#pragma once
// A touch pad of the title and the main menu: an ink badge whose timeline is its press. A press
// plays the timeline, looping while the pointer stays on the pad; once the pointer has left, or
// the press ended in a click (which opens another screen over the pad), the pad runs on to its
// last frame and rests there until the next press.
//
// Inside lies a button of the pad's size that draws nothing: the keys and the pad reach the pad
// through it (the focus ring goes round it, Enter presses it), and its presses are the pad's.
#include "runtime/Clip.h"
#include "runtime/Signal.h"

namespace titlescreen {

class OptionSelected : public rt::Clip {
public:
    OptionSelected();
    void animate();
    void removeAllEventListeners();
    // Whether the pad takes presses (and the keys reach it).
    void setTouchable(bool touchable);

private:
    void finishRound();
    void checkLastFrame();
    rt::Connection mLeave, mCheck, mClicked;
};

}  // namespace titlescreen
