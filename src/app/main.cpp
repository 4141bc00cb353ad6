// tobo-towers: the game's entry point. Reads the command line, picks the backend and runs.
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/DataDir.h"
#include "app/Game.h"
#include "app/Options.h"
#include "art/Registry.h"
#include "audio/AudioBackend.h"
#include "runtime/GameLoop.h"
#include "runtime/LocalStore.h"
#include "runtime/Log.h"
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
    if (!opt.replay.empty()) {
        std::string error;
        cfg.replay = rt::InputScript::load(opt.replay, error);
        if (!cfg.replay) {
            std::cerr << "tobo-towers: bad replay file: " << error << "\n";
            return 2;
        }
    }
    if (!opt.record.empty()) {
        cfg.record = std::make_unique<rt::InputRecorder>(opt.record);
        if (!cfg.record->ok()) {
            std::cerr << "tobo-towers: cannot write the record file " << opt.record << "\n";
            return 2;
        }
    }

    rt::Log::setVerbose(opt.verbose);
    if (!opt.dataDir.empty()) rt::LocalStore::setDataDir(opt.dataDir);
    std::uint64_t seed = opt.seed ? *opt.seed
                                  : static_cast<std::uint64_t>(
                                        std::chrono::steady_clock::now().time_since_epoch().count());

    if (!opt.headless && !rt::openDisplay()) return 1;

    rt::Runtime runtime(seed, app::findGameData(gameDir(argv[0])));
    art::registerAll();
    if (opt.headless) audio::installHeadless(runtime);
    auto root = app::startGame(runtime, opt);
    int code = opt.headless ? rt::runHeadless(runtime, cfg) : rt::runWindowed(runtime, cfg);
    runtime.stage().removeAllChildren();
    return code;
}
