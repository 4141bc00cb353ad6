#pragma once
// The game's log: "Debug : Class : message" and "Error : Class : message" lines.
// Some classes join the parts with ": " only ("Debug: PlayerInfo: message"): the Tight form.
// Debug lines reach stderr only when verbose; Error lines always do. Tests capture every line.
#include <string>
#include <vector>

namespace rt {

class Log {
public:
    enum class Level { Debug, Error };
    enum class Join { Spaced, Tight };

    static void debug(const std::string& cls, const std::string& msg, Join j = Join::Spaced);
    static void error(const std::string& cls, const std::string& msg, Join j = Join::Spaced);
    static void write(Level level, const std::string& cls, const std::string& msg, Join j);
    static std::string format(Level level, const std::string& cls, const std::string& msg, Join j);

    static void setVerbose(bool v);
    static bool verbose();
    // While capturing, every line (Debug and Error) is also kept in memory.
    static void startCapture();
    static std::vector<std::string> stopCapture();
    static const std::vector<std::string>& captured();
    static void clearCaptured();
};

}  // namespace rt
