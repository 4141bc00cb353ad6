#pragma once
// The languages the game speaks, and which one it speaks now: the player's choice from the
// options, else the desktop's.
#include <string>
#include <vector>

namespace player {

struct Language {
    std::string code;  // as the catalogues are named: "fr", "pt_BR"
    std::string name;  // in its own words, as its speakers look for it: "Français"
};

// English first, then the rest in the order the options go through them.
const std::vector<Language>& languages();
// The language after `code` in that order (back to English after the last).
const Language& nextLanguage(const std::string& code);
// A code the game speaks: "" and unknown codes are not.
bool speaks(const std::string& code);

// Where the catalogues are (<dir>/<code>/LC_MESSAGES/tobo-towers.mo). Until one is set (as in a
// test that builds the game alone) the words stay English.
void setLocaleDir(std::string dir);
// Speaks `chosen` from now on; "" (or a code the game does not speak) follows the desktop.
void speak(const std::string& chosen);
// The code of the language spoken now.
const std::string& spoken();

}  // namespace player
