#pragma once
// A headless game for tests: a fresh runtime (seeded), the art, a private data folder, the log
// captured, and helpers to run ticks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace testing_support {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void ticks(int n);
    // Captured log lines containing the text.
    std::vector<std::string> linesWith(const std::string& text) const;
    bool logged(const std::string& line) const;
    const std::vector<std::string>& log() const;
    std::string dataDir() const { return mDataDir.string(); }
    // A folder of test assets (world files and the like) used as the runtime's game folder.
    void useAssetDir(const std::string& dir);

    std::unique_ptr<rt::Runtime> runtime;

private:
    std::filesystem::path mDataDir;
};

// Writes a file (creating folders).
void writeFile(const std::filesystem::path& p, const std::string& text);

}  // namespace testing_support
