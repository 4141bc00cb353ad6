// The saved record as the shell keeps it: its own keys among thousands of strangers, times no
// timer could give, and saves asked for many times in one tick.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "maingame/Main.h"
#include "runtime/LocalStore.h"
#include "support/MainFixture.h"
#include "worlds/World.h"

using maingame::Main;
using testing_support::MainFixture;

namespace {

namespace fs = std::filesystem;

class SavedRecordTest : public MainFixture {
protected:
    void stop(std::shared_ptr<Main>& m) {
        runtime->stage().removeChild(m);
        m.reset();
    }
    fs::path file() const { return fs::path(dataDir()) / "Brannoway.json"; }
    nlohmann::json onDisk() const { return nlohmann::json::parse(std::ifstream(file())); }
    int fullCopies() const {
        int n = 0;
        for (auto& e : fs::directory_iterator(dataDir()))
            n += e.path().filename().string().rfind("Brannoway.json.full-", 0) == 0;
        return n;
    }
};

// 1,100 keys of some other program before the game's own: the player's progress is read and kept,
// the strangers are trimmed around it, and launches that do not save keep one copy of the whole.
TEST_F(SavedRecordTest, ThousandsOfForeignKeysNeverPushOutThePlayersProgress) {
    nlohmann::ordered_json text = nlohmann::ordered_json::object();
    for (int i = 0; i < 1100; ++i) text["other." + std::to_string(i)] = i;
    text["Level"] = 7;
    text["LevelMinutes"] = {1, 1, 2, 2, 2, 3, 0, 0, 0, 0, 0};
    text["LevelSeconds"] = {5, 10, 15, 20, 25, 30, 0, 0, 0, 0, 0};
    testing_support::writeFile(file(), text.dump());

    for (int launch = 0; launch < 3; ++launch) {
        auto m = start();
        EXPECT_EQ(m->getPlayerLevel(), 7) << launch;
        EXPECT_EQ(m->getLevelArray()[5].getMinutes(), 3) << launch;
        stop(m);
    }
    EXPECT_EQ(fullCopies(), 1) << "one copy of one content";

    auto m = start();
    m->getPlayerInfo().setSound(false);
    m->getPlayerInfo().updateAndSavePlayerInformation();
    m->saveLevelRecords();
    stop(m);
    const nlohmann::json saved = onDisk();
    EXPECT_EQ(saved["Level"], 7);
    EXPECT_EQ(saved["LevelSeconds"][5], 30);
    EXPECT_TRUE(saved.contains("other.0"));
    EXPECT_LE(saved.size(), 1024u);
    EXPECT_EQ(fullCopies(), 1);
}

// A time below zero, of 60 seconds or more, or longer than the timer counts is no record: it
// is said, and the world's next finishing time replaces it.
TEST_F(SavedRecordTest, ASavedTimeNoTimerCouldGiveCountsAsNoRecord) {
    const int most = player::Level::MOST_MINUTES;
    testing_support::writeFile(
        file(), nlohmann::json{{"LevelMinutes", {-1, 0, most + 1, most, 4}}, {"LevelSeconds", {30, -5, 0, 59, 75}}}.dump());
    auto m = start();
    const auto& levels = m->getLevelArray();
    for (int world : {1, 2, 3, 5}) {
        EXPECT_EQ(levels[world - 1].getMinutes(), 0) << world;
        EXPECT_EQ(levels[world - 1].getSeconds(), 0) << world;
        EXPECT_EQ(linesWith("The saved time of world " + std::to_string(world) + " (").size(), 1u) << world;
    }
    EXPECT_EQ(levels[3].getMinutes(), most) << "the longest time a timer gives is a record";
    EXPECT_EQ(levels[3].getSeconds(), 59);
    EXPECT_EQ(linesWith("The saved time of world").size(), 4u);
}

// A replay may flip the sound switch hundreds of times in one tick: the record is written once in
// that tick and once more when the next begins, holding the last choice, and every key line stays.
TEST_F(SavedRecordTest, ManySwitchSavesInOneTickAreOneWriteEach) {
    auto m = start();
    ticks(1);
    rt::Log::clearCaptured();
    for (int i = 0; i < 300; ++i) {
        m->getPlayerInfo().setSound(i % 2 == 1);
        m->getPlayerInfo().updateAndSavePlayerInformation();
    }
    EXPECT_EQ(linesWith("Player Sound Saved as").size(), 300u);
    EXPECT_EQ(linesWith("Player information saved.").size(), 1u) << "the first save of the tick is written at once";
    EXPECT_EQ(onDisk()["Sound"], false);
    ticks(1);
    EXPECT_EQ(linesWith("Player information saved.").size(), 2u);
    EXPECT_EQ(onDisk()["Sound"], true) << "the last switch of the tick";
    m->getPlayerInfo().setSound(false);
    m->getPlayerInfo().updateAndSavePlayerInformation();
    m->getPlayerInfo().setMusic(false);
    m->getPlayerInfo().updateAndSavePlayerInformation();
    stop(m);
    EXPECT_EQ(onDisk()["Sound"], false) << "what waits for the next tick is written as the game ends";
    EXPECT_EQ(onDisk()["Music"], false);
}

}  // namespace
