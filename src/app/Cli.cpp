#include "app/Cli.h"

#include <iostream>

#include "runtime/Printable.h"
#include "runtime/Translate.h"

namespace app::cli {
namespace {
// Names as a player types them: "--autoplay[=SKILL]", not CLI11's "--autoplay{expert} [=SKILL]".
class HelpFormatter : public CLI::Formatter {
public:
    std::string make_option_name(const CLI::Option* opt, bool positional) const override {
        std::string name = CLI::Formatter::make_option_name(opt, positional);
        for (std::size_t open; (open = name.find('{')) != std::string::npos;) {
            std::size_t close = name.find('}', open);
            name.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
        }
        return name;
    }
    std::string make_option_opts(const CLI::Option* opt) const override {
        if (opt->get_option_text().starts_with("[")) return opt->get_option_text();  // an optional value
        return CLI::Formatter::make_option_opts(opt);
    }
};

// CLI11's own errors, the ones a slip of the fingers makes, in the player's words and language;
// any other stays as CLI11 words it.
std::string playerWords(const std::string& error) {
    auto cut = [&](std::string_view tail) { return error.substr(0, error.size() - tail.size()); };
    // A switch given a value ("--headless=1"), named without its dashes.
    if (constexpr std::string_view tail = " was given a disallowed flag override"; error.ends_with(tail))
        return rt::fillIn(rt::tr("%s takes no value"), {"--" + cut(tail)});
    // "--seed: 1 required N missing": an option with nothing after it.
    if (std::size_t colon = error.find(": "); colon != std::string::npos && error.ends_with(" missing") &&
                                             error.find(" required ", colon) != std::string::npos)
        return rt::fillIn(rt::tr("%s needs a value"), {error.substr(0, colon)});
    for (auto [head, words] : {std::pair{"The following argument was not expected: ", N_("The following argument was not expected: %s")},
                               std::pair{"The following arguments were not expected: ", N_("The following arguments were not expected: %s")}})
        if (error.starts_with(head)) return rt::fillIn(rt::tr(words), {error.substr(std::string_view(head).size())});
    return error.empty() ? rt::tr("bad command line") : error;
}
}  // namespace

std::unique_ptr<CLI::App> makeParser(const std::string& name, const std::string& about) {
    auto parser = std::make_unique<CLI::App>(about, name);
    parser->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    parser->set_help_flag("-h,--help", "show this text and quit");
    auto formatter = std::make_shared<HelpFormatter>();
    formatter->column_width(26);
    parser->formatter(formatter);
    return parser;
}

Outcome parse(CLI::App& parser, const std::vector<std::string>& args) {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    Outcome r;
    // CLI11 reads "--autoplay=" as "--autoplay": an equals sign with nothing after it is a slip.
    for (const std::string& a : args) {
        if (a == "--") break;
        if (a.size() > 3 && a.starts_with("--") && a.find('=') == a.size() - 1) {
            r.error = rt::fillIn(rt::tr("%s needs a value after \"=\""), {a.substr(0, a.size() - 1)});
            return r;
        }
    }
    try {
        parser.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        r.help = true;
    } catch (const CLI::CallForAllHelp&) {
        r.help = true;
    } catch (const CLI::ParseError& e) {
        r.error = playerWords(e.what());
    }
    // The error quotes what was typed: control characters in it are shown as escapes.
    r.error = rt::printable(r.error);
    return r;
}

int parseOrExit(CLI::App& parser, int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    Outcome r = parse(parser, args);
    if (r.help) {
        std::cout << parser.help();
        return 0;
    }
    if (!r.error.empty()) {
        std::cerr << parser.get_name() << ": " << r.error << "\n" << parser.help();
        return 2;
    }
    return -1;
}

CLI::Option* addPath(CLI::App& parser, const std::string& name, std::string& out, const std::string& typeName,
                     const std::string& description) {
    return parser
        .add_option_function<std::string>(
            name,
            [&out, name](const std::string& v) {
                if (v.empty()) throw CLI::ValidationError(rt::fillIn(rt::tr("%s needs a non-empty value"), {name}));
                out = v;
            },
            description)
        ->type_name(typeName);
}

}  // namespace app::cli
