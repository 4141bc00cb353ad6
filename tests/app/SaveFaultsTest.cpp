// The saved record and the files of the command line against the faults a player meets: the game
// killed as it saves a victory, two copies on one record, a refused run, a full disk, a folder the
// game may not write. Each runs the real game, the way the fault was found.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "../runtime/RuntimeTestSupport.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameRun;
using testing_support::runGame;
using testing_support::shellQuoted;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class SaveFaultsTest : public testing::Test {
protected:
    void SetUp() override {
        if (testing_support::gameBinary().empty()) GTEST_SKIP() << "the game is not built";
    }
    GameRun run(const std::vector<std::string>& args, const std::string& prefix = "") {
        return runGame(args, tmp.path(), prefix);
    }
    fs::path dataDir(const std::string& name, const std::string& record = "") {
        fs::path d = tmp / name;
        fs::create_directories(d);
        if (!record.empty()) rttest::writeFile(d / "Brannoway.json", record);
        return d;
    }
    static nlohmann::json record(const fs::path& dir) {
        return nlohmann::json::parse(rttest::readFile(dir / "Brannoway.json"));
    }
    // The text of the "progress will not be saved" line in a tree dump, or "" when there is none.
    static std::string saveNotice(const fs::path& tree) {
        const nlohmann::json doc = nlohmann::json::parse(rttest::readFile(tree));
        for (auto& o : doc["objects"])
            if (o["name"] == "mTextSaveNotice" && o["visible"] == true) return o["text"].get<std::string>();
        return "";
    }
    static bool canMount() {
        return ::geteuid() == 0 && std::system("unshare -m true >/dev/null 2>&1") == 0;
    }

    rttest::TempDir tmp;
};

// Each world won is unlocked with the next one in the same write: killed at any rename of the
// run, the record either holds a world's time and the world after it open, or neither.
TEST_F(SaveFaultsTest, AGameKilledAtTheRenameOfAVictoryNeverLocksTheNextWorld) {
    if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed (scripts/setup)";
    for (int when : {1, 2}) {
        const fs::path dir = dataDir("kill" + std::to_string(when), "{\"Level\":1}");
        // The leak check cannot run under a tracer; the rest of the sanitizers do.
        const std::string strace = "env ASAN_OPTIONS=detect_leaks=0 strace -f -o /dev/null -e trace=rename,renameat,renameat2 "
                                   "-e inject=rename,renameat,renameat2:signal=SIGKILL:when=" +
                                   std::to_string(when);
        GameRun r = run({"--headless", "--data-dir", dir.string(), "--world", "1", "--autoplay", "--seed", "1",
                         "--ticks", "3000"},
                        strace);
        const nlohmann::json rec = record(dir);
        const int level = rec.value("Level", 1);
        if (when == 1) {
            EXPECT_EQ(r.code, 128 + SIGKILL) << "the first save of the run is the victory's: " << r.err;
            EXPECT_EQ(level, 1);
        }
        ASSERT_GE(level, 2 - (when == 1)) << r.err;
        for (int world = 1; world <= 10; ++world) {
            const int seconds = rec.contains("LevelMinutes") ? rec["LevelMinutes"][world - 1].get<int>() * 60 +
                                                                   rec["LevelSeconds"][world - 1].get<int>()
                                                             : 0;
            EXPECT_EQ(seconds > 0, level > world)
                << "killed at rename " << when << ": world " << world << " won in " << seconds << " s, level " << level
                << "\n"
                << rec.dump();
        }
    }
}

// Two copies on one record: the second to start plays without saving and says so in its window;
// the first keeps every win it makes, none overwritten by the other.
TEST_F(SaveFaultsTest, ASecondCopyOnOneRecordPlaysWithoutSavingAndSaysSo) {
    const fs::path dir = dataDir("shared", "{\"Level\":3}");
    const fs::path firstOut = tmp / "first", secondOut = tmp / "second";
    fs::create_directories(firstOut);
    fs::create_directories(secondOut);
    const std::string first = testing_support::gameCommand(
        {"--headless", "--data-dir", dir.string(), "--world", "2", "--autoplay", "--seed", "1", "--ticks", "5000"},
        firstOut);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", ("exec " + first).c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Once the first copy holds the folder, the second starts.
    struct stat folder {};
    ASSERT_EQ(::stat(dir.c_str(), &folder), 0);
    const std::string inode = ":" + std::to_string(folder.st_ino) + " ";
    bool held = false;
    for (int i = 0; i < 2000 && !held; ++i) {
        std::ifstream locks("/proc/locks");
        for (std::string line; std::getline(locks, line);)
            held = held || (contains(line, "FLOCK") && contains(line, inode));
        if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(held) << "the first copy never took the folder";
    const fs::path tree = tmp / "second-tree.json";
    GameRun second = runGame({"--headless", "--data-dir", dir.string(), "--world", "1", "--autoplay", "--seed", "1",
                              "--ticks", "3000", "--dump-tree", tree.string()},
                             secondOut);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << rttest::readFile(firstOut / "err");

    EXPECT_EQ(second.code, 0) << second.err;
    EXPECT_TRUE(contains(second.err, "another copy of the game is using it")) << second.err;
    EXPECT_EQ(saveNotice(tree), "Progress will not be saved: another copy of the game is running.");
    const nlohmann::json rec = record(dir);
    EXPECT_GE(rec["Level"].get<int>(), 3);
    EXPECT_GT(rec["LevelMinutes"][1].get<int>() * 60 + rec["LevelSeconds"][1].get<int>(), 0) << "the first copy's win";
    EXPECT_EQ(rec["LevelMinutes"][0].get<int>() * 60 + rec["LevelSeconds"][0].get<int>(), 0)
        << "the second copy wrote nothing: " << rec.dump();
    EXPECT_EQ(rttest::readFile(firstOut / "err"), "");
}

// A run that is refused, or fails before it starts, leaves the files it names as they were, and
// creates none; one file never serves two roles.
TEST_F(SaveFaultsTest, ARefusedRunLeavesThePreviousFilesAsTheyWere) {
    const fs::path rec = tmp / "precious.rec", out = tmp / "out-files";
    fs::create_directories(out);
    const std::string precious = "# a run worth keeping\n0 move 1 1\n";
    const std::string r = rec.string(), missing = (tmp / "missing" / "x.json").string();
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {{"--headless", "--record", r, "--screenshot", out.string()}, 2, "cannot write the screenshot"},
        {{"--headless", "--record", r, "--dump-tree", missing}, 2, "cannot write the tree dump"},
        {{"--record", r}, 1, "display"},
        {{"--headless", "--record", r, "--replay", r}, 2, "--record and --replay name the same file"},
        {{"--headless", "--record", r, "--dump-tree", r}, 2, "--record and --dump-tree name the same file"},
        {{"--headless", "--screenshot", r, "--dump-tree", (tmp / "." / "precious.rec").string()}, 2, "name the same file"},
    };
    for (const Case& c : cases) {
        rttest::writeFile(rec, precious);
        std::vector<std::string> args = c.args;
        for (const char* a : {"--ticks", "24", "--data-dir"}) args.push_back(a);
        args.push_back((tmp / "d").string());
        GameRun g = run(args);
        EXPECT_EQ(g.code, c.code) << args[1] << " " << args[2] << ": " << g.err;
        EXPECT_TRUE(contains(g.err, c.says)) << g.err;
        EXPECT_EQ(rttest::readFile(rec), precious) << g.err;
        EXPECT_FALSE(fs::exists(missing));
        EXPECT_TRUE(fs::is_empty(out));
    }
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(tmp.path())) names.push_back(e.path().filename().string());
    for (const std::string& n : names) EXPECT_FALSE(contains(n, ".tmp-")) << n;

    // A run that goes through puts its record in place.
    GameRun good = run({"--headless", "--ticks", "5", "--record", r, "--data-dir", (tmp / "d").string()});
    EXPECT_EQ(good.code, 0) << good.err;
    EXPECT_TRUE(contains(rttest::readFile(rec), "# Tobo's Towers input record"));
}

// Output through a symbolic link lands in the file it names, even one not made yet.
TEST_F(SaveFaultsTest, AScreenshotThroughADanglingLinkIsWrittenWhereItPoints) {
    const fs::path target = tmp / "pictures" / "shot.png", link = tmp / "latest.png";
    fs::create_directories(target.parent_path());
    fs::create_symlink(target, link);
    GameRun g = run({"--headless", "--ticks", "2", "--screenshot", link.string(), "--data-dir", (tmp / "d").string()});
    EXPECT_EQ(g.code, 0) << g.err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(rttest::readFile(target).substr(1, 3), "PNG");
}

// A pipe is written straight, through the name the shell gives it.
TEST_F(SaveFaultsTest, ARecordToAPipeIsWrittenStraight) {
    const fs::path piped = tmp / "piped.rec";
    std::string game = testing_support::gameCommand(
        {"--headless", "--ticks", "5", "--record", "/dev/stdout", "--data-dir", (tmp / "d").string()}, tmp.path());
    game = game.substr(0, game.find(" >")) + " 2>" + shellQuoted((tmp / "err").string()) + " </dev/null";
    const fs::path code = tmp / "code";
    std::system(("{ " + game + "; echo $? > " + shellQuoted(code.string()) + "; } | cat > " + shellQuoted(piped.string()))
                    .c_str());
    EXPECT_EQ(rttest::readFile(code), "0\n") << rttest::readFile(tmp / "err");
    EXPECT_EQ(rttest::readFile(piped).rfind("# Tobo's Towers input record", 0), 0u) << rttest::readFile(piped);
}

// A full disk is a clear line and a failed run, and the old file stays whole.
TEST_F(SaveFaultsTest, AFullDiskIsAClearErrorAndKeepsTheOldFiles) {
    GameRun dev = run({"--headless", "--ticks", "24", "--record", "/dev/full", "--data-dir", (tmp / "d").string()});
    EXPECT_NE(dev.code, 0);
    EXPECT_TRUE(contains(dev.err, "/dev/full: cannot be written (No space left on device)")) << dev.err;

    if (!canMount()) GTEST_SKIP() << "a full disk needs a tmpfs of its own (root and a mount namespace)";
    const fs::path disk = tmp / "disk", seen = tmp / "seen";
    fs::create_directories(disk);
    fs::create_directories(seen);
    struct Case {
        const char* option;
        const char* file;
    };
    for (Case c : {Case{"--record", "run.rec"}, Case{"--dump-tree", "tree.json"}, Case{"--screenshot", "shot.png"}}) {
        // The disk lives as long as the shell: it holds the old file, then is filled up to its last
        // page, which takes the first lines of the new file and no more.
        const std::string f = (disk / c.file).string();
        const std::string game = testing_support::gameCommand(
            {"--headless", "--world", "1", "--autoplay", "--seed", "1", "--ticks", "3000", c.option, f, "--data-dir",
             (tmp / "d").string()},
            tmp.path());
        const std::string script = "mount -t tmpfs -o size=256k tmpfs " + shellQuoted(disk.string()) + " && printf old > " +
                                   shellQuoted(f) + " && (cat /dev/zero > " + shellQuoted((disk / "filler").string()) +
                                   " 2>/dev/null; true) && truncate -s -4096 " + shellQuoted((disk / "filler").string()) + " && " + game + "; echo $? > " +
                                   shellQuoted((seen / "code").string()) + "; cp " + shellQuoted(f) + " " +
                                   shellQuoted((seen / "after").string()) + "; ls " + shellQuoted(disk.string()) + " > " +
                                   shellQuoted((seen / "listing").string());
        ASSERT_EQ(std::system(("unshare -m sh -c " + shellQuoted(script)).c_str()), 0) << c.option;
        const std::string err = rttest::readFile(tmp / "err");
        EXPECT_EQ(rttest::readFile(seen / "code"), "1\n") << c.option << ": " << err;
        EXPECT_TRUE(contains(err, "No space left on device") || contains(err, "could not write the screenshot"))
            << c.option << ": " << err;
        EXPECT_EQ(rttest::readFile(seen / "after"), "old") << c.option;
        EXPECT_EQ(rttest::readFile(seen / "listing"), "filler\n" + std::string(c.file) + "\n") << "no temporary file left";
    }
}

// A data folder the game cannot write is found at start-up, on stderr with its real cause and in
// the window in plain words.
TEST_F(SaveFaultsTest, AnUnwritableDataFolderIsSaidAtStartAndInTheWindow) {
    rttest::writeFile(tmp / "somefile", "not a folder");
    struct Case {
        std::string dir;
        const char* cause;
        const char* plain;
    };
    std::vector<Case> cases = {{(tmp / "somefile").string(), "Not a directory", "it is not a folder"},
                               {"/dev/null", "Not a directory", "it is not a folder"}};
    const fs::path ro = tmp / "readonly";
    fs::create_directories(ro);
    const bool mount = canMount();
    if (mount) cases.push_back({(ro / "tobo").string(), "Read-only file system", "the disk is read-only"});
    for (const Case& c : cases) {
        const fs::path tree = tmp / "tree.json";
        const std::string game = testing_support::gameCommand(
            {"--headless", "--ticks", "24", "--data-dir", c.dir, "--dump-tree", tree.string()}, tmp.path());
        const std::string cmd = c.dir.rfind(ro.string(), 0) == 0
                                    ? "unshare -m sh -c " + shellQuoted("mount -t tmpfs -o ro tmpfs " +
                                                                        shellQuoted(ro.string()) + " && " + game)
                                    : game;
        std::system(cmd.c_str());
        const std::string err = rttest::readFile(tmp / "err");
        EXPECT_TRUE(contains(err, "The saved game cannot be kept in ")) << c.dir << ": " << err;
        EXPECT_TRUE(contains(err, std::string("(") + c.cause + ")")) << c.dir << ": " << err;
        EXPECT_EQ(saveNotice(tree), std::string("Progress will not be saved: ") + c.plain + ".") << c.dir;
    }
    if (!mount) GTEST_SKIP() << "the read-only disk needs a mount namespace (root)";
}

// The notice gives its reason in the player's language too; the error line on the terminal is
// the log's and stays as it is.
TEST_F(SaveFaultsTest, TheNoticeGivesItsReasonInThePlayersLanguage) {
    rttest::writeFile(tmp / "somefile", "not a folder");
    const fs::path tree = tmp / "tree.json";
    GameRun g = runGame({"--headless", "--ticks", "24", "--data-dir", (tmp / "somefile").string(), "--dump-tree", tree.string()},
                        tmp.path(), "env LC_ALL= LANG=fr_FR.UTF-8");
    EXPECT_EQ(g.code, 0) << g.err;
    EXPECT_TRUE(contains(g.err, "Error : LocalStore : The saved game cannot be kept in ")) << g.err;
    EXPECT_EQ(saveNotice(tree), "La progression ne sera pas sauvegardée : ce n'est pas un dossier.");
}

// A replay line is quoted in its error with every control character escaped: the terminal is
// never retitled or cleared, and no NUL byte reaches it.
TEST_F(SaveFaultsTest, ABadReplayLineIsQuotedWithItsControlCharactersEscaped) {
    const fs::path replay = tmp / "hostile.rec";
    const char hostile[] = "0 move 1 1\n4 pr\x1b]0;owned\x07\x1b[2Jess 1 1\0x\n";
    rttest::writeFile(replay, std::string(hostile, sizeof hostile - 1));
    GameRun g = run({"--headless", "--ticks", "5", "--replay", replay.string(), "--data-dir", (tmp / "d").string()});
    EXPECT_EQ(g.code, 2);
    EXPECT_TRUE(contains(g.err, "\\x1b]0;owned\\x07\\x1b[2Jess 1 1\\0x")) << g.err;
    for (char c : g.err) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << static_cast<int>(c);
}

}  // namespace
