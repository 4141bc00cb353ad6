#include "app/Cli.h"

#include <iostream>

#include "runtime/Printable.h"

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
            r.error = a.substr(0, a.size() - 1) + " needs a value after \"=\"";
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
        r.error = e.what();
        // CLI11 names a switch given a value ("--headless=1") without its dashes.
        const std::string override = " was given a disallowed flag override";
        if (r.error.size() > override.size() && r.error.ends_with(override))
            r.error = "--" + r.error.substr(0, r.error.size() - override.size()) + " takes no value";
        if (r.error.empty()) r.error = "bad command line";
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
                if (v.empty()) throw CLI::ValidationError(name + " needs a non-empty value");
                out = v;
            },
            description)
        ->type_name(typeName);
}

}  // namespace app::cli
