/*
 * Turns script text into input events sorted by tick, passes them to the stage, and writes events
 * back out in the same line format. load checks a file and hands its text to parse, which gives up
 * the whole script at the first malformed line. take then walks one index forward over the sorted
 * list, so no event is handed out twice. In the other direction, InputRecorder sends each event
 * through formatEvent to an OutputFile, which is committed by finish, or by the destructor when
 * finish was not called.
 */
#include "runtime/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/Printable.h"
#include "runtime/Stage.h"

namespace rt {
namespace {
// The number must fill the whole word: for "12px" stod stops after 2 of 4 characters, so the word
// is refused. stod also reads "inf" and "nan", which isfinite turns down. out may have been
// overwritten even when the result is false.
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

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    // isspace is undefined for negative values other than EOF, and a byte above 0x7f can be
    // negative as a plain char, hence the cast.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (i < line.size()) {
        while (i < line.size() && space(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !space(line[i])) ++i;
        // White space at the end of a line leaves start at its end and adds nothing. No word is
        // ever empty, which lets parse read w[0][0] once it knows there is a word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A bad line is quoted in the error, but never a whole megabyte of it, nor a control character
// that the terminal would obey.
std::string shortened(const std::string& line) {
    constexpr std::size_t SHOWN = 80;  // characters as printed, escapes counted in full
    std::string out;
    std::size_t used = 0;
    // Goes byte by byte and adds each printed piece whole, so an escape is never cut in half. If
    // every byte prints as one character, a line of 100 gives its first 80 and then "... (100
    // characters)".
    for (; used < line.size(); ++used) {
        std::string piece = printable(std::string_view(line).substr(used, 1));
        if (out.size() + piece.size() > SHOWN) break;
        out += piece;
    }
    if (used == line.size()) return out;
    return out + "... (" + std::to_string(line.size()) + " characters)";
}
}  // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& fileName, std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Words are split on every kind of white space ("\f", "\v", "\r" too): a line that
        // holds nothing else is as blank as an empty one.
        std::vector<std::string> w = splitWords(line);
        // A '#' counts only at the start of the first word. Later in a line it is an ordinary
        // word, so "5 blur # note" is refused for having values.
        if (w.empty() || w[0][0] == '#') continue;
        // Sets error and yields nullopt, so "return fail(...)" ends the parse in one step. number
        // also counts skipped lines and so matches the line in the file.
        auto fail = [&](const std::string& why) {
            error = fileName + ":" + std::to_string(number) + ": " + why + ": \"" + shortened(line) + "\"";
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
        // stoll stops quietly at the first character it cannot use: "12x" leaves used at 2 of 3.
        // After an exception used is 0, which no word's size equals, so both cases end here.
        if (used != w[0].size() || tick < 0) return fail("the tick must be a whole number of 0 or more");
        ev.tick = tick;
        if (w.size() < 2) return fail("an event is missing");
        const std::string& k = w[1];
        if (k == "press" || k == "release" || k == "move") {
            ev.kind = k == "press" ? InputEvent::Kind::Press : k == "release" ? InputEvent::Kind::Release : InputEvent::Kind::Move;
            // The count is tested first, so w[2] and w[3] exist when they are read.
            if (w.size() != 4 || !parseReal(w[2], ev.x) || !parseReal(w[3], ev.y))
                return fail("expected \"TICK " + k + " X Y\" with X and Y as numbers");
        } else if (k == "blur" || k == "focus") {
            ev.kind = k == "blur" ? InputEvent::Kind::Blur : InputEvent::Kind::Focus;
            if (w.size() != 2) return fail("\"" + k + "\" takes no values");
        } else if (k == "key" || k == "pad") {
            ev.kind = k == "key" ? InputEvent::Kind::Key : InputEvent::Kind::Pad;
            // A name may hold spaces ("left shift"): it is the rest of the line, single-spaced.
            for (std::size_t i = 2; i < w.size(); ++i) ev.name += (i > 2 ? " " : "") + w[i];
            // With no word after the event the name is still empty here. The length is that of the
            // joined name, where any run of white space has become one space.
            if (ev.name.empty() || ev.name.size() > MAX_INPUT_NAME ||
                !std::all_of(ev.name.begin(), ev.name.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; }))
                return fail("expected \"TICK " + k + " NAME\" with a name of 1 to " + std::to_string(MAX_INPUT_NAME) +
                            " plain characters");
        } else {
            return fail("unknown event \"" + shortened(k) + "\"");
        }
        script.mEvents.push_back(ev);
    }
    // Lines may come in any tick order, but take needs them sorted. Stability keeps file order
    // within a tick: 5 press, 3 move, 5 release becomes 3 move, 5 press, 5 release.
    std::stable_sort(script.mEvents.begin(), script.mEvents.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.tick < b.tick; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& fileName, std::string& error) {
    std::error_code ec;
    auto status = std::filesystem::status(fileName, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = fileName + ": cannot be read (no such file)";
        return std::nullopt;
    }
    // Tested before opening, because opening a named pipe for reading can block until something
    // opens it for writing.
    if (!std::filesystem::is_regular_file(status)) {
        error = fileName + ": is not a regular file" +
                std::string(std::filesystem::is_directory(status) ? " (a folder)" : "");
        return std::nullopt;
    }
    auto size = std::filesystem::file_size(fileName, ec);
    // ec is looked at first, also for the message: on failure file_size returns the largest value,
    // which would pass for a file that is too big.
    if (ec || size > MAX_FILE_BYTES) {
        error = fileName + ": " + (ec ? "cannot be read" : "is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MB");
        return std::nullopt;
    }
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        error = fileName + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), fileName, error);
}

// Also returns events of earlier ticks not yet taken. With events at 3, 5, 5 and 9, take(4) gives
// the first, take(5) the next two, and another take(5) nothing.
std::vector<InputEvent> InputScript::take(std::int64_t tick) {
    std::vector<InputEvent> out;
    while (mNext < mEvents.size() && mEvents[mNext].tick <= tick) out.push_back(mEvents[mNext++]);
    return out;
}

// The event's tick is not looked at here: the caller chooses the moment.
void deliver(Stage& stage, const InputEvent& ev) {
    switch (ev.kind) {
        case InputEvent::Kind::Press: stage.pointerDown(ev.x, ev.y); break;
        case InputEvent::Kind::Release: stage.pointerUp(ev.x, ev.y); break;
        case InputEvent::Kind::Move: stage.pointerMove(ev.x, ev.y); break;
        case InputEvent::Kind::Blur: stage.focusLost(); break;
        case InputEvent::Kind::Focus: stage.focusGained(); break;
        case InputEvent::Kind::Key: stage.keyDown(ev.name); break;
        case InputEvent::Kind::Pad: stage.padDown(ev.name); break;
    }
}

std::string formatEvent(const InputEvent& ev) {
    // Shortest text that reads back to the very same double: a replay must put the pointer
    // exactly where the recorded run had it, or a drag ends a hair elsewhere.
    auto real = [](double v) {
        char buf[32];
        // to_chars ignores the locale, so the decimal mark is a point. It writes no terminating
        // zero, so the string is built from r.ptr. The shortest form of a double fits well within
        // 32 characters.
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
        case InputEvent::Kind::Key: s << "key " << ev.name; break;
        case InputEvent::Kind::Pad: s << "pad " << ev.name; break;
    }
    return s.str();
}

InputRecorder::InputRecorder(const std::string& fileName) : mFile(fileName) {
    // The leading '#' makes parse skip this line when the record is read back.
    mFile.write("# Tobo's Towers input record: TICK press|release|move X Y, TICK key|pad NAME, TICK blur|focus\n");
}

void InputRecorder::write(const InputEvent& ev) {
    // The write is tried each time, even after a failure has been told; mTold only keeps the
    // message from being repeated.
    if (mFile.write(formatEvent(ev) + "\n") || mTold) return;
    // A full disk is said at once: the player would rather stop than play a run that is lost.
    mTold = true;
    std::fprintf(stderr, "tobo-towers: %s\n", printable(mFile.error()).c_str());
}

bool InputRecorder::finish() {
    // Set before the commit, so that the destructor does not try again after a commit that failed.
    mFinished = true;
    return mFile.commit();
}

InputRecorder::~InputRecorder() {
    // The result is dropped here; a caller that must know whether the record was kept calls finish
    // itself.
    if (!mFinished) finish();
}

}  // namespace rt
