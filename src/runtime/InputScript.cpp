#include "runtime/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "runtime/Stage.h"

namespace rt {
namespace {
bool parseReal(const std::string& s, double& out) {
    if (s.empty()) return false;
    std::size_t used = 0;
    try {
        out = std::stod(s, &used);
    } catch (...) {
        return false;
    }
    return used == s.size() && std::isfinite(out);
}
}  // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& fileName, std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        auto fail = [&](const std::string& why) {
            error = fileName + ":" + std::to_string(number) + ": " + why + ": \"" + line + "\"";
            return std::nullopt;
        };
        InputEvent ev;
        std::size_t used = 0;
        long long tick = -1;
        try {
            tick = std::stoll(w[0], &used);
        } catch (...) {
            used = 0;
        }
        if (used != w[0].size() || tick < 0) return fail("the tick must be a whole number of 0 or more");
        ev.tick = tick;
        if (w.size() < 2) return fail("an event is missing");
        const std::string& k = w[1];
        if (k == "press" || k == "release" || k == "move") {
            ev.kind = k == "press" ? InputEvent::Kind::Press : k == "release" ? InputEvent::Kind::Release : InputEvent::Kind::Move;
            if (w.size() != 4 || !parseReal(w[2], ev.x) || !parseReal(w[3], ev.y))
                return fail("expected \"TICK " + k + " X Y\" with X and Y as numbers");
        } else if (k == "blur" || k == "focus") {
            ev.kind = k == "blur" ? InputEvent::Kind::Blur : InputEvent::Kind::Focus;
            if (w.size() != 2) return fail("\"" + k + "\" takes no values");
        } else {
            return fail("unknown event \"" + k + "\"");
        }
        script.mEvents.push_back(ev);
    }
    std::stable_sort(script.mEvents.begin(), script.mEvents.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.tick < b.tick; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& fileName, std::string& error) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        error = fileName + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), fileName, error);
}

std::vector<InputEvent> InputScript::take(std::int64_t tick) {
    std::vector<InputEvent> out;
    while (mNext < mEvents.size() && mEvents[mNext].tick <= tick) out.push_back(mEvents[mNext++]);
    return out;
}

void deliver(Stage& stage, const InputEvent& ev) {
    switch (ev.kind) {
        case InputEvent::Kind::Press: stage.pointerDown(ev.x, ev.y); break;
        case InputEvent::Kind::Release: stage.pointerUp(ev.x, ev.y); break;
        case InputEvent::Kind::Move: stage.pointerMove(ev.x, ev.y); break;
        case InputEvent::Kind::Blur: stage.focusLost(); break;
        case InputEvent::Kind::Focus: stage.focusGained(); break;
    }
}

std::string formatEvent(const InputEvent& ev) {
    // Shortest text that reads back to the very same double: a replay must put the pointer
    // exactly where the recorded run had it, or a drag ends a hair elsewhere.
    auto real = [](double v) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, r.ptr);
    };
    std::ostringstream s;
    s << ev.tick << ' ';
    switch (ev.kind) {
        case InputEvent::Kind::Press: s << "press " << real(ev.x) << ' ' << real(ev.y); break;
        case InputEvent::Kind::Release: s << "release " << real(ev.x) << ' ' << real(ev.y); break;
        case InputEvent::Kind::Move: s << "move " << real(ev.x) << ' ' << real(ev.y); break;
        case InputEvent::Kind::Blur: s << "blur"; break;
        case InputEvent::Kind::Focus: s << "focus"; break;
    }
    return s.str();
}

InputRecorder::InputRecorder(const std::string& fileName) : mFile(std::fopen(fileName.c_str(), "w")) {
    if (mFile) std::fputs("# Tobo's Towers input record: TICK press|release|move X Y, TICK blur|focus\n", mFile);
}
InputRecorder::~InputRecorder() {
    if (mFile) std::fclose(mFile);
}
void InputRecorder::write(const InputEvent& ev) {
    if (!mFile) return;
    std::fputs((formatEvent(ev) + "\n").c_str(), mFile);
    std::fflush(mFile);
}

}  // namespace rt
