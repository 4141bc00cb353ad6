#pragma once
// The pause button the world shows at the bottom left during play.
#include "runtime/Button.h"

namespace worlds {

class WorldHost;

class ButtonPause : public rt::Button {
public:
    explicit ButtonPause(WorldHost* main);
    // What a click does (Escape during play does the same): the toggle sound, the pause state
    // and the pause overlay.
    void press();

private:
    WorldHost* mParent;
    rt::Connections mConnections;
};

}  // namespace worlds
