#pragma once
// What a backend loop needs to know to run the game: how long, what to replay and record,
// where to leave the last picture.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/InputScript.h"
#include "runtime/Runtime.h"

namespace rt {

struct LoopConfig {
    std::int64_t maxTicks = -1;         // quit after this many ticks; -1: until the game or the player quits
    std::optional<InputScript> replay;  // fed instead of the player's own input
    std::unique_ptr<InputRecorder> record;
    std::string screenshot;             // PNG written on exit when not empty
    bool fullscreen = false;
    bool audio = true;
    // The sound card, opened once the window stands and closed before it goes. The game sets
    // these (the runtime knows nothing of its mixer); without them the window plays no sound.
    std::function<void(Runtime&)> openAudio;
    std::function<void()> closeAudio;
};

// Ends the loop after the current tick (the game's own quit).
void requestQuit();
bool quitRequested();
void clearQuit();

// Delivers the events of this tick (replayed, or given by the backend) and records them.
void feedEvent(Runtime& runtime, LoopConfig& cfg, InputEvent ev);

}  // namespace rt
