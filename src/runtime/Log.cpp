/*
 * Puts log lines together and sends them to stderr, to the capture in memory, or to both. Every
 * call that writes a line ends in write(), which asks wanted() first; the two flags and gLines are
 * shared by all callers.
 */
#include "runtime/Log.h"

#include <cstdio>

namespace rt {
namespace {
bool gVerbose = false;
bool gCapturing = false;
std::vector<std::string> gLines;
}  // namespace

std::string Log::format(Level level, std::string_view cls, std::string_view msg, Join j) {
    const std::string_view sep = j == Join::Spaced ? " : " : ": ";
    std::string line(level == Level::Debug ? "Debug" : "Error");
    // The exact final length, so the appends need no second allocation: "Debug", "Hud" and "ok"
    // joined Spaced take 5 + 2 * 3 + 3 + 2 = 16.
    line.reserve(line.size() + 2 * sep.size() + cls.size() + msg.size());
    line.append(sep).append(cls).append(sep).append(msg);
    return line;
}

bool Log::wanted(Level level) { return gCapturing || gVerbose || level == Level::Error; }

void Log::write(Level level, std::string_view cls, std::string_view msg, Join j) {
    if (!wanted(level)) return;
    std::string line = format(level, cls, msg, j);
    // Narrower than wanted(): a Debug line let through only because a capture is on is kept but
    // not printed.
    if (level == Level::Error || gVerbose) {
        std::fputs(line.c_str(), stderr);
        std::fputc('\n', stderr);
    }
    if (gCapturing) gLines.push_back(std::move(line));
}

void Log::debug(std::string_view cls, std::string_view msg, Join j) { write(Level::Debug, cls, msg, j); }
void Log::error(std::string_view cls, std::string_view msg, Join j) { write(Level::Error, cls, msg, j); }
void Log::setVerbose(bool v) { gVerbose = v; }
bool Log::verbose() { return gVerbose; }
void Log::startCapture() {
    gCapturing = true;
    gLines.clear();
}
std::vector<std::string> Log::stopCapture() {
    gCapturing = false;
    return std::move(gLines);
}
const std::vector<std::string>& Log::captured() { return gLines; }
void Log::clearCaptured() { gLines.clear(); }

}  // namespace rt
