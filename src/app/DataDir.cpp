/*
 * Finds folders by probing for a known entry, beside the executable first and then under its
 * parent's share folder.
 */
#include "app/DataDir.h"

#include <filesystem>
#include <system_error>

namespace app {

std::string findGameData(const std::string& exeDir) {
    namespace fs = std::filesystem;
    // With an error code, a failed probe counts as not found instead of throwing.
    std::error_code ec;
    const fs::path here(exeDir);
    // For /usr/bin the second candidate is /usr/share/tobo-towers.
    for (const fs::path& dir : {here, here.parent_path() / "share" / "tobo-towers"})
        if (fs::is_directory(dir / "worlds", ec)) return dir.lexically_normal().string();
    return exeDir;
}

std::string findLocaleDir(const std::string& exeDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path here(exeDir);
    for (const fs::path& dir : {here / "locale", here.parent_path() / "share" / "locale"})
        if (fs::exists(dir / "fr" / "LC_MESSAGES" / "tobo-towers.mo", ec)) return dir.lexically_normal().string();
    return {};
}

}  // namespace app
