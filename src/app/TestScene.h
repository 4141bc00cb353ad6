#pragma once
// A small scene that shows the runtime at work until the game's own start-up takes over:
// drawn clips, a tween and a button that reacts.
#include "runtime/Clip.h"
#include "runtime/TextField.h"

namespace app {

class TestScene : public rt::Container {
public:
    TestScene();

private:
    void onPressed();
    rt::Connections mConnections;
    std::shared_ptr<rt::TextField> mLabel;
    std::shared_ptr<rt::Clip> mStar;
    int mPresses = 0;
};

}  // namespace app
