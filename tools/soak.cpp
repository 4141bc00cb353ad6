// soak: survival played by the built-in player for a long time (two million ticks by default,
// over 23 hours of game time), headless, with the memory the process holds sampled as it goes.
// Each run that ends is retried at once, as a player would. Memory should stay flat.
//
//   soak [--ticks N] [--samples K] [--seed S] [--skill casual|expert] [--world W] [--data DIR]  (--help)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "app/Cli.h"
#include "app/DataDir.h"
#include "bot/Autoplay.h"
#include "bot/Pointer.h"
#include "bot/Session.h"
#include "maingame/Main.h"
#include "runtime/Log.h"
#include "worlds/World.h"

namespace {

// Resident memory of this process in MiB.
double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    long long ticks = 2000000;
    int samples = 40, world = 11;
    std::uint64_t seed = 1;
    std::string skillName = "expert";
    std::string data;
    auto parser = app::cli::makeParser(
        "soak", "Plays survival (or any world) headless with the built-in player for a long time, retrying every run "
                "that ends, and samples the memory the process holds.");
    app::cli::addWholeNumber<long long>(*parser, "--ticks", ticks, 1, std::numeric_limits<long long>::max(),
                                        "a whole number of 1 or more", "ticks to play (default 2000000, over 23 hours)");
    app::cli::addWholeNumber<int>(*parser, "--samples", samples, 1, 1000000, "a whole number of 1 or more",
                                  "memory samples over the run (default 40)");
    app::cli::addWholeNumber<std::uint64_t>(*parser, "--seed", seed, 0, std::numeric_limits<std::uint64_t>::max(),
                                            "a whole number of 0 or more", "the random source (default 1)");
    parser->add_option("--skill", skillName, "the built-in player: casual or expert (default)")
        ->type_name("SKILL")
        ->check(CLI::IsMember({"casual", "expert"}));
    app::cli::addWholeNumber<int>(*parser, "--world", world, 1, 11, "a world number from 1 to 11",
                                  "the world to play (default 11, survival)");
    app::cli::addPath(*parser, "--data", data, "DIR", "the game's data folder (default: found beside the program)");
    if (int code = app::cli::parseOrExit(*parser, argc, argv); code >= 0) return code;
    const bot::Skill skill = *bot::parseSkill(skillName);
    if (data.empty()) data = app::findGameData(std::filesystem::canonical("/proc/self/exe").parent_path().string());
    rt::Log::setVerbose(false);

    bot::Autoplay player(skill, seed);
    // A run whose objective was met but whose towers can no longer be cleared goes on for ever:
    // after five minutes of that the player retries it through the pause card, as a person would.
    bool stuck = false;
    int stalls = 0, nextPress = 0;
    maingame::Main* game = nullptr;
    bot::Session session(seed, data, [&](rt::Stage& stage) {
        std::vector<rt::InputEvent> out = player.act(stage);
        if (!stuck || !game) return out;
        out.clear();
        if (--nextPress > 0) return out;
        nextPress = 24;
        const std::pair<const char*, const char*> way[] = {
            {"SymbolRetry", "mButtonConfirm"}, {"SymbolPause", "mButtonRetry"}, {"", "mButtonPause"}};
        for (auto [screen, button] : way)
            for (const auto& child : game->children()) {
                if (*screen && child->className() != screen) continue;
                for (rt::DisplayObject* o : bot::findByName(*child, button))
                    if (auto p = bot::pressPoint(stage, *o)) {
                        bot::click(out, p->first, p->second);
                        return out;
                    }
            }
        return out;
    });
    session.start(world);
    maingame::Main& main = session.main();
    game = &main;
    long long metAt = -1;

    const long long every = std::max(1LL, ticks / samples);
    double first = 0, peak = 0, last = 0;
    int runs = 0, bestGroup = 0, group = 0;
    double objective = 0;
    bool ended = false;
    std::weak_ptr<worlds::World> seen;  // a new attempt may take the old one's address
    auto started = std::chrono::steady_clock::now();
    std::printf("%12s %10s %6s %8s %8s %10s\n", "tick", "RSS MiB", "lost", "stalled", "group", "best group");
    for (long long t = 1; t <= ticks; ++t) {
        session.tick();
        auto w = main.getCurrentWorld();
        if (w && seen.lock() != w) {
            seen = w;
            group = 0;
            objective = 0;
            stuck = false;
            metAt = -1;
        }
        if (w && w->objective().minimumReached() && main.getState() == maingame::Main::STATE_STAGE_FLOW) {
            if (metAt < 0) metAt = t;
            if (!stuck && t - metAt > 5 * 60 * 24) {
                stuck = true;
                ++stalls;
            }
        } else if (w && !w->objective().minimumReached()) {
            metAt = -1;
        }
        if (w && w->objective().survivalMode() && w->objective().survivalObjective() > objective) {
            objective = w->objective().survivalObjective();
            bestGroup = std::max(bestGroup, ++group);
        }
        bool over = main.isEndSurvivalUp() || main.isGameOverUp() || main.isVictoryUp();
        if (over && !ended) ++runs;
        ended = over;
        if (t % every == 0 || t == ticks) {
            last = residentMiB();
            if (first == 0) first = last;
            peak = std::max(peak, last);
            std::printf("%12lld %10.1f %6d %8d %8d %10d\n", t, last, runs, stalls, group, bestGroup);
            std::fflush(stdout);
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%lld ticks in %.0f s (%.0f ticks a second); %d run(s) lost, %d retried after stalling; best survival "
                "group %d\n",
                ticks, seconds, ticks / std::max(seconds, 1e-9), runs, stalls, bestGroup);
    std::printf("memory: %.1f MiB at the first sample, %.1f MiB at most, %.1f MiB at the end\n", first, peak, last);
    return 0;
}
