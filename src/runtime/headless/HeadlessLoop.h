#pragma once
// Runs the game with no window and no sound card, as fast as the machine allows, on the virtual
// clock. Same ticks, same drawing code as the window.
#include "runtime/GameLoop.h"

namespace rt {

// Runs ticks until maxTicks, a quit, or (with no limit and no quit) forever. Returns the exit code.
int runHeadless(Runtime& runtime, LoopConfig& cfg);

// Draws the stage as the window would and writes it as PNG.
bool writeScreenshot(Runtime& runtime, const std::string& file);

}  // namespace rt
