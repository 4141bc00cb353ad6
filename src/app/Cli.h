#pragma once
// The one way the game and its tools read their command lines: a CLI11 parser set up alike for
// every program (the last of a repeated option wins, -h and --help print the options), whole
// numbers in plain decimal digits, and one outcome for help and errors.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/Translate.h"

namespace app::cli {

// A parser for the program `name`, described by one line.
std::unique_ptr<CLI::App> makeParser(const std::string& name, const std::string& about);

// What parsing a command line came to: the options are set, or help was asked for, or `error`
// is one line saying what was wrong.
struct Outcome {
    bool help = false;
    std::string error;
};
Outcome parse(CLI::App& parser, const std::vector<std::string>& args);  // args without the program name

// For a tool's main(): parses argv; prints the help on stdout (exit code 0) or the error and the
// help on stderr (exit code 2). Returns the exit code, or -1 when the program should go on.
int parseOrExit(CLI::App& parser, int argc, char** argv);

// Plain decimal digits within [lo, hi]. The standard conversions would also take leading white
// space, a sign (" -1" wraps to the largest unsigned number) and a base prefix ("010" as eight).
template <class T>
std::optional<T> wholeNumber(const std::string& s, T lo, T hi) {
    static_assert(std::is_integral_v<T>);
    if (s.empty()) return std::nullopt;
    for (unsigned char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    if (ec != std::errc() || end != s.data() + s.size() || value < lo || value > hi) return std::nullopt;
    return value;
}

// An option `name` taking a whole number within [lo, hi] into `out`; anything else is the error
// "<name> needs <what>, not "<value>"", in the player's language (`what` marked N_ for it).
template <class T>
CLI::Option* addWholeNumber(CLI::App& parser, const std::string& name, T& out, T lo, T hi, const std::string& what,
                            const std::string& description) {
    return parser
        .add_option_function<std::string>(
            name,
            [&out, name, lo, hi, what](const std::string& v) {
                std::optional<T> n = wholeNumber<T>(v, lo, hi);
                // TRANSLATORS: %1$s is an option such as --world, %2$s what it takes ("a world number from 1 to 11").
                if (!n) throw CLI::ValidationError(rt::fillIn(rt::tr("%1$s needs %2$s, not \"%3$s\""), {name, rt::tr(what), v}));
                out = *n;
            },
            description)
        ->type_name("N");
}

// An option `name` taking a value that may not be empty (a file or a folder) into `out`.
CLI::Option* addPath(CLI::App& parser, const std::string& name, std::string& out, const std::string& typeName,
                     const std::string& description);

}  // namespace app::cli
