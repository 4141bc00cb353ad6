#pragma once
// The game in a real window: 960 × 720 stage letterboxed into a resizable window, sharp on
// high-DPI screens, 24 fixed ticks a second, drawn at the display's refresh.
#include "runtime/GameLoop.h"

namespace rt {

// Returns the exit code: 0 after a normal quit, 1 when no display can be opened.
int runWindowed(Runtime& runtime, LoopConfig& cfg);

// Opens SDL's video side, or says in one line on stderr that there is no display and returns
// false. The game checks this before it starts, so nothing runs (or saves) unseen.
bool openDisplay();

// Opens the display and shows the game's window (black until the first frame), so that the
// player sees it while the game is being built; runWindowed then runs in it. False, with one
// line on stderr, when there is no display.
bool openWindow(bool fullscreen);

}  // namespace rt
