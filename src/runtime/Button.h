#pragma once
// A button: a clip whose frames are its looks (1 up, 2 over, 3 down; fewer frames reuse the
// last). A click is a press and a release on the button while it is enabled.
#include "runtime/Clip.h"

namespace rt {

class Button : public Clip {
public:
    explicit Button(const std::string& symbol);

    bool enabled() const { return mEnabled; }
    void setEnabled(bool e);

    enum class Look { Up = 1, Over = 2, Down = 3 };
    Look look() const { return mLook; }

    // The click, only while enabled (onClick of DisplayObject fires either way).
    Signal<> clicked;

    // The screen's way back ("Back", "No", "Play on"): Escape and the pad's B press it when it
    // can be reached. A screen marks at most one.
    bool isBack = false;

    void advanceTimeline() override {}

private:
    void show(Look l);
    Connections mOwn;
    bool mEnabled = true;
    bool mOver = false, mDown = false;
    Look mLook = Look::Up;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace rt
