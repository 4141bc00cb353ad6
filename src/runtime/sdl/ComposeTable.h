#pragma once
// The game reads keys, never typed text. SDL still opens the desktop's input method when the
// display opens, and on X11 the input method reads and parses the whole compose table of the
// player's locale (thousands of lines, about ten milliseconds) before the window can exist;
// Wayland's keyboard reads the same table. With no text to compose, an empty table serves the
// game just as well.
//
// Asks for the empty table for this run, unless the player named a compose file of their own
// (XCOMPOSEFILE), which is then left as it is. Called before the display opens.
// If the game ever takes typed text (a name, a chat line), this must go.
namespace rt {

void skipComposeTable();

}  // namespace rt
