#pragma once
// The built game run as a real process, the way a player's shell or a bug report runs it: with no
// display unless asked, its output kept, its leak check told about the font library's caches.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct GameRun {
    int code = -1;  // the exit code, or 128 + the signal that ended it
    std::string out, err;
};

// The game binary of this build; empty when it is not built.
std::string gameBinary();
// A word as the shell reads it back unchanged.
std::string shellQuoted(const std::string& s);
// The shell command that runs the game with these arguments (after `prefix`, e.g. a tracer),
// with no display, in English, and its output in `outDir`/out and `outDir`/err.
std::string gameCommand(const std::vector<std::string>& args, const std::filesystem::path& outDir,
                        const std::string& prefix = "");
// Runs it and waits.
GameRun runGame(const std::vector<std::string>& args, const std::filesystem::path& outDir,
                const std::string& prefix = "");

}  // namespace testing_support
