// Saves survive the game being killed at any moment: a child process saves over and over and is
// killed (SIGKILL) at random moments, hundreds of times. After every kill the record on disk must
// be one complete record, never torn, never gone, and never older than one already seen.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "RuntimeTestSupport.h"
#include "runtime/LocalStore.h"

namespace {

namespace fs = std::filesystem;
using rt::LocalStore;

constexpr int KILLS = 300;
constexpr int PAYLOAD = 3000;  // entries: big enough that a write takes a while

[[noreturn]] void saveForever(int ready) {
    auto s = LocalStore::open("Brannoway");
    char go = 1;
    (void)!::write(ready, &go, 1);
    for (int g = s->getInt("Generation").value_or(-1000000) + 1;; ++g) {
        s->setInt("Generation", g);
        s->setIntArray("LevelPoints", std::vector<int>(PAYLOAD, g));
        s->flush();
    }
}

TEST(LocalStoreCrashTest, KillingTheGameWhileItSavesNeverTearsOrLosesTheRecord) {
    rttest::TempDir tmp;
    const std::string previous = LocalStore::dataDir();
    LocalStore::setDataDir(tmp.str());
    {
        auto first = LocalStore::open("Brannoway");
        first->setInt("Generation", 0);
        first->setIntArray("LevelPoints", std::vector<int>(PAYLOAD, 0));
        ASSERT_TRUE(first->flush());
    }

    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayMicros(0, 8000);
    int last = 0, killedMidWrite = 0;
    for (int i = 0; i < KILLS; ++i) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(pipe[1]);
        char go = 0;
        ASSERT_EQ(::read(pipe[0], &go, 1), 1) << "the child starts saving";
        ::close(pipe[0]);
        ::close(pipe[1]);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << i;

        for (auto& e : fs::directory_iterator(tmp.path()))
            if (e.path().filename().string().rfind("Brannoway.json.tmp-" + std::to_string(child) + "-", 0) == 0)
                ++killedMidWrite;
        auto s = LocalStore::open("Brannoway");
        ASSERT_TRUE(s->getInt("Generation")) << "kill " << i << ": the record is gone or torn";
        const int g = *s->getInt("Generation");
        ASSERT_EQ(s->getIntArray("LevelPoints"), std::vector<int>(PAYLOAD, g)) << "kill " << i << ": torn";
        ASSERT_GE(g, last) << "kill " << i << ": an older record came back";
        last = g;
    }
    EXPECT_GT(last, 0) << "the children saved at all";
    EXPECT_GT(killedMidWrite, 0) << "some kills landed in the middle of a save";
    std::cout << "kills: " << KILLS << ", in the middle of a save: " << killedMidWrite << ", saves: " << last << "\n";

    // The next save cleans up what the killed copies left behind.
    auto s = LocalStore::open("Brannoway");
    ASSERT_TRUE(s->flush());
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(tmp.path())) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Brannoway.json"});
    LocalStore::setDataDir(previous);
}

}  // namespace
