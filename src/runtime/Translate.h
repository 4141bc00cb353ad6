#pragma once
// The player's words. Every text a player reads is written in English in the code and passed
// through tr() where it is drawn: tr("Play on") gives it in the language in use, or the English
// itself when that language has no translation of it. A text kept in a table to be drawn later is
// marked N_("...") where it stands and goes through tr() where it is drawn. The build collects
// both marks into the template po/tobo-towers.pot that every language's .po translates.
// Log lines, file keys and the saved record never go through tr(): they stay as they are.
#include <cstdint>
#include <vector>
#include <string>
#include <string_view>

#include "runtime/MessageCatalogue.h"

#define N_(english) english

namespace rt {

std::string tr(std::string_view english);

// A translated message with its blanks filled: %s or %d take the next value, %1$s (and %1$d)
// the first, %% is a percent sign. Anything else is kept as it stands, so that no catalogue can
// make it read past its values.
std::string fillIn(std::string_view pattern, const std::vector<std::string_view>& values);

// The catalogue tr() reads from now on (an empty one: English), under the language's code.
void useCatalogue(std::string code, MessageCatalogue catalogue);
const std::string& catalogueLanguage();
// Changes whenever the words change: whatever keeps drawings of words draws them again.
std::uint64_t wordsEdition();

}  // namespace rt
