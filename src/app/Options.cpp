#include "app/Options.h"

#include <limits>

#include "app/Cli.h"
#include "bot/Skill.h"
#include "runtime/Printable.h"
#include "runtime/Translate.h"

namespace app {
namespace {
// TRANSLATORS: what an option takes, as it stands in "--ticks needs %2$s, not "x"".
constexpr const char* WHOLE = N_("a whole number of 0 or more");

// The game's options, bound to `o` (the seed to `seed`, kept only when it is given); the help text
// is made from the same table.
std::unique_ptr<CLI::App> gameParser(Options& o, std::uint64_t& seed) {
    auto p = cli::makeParser("tobo-towers", "Tobo's Towers: swap picture floors to clear the night town's rising towers.");
    // TRANSLATORS: what --world takes, as it stands in "--world needs %2$s, not "99"".
    cli::addWholeNumber<int>(*p, "--world", o.world, 1, 11, N_("a world number from 1 to 11"),
                             "enter world N (1 to 11) right after start-up");
    cli::addWholeNumber<std::uint64_t>(*p, "--seed", seed, 0, std::numeric_limits<std::uint64_t>::max(), WHOLE,
                                       "fix the random source (a whole number of 0 or more)");
    cli::addPath(*p, "--data-dir", o.dataDir, "DIR", "keep the saved game in DIR");
    p->add_flag("--headless", o.headless, "no window and no sound; ticks run as fast as possible")->disable_flag_override();
    cli::addWholeNumber<std::int64_t>(*p, "--ticks", o.ticks, 0, std::numeric_limits<std::int64_t>::max(), WHOLE,
                                      "quit after N ticks (24 a second)");
    cli::addPath(*p, "--record", o.record, "FILE", "write every pointer, key, pad and focus event with its tick to FILE");
    cli::addPath(*p, "--replay", o.replay, "FILE", "play back the events of FILE instead of the player's input");
    cli::addPath(*p, "--screenshot", o.screenshot, "FILE", "on exit, write the stage as it then stands to the PNG FILE");
    cli::addPath(*p, "--dump-tree", o.dumpTree, "FILE", "on exit, write the display tree as JSON to FILE");
    // Each sets the window as it is read, so that the later of the two counts.
    p->add_flag_callback("--fullscreen", [&o] { o.fullscreen = true; }, "start in fullscreen (F11 toggles it)")
        ->trigger_on_parse()
        ->disable_flag_override();
    p->add_flag_callback("--windowed", [&o] { o.fullscreen = false; }, "start in a window (the default)")
        ->trigger_on_parse()
        ->disable_flag_override();
    p->add_flag("--verbose", o.verbose, "print every debug line on stderr")->disable_flag_override();
    p->add_flag("--autoplay{expert}", o.autoplay, "a built-in player plays: SKILL is casual or expert (the default)")
        ->option_text("[=SKILL]");
    return p;
}
}  // namespace

std::string usage() {
    Options o;
    std::uint64_t seed = 0;
    return gameParser(o, seed)->help();
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    std::uint64_t seed = 0;
    auto parser = gameParser(o, seed);
    cli::Outcome out = cli::parse(*parser, args);
    o.help = out.help;
    r.error = out.error;
    if (!r.error.empty()) return r;
    if (parser->count("--seed")) o.seed = seed;
    if (parser->count("--autoplay") && !bot::parseSkill(o.autoplay))
        r.error = rt::fillIn(rt::tr("--autoplay takes casual or expert, not \"%s\""), {rt::printable(o.autoplay)});
    return r;
}

}  // namespace app
