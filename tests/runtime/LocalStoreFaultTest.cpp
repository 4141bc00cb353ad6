// The saved record against strange files: each case is a fault once found, kept so it stays fixed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RuntimeTestSupport.h"
#include "runtime/LocalStore.h"
#include "runtime/Log.h"

namespace {

namespace fs = std::filesystem;
using rt::LocalStore;

// Puts the saved record into awkward surroundings, lets the store open, read and save there, and
// checks the log, the level read and the entries left in the folder. The fixture points the
// store's static data folder at a temporary one for the length of a test. Where the tests plant a
// file, they do so before startAndSave, because that call opens the store itself. It returns what
// happened as a Start, and the unprivileged form does the same work in a child and sends the Start
// back as text.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class LocalStoreFaultTest : public testing::Test {
protected:
    // The folder in force is saved before setDataDir replaces it. tmp is declared ahead of
    // mPrevious and so is already built when dir() uses it.
    LocalStoreFaultTest() : mPrevious(LocalStore::dataDir()) {
        fs::create_directories(dir());
        LocalStore::setDataDir(dir().string());
    }
    // This body runs before tmp is destroyed, so the store no longer points into the temporary
    // folder by then.
    ~LocalStoreFaultTest() override { LocalStore::setDataDir(mPrevious); }
    fs::path dir() const { return tmp / "save"; }
    fs::path file() const { return dir() / "Brannoway.json"; }
    // Directory order is unspecified, hence the sort. A name sorts before longer names that begin
    // with it, so Brannoway.json comes first and a copy kept beside it is names[1].
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir())) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    // What one start of the game makes of the record: the lines it logged, whether a save then
    // went through, and the level it read.
    struct Start {
        std::string log;
        bool saved = false;
        // Empty when the store gave no level, which the tests take as running on defaults.
        std::optional<int> level;
    };
    // Static, so that the lambda run in the child can call it without a fixture object. The level
    // is read before 9 is set, otherwise the test would see its own value. The capture spans both
    // open and flush, so lines from either end up in log.
    static Start startAndSave() {
        Start r;
        rt::Log::startCapture();
        auto s = LocalStore::open("Brannoway");
        r.level = s->getInt("Level");
        s->setInt("Level", 9);
        r.saved = s->flush();
        for (auto& l : rt::Log::stopCapture()) r.log += l + "\n";
        return r;
    }

    // The same, in a child process that holds no special rights (the superuser reads any file,
    // so permissions are tried as the "nobody" user).
    Start startAndSaveUnprivileged() {
        // The result crosses the process boundary as text: a first line with the saved flag and
        // the level, then the log. A start that read level 6 and saved sends "1 6" followed by the
        // log lines.
        std::istringstream in(rttest::asUnprivileged(tmp.path(), [] {
            Start r = startAndSave();
            return std::to_string(r.saved ? 1 : 0) + " " + std::to_string(r.level ? *r.level : -1) + "\n" + r.log;
        }));
        Start r;
        // These defaults matter if the child sends nothing: the result then reads as not saved,
        // with no level.
        int saved = 0, level = -1;
        in >> saved >> level;
        r.saved = saved == 1;
        // -1 stands for an absent level, so a record tried this way must not hold a negative one.
        if (level >= 0) r.level = level;
        // Reading the level stops before the newline, so log begins with that newline here. Look
        // for parts of it rather than comparing it whole.
        r.log.assign(std::istreambuf_iterator<char>(in), {});
        return r;
    }

    rttest::TempDir tmp;

private:
    std::string mPrevious;
};

TEST_F(LocalStoreFaultTest, ARecordThatCannotBeReadIsNeitherCorruptNorOverwritten) {
    const std::string good = R"({"Level": 6})";
    rttest::writeFile(file(), good);
    ::chmod(file().c_str(), 0);
    // Mode 0 denies reading to the file's owner as well, so the child meets a record that exists
    // but cannot be opened.
    Start r = startAndSaveUnprivileged();
    EXPECT_EQ(r.level, std::nullopt) << "the game runs on defaults";
    EXPECT_FALSE(r.saved);
    EXPECT_TRUE(contains(r.log, "could not be read (Permission denied)")) << r.log;
    EXPECT_TRUE(contains(r.log, "will not write over it")) << r.log;
    EXPECT_FALSE(contains(r.log, "kept as")) << r.log;
    EXPECT_EQ(entries(), std::vector<std::string>{"Brannoway.json"}) << "nothing moved aside";
    ::chmod(file().c_str(), 0644);
    // The mode is put back first, because this process may not be the superuser either and must
    // read the file.
    EXPECT_EQ(rttest::readFile(file()), good);
}

TEST_F(LocalStoreFaultTest, ABadRecordInAReadOnlyFolderIsReportedAsLeftInPlace) {
    rttest::writeFile(file(), "{broken");
    ::chmod(dir().c_str(), 0555);
    // Mode 0555 still lets the folder be listed and its files opened, but renaming or creating an
    // entry needs write permission on the folder. The bad record can therefore be read but not
    // moved.
    Start r = startAndSaveUnprivileged();
    ::chmod(dir().c_str(), 0755);
    EXPECT_TRUE(contains(r.log, "could not be moved aside (Permission denied)")) << r.log;
    EXPECT_FALSE(contains(r.log, "kept as")) << "no file of that name exists: " << r.log;
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(entries(), std::vector<std::string>{"Brannoway.json"});
    EXPECT_EQ(rttest::readFile(file()), "{broken");
}

TEST_F(LocalStoreFaultTest, ASymbolicLinkIsWrittenThroughAndKeptALink) {
    const fs::path elsewhere = tmp / "synced" / "record.json";
    fs::create_directories(elsewhere.parent_path());
    rttest::writeFile(elsewhere, R"({"Level": 4})");
    // The link holds a relative path, ../synced/record.json, which counts from the folder of the
    // link and not from the working directory.
    fs::create_symlink(fs::relative(elsewhere, dir()), file());
    Start r = startAndSave();
    EXPECT_EQ(r.level, 4);
    EXPECT_TRUE(r.saved) << r.log;
    EXPECT_TRUE(fs::is_symlink(file()));
    // Reading the target directly shows that the new level arrived there, not in a regular file
    // put in place of the link.
    EXPECT_EQ(nlohmann::json::parse(rttest::readFile(elsewhere))["Level"], 9);
    EXPECT_EQ(entries(), std::vector<std::string>{"Brannoway.json"});

    // A link to a file that does not exist yet: the first save creates it.
    fs::remove(elsewhere);
    r = startAndSave();
    EXPECT_TRUE(r.saved) << r.log;
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(nlohmann::json::parse(rttest::readFile(elsewhere))["Level"], 9);
}

// Files that are no record at all: set aside as they are (only the entry in the save folder is
// renamed, never what a link names), and the game saves afresh.
TEST_F(LocalStoreFaultTest, SomethingOtherThanARegularFileIsSetAsideWithoutReadingIt) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* says;
    };
    // The oversized file is valid JSON with a level of 3, so reading no level shows that it was
    // refused for its size. Its padding alone is 1,048,576 bytes, exactly 1024 KiB, and the text
    // around it takes it past the limit. The loop is a link whose target is its own name.
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "is not a regular file"},
        {"a link to an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "is not a regular file"},
        {"a file past the size limit",
         [](const fs::path& p) { rttest::writeFile(p, "{\"Level\": 3, \"pad\": \"" + std::string(1u << 20, 'x') + "\"}"); },
         "is larger than 1024 KiB"},
        {"a link loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, "symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty folder, since the checks below count entries. Removing a link
        // does not touch what it names.
        fs::remove_all(dir());
        fs::create_directories(dir());
        c.make(file());
        Start r = startAndSave();  // returns at all: start-up once hung on a FIFO
        EXPECT_EQ(r.level, std::nullopt);
        EXPECT_TRUE(contains(r.log, c.says)) << r.log;
        // The comparison goes through std::string because two char pointers would be compared by
        // address. A loop is the one case where nothing is set aside and the save is refused.
        if (std::string(c.what) == "a link loop") {
            EXPECT_FALSE(r.saved) << "left untouched";
            continue;
        }
        EXPECT_TRUE(r.saved) << r.log;
        auto names = entries();
        ASSERT_EQ(names.size(), 2u);
        EXPECT_TRUE(contains(r.log, "kept as " + (dir() / names[1]).string())) << r.log;
        // symlink_status does not follow links, so a link left in place would fail here even if it
        // led to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
        EXPECT_EQ(LocalStore::open("Brannoway")->getInt("Level"), 9);
    }
    EXPECT_TRUE(fs::exists("/dev/zero"));
}

// What is left out is named, and the whole file is kept beside the record before anything of it
// could be lost.
TEST_F(LocalStoreFaultTest, DeepOrHugeForeignValuesAreLeftOutAndSavingStaysSmall) {
    struct Case {
        const char* what;
        std::string foreign;  // follows "mod": in the record
        const char* leftOut;  // named in the line, or nullptr when all is kept
    };
    // keys(3) gives {"k0":0,"k1":0,"k2":0}.
    auto keys = [](int n) {
        std::string out = "{";
        for (int i = 0; i < n; ++i) out += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
        return out + "}";
    };
    std::string moderate;  // 20 KB of nesting twelve deep: once grew a hundredfold when indented
    for (int i = 0; i < 500; ++i) moderate += std::string(i ? "," : "") + std::string(12, '[') + "1" + std::string(12, ']');
    // The case with keys in the record strips the outer braces, so mod becomes 0 and k0, k1 and so
    // on become its neighbours. Level, Sound and mod are the first three entries, which makes
    // k1021 the 1,025th, and the log must name it.
    const Case cases[] = {
        {"100,000 nested arrays", std::string(100000, '[') + std::string(100000, ']'), "\"mod\""},
        {"seventeen nested arrays", std::string(17, '[') + std::string(17, ']'), "\"mod\""},
        {"twelve deep", "[" + moderate + "]", nullptr},
        {"600 KB of text", "\"" + std::string(600000, 'y') + "\"", "\"mod\""},
        // Once each key was looked up among all before it: minutes for a megabyte of keys.
        {"an object of 60,000 keys", keys(60000), "\"mod\""},
        {"60,000 keys in the record", "0, " + keys(60000).substr(1, keys(60000).size() - 2), "\"k1021\""},
        {"1,000 keys", keys(1000), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir());
        fs::create_directories(dir());
        const std::string text = "{\"Level\": 5, \"Sound\": false, \"mod\": " + c.foreign + "}";
        rttest::writeFile(file(), text);
        Start r = startAndSave();
        EXPECT_EQ(r.level, 5) << "the player's values always load";
        EXPECT_TRUE(r.saved) << r.log;
        auto written = nlohmann::ordered_json::parse(rttest::readFile(file()));
        EXPECT_EQ(written["Sound"], false);
        EXPECT_EQ(written["Level"], 9);
        // The level goes from 5 to 9, still one digit, and the input has spaces after its colons,
        // so a compact record cannot come out longer even when nothing is dropped.
        EXPECT_LE(rttest::readFile(file()).size(), text.size()) << "written compactly";
        auto names = entries();
        if (!c.leftOut) {
            EXPECT_TRUE(written.contains("mod"));
            EXPECT_EQ(r.log, "");
            EXPECT_EQ(names, std::vector<std::string>{"Brannoway.json"});
            continue;
        }
        EXPECT_TRUE(contains(r.log, c.leftOut)) << r.log.substr(0, 400);
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[1].rfind("Brannoway.json.full-", 0), 0u) << names[1];
        EXPECT_TRUE(contains(r.log, "kept as " + (dir() / names[1]).string())) << r.log.substr(0, 400);
        EXPECT_EQ(rttest::readFile(dir() / names[1]), text) << "nothing is lost";
    }
}

TEST_F(LocalStoreFaultTest, TwoCopiesSavingAtOnceNeverTearTheRecordOrFailASave) {
    // Level and every point carry the saver's own number, so a record mixed from two saves would
    // show differing figures.
    auto saver = [&](int who) {
        auto s = LocalStore::open("Brannoway");
        int failures = 0;
        for (int i = 0; i < 150; ++i) {
            s->setInt("Level", who);
            s->setIntArray("LevelPoints", std::vector<int>(2000, who));
            if (!s->flush()) ++failures;
        }
        // The count becomes the child's exit status, which keeps only eight bits. At most 150
        // failures fit; with 256 saves, 256 failures would read as 0.
        return failures;
    };
    pid_t kids[2];
    // The children leave through _exit, so they neither run the rest of the tests nor destroy the
    // fixture's temporary folder, which the parent still needs.
    for (int who = 0; who < 2; ++who)
        if ((kids[who] = ::fork()) == 0) ::_exit(saver(who + 1));
    for (pid_t k : kids) {
        int status = 0;
        ::waitpid(k, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "every save went through";
    }
    auto s = LocalStore::open("Brannoway");
    auto level = s->getInt("Level");
    // Either saver may finish last, so both numbers are right, but the points must match whichever
    // one is found.
    ASSERT_TRUE(level == 1 || level == 2);
    EXPECT_EQ(s->getIntArray("LevelPoints"), std::vector<int>(2000, *level));
    EXPECT_EQ(entries(), std::vector<std::string>{"Brannoway.json"});
}

TEST_F(LocalStoreFaultTest, TemporaryFilesOfCopiesNoLongerRunningAreCleanedUp) {
    // Once waited for, the child's process number belongs to no running process, which makes it a
    // fitting owner for a leftover file.
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    rttest::writeFile(dir() / ("Brannoway.json.tmp-" + std::to_string(gone) + "-1"), "{\"Lev");
    // The parent of this process is running and is not the process that saves, so its number
    // stands for another copy still at work.
    rttest::writeFile(dir() / ("Brannoway.json.tmp-" + std::to_string(::getppid()) + "-1"), "in use");
    EXPECT_TRUE(startAndSave().saved);
    EXPECT_EQ(entries(), (std::vector<std::string>{"Brannoway.json",
                                                   "Brannoway.json.tmp-" + std::to_string(::getppid()) + "-1"}))
        << "a running copy's file is left alone";
}

TEST_F(LocalStoreFaultTest, WithoutHomeTheGameSaysWhereItSaves) {
    // The values are copied, since a pointer from getenv may not outlive a change to the
    // environment.
    auto keep = [](const char* n) { const char* v = std::getenv(n); return v ? std::optional<std::string>(v) : std::nullopt; };
    auto home = keep("HOME"), xdg = keep("XDG_DATA_HOME");
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    // An empty folder means none was given, so the choice falls to the environment just cleared.
    LocalStore::setDataDir("");
    const std::string where = LocalStore::dataDir();
    rt::Log::startCapture();
    LocalStore::open("Brannoway");
    auto lines = rt::Log::stopCapture();
    // Restored ahead of the checks, because a failed ASSERT leaves the test at once.
    if (home) ::setenv("HOME", home->c_str(), 1);
    if (xdg) ::setenv("XDG_DATA_HOME", xdg->c_str(), 1);

    EXPECT_TRUE(fs::path(where).is_absolute()) << where;
    EXPECT_TRUE(contains(where, "tobo-towers")) << where;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Error : LocalStore : HOME is not set: the saved game is kept in " + where + ".");
}

}  // namespace
