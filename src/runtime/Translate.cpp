/*
 * Keeps one process-wide record of the language code, its catalogue and a change counter.
 * useCatalogue() replaces the first two and raises the counter, and tr() looks each text up there.
 * fillIn() touches none of this and works on its arguments alone.
 */
#include "runtime/Translate.h"

#include <cctype>
#include <optional>
#include <vector>

namespace rt {
namespace {
struct Words {
    std::string code = "en";
    std::optional<MessageCatalogue> catalogue;
    std::uint64_t edition = 0;
};
Words& words() {
    static Words w;
    return w;
}
}  // namespace

std::string tr(std::string_view english) {
    const Words& w = words();
    if (w.catalogue)
        if (const std::string* t = w.catalogue->find(english)) return *t;
    return std::string(english);
}

std::string fillIn(std::string_view pattern, const std::vector<std::string_view>& v) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1, index = 0;
        bool numbered = false;
        while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) index = index * 10 + (pattern[j++] - '0');
        if (j > i + 1 && j < pattern.size() && pattern[j] == '$') {
            numbered = true;
            ++j;
        } else {
            // Digits without a "$" are no position, so the scan goes back to just after the "%".
            // "%5d" then meets "5", no blank's letter, and is copied unchanged.
            j = i + 1;
        }
        if (j < pattern.size() && (pattern[j] == 's' || pattern[j] == 'd')) {
            // Only plain blanks advance next: "%2$s %s" with the values a, b gives "b a". For
            // "%0$s" the subtraction wraps, and the index > 0 test below turns it away.
            std::size_t at = numbered ? index - 1 : next++;
            if ((!numbered || index > 0) && at < v.size()) {
                out += v[at];
                i = j;
                continue;
            }
        }
        out += '%';
    }
    return out;
}

void useCatalogue(std::string code, MessageCatalogue catalogue) {
    Words& w = words();
    w.code = std::move(code);
    w.catalogue = std::move(catalogue);
    ++w.edition;
}

const std::string& catalogueLanguage() { return words().code; }

std::uint64_t wordsEdition() { return words().edition; }

}  // namespace rt
