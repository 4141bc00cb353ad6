#pragma once
// The keys and game-controller buttons that skip a film or the closing credits as a click does:
// escape, return or space on the keyboard, A, B or start on a pad.
#include <functional>

#include "runtime/Signal.h"

namespace titlescreen {

// Calls `skip` on each of those presses, for as long as the connections added to `into` last.
void connectSkipKeys(rt::Connections& into, const std::function<void()>& skip);

}  // namespace titlescreen
