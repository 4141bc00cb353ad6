#pragma once
// The game's log: "Debug : Class : message" and "Error : Class : message" lines.
// Some classes join the parts with ": " only ("Debug: PlayerInfo: message"): the Tight form.
// Debug lines reach stderr only when verbose; Error lines always do. Tests capture every line.
//
// A line is put together only when someone will read it: a debug line written many times a tick
// costs nothing unless the game is verbose or a test captures. A message that must be built from
// parts can be passed as a callable returning it, which is then called only in that case.
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Log {
public:
    enum class Level { Debug, Error };
    enum class Join { Spaced, Tight };

    static void debug(std::string_view cls, std::string_view msg, Join j = Join::Spaced);
    static void error(std::string_view cls, std::string_view msg, Join j = Join::Spaced);
    // The message comes from makeMessage(), called only when the line is written.
    template <std::invocable F>
    static void debug(std::string_view cls, F&& makeMessage, Join j = Join::Spaced) {
        if (wanted(Level::Debug)) write(Level::Debug, cls, makeMessage(), j);
    }
    static void write(Level level, std::string_view cls, std::string_view msg, Join j);
    static std::string format(Level level, std::string_view cls, std::string_view msg, Join j);
    // Whether a line of this level would reach stderr or the capture.
    static bool wanted(Level level);

    static void setVerbose(bool v);
    static bool verbose();
    // While capturing, every line (Debug and Error) is also kept in memory.
    static void startCapture();
    static std::vector<std::string> stopCapture();
    static const std::vector<std::string>& captured();
    static void clearCaptured();
};

}  // namespace rt
