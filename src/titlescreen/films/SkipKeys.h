#pragma once
// The keys and game-controller buttons that skip a film or the closing credits as a click does:
// whatever activates or goes back (return, space, escape; the pad's A, B and start). The press
// is used up by the skip, so it does not go on to the screen that follows.
#include <functional>

#include "runtime/Signal.h"

namespace titlescreen {

// Calls `skip` on each of those presses, for as long as the connections added to `into` last.
void connectSkipKeys(rt::Connections& into, const std::function<void()>& skip);

}  // namespace titlescreen
