/*
 * Makes one identifier in a single pass, where a run of separators only marks the next kept
 * character as a word start.
 */
#include "support/CaseName.h"

#include <cctype>

namespace testing_support {

std::string caseName(std::string_view words) {
    std::string name;
    bool wordStart = true;
    for (char ch : words) {
        // std::isalnum and std::toupper are undefined for negative char values.
        const auto c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(c)) : ch;
        wordStart = false;
    }
    return name.empty() ? "None" : name;
}

}  // namespace testing_support
