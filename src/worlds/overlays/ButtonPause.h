#pragma once
// The pause button the world shows at the bottom left during play.
#include "runtime/Button.h"

namespace maingame {
class Main;
}

namespace worlds {

class ButtonPause : public rt::Button {
public:
    explicit ButtonPause(maingame::Main* main);
    // What a click does (Escape during play does the same): the toggle sound, the pause state
    // and the pause overlay.
    void press();

private:
    maingame::Main* mParent;
    rt::Connections mConnections;
};

}  // namespace worlds
