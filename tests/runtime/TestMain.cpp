// The test program's entry: every registered drawing is in the catalog, and no test can reach
// the player's real saved game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "art/Registry.h"
#include "runtime/LocalStore.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    art::registerAll();
    namespace fs = std::filesystem;
    fs::path data = fs::temp_directory_path() / ("tt-tests-data-" + std::to_string(::getpid()));
    rt::LocalStore::setDataDir(data.string());
    int code = RUN_ALL_TESTS();
    std::error_code ec;
    fs::remove_all(data, ec);
    return code;
}
