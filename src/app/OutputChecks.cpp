#include "app/OutputChecks.h"

#include <utility>
#include <vector>

#include "runtime/OutputFile.h"

namespace app {
namespace {
struct Role {
    const char* option;
    const char* what;
    const std::string& file;
};
std::vector<Role> roles(const Options& o) {
    return {{"--record", "the record file", o.record},
            {"--replay", "the replay", o.replay},
            {"--screenshot", "the screenshot", o.screenshot},
            {"--dump-tree", "the tree dump", o.dumpTree}};
}
}  // namespace

std::string checkFileRoles(const Options& options) {
    const std::vector<Role> all = roles(options);
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (!all[i].file.empty() && !all[j].file.empty() && rt::sameFile(all[i].file, all[j].file))
                return std::string(all[i].option) + " and " + all[j].option + " name the same file " + all[j].file +
                       ": one file cannot be " + all[i].what + " and " + all[j].what + " at once";
    return "";
}

std::string checkOutputFiles(const Options& options) {
    for (const Role& r : roles(options)) {
        if (r.file.empty() || &r.file == &options.replay) continue;
        if (std::string why = rt::cannotWriteFile(r.file); !why.empty())
            return "cannot write " + std::string(r.what) + " " + r.file + ": " + why;
    }
    return "";
}

}  // namespace app
