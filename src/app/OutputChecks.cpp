#include "app/OutputChecks.h"

#include <utility>
#include <vector>

#include "runtime/OutputFile.h"
#include "runtime/Translate.h"

namespace app {
namespace {
// Each file's part in the run, as the sentences below name it: the thing one writes, and the
// thing a file is.
struct Role {
    const char* option;
    const char* written;
    const char* what;
    const std::string& file;
};
std::vector<Role> roles(const Options& o) {
    // TRANSLATORS: the second text names the file as it stands in "one file cannot be %4$s and %5$s at once".
    return {{"--record", N_("cannot write the record file %1$s: %2$s"), N_("the record file"), o.record},
            // TRANSLATORS: the file of events played back, as it stands in "one file cannot be %4$s and %5$s at once".
            {"--replay", "", N_("the replay"), o.replay},
            // TRANSLATORS: the second text as it stands in "one file cannot be %4$s and %5$s at once".
            {"--screenshot", N_("cannot write the screenshot %1$s: %2$s"), N_("the screenshot"), o.screenshot},
            // TRANSLATORS: the second text as it stands in "one file cannot be %4$s and %5$s at once".
            {"--dump-tree", N_("cannot write the tree dump %1$s: %2$s"), N_("the tree dump"), o.dumpTree}};
}
}  // namespace

std::string checkFileRoles(const Options& options) {
    const std::vector<Role> all = roles(options);
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (!all[i].file.empty() && !all[j].file.empty() && rt::sameFile(all[i].file, all[j].file))
                return rt::fillIn(rt::tr("%1$s and %2$s name the same file %3$s: one file cannot be %4$s and %5$s at once"),
                                  {all[i].option, all[j].option, all[j].file, rt::tr(all[i].what), rt::tr(all[j].what)});
    return "";
}

std::string checkOutputFiles(const Options& options) {
    for (const Role& r : roles(options)) {
        if (r.file.empty() || &r.file == &options.replay) continue;
        if (std::string why = rt::cannotWriteFile(r.file); !why.empty())
            return rt::fillIn(rt::tr(r.written), {r.file, why});
    }
    return "";
}

}  // namespace app
