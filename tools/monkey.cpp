// monkey: long monkey runs. Each seed is a fresh game in a process of its own, played by the
// monkey for the given ticks with the game's invariants checked after every tick; a run that
// breaks a rule or dies (a crash, a sanitizer report) is listed with its seed, which replays it.
// Build it in the test tree to run it under ASan and UBSan.
//
//   monkey [--seeds N] [--first-seed S] [--ticks T] [--jobs J] [--data DIR]  (--help)
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <string>

#include "app/Cli.h"
#include "app/DataDir.h"
#include "bot/MonkeyRun.h"

namespace {
constexpr int BROKE_A_RULE = 3;  // a sanitizer that stops a run exits with 1
}

int main(int argc, char** argv) {
    int seeds = 50, jobs = 4;
    std::uint64_t first = 1;
    long long ticks = 50000;
    std::string data;
    auto parser = app::cli::makeParser(
        "monkey", "Plays fresh games at random with the game's invariants checked after every tick, one process a "
                  "seed, and lists every seed whose run broke a rule or died.");
    app::cli::addWholeNumber<int>(*parser, "--seeds", seeds, 1, std::numeric_limits<int>::max(),
                                  "a whole number of 1 or more", "how many runs, one seed each (default 50)");
    app::cli::addWholeNumber<std::uint64_t>(*parser, "--first-seed", first, 0,
                                            std::numeric_limits<std::uint64_t>::max(), "a whole number of 0 or more",
                                            "the first run's seed; the others follow it (default 1)");
    app::cli::addWholeNumber<long long>(*parser, "--ticks", ticks, 1, std::numeric_limits<long long>::max(),
                                        "a whole number of 1 or more", "ticks each run plays (default 50000)");
    app::cli::addWholeNumber<int>(*parser, "--jobs", jobs, 1, 1024, "a whole number from 1 to 1024",
                                  "runs at once (default 4)");
    app::cli::addPath(*parser, "--data", data, "DIR", "the game's data folder (default: found beside the program)");
    if (int code = app::cli::parseOrExit(*parser, argc, argv); code >= 0) return code;
    if (data.empty()) data = app::findGameData(std::filesystem::canonical("/proc/self/exe").parent_path().string());

    std::map<pid_t, unsigned long long> running;
    int started = 0, finished = 0, bad = 0;
    auto reap = [&] {
        int status = 0;
        pid_t pid = ::wait(&status);
        auto it = running.find(pid);
        if (it == running.end()) return;
        ++finished;
        bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!clean) {
            ++bad;
            if (WIFSIGNALED(status))
                std::printf("seed %llu: died of signal %d\n", it->second, WTERMSIG(status));
            else if (WEXITSTATUS(status) != BROKE_A_RULE)
                std::printf("seed %llu: died (exit code %d; a sanitizer's report is above)\n", it->second,
                            WEXITSTATUS(status));
        }
        running.erase(it);
    };
    while (finished < seeds) {
        while (started < seeds && static_cast<int>(running.size()) < jobs) {
            unsigned long long seed = first + static_cast<unsigned long long>(started++);
            std::fflush(stdout);
            pid_t pid = ::fork();
            if (pid == 0) {
                bot::MonkeyResult r = bot::runMonkey(seed, ticks, data);
                std::string screens;
                for (const auto& s : r.screens) screens += " " + s;
                std::printf("seed %llu (%s): %lld ticks, %d events, screens:%s\n", seed, r.start.c_str(),
                            static_cast<long long>(r.ticks), r.events, screens.c_str());
                for (const auto& v : r.violations) std::printf("seed %llu: %s\n", seed, v.c_str());
                std::fflush(stdout);
                std::_Exit(r.violations.empty() ? 0 : BROKE_A_RULE);
            }
            running[pid] = seed;
        }
        reap();
    }
    std::printf("%d run(s), %d broke a rule or died\n", seeds, bad);
    return bad ? 1 : 0;
}
