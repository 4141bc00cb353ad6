// The player's saved game: kept across runs, replaced atomically, never lost.
#include "runtime/LocalStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>

#include "RuntimeTestSupport.h"
#include "runtime/Log.h"
#include "support/CaseName.h"

namespace {

namespace fs = std::filesystem;
using rt::LocalStore;

// Saves values through one store and reads them back through a newly opened one, so that what is
// compared has been to disk and back. The fixture gives each test its own data folder by way of
// the store's static setting and restores the earlier setting afterwards. The folder itself is not
// created: a test that plants a file makes it first, and otherwise flush has to. Damaged records
// go through a parameterised fixture built on the same base. Log captures are opened just around
// the call whose lines are counted.
class LocalStoreTest : public testing::Test {
protected:
    LocalStoreTest() : mPrevious(LocalStore::dataDir()) { LocalStore::setDataDir(dataDir().string()); }
    ~LocalStoreTest() override { LocalStore::setDataDir(mPrevious); }
    fs::path dataDir() const { return tmp / "save"; }
    fs::path file() const { return dataDir() / "Brannoway.json"; }
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(dataDir(), ec)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    rttest::TempDir tmp;

private:
    std::string mPrevious;
};

TEST_F(LocalStoreTest, ValuesSurviveAFlushAndAReopenWithTheirTypes) {
    {
        // The inner scope ends this store before the next is opened, so the values below cannot
        // come from its memory.
        auto s = LocalStore::open("Brannoway");
        s->setBool("mSound", true);
        s->setBool("mMusic", false);
        s->setInt("mLevel", 7);
        s->setInt("min", INT_MIN);
        s->setInt("max", INT_MAX);
        s->setIntArray("scores", {3, -1, 2});
        s->setIntArray("none", {});
        ASSERT_TRUE(s->flush());
    }
    auto s = LocalStore::open("Brannoway");
    EXPECT_EQ(s->getBool("mSound"), true);
    EXPECT_EQ(s->getBool("mMusic"), false);
    EXPECT_EQ(s->getInt("mLevel"), 7);
    EXPECT_EQ(s->getInt("min"), INT_MIN);
    EXPECT_EQ(s->getInt("max"), INT_MAX);
    EXPECT_EQ(s->getIntArray("scores"), (std::vector<int>{3, -1, 2}));
    EXPECT_EQ(s->getIntArray("none"), std::vector<int>{}) << "an empty list is not an absent one";
    // The key asked for merely begins with a stored one, so a match on the prefix would show up
    // here.
    EXPECT_FALSE(s->has("mLevel2"));
    EXPECT_EQ(s->getInt("mLevel2"), std::nullopt);

    // On disk: one JSON object, keys exactly as written, and no temporary file left behind.
    auto json = nlohmann::json::parse(rttest::readFile(file()));
    EXPECT_EQ(json["mSound"], true);
    EXPECT_EQ(json["scores"], nlohmann::json::array({3, -1, 2}));
    EXPECT_EQ(entries(), std::vector<std::string>{"Brannoway.json"});
}

TEST_F(LocalStoreTest, AFlushReplacesTheWholeRecord) {
    auto s = LocalStore::open("Brannoway");
    s->setInt("a", 1);
    s->setInt("b", 2);
    ASSERT_TRUE(s->flush());
    // Had flush merged into the old record instead of replacing it, "a" would still be there after
    // the reopen.
    s->remove("a");
    s->setInt("b", 3);
    ASSERT_TRUE(s->flush());
    auto again = LocalStore::open("Brannoway");
    EXPECT_FALSE(again->has("a"));
    EXPECT_EQ(again->getInt("b"), 3);
    EXPECT_EQ(entries(), std::vector<std::string>{"Brannoway.json"});
}

TEST_F(LocalStoreTest, ACrashInTheMiddleOfAFlushLeavesTheOldRecord) {
    auto s = LocalStore::open("Brannoway");
    s->setInt("mLevel", 4);
    ASSERT_TRUE(s->flush());
    // What a crash halfway through the next flush leaves behind: a torn temporary file.
    rttest::writeFile(dataDir() / "Brannoway.json.tmp", "{\"mLevel\": 5, \"mSo");
    auto after = LocalStore::open("Brannoway");
    // The torn file says 5 and the record says 4, so reading 4 shows that the leftover was not
    // taken for the record.
    EXPECT_EQ(after->getInt("mLevel"), 4);
    after->setInt("mLevel", 6);
    ASSERT_TRUE(after->flush());
    // The next successful flush also has to clear the leftover away, though its name carries no
    // process number.
    EXPECT_EQ(entries(), std::vector<std::string>{"Brannoway.json"});
    EXPECT_EQ(LocalStore::open("Brannoway")->getInt("mLevel"), 6);
}

TEST_F(LocalStoreTest, AValueOfTheWrongTypeReadsAsAbsent) {
    fs::create_directories(dataDir());
    // The large figures sit just outside an int: 4294967296 is 2^32 and would be cut down to 0,
    // while -2147483649 is one below INT_MIN and would wrap round to 2147483647. Either would look
    // like a genuine value if it were narrowed without a range check.
    rttest::writeFile(file(), R"({"one": 1, "yes": true, "half": 1.5, "text": "7", "mixed": [1, 2.5],
        "nested": [[1]], "words": ["a"], "big": 4294967296, "low": -2147483649, "wide": [4294967296],
        "ok": 5, "list": [1, 2]})");
    auto s = LocalStore::open("Brannoway");
    // No conversion is made between types: 1 is not true, true is not 1, and the text "7" is not a
    // number.
    EXPECT_EQ(s->getBool("one"), std::nullopt);
    EXPECT_EQ(s->getInt("yes"), std::nullopt);
    EXPECT_EQ(s->getInt("half"), std::nullopt);
    EXPECT_EQ(s->getInt("text"), std::nullopt);
    // One bad element makes the whole list absent for getIntArray, whereas getIntArrayEntries
    // further down keeps the rest.
    EXPECT_EQ(s->getIntArray("mixed"), std::nullopt);
    EXPECT_EQ(s->getIntArray("nested"), std::nullopt);
    EXPECT_EQ(s->getIntArray("words"), std::nullopt);
    EXPECT_EQ(s->getInt("big"), std::nullopt) << "beyond 32 bits";
    EXPECT_EQ(s->getInt("low"), std::nullopt);
    EXPECT_EQ(s->getIntArray("wide"), std::nullopt);
    EXPECT_EQ(s->getIntArray("ok"), std::nullopt);
    EXPECT_EQ(s->getInt("list"), std::nullopt);
    EXPECT_EQ(s->getInt("ok"), 5);
    EXPECT_EQ(s->getIntArray("list"), (std::vector<int>{1, 2}));

    // Read entry by entry, a list keeps its good figures around a bad one.
    using Entries = std::vector<std::optional<int>>;
    // Each position is kept, so [1, 2.5] gives 1 and then an empty entry, and later figures do not
    // shift forward.
    EXPECT_EQ(s->getIntArrayEntries("mixed"), (Entries{1, std::nullopt}));
    EXPECT_EQ(s->getIntArrayEntries("wide"), (Entries{std::nullopt}));
    EXPECT_EQ(s->getIntArrayEntries("nested"), (Entries{std::nullopt}));
    EXPECT_EQ(s->getIntArrayEntries("list"), (Entries{1, 2}));
    // Here the outer optional is empty. A list with nothing usable in it, such as "wide", still
    // yields a list of empty entries.
    EXPECT_EQ(s->getIntArrayEntries("ok"), std::nullopt) << "not a list";
    EXPECT_EQ(s->getIntArrayEntries("none"), std::nullopt);
}

TEST_F(LocalStoreTest, AFolderWhereTheRecordShouldBeIsSetAsideAndSavingWorks) {
    // This makes a directory under the record's own name, and the data folder above it.
    fs::create_directories(file());
    rttest::writeFile(file() / "inside", "kept");
    rt::Log::startCapture();
    auto s = LocalStore::open("Brannoway");
    auto lines = rt::Log::stopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Error : LocalStore : ", 0), 0u) << lines[0];
    s->setInt("Level", 3);
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(LocalStore::open("Brannoway")->getInt("Level"), 3);
    auto names = entries();
    ASSERT_EQ(names.size(), 2u);
    // The record sorts first, so names[1] is the folder under its new name, with its contents
    // still inside.
    EXPECT_EQ(rttest::readFile(dataDir() / names[1] / "inside"), "kept") << "nothing in it is lost";
}

struct CorruptCase {
    const char* what;
    const char* contents;
};
// GoogleTest finds this by argument type and uses it to print the parameter when a case fails. It
// has to stay in the same namespace as CorruptCase.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.what << ": \"" << c.contents << '"'; }

class LocalStoreCorruptTest : public LocalStoreTest, public testing::WithParamInterface<CorruptCase> {};

TEST_P(LocalStoreCorruptTest, AnUnreadableFileIsMovedAsideAndTheGameStartsFromDefaults) {
    const std::string bad = GetParam().contents;
    fs::create_directories(dataDir());
    rttest::writeFile(file(), bad);
    rt::Log::startCapture();
    auto s = LocalStore::open("Brannoway");
    auto lines = rt::Log::stopCapture();

    // Two of the cases, the unclosed object and the one with trailing text, do spell out "a": 1. A
    // parser that kept what it had read before the error would give the store that key.
    EXPECT_FALSE(s->has("a"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Error : LocalStore : ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(file().string()), std::string::npos) << lines[0];
    auto names = entries();
    // One entry means that the bad file was renamed, not copied, and that opening alone writes no
    // new record.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(std::regex_match(names[0], std::regex(R"(Brannoway\.json\.corrupt-\d{8}-\d{6})"))) << names[0];
    EXPECT_EQ(rttest::readFile(dataDir() / names[0]), bad) << "kept byte for byte";
    EXPECT_NE(lines[0].find(names[0]), std::string::npos) << "the line says where it went";

    s->setInt("a", 1);
    ASSERT_TRUE(s->flush());
    // The two entries are the new record and the file set aside earlier.
    EXPECT_EQ(entries().size(), 2u) << "saving again never touches the file set aside";
}

INSTANTIATE_TEST_SUITE_P(Contents, LocalStoreCorruptTest,
                         testing::Values(CorruptCase{"not json", "{not json"}, CorruptCase{"empty", ""},
                                         CorruptCase{"unclosed object", "{\"a\": 1"},
                                         CorruptCase{"an array", "[1, 2, 3]"}, CorruptCase{"a number", "42"},
                                         CorruptCase{"a string", "\"text\""},
                                         CorruptCase{"trailing text", "{\"a\": 1} trailing"}),
                         testing_support::NameBy<&CorruptCase::what>{});

TEST_F(LocalStoreTest, TwoBadFilesInTheSameSecondAreBothKept) {
    fs::create_directories(dataDir());
    rttest::writeFile(file(), "first bad");
    // Opening is enough to move the bad file away, which frees the name for the second one.
    LocalStore::open("Brannoway");
    rttest::writeFile(file(), "second bad");
    LocalStore::open("Brannoway");
    auto names = entries();
    ASSERT_EQ(names.size(), 2u);
    // The names given to the files are left open and the contents compared instead. The set holds
    // both texts only if neither file replaced the other, and the test also passes when the clock
    // ticks over between the two opens.
    std::set<std::string> kept;
    for (auto& n : names) kept.insert(rttest::readFile(dataDir() / n));
    EXPECT_EQ(kept, (std::set<std::string>{"first bad", "second bad"}));
}

TEST_F(LocalStoreTest, AFailedWriteLeavesTheOldFileIntactAndNoTemporaryFile) {
    auto s = LocalStore::open("Brannoway");
    s->setInt("mLevel", 3);
    ASSERT_TRUE(s->flush());
    const std::string old = rttest::readFile(file());

    // The disk fills up in the middle of writing the new record: a file size limit makes the
    // write fail after some bytes have gone out.
    s->setIntArray("big", std::vector<int>(20000, 123456));
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write return an error that flush can report.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so an ordinary user may
    // raise the soft one again afterwards.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    rt::Log::startCapture();
    bool ok = s->flush();
    auto lines = rt::Log::stopCapture();
    // The limit applies to every file this process writes, so it is lifted before the checks,
    // which could otherwise leave early with it still in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(rttest::readFile(file()), old);
    EXPECT_EQ(entries(), std::vector<std::string>{"Brannoway.json"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Error : LocalStore : ", 0), 0u) << lines[0];
    EXPECT_EQ(LocalStore::open("Brannoway")->getInt("mLevel"), 3);
}

TEST_F(LocalStoreTest, ADataFolderThatIsAFileRefusesTheFlushWithAnErrorLine) {
    // The fixture has not created the data folder, so a regular file can take its place.
    rttest::writeFile(dataDir(), "not a folder");
    auto s = LocalStore::open("Brannoway");
    s->setBool("mSound", true);
    // Capturing starts after open, so the single line expected below comes from flush.
    rt::Log::startCapture();
    EXPECT_FALSE(s->flush());
    auto lines = rt::Log::stopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Error : LocalStore : ", 0), 0u) << lines[0];
    EXPECT_EQ(rttest::readFile(dataDir()), "not a folder");
}

TEST_F(LocalStoreTest, AReadOnlyDataFolderRefusesTheFlushAndKeepsTheOldFile) {
    // Permissions do not bind the superuser: the saves are made as a user they bind.
    const std::string report = rttest::asUnprivileged(tmp.path(), [this] {
        auto s = LocalStore::open("Brannoway");
        s->setInt("mLevel", 2);
        if (!s->flush()) return std::string("the first save failed");
        const std::string old = rttest::readFile(file());
        // Without write permission on the folder no file can be created or renamed in it, though
        // the record itself keeps its own mode.
        fs::permissions(dataDir(), fs::perms::owner_read | fs::perms::owner_exec);
        s->setInt("mLevel", 9);
        const bool saved = s->flush();
        // Write permission comes back before the findings are gathered, so the folder can be
        // emptied later.
        fs::permissions(dataDir(), fs::perms::owner_all);
        std::string faults;
        if (saved) faults += "the save into a read-only folder went through; ";
        if (rttest::readFile(file()) != old) faults += "the old record changed; ";
        return faults;
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(entries(), std::vector<std::string>{"Brannoway.json"});
    EXPECT_EQ(LocalStore::open("Brannoway")->getInt("mLevel"), 2);
}

TEST_F(LocalStoreTest, FlushMakesTheDataFolderWhenItIsMissing) {
    // None of the three nested folders exists, so flush has to make the whole chain. The fixture's
    // destructor undoes this setting too.
    LocalStore::setDataDir((tmp / "a" / "b" / "c").string());
    auto s = LocalStore::open("Brannoway");
    s->setInt("x", 1);
    ASSERT_TRUE(s->flush());
    EXPECT_TRUE(fs::exists(tmp / "a" / "b" / "c" / "Brannoway.json"));
}

TEST_F(LocalStoreTest, DataFolderIsTheOptionElseXdgDataHomeElseHome) {
    auto saveEnv = [](const char* n) -> std::optional<std::string> {
        const char* v = std::getenv(n);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto xdg = saveEnv("XDG_DATA_HOME"), home = saveEnv("HOME");
    ::setenv("HOME", "/home/player", 1);

    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    LocalStore::setDataDir("");
    EXPECT_EQ(LocalStore::dataDir(), "/xdg/data/tobo-towers");
    ::setenv("XDG_DATA_HOME", "", 1);  // set but empty counts as unset
    // setDataDir is not called again between these checks, so the answer can change only because
    // dataDir looks at the environment on each call.
    EXPECT_EQ(LocalStore::dataDir(), "/home/player/.local/share/tobo-towers");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(LocalStore::dataDir(), "/home/player/.local/share/tobo-towers");
    LocalStore::setDataDir("/given/dir");
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    // A given folder wins even with XDG_DATA_HOME set again.
    EXPECT_EQ(LocalStore::dataDir(), "/given/dir");
    EXPECT_EQ(LocalStore::open("Brannoway")->path(), "/given/dir/Brannoway.json");

    auto restore = [](const char* n, const std::optional<std::string>& v) {
        // A variable that was unset has to be removed again; setting it to an empty string would
        // leave it present for later tests.
        if (v) ::setenv(n, v->c_str(), 1);
        else ::unsetenv(n);
    };
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

}  // namespace
