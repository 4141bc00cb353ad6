/*
 * Checks a path by its parts, reads the file at once inside load(), and posts only the outcome to
 * the stage, so the caller gets exactly one of its two callbacks later.
 */
#include "runtime/TextLoader.h"

#include <filesystem>

#include "runtime/RegularFile.h"
#include "runtime/Stage.h"

namespace rt {

namespace {
// World files are a few hundred bytes; a larger file is surely no text of the game's.
constexpr std::size_t MAX_TEXT_BYTES = 64u << 20;
}  // namespace

void TextLoader::load(const std::string& relativePath, Done done, Failed failed) {
    namespace fs = std::filesystem;
    fs::path rel(relativePath);
    bool safe = !relativePath.empty() && rel.is_relative() && !rel.has_root_name();
    // Whole components are compared, so "a/../b" is refused though it would end up inside the
    // folder, while "a..b" passes.
    for (auto& part : rel)
        if (part == "..") safe = false;

    std::string text, error;
    bool ok = false;
    if (!safe) {
        error = "refused path outside the game folder: " + relativePath;
    } else {
        const std::string full = (fs::path(mBaseDir) / rel).string();
        FileRead file = readRegularFile(full, MAX_TEXT_BYTES);
        ok = file.status == FileRead::Status::Read;
        if (ok) text = std::move(file.text);
        else if (file.status == FileRead::Status::Missing) error = "cannot read " + full;
        else error = "cannot read " + full + ": " + (file.why.rfind("is ", 0) == 0 ? "it " : "") + file.why;
    }
    // The lambda owns the callback and the text, since load()'s locals are gone by the time it
    // runs. An empty callback is skipped.
    if (ok) mStage.post([done = std::move(done), text = std::move(text)] { if (done) done(text); });
    else mStage.post([failed = std::move(failed), error = std::move(error)] { if (failed) failed(error); });
}

}  // namespace rt
