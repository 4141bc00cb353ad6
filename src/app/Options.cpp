#include "app/Options.h"

#include <algorithm>
#include <limits>

#include "bot/Skill.h"
#include "runtime/Printable.h"

namespace app {
namespace {
// Plain decimal digits only: the standard conversions would also take leading white space, a sign
// (" -1" wraps to the largest seed) and a base prefix.
bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}
bool parseInteger(const std::string& s, long long lo, long long hi, long long& out) {
    if (!allDigits(s)) return false;
    std::size_t used = 0;
    try {
        out = std::stoll(s, &used, 10);
    } catch (...) {
        return false;
    }
    return used == s.size() && out >= lo && out <= hi;
}
bool parseSeed(const std::string& s, std::uint64_t& out) {
    if (!allDigits(s)) return false;
    std::size_t used = 0;
    try {
        out = std::stoull(s, &used, 10);
    } catch (...) {
        return false;
    }
    return used == s.size();
}
}  // namespace

std::string usage() {
    return "usage: tobo-towers [options]\n"
           "  --world N        enter world N (1 to 11) right after start-up\n"
           "  --seed N         fix the random source (a whole number of 0 or more)\n"
           "  --data-dir DIR   keep the saved game in DIR\n"
           "  --headless       no window and no sound; ticks run as fast as possible\n"
           "  --ticks N        quit after N ticks (24 a second)\n"
           "  --record FILE    write every pointer, key, pad and focus event with its tick to FILE\n"
           "  --replay FILE    play back the events of FILE instead of the player's input\n"
           "  --screenshot F   on exit, write the stage as it then stands to the PNG file F\n"
           "  --dump-tree F    on exit, write the display tree as JSON to the file F\n"
           "  --fullscreen     start in fullscreen (F11 toggles it)\n"
           "  --windowed       start in a window (the default)\n"
           "  --verbose        print every debug line on stderr\n"
           "  --autoplay[=S]   a built-in player plays: S is casual or expert (the default)\n"
           "  --help           show this text\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--headless") o.headless = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--windowed") o.fullscreen = false;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--autoplay" || a.rfind("--autoplay=", 0) == 0) {
            std::string skill = a == "--autoplay" ? "expert" : a.substr(11);
            if (!bot::parseSkill(skill)) {
                r.error = "--autoplay takes casual or expert, not \"" + rt::printable(skill) + "\"";
                return r;
            }
            o.autoplay = skill;
        } else if (a == "--ticks") {
            if (!value(v)) return r;
            if (!parseInteger(v, 0, std::numeric_limits<std::int64_t>::max(), n)) {
                r.error = "--ticks needs a whole number of 0 or more, not \"" + rt::printable(v) + "\"";
                return r;
            }
            o.ticks = n;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            std::uint64_t s = 0;
            if (!parseSeed(v, s)) {
                r.error = "--seed needs a whole number of 0 or more, not \"" + rt::printable(v) + "\"";
                return r;
            }
            o.seed = s;
        } else if (a == "--world") {
            if (!value(v)) return r;
            if (!parseInteger(v, 1, 11, n)) {
                r.error = "--world needs a world number from 1 to 11, not \"" + rt::printable(v) + "\"";
                return r;
            }
            o.world = static_cast<int>(n);
        } else if (a == "--data-dir" || a == "--record" || a == "--replay" || a == "--screenshot" ||
                   a == "--dump-tree") {
            if (!value(v)) return r;
            if (v.empty()) {
                r.error = a + " needs a non-empty value";
                return r;
            }
            (a == "--data-dir"   ? o.dataDir
             : a == "--record" ? o.record
             : a == "--replay" ? o.replay
             : a == "--dump-tree" ? o.dumpTree
                                  : o.screenshot) = v;
        } else {
            r.error = "unknown option \"" + rt::printable(a) + "\"";
            return r;
        }
    }
    return r;
}

}  // namespace app
