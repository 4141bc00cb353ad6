/*
 * Turns the desktop's locale variables into one of the codes the game speaks, and puts that code's
 * catalogue in use. desktopLanguage sees the environment only through the lookup passed in and
 * returns "en" or an element of the spoken list. loadLanguage reads and parses the file completely
 * before it changes the catalogue in use, and installs English when either step fails.
 */
#include "runtime/DesktopLanguage.h"

#include <algorithm>
#include <sstream>

#include "runtime/Log.h"
#include "runtime/RegularFile.h"
#include "runtime/Translate.h"

namespace rt {
namespace {
// "de_DE.UTF-8@euro" -> "de_DE".
std::string bare(const std::string& entry) { return entry.substr(0, entry.find_first_of(".@")); }

std::string languageOf(const std::string& code) { return code.substr(0, code.find('_')); }

// The exact pass covers the whole list before languages are compared, so a full match late in the
// list beats a looser one before it. With "fr" and "pt_BR" spoken, "pt_PT.UTF-8" is cut to
// "pt_PT", matches no code, and then finds "pt_BR" because both shorten to "pt".
std::string match(const std::vector<std::string>& spoken, const std::string& entry) {
    const std::string want = bare(entry);
    if (want.empty()) return {};
    if (std::find(spoken.begin(), spoken.end(), want) != spoken.end()) return want;
    for (const std::string& code : spoken)
        if (languageOf(code) == languageOf(want)) return code;
    return {};
}

bool isPlainC(const std::string& locale) {
    const std::string b = bare(locale);
    return b.empty() || b == "C" || b == "POSIX";
}
}  // namespace

std::string desktopLanguage(const std::vector<std::string>& spoken, const EnvLookup& env) {
    auto get = [&](const char* name) -> std::string {
        const char* v = env(name);
        // An unset variable becomes an empty string, so unset and empty both fall through to the
        // next name.
        return v ? v : "";
    };
    std::string locale = get("LC_ALL");
    if (locale.empty()) locale = get("LC_MESSAGES");
    if (locale.empty()) locale = get("LANG");
    // Decided before LANGUAGE is read, so that list has no say under a plain locale.
    if (isPlainC(locale)) return "en";
    std::istringstream list(get("LANGUAGE"));
    for (std::string entry; std::getline(list, entry, ':');)
        if (std::string m = match(spoken, entry); !m.empty()) return m;
    if (std::string m = match(spoken, locale); !m.empty()) return m;
    return "en";
}

bool loadLanguage(const std::string& localeDir, const std::string& domain, const std::string& code) {
    if (code == "en") {
        useCatalogue(code, {});
        return true;
    }
    const std::string path = localeDir + "/" + code + "/LC_MESSAGES/" + domain + ".mo";
    const FileRead file = readRegularFile(path, 4u << 20);
    std::string why;
    std::optional<MessageCatalogue> cat;
    if (file.status == FileRead::Status::Read) cat = MessageCatalogue::parse(file.text, &why);
    else why = file.status == FileRead::Status::Missing ? "is missing" : file.why;
    if (!cat) {
        Log::error("Language", "The words of \"" + code + "\" are not there (" + path + " " + why + "): the game speaks English.");
        useCatalogue("en", {});
        return false;
    }
    useCatalogue(code, std::move(*cat));
    return true;
}

}  // namespace rt
