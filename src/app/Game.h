#pragma once
// Starts the game itself on a runtime: builds the root of the display tree and puts it on the
// stage. What the player sees first is decided here.
#include <memory>

#include "app/Options.h"
#include "runtime/Runtime.h"

namespace app {

// The game's root object; kept alive for the whole run.
std::shared_ptr<rt::DisplayObject> startGame(rt::Runtime& runtime, const Options& options);

}  // namespace app
