#pragma once
// Pressing a thing on the stage as a player's mouse would: move there, press, release. The
// press lands on the middle of the object as it is drawn now, and only if nothing else lies over
// that point.
#include <optional>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/InputScript.h"

namespace rt {
class Stage;
}

namespace bot {

// The middle of the object as drawn, in stage pixels, when a press there would reach it.
std::optional<std::pair<double, double>> pressPoint(rt::Stage& stage, const rt::DisplayObject& target);

// A move, a press and a release at that point.
void click(std::vector<rt::InputEvent>& out, double x, double y);

// Every object under `root` (itself included) with that instance name, in drawing order.
std::vector<rt::DisplayObject*> findByName(rt::DisplayObject& root, const std::string& name);

}  // namespace bot
