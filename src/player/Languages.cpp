/*
 * Holds the fixed list of languages and decides which catalogue is loaded. A request passes
 * through the list check, falls back on the desktop's language if it fails, and reaches the loader
 * only when the result is neither current nor already refused. The directory must be set first,
 * since without it a request does nothing.
 */
#include "player/Languages.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/DesktopLanguage.h"
#include "runtime/Translate.h"

namespace player {
namespace {
std::string gLocaleDir;
std::string gRefused;  // the last language whose catalogue in gLocaleDir could not be read
}

const std::vector<Language>& languages() {
    static const std::vector<Language> all = {
        {"en", "English"},    {"fr", "Français"}, {"de", "Deutsch"}, {"es", "Español"},  {"it", "Italiano"},
        {"pt_BR", "Português (Brasil)"}, {"nl", "Nederlands"}, {"pl", "Polski"}, {"ru", "Русский"},
    };
    return all;
}

const Language& nextLanguage(const std::string& code) {
    const auto& all = languages();
    auto it = std::find_if(all.begin(), all.end(), [&](const Language& l) { return l.code == code; });
    // The increment runs only when the code was found, so the end is never stepped past: "fr"
    // gives "de", while "ru" and an unknown code both give "en".
    if (it == all.end() || ++it == all.end()) return all.front();
    return *it;
}

bool speaks(const std::string& code) {
    const auto& all = languages();
    return std::any_of(all.begin(), all.end(), [&](const Language& l) { return l.code == code; });
}

void setLocaleDir(std::string dir) {
    gLocaleDir = std::move(dir);
    // A language refused in the old directory may be readable in the new one, so it gets another
    // try.
    gRefused.clear();
}

void speak(const std::string& chosen) {
    if (gLocaleDir.empty()) return;
    std::string code = chosen;
    if (!speaks(code)) {
        std::vector<std::string> codes;
        for (const Language& l : languages()) codes.push_back(l.code);
        code = rt::desktopLanguage(codes, [](const char* name) { return std::getenv(name); });
    }
    // A catalogue that could not be read is said once, not again each time the game asks.
    if (code == rt::catalogueLanguage() || code == gRefused) return;
    // A success clears the refusal: if "fr" fails and "de" then loads, asking for "fr" tries its
    // file again.
    gRefused = rt::loadLanguage(gLocaleDir, "tobo-towers", code) ? "" : code;
}

const std::string& spoken() { return rt::catalogueLanguage(); }

}  // namespace player
