#pragma once
// A touch pad of the title and the main menu: an ink badge whose timeline is its press. A press
// plays the timeline, looping while the pointer stays on the pad; once the pointer has left, the
// pad runs on to its last frame and rests there until the next press.
#include "runtime/Clip.h"
#include "runtime/Signal.h"

namespace titlescreen {

class OptionSelected : public rt::Clip {
public:
    OptionSelected();
    void animate();
    void removeAllEventListeners();

private:
    void onPointerLeft();
    void checkLastFrame();
    rt::Connection mLeave, mCheck;
};

}  // namespace titlescreen
