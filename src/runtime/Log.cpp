#include "runtime/Log.h"

#include <cstdio>

namespace rt {
namespace {
bool gVerbose = false;
bool gCapturing = false;
std::vector<std::string> gLines;
}  // namespace

std::string Log::format(Level level, const std::string& cls, const std::string& msg, Join j) {
    const char* sep = j == Join::Spaced ? " : " : ": ";
    return std::string(level == Level::Debug ? "Debug" : "Error") + sep + cls + sep + msg;
}

void Log::write(Level level, const std::string& cls, const std::string& msg, Join j) {
    std::string line = format(level, cls, msg, j);
    if (gCapturing) gLines.push_back(line);
    if (level == Level::Error || gVerbose) {
        std::fputs(line.c_str(), stderr);
        std::fputc('\n', stderr);
    }
}

void Log::debug(const std::string& cls, const std::string& msg, Join j) { write(Level::Debug, cls, msg, j); }
void Log::error(const std::string& cls, const std::string& msg, Join j) { write(Level::Error, cls, msg, j); }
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
