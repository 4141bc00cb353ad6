// tobo-towers: the game's entry point. Reads the command line, picks the backend and runs.
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/AutoplayHook.h"
#include "app/DataDir.h"
#include "player/Languages.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/OutputChecks.h"
#include "art/Registry.h"
#include "audio/AudioBackend.h"
#include "runtime/GameLoop.h"
#include "runtime/LocalStore.h"
#include "runtime/Log.h"
#include "runtime/Printable.h"
#include "runtime/Translate.h"
#include "runtime/TreeDump.h"
#include "runtime/headless/HeadlessLoop.h"
#include "runtime/sdl/SdlLoop.h"

namespace {
std::string gameDir(const char* argv0) {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::filesystem::path p = n > 0 ? std::filesystem::path(std::string(buf, static_cast<std::size_t>(n)))
                                    : std::filesystem::absolute(argv0);
    return p.parent_path().string();
}
}  // namespace

int main(int argc, char** argv) {
    // The player's language from the first word on: the desktop's, until the saved game names one.
    player::setLocaleDir(app::findLocaleDir(gameDir(argv[0])));
    player::speak("");
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "tobo-towers: " << parsed.error << "\n" << app::usage();
        return 2;
    }
    const app::Options& opt = parsed.options;
    if (opt.help) {
        std::cout << app::usage();
        return 0;
    }

    rt::LoopConfig cfg;
    cfg.maxTicks = opt.ticks;
    cfg.screenshot = opt.screenshot;
    cfg.fullscreen = opt.fullscreen;
    // Every check comes before any file is touched: a refused run leaves the player's files as
    // they were.
    if (std::string why = app::checkFileRoles(opt); !why.empty()) {
        std::cerr << "tobo-towers: " << rt::printable(why) << "\n";
        return 2;
    }
    if (!opt.replay.empty()) {
        std::string error;
        cfg.replay = rt::InputScript::load(opt.replay, error);
        if (!cfg.replay) {
            std::cerr << "tobo-towers: " << rt::fillIn(rt::tr("bad replay file: %s"), {rt::printable(error)}) << "\n";
            return 2;
        }
    }
    if (std::string why = app::checkOutputFiles(opt); !why.empty()) {
        std::cerr << "tobo-towers: " << rt::printable(why) << "\n";
        return 2;
    }

    rt::Log::setVerbose(opt.verbose);
    if (!opt.dataDir.empty()) rt::LocalStore::setDataDir(opt.dataDir);
    std::uint64_t seed = opt.seed ? *opt.seed
                                  : static_cast<std::uint64_t>(
                                        std::chrono::steady_clock::now().time_since_epoch().count());

    if (!opt.headless && !rt::openWindow(opt.fullscreen)) return 1;
    if (!opt.record.empty()) {
        cfg.record = std::make_unique<rt::InputRecorder>(opt.record);
        if (!cfg.record->ok()) {
            std::cerr << "tobo-towers: "
                      << rt::fillIn(rt::tr("cannot write the record file: %s"), {rt::printable(cfg.record->error())}) << "\n";
            return 2;
        }
    }

    rt::Runtime runtime(seed, app::findGameData(gameDir(argv[0])));
    art::registerAll();
    app::AutoplayHook autoplay;
    if (!opt.autoplay.empty()) autoplay = app::attachAutoplay(runtime, cfg, *bot::parseSkill(opt.autoplay), seed);
    if (opt.headless) {
        audio::installHeadless(runtime);
    } else {
        // No sound card: installDevice says so on stderr and the game plays silent.
        cfg.openAudio = [](rt::Runtime& r) { audio::installDevice(r); };
        cfg.closeAudio = [] { audio::shutdown(); };
    }
    auto root = app::startGame(runtime, opt);
    int code = opt.headless ? rt::runHeadless(runtime, cfg) : rt::runWindowed(runtime, cfg);
    if (!opt.dumpTree.empty()) {
        std::string error;
        if (!rt::writeTreeDump(runtime.stage(), runtime.clock().ticks(), opt.dumpTree, error)) {
            std::cerr << "tobo-towers: " << rt::printable(error) << "\n";
            code = 1;
        }
    }
    // The record of the run takes the old one's place now that the run is over; a write that
    // failed on the way has been said already.
    if (cfg.record) {
        const bool toldAlready = !cfg.record->ok();
        if (!cfg.record->finish()) {
            if (!toldAlready) std::cerr << "tobo-towers: " << rt::printable(cfg.record->error()) << "\n";
            code = 1;
        }
    }
    runtime.stage().removeAllChildren();
    return code;
}
