#pragma once
// The command line. These options are part of the product: automated checks and bug reports
// rely on them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::int64_t ticks = -1;
    std::optional<std::uint64_t> seed;
    std::string dataDir;
    int world = 0;  // 0: start as usual
    std::string record, replay, screenshot;
    std::string dumpTree;  // the display tree as JSON, written when the run ends
    bool verbose = false;
    bool fullscreen = false;
    bool help = false;
    std::string autoplay;  // empty: the player plays; else the autoplayer's skill, "casual" or "expert"
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was good
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
