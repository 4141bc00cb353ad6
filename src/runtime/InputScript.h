#pragma once
// Pointer, key, game-controller and focus events with the tick they belong to: what --record
// writes and --replay reads. One event a line: "TICK press X Y", "TICK release X Y",
// "TICK move X Y", "TICK key NAME", "TICK pad NAME", "TICK blur", "TICK focus". NAME is a key's
// name in lower case ("left", "return", "ctrl+q") or a game-controller button's ("dpleft", "a").
// Lines holding only white space (of any kind) and lines starting with '#' are skipped.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/OutputFile.h"

namespace rt {

class Stage;

struct InputEvent {
    enum class Kind { Press, Release, Move, Blur, Focus, Key, Pad };
    std::int64_t tick = 0;
    Kind kind = Kind::Move;
    double x = 0, y = 0;
    std::string name{};  // the key or button of Key and Pad events

    static InputEvent pointer(Kind k, double x, double y) {
        InputEvent e;
        e.kind = k;
        e.x = x;
        e.y = y;
        return e;
    }
    static InputEvent of(Kind k, std::string name = {}) {
        InputEvent e;
        e.kind = k;
        e.name = std::move(name);
        return e;
    }
};

// The longest key or button name a script may hold.
constexpr std::size_t MAX_INPUT_NAME = 40;

class InputScript {
public:
    // Parses a script; on a malformed line returns nothing and sets error to "FILE:LINE: why".
    static std::optional<InputScript> parse(const std::string& text, const std::string& fileName, std::string& error);
    // Reads a regular file of at most MAX_FILE_BYTES; anything else (a folder, a device, a pipe)
    // is an error naming the file.
    static std::optional<InputScript> load(const std::string& fileName, std::string& error);
    static constexpr std::uintmax_t MAX_FILE_BYTES = 256u << 20;

    // Events due just before the given tick runs, in file order. Ticks must be asked in order.
    std::vector<InputEvent> take(std::int64_t tick);
    bool finished() const { return mNext >= mEvents.size(); }
    const std::vector<InputEvent>& events() const { return mEvents; }

private:
    std::vector<InputEvent> mEvents;  // sorted by tick, stable
    std::size_t mNext = 0;
};

// Feeds one event to the stage.
void deliver(Stage& stage, const InputEvent& ev);

// Writes events as they are delivered, a line at a time, to a file of its own beside FILE (so a
// game that is killed keeps what it recorded there), which takes FILE's place once the run is
// over: a run that is refused or fails before it starts leaves the old FILE as it was.
class InputRecorder {
public:
    explicit InputRecorder(const std::string& fileName);
    ~InputRecorder();  // the run is over: finish() if it has not been called
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    bool ok() const { return mFile.ok(); }
    // The first failure, as "FILE: cannot be written (why)"; said on stderr as it happens, once.
    const std::string& error() const { return mFile.error(); }
    void write(const InputEvent& ev);
    // The record in place of FILE; false (with error()) when any write or the last step failed.
    bool finish();

private:
    OutputFile mFile;
    bool mTold = false, mFinished = false;
};

std::string formatEvent(const InputEvent& ev);

}  // namespace rt
