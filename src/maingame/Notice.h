#pragma once
// What stands over a world while the game has no pause or result overlays of its own: a veil
// over the stage with a title, an optional line of figures and a hint. It takes every press, so
// nothing underneath moves; a click anywhere is the player's answer.
#include <string>

#include "runtime/Container.h"
#include "runtime/Signal.h"

namespace maingame {

class Notice : public rt::Container {
public:
    Notice(double width, double height, const std::string& title, const std::string& figures,
           const std::string& hint);
    rt::Signal<> clicked;

private:
    rt::Connections mConnections;
};

}  // namespace maingame
