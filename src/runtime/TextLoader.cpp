#include "runtime/TextLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/Stage.h"

namespace rt {

void TextLoader::load(const std::string& relativePath, Done done, Failed failed) {
    namespace fs = std::filesystem;
    fs::path rel(relativePath);
    bool safe = !relativePath.empty() && rel.is_relative() && !rel.has_root_name();
    for (auto& part : rel)
        if (part == "..") safe = false;

    std::string text, error;
    bool ok = false;
    if (!safe) {
        error = "refused path outside the game folder: " + relativePath;
    } else {
        fs::path full = fs::path(mBaseDir) / rel;
        std::ifstream in(full, std::ios::binary);
        std::error_code ec;
        if (!in || fs::is_directory(full, ec)) {
            error = "cannot read " + full.string();
        } else {
            std::ostringstream ss;
            ss << in.rdbuf();
            if (in.bad()) error = "read error in " + full.string();
            else {
                text = ss.str();
                ok = true;
            }
        }
    }
    if (ok) mStage.post([done = std::move(done), text = std::move(text)] { if (done) done(text); });
    else mStage.post([failed = std::move(failed), error = std::move(error)] { if (failed) failed(error); });
}

}  // namespace rt
