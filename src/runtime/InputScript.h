#pragma once
// Pointer and focus events with the tick they belong to: what --record writes and --replay reads.
// One event a line: "TICK press X Y", "TICK release X Y", "TICK move X Y", "TICK blur",
// "TICK focus". Blank lines and lines starting with '#' are skipped.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Stage;

struct InputEvent {
    enum class Kind { Press, Release, Move, Blur, Focus };
    std::int64_t tick = 0;
    Kind kind = Kind::Move;
    double x = 0, y = 0;
};

class InputScript {
public:
    // Parses a script; on a malformed line returns nothing and sets error to "FILE:LINE: why".
    static std::optional<InputScript> parse(const std::string& text, const std::string& fileName, std::string& error);
    static std::optional<InputScript> load(const std::string& fileName, std::string& error);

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

// Writes events as they are delivered; flushed per line so a crash keeps the record.
class InputRecorder {
public:
    explicit InputRecorder(const std::string& fileName);
    ~InputRecorder();
    bool ok() const { return mFile != nullptr; }
    void write(const InputEvent& ev);

private:
    std::FILE* mFile;
};

std::string formatEvent(const InputEvent& ev);

}  // namespace rt
