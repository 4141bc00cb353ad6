// World files arrive through the text loader: always on the next tick, never inside the call,
// and only from inside the game's folder.
#include "runtime/TextLoader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "RuntimeTestSupport.h"
#include "runtime/Runtime.h"

namespace {

class TextLoaderTest : public testing::Test {
protected:
    TextLoaderTest() {
        std::filesystem::create_directories(tmp / "game" / "worlds");
        rttest::writeFile(tmp / "game" / "worlds" / "WorldSpecs1.txt", "floors=7\nspeed=2\n");
        rttest::writeFile(tmp / "secret.txt", "SECRET CONTENT");
    }
    // Loads path; says what arrived after the call and after the next tick.
    std::pair<std::string, std::string> load(const std::string& path) {
        std::string got;
        runtime.loader().load(
            path, [&](const std::string& text) { got = "text:" + text; },
            [&](const std::string& why) { got = "error:" + why; });
        std::string duringCall = got;
        runtime.runTick();
        return {duringCall, got};
    }
    rttest::TempDir tmp;
    rt::Runtime runtime{1, (tmp / "game").string()};
};

TEST_F(TextLoaderTest, TheWholeTextArrivesOnTheNextTick) {
    auto [during, after] = load("worlds/WorldSpecs1.txt");
    EXPECT_EQ(during, "");
    EXPECT_EQ(after, "text:floors=7\nspeed=2\n");
}

TEST_F(TextLoaderTest, AnEmptyFileIsATextNotAnError) {
    rttest::writeFile(tmp / "game" / "empty.txt", "");
    EXPECT_EQ(load("empty.txt").second, "text:");
}

TEST_F(TextLoaderTest, ErrorsAlsoArriveOnlyOnTheNextTick) {
    const std::string absolute = (tmp / "secret.txt").string();
    for (const std::string& path : {std::string("worlds/WorldSpecs99.txt"), std::string("worlds"), std::string(),
                                    std::string("../secret.txt"), std::string("worlds/../../secret.txt"),
                                    std::string("/etc/hostname"), absolute}) {
        auto [during, after] = load(path);
        EXPECT_EQ(during, "") << path;
        EXPECT_EQ(after.rfind("error:", 0), 0u) << path << " gave " << after;
        EXPECT_EQ(after.find("SECRET CONTENT"), std::string::npos) << path;
    }
}

// Once a FIFO in a world file's place hung the game and a link to /dev/zero filled the memory.
TEST_F(TextLoaderTest, OnlyARegularFileIsRead) {
    ::mkfifo((tmp / "game" / "worlds" / "WorldSpecs2.txt").c_str(), 0644);
    std::filesystem::create_symlink("/dev/zero", tmp / "game" / "worlds" / "WorldSpecs3.txt");
    EXPECT_EQ(load("worlds/WorldSpecs2.txt").second,
              "error:cannot read " + (tmp / "game" / "worlds" / "WorldSpecs2.txt").string() + ": it is not a regular file");
    EXPECT_NE(load("worlds/WorldSpecs3.txt").second.find("it is not a regular file"), std::string::npos);
    EXPECT_NE(load("worlds").second.find("it is a folder"), std::string::npos);
}

TEST_F(TextLoaderTest, ADotDotInsideANameIsNotALeap) {
    rttest::writeFile(tmp / "game" / "worlds" / "a..b.txt", "ok");
    EXPECT_EQ(load("worlds/a..b.txt").second, "text:ok");
    EXPECT_EQ(load("./worlds/a..b.txt").second, "text:ok");
}

TEST_F(TextLoaderTest, ALoadAskedFromACompletionArrivesTheTickAfter) {
    std::vector<std::string> got;
    runtime.loader().load(
        "worlds/WorldSpecs1.txt",
        [&](const std::string&) {
            got.push_back("first");
            runtime.loader().load(
                "worlds/WorldSpecs1.txt", [&](const std::string&) { got.push_back("second"); }, nullptr);
        },
        nullptr);
    runtime.runTick();
    EXPECT_EQ(got, std::vector<std::string>{"first"});
    runtime.runTick();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
