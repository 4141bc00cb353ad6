#include "player/Languages.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/DesktopLanguage.h"
#include "runtime/Translate.h"

namespace player {
namespace {
std::string gLocaleDir;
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
    if (it == all.end() || ++it == all.end()) return all.front();
    return *it;
}

bool speaks(const std::string& code) {
    const auto& all = languages();
    return std::any_of(all.begin(), all.end(), [&](const Language& l) { return l.code == code; });
}

void setLocaleDir(std::string dir) { gLocaleDir = std::move(dir); }

void speak(const std::string& chosen) {
    if (gLocaleDir.empty()) return;
    std::string code = chosen;
    if (!speaks(code)) {
        std::vector<std::string> codes;
        for (const Language& l : languages()) codes.push_back(l.code);
        code = rt::desktopLanguage(codes, [](const char* name) { return std::getenv(name); });
    }
    if (code != rt::catalogueLanguage()) rt::loadLanguage(gLocaleDir, "tobo-towers", code);
}

const std::string& spoken() { return rt::catalogueLanguage(); }

}  // namespace player
