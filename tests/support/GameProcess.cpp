/*
 * Runs the game through the shell and collects its exit code and both output streams. gameCommand
 * builds the command line, and runGame executes it, then reads back the files that the
 * redirections wrote.
 */
#include "support/GameProcess.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {
namespace {
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

std::string gameBinary() {
    const std::string path = std::string(TT_BUILD_DIR) + "/tobo-towers";
    return std::filesystem::exists(path) ? path : "";
}

std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    // A single quote can't be escaped inside single quotes, so each one closes, escapes and
    // reopens: it's becomes 'it'\''s'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string gameCommand(const std::vector<std::string>& args, const std::filesystem::path& outDir,
                        const std::string& prefix) {
    const char* lsan = std::getenv("LSAN_OPTIONS");
    // Options already in the environment stay in front, joined by a colon: a=1 gives
    // a=1:suppressions=...
    std::string leaks = std::string(lsan && *lsan ? std::string(lsan) + ":" : "") + "suppressions=" + TT_SOURCE_DIR +
                        "/tests/lsan.supp";
    // English whatever the desktop speaks, unless the prefix asks for a language.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_MESSAGES LC_ALL=C.UTF-8 LSAN_OPTIONS=" +
                      shellQuoted(leaks) + " " + prefix +
                      (prefix.empty() ? "" : " ") + shellQuoted(gameBinary());
    for (auto& a : args) cmd += " " + shellQuoted(a);
    return cmd + " >" + shellQuoted((outDir / "out").string()) + " 2>" + shellQuoted((outDir / "err").string()) +
           " </dev/null";
}

GameRun runGame(const std::vector<std::string>& args, const std::filesystem::path& outDir, const std::string& prefix) {
    // outDir must already exist, as a redirection creates files but no folders.
    int status = std::system(gameCommand(args, outDir, prefix).c_str());
    GameRun r;
    // A game killed by signal 11 gives 139 whether the shell reports that itself or was replaced
    // by the game and died of the signal.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = slurp(outDir / "out");
    r.err = slurp(outDir / "err");
    return r;
}

}  // namespace testing_support
