#pragma once
// Text from outside the game (a replay line, a key of a foreign record, a word of a world file, a
// command-line value) as it may be quoted on a terminal: every control character is written as
// an escape ("\0" for a NUL byte, "\x1b" for an escape), so no quoted input can retitle or clear
// the player's terminal or cut a line short. Everything else, UTF-8 included, is left as it is.
#include <string>
#include <string_view>

namespace rt {

std::string printable(std::string_view text);

}  // namespace rt
