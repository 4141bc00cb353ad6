#pragma once
// The world's pause while the game has no pause overlay of its own: a veil over the stage that
// says so and takes every press, so nothing underneath moves; a click anywhere resumes.
#include "runtime/Container.h"
#include "runtime/Signal.h"

namespace maingame {

class PauseNotice : public rt::Container {
public:
    PauseNotice(double width, double height);
    rt::Signal<> resume;

private:
    rt::Connections mConnections;
};

}  // namespace maingame
