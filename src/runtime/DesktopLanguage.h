#pragma once
// Which language the desktop asks for, and reading a language's catalogue from the locale folder.
#include <functional>
#include <string>
#include <vector>

namespace rt {

using EnvLookup = std::function<const char*(const char*)>;

// The first of `spoken` (codes such as "fr" or "pt_BR") that the desktop asks for, the way
// gettext reads it: the locale is LC_ALL, else LC_MESSAGES, else LANG; under the C or POSIX
// locale (or none) the answer is "en"; otherwise each entry of the colon-separated LANGUAGE list
// is tried in turn and then the locale itself. An entry matches a code exactly (its codeset and
// modifier aside: "de_DE.UTF-8@euro" is "de_DE"), else by its language ("de_AT" speaks "de",
// "pt_PT" the game's only Portuguese, "pt_BR"). No match: "en".
std::string desktopLanguage(const std::vector<std::string>& spoken, const EnvLookup& env);

// The catalogue of `code` in `localeDir` (<dir>/<code>/LC_MESSAGES/<domain>.mo) made the one
// tr() reads; English needs none. False, with an error line, when it is missing or unreadable:
// the words are then English.
bool loadLanguage(const std::string& localeDir, const std::string& domain, const std::string& code);

}  // namespace rt
