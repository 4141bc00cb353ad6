// difficulty: how hard each world is for the built-in player. Every world (1 to 10, and the
// survival world 11) is played headless over a number of seeds by each skill, and the table of
// win rate, median time to win, swaps, combos, points and survival group reached is printed and
// written as CSV.
//
//   difficulty [--seeds N] [--first-seed S] [--worlds A-B] [--skills casual,expert]
//              [--jobs J] [--csv FILE] [--minutes M] [--survival-minutes M] [--data DIR]  (--help)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "app/DataDir.h"
#include "bot/Trial.h"

namespace {

// One trial to run. Its place in the job list is also the place of its result, and the table
// relies on jobs of the same world and skill standing next to each other.
struct Job {
    int world;
    bot::Skill skill;
    std::uint64_t seed;
};

// The values here apply when an option is not given. The option texts below state the same
// defaults in words, so the two have to be changed together. An empty data means that the folder
// is searched for.
struct Args {
    int seeds = 5;
    std::uint64_t firstSeed = 1;
    int firstWorld = 1, lastWorld = 11;
    std::vector<bot::Skill> skills = {bot::Skill::Casual, bot::Skill::Expert};
    int jobs = 4;
    std::string csv = "difficulty.csv";
    double minutes = 10, survivalMinutes = 30;
    std::string data;
};

// The command line into `a`. "--worlds A-B" (or one world "A") and "--skills casual,expert" are
// checked here; the error names what was wrong.
std::unique_ptr<CLI::App> argsParser(Args& a) {
    // The options and callbacks keep references into `a`, so it must outlive the parsing.
    auto p = app::cli::makeParser(
        "difficulty", "Plays every world headless over a number of seeds for each skill of the built-in player and "
                      "prints the table of wins, times, swaps, combos, points and survival groups (also as CSV).");
    app::cli::addWholeNumber<int>(*p, "--seeds", a.seeds, 1, std::numeric_limits<int>::max(),
                                  "a whole number of 1 or more", "seeds per world and skill (default 5)");
    app::cli::addWholeNumber<std::uint64_t>(*p, "--first-seed", a.firstSeed, 0,
                                            std::numeric_limits<std::uint64_t>::max(), "a whole number of 0 or more",
                                            "the first seed; the others follow it (default 1)");
    p->add_option_function<std::string>(
         "--worlds",
         [&a](const std::string& v) {
             // Without a dash, substr(0, npos) takes the whole text and the last world is set to
             // the first: "7" plays world 7 alone, "3-5" plays 3, 4 and 5, and "5-3" is refused.
             auto dash = v.find('-');
             auto first = app::cli::wholeNumber<int>(v.substr(0, dash), 1, 11);
             auto last = dash == std::string::npos ? first : app::cli::wholeNumber<int>(v.substr(dash + 1), 1, 11);
             if (!first || !last || *first > *last)
                 throw CLI::ValidationError("--worlds needs A-B or A, worlds from 1 to 11, not \"" + v + "\"");
             // Stored only once both ends have passed the check, so a refused value never leaves
             // half a range behind.
             a.firstWorld = *first;
             a.lastWorld = *last;
         },
         "the worlds to play, A-B or one world A (default 1-11)")
        ->type_name("A-B");
    p->add_option_function<std::string>(
         "--skills",
         [&a](const std::string& v) {
             // Clears the default pair first; otherwise "--skills expert" would add to it and
             // casual would still play.
             a.skills.clear();
             std::stringstream s(v);
             for (std::string name; std::getline(s, name, ',');) {
                 auto skill = bot::parseSkill(name);
                 if (!skill) throw CLI::ValidationError("--skills: unknown skill \"" + name + "\"");
                 a.skills.push_back(*skill);
             }
             // Empty text gives no names at all, so the loop above never runs and cannot complain
             // itself.
             if (a.skills.empty()) throw CLI::ValidationError("--skills needs casual, expert or both");
         },
         "the skills that play, comma-separated (default casual,expert)")
        ->type_name("LIST");
    app::cli::addWholeNumber<int>(*p, "--jobs", a.jobs, 1, 1024, "a whole number from 1 to 1024",
                                  "trials at once, one process each (default 4)");
    app::cli::addPath(*p, "--csv", a.csv, "FILE", "where the table is written as CSV (default difficulty.csv)");
    // The check is given a blank description so that the help shows only the text and the M
    // written here.
    p->add_option("--minutes", a.minutes, "the time a world 1 to 10 is given (default 10)")
        ->check(CLI::PositiveNumber.description(""))
        ->type_name("M");
    p->add_option("--survival-minutes", a.survivalMinutes, "the time survival is given (default 30)")
        ->check(CLI::PositiveNumber.description(""))
        ->type_name("M");
    app::cli::addPath(*p, "--data", a.data, "DIR", "the game's data folder (default: found beside the program)");
    return p;
}

// A result travels from a worker process as one line of numbers.
std::string encode(const bot::TrialResult& r) {
    // The order of the fields must match the order in decode, as nothing in the line names them.
    // The error text itself does not travel, only a 1 or 0 for whether there was one, because its
    // spaces would break up the line. The stream's default precision keeps six significant digits
    // of the seconds.
    std::ostringstream s;
    s << r.won << ' ' << r.lost << ' ' << r.ticks << ' ' << r.seconds << ' ' << r.swaps << ' ' << r.combos << ' '
      << r.points << ' ' << r.destroyed << ' ' << r.survivalGroup << ' ' << r.stalled << ' ' << (r.error.empty() ? 0 : 1)
      << '\n';
    return s.str();
}
// Returns false when any field is missing, which is how an empty line from a worker that died is
// noticed. `r` may then be partly filled, and runAll marks it with an error of its own.
bool decode(const std::string& line, bot::TrialResult& r) {
    std::istringstream s(line);
    int failed = 0;
    s >> r.won >> r.lost >> r.ticks >> r.seconds >> r.swaps >> r.combos >> r.points >> r.destroyed >> r.survivalGroup >>
        r.stalled >> failed;
    if (failed) r.error = "never came into play";
    return static_cast<bool>(s);
}

// Each trial runs in a process of its own: the game's services are one per process.
std::vector<bot::TrialResult> runAll(const std::vector<Job>& jobs, const Args& a, const std::string& assets) {
    // Sized in advance and filled by job index, so the results stand in job order whatever order
    // the trials finish in.
    std::vector<bot::TrialResult> results(jobs.size());
    std::map<pid_t, std::pair<std::size_t, int>> running;  // pid -> job, read end
    std::size_t next = 0, done = 0;
    // Waits for any one worker to end, then reads its result. Reading only after the exit works
    // because a result is one short line that fits in the pipe; a worker with more to write than
    // the pipe holds would block and never exit.
    auto reap = [&] {
        int status = 0;
        pid_t pid = ::wait(&status);
        auto it = running.find(pid);
        if (it == running.end()) return;
        // Copies the pair, so the index can still be used after the entry is erased below.
        auto [index, fd] = it->second;
        std::string text;
        char buf[256];
        for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
        ::close(fd);
        // A worker that wrote no complete line is recorded as crashed. The text decides this, not
        // the exit status.
        if (!decode(text, results[index])) results[index].error = "the trial crashed";
        running.erase(it);
        ++done;
        const Job& j = jobs[index];
        // The carriage return rewrites the same terminal line, and the trailing spaces cover what
        // a longer message left behind.
        std::fprintf(stderr, "\r%zu/%zu  world %d %s seed %llu: %s      ", done, jobs.size(), j.world,
                     bot::skillName(j.skill), static_cast<unsigned long long>(j.seed),
                     results[index].won       ? "won"
                     : results[index].lost    ? "lost"
                     : results[index].stalled ? "stalled"
                                              : "unfinished");
    };
    // Fills the free places with new workers, then waits for one to end, so no more than a.jobs
    // run at once. With the defaults there are 11 worlds, 2 skills and 5 seeds: 110 trials, 4 at a
    // time.
    while (done < jobs.size()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < a.jobs) {
            int fds[2];
            if (::pipe(fds) != 0) {
                std::perror("pipe");
                std::exit(1);
            }
            pid_t pid = ::fork();
            if (pid == 0) {
                ::close(fds[0]);
                const Job& j = jobs[next];
                bot::TrialSetup setup;
                setup.world = j.world;
                setup.skill = j.skill;
                setup.seed = j.seed;
                setup.assetDir = assets;
                // The limit is counted in ticks, 24 to a second: 10 minutes make 10 * 60 * 24 =
                // 14400 ticks and 30 minutes of survival make 43200.
                setup.tickLimit = static_cast<std::int64_t>((j.world == 11 ? a.survivalMinutes : a.minutes) * 60 * 24);
                std::string line = encode(bot::runTrial(setup));
                if (::write(fds[1], line.data(), line.size()) < 0) std::_Exit(3);
                // The child leaves with _Exit so that it neither runs the parent's exit handlers
                // nor flushes output buffers copied by the fork, which could print text twice.
                std::_Exit(0);
            }
            ::close(fds[1]);
            // The parent has just closed its own write end. If it stayed open, the read in reap
            // would never see the end of the file, and later children would inherit it as well.
            running[pid] = {next, fds[0]};
            ++next;
        }
        reap();
    }
    std::fprintf(stderr, "\n");
    return results;
}

// Takes a copy because it sorts. An even count gives the mean of the middle two, so 3, 5, 8, 10
// gives 6.5; an empty list gives 0, which callers must tell apart from a real 0 themselves.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Rounds to the nearest second before splitting: 125.6 becomes 126 and prints as 2:06. Minutes are
// not carried into hours, so 3600 prints as 60:00.
std::string clock(double seconds) {
    char buf[32];
    int s = static_cast<int>(seconds + 0.5);
    std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    auto parser = argsParser(a);
    // A negative code means carry on; any other is the exit code to return, as after --help.
    if (int code = app::cli::parseOrExit(*parser, argc, argv); code >= 0) return code;
    // The link /proc/self/exe leads to the running program, so the search starts from its folder
    // and not from the current directory. With --data there is no search.
    std::string assets = a.data.empty()
                             ? app::findGameData(std::filesystem::canonical("/proc/self/exe").parent_path().string())
                             : a.data;
    std::vector<Job> jobs;
    // The nesting keeps all seeds of one world and skill together, which the grouping below
    // depends on. The seeds run on from the first: with --first-seed 10 and 5 seeds, 10 to 14.
    for (int w = a.firstWorld; w <= a.lastWorld; ++w)
        for (bot::Skill skill : a.skills)
            for (int s = 0; s < a.seeds; ++s) jobs.push_back({w, skill, a.firstSeed + static_cast<std::uint64_t>(s)});
    std::vector<bot::TrialResult> results = runAll(jobs, a, assets);

    std::FILE* csv = std::fopen(a.csv.c_str(), "w");
    // A CSV file that cannot be opened does not stop the run; the table is still printed.
    if (!csv) std::cerr << "difficulty: cannot write " << a.csv << "\n";
    if (csv)
        std::fprintf(csv, "world,skill,runs,wins,win_rate,median_seconds_to_win,median_swaps,median_combos,"
                          "median_points,median_survival_group,best_survival_group,stalled\n");
    std::printf("| world | skill | wins | median time to win | swaps | combos | points | survival group | stalled |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    // Each round handles one row: i is the first job of the group and j runs to the first job of
    // another world or skill. At least jobs[i] itself belongs, so runs is never 0 when the win
    // rate is divided by it.
    for (std::size_t i = 0; i < jobs.size();) {
        std::size_t j = i;
        std::vector<double> secs, swaps, combos, points, groups;
        int wins = 0, failures = 0, stalls = 0;
        for (; j < jobs.size() && jobs[j].world == jobs[i].world && jobs[j].skill == jobs[i].skill; ++j) {
            const bot::TrialResult& r = results[j];
            if (!r.error.empty()) ++failures;
            if (r.stalled) ++stalls;
            // For worlds 1 to 10 the swaps, combos and points come from won runs only, so that a
            // run cut short does not pull down the medians. In survival every run counts.
            bool counts = r.won || jobs[j].world == 11;
            if (r.won) ++wins, secs.push_back(r.seconds);
            // A survival run that outlasts the limit (or stalls) counts the time it was given.
            if (jobs[j].world == 11) secs.push_back(r.lost ? r.seconds : r.ticks / 24.0);
            if (counts) {
                swaps.push_back(r.swaps);
                combos.push_back(r.combos);
                points.push_back(r.points);
            }
            if (jobs[j].world == 11) groups.push_back(r.survivalGroup);
        }
        int runs = static_cast<int>(j - i);
        bool survival = jobs[i].world == 11;
        double bestGroup = groups.empty() ? 0 : *std::max_element(groups.begin(), groups.end());
        // The strings built in the arguments are temporaries that last until printf returns, so
        // their c_str() pointers are good here. Storing such a pointer in a variable first would
        // leave it dangling.
        std::printf("| %d%s | %s | %s | %s | %.0f | %.0f | %.0f | %s | %d |\n", jobs[i].world, survival ? " (survival)" : "",
                    bot::skillName(jobs[i].skill),
                    survival ? "–" : (std::to_string(wins) + "/" + std::to_string(runs)).c_str(),
                    survival ? (clock(median(secs)) + " survived").c_str()
                             : (secs.empty() ? "–" : clock(median(secs)).c_str()),
                    median(swaps), median(combos), median(points),
                    survival ? (std::to_string(static_cast<int>(median(groups))) + " (best " +
                                std::to_string(static_cast<int>(bestGroup)) + ")")
                                   .c_str()
                             : "–",
                    stalls);
        // The CSV holds plain numbers where the table has dashes: a group without a win gets 0 as
        // its median time, and worlds 1 to 10 get 0 for the survival groups. In the survival rows
        // the time column holds the time survived.
        if (csv)
            std::fprintf(csv, "%d,%s,%d,%d,%.3f,%.1f,%.1f,%.1f,%.1f,%.1f,%.0f,%d\n", jobs[i].world,
                         bot::skillName(jobs[i].skill), runs, wins, static_cast<double>(wins) / runs, median(secs),
                         median(swaps), median(combos), median(points), median(groups), bestGroup, stalls);
        if (failures) std::fprintf(stderr, "difficulty: world %d: %d run(s) never came into play\n", jobs[i].world, failures);
        i = j;
    }
    if (csv) std::fclose(csv);
    return 0;
}
