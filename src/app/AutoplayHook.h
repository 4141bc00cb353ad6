#pragma once
// Puts the built-in player at the controls: before every tick its pointer events are fed to the
// stage the way the window feeds the mouse's, and recorded with them.
#include <memory>

#include "bot/Autoplay.h"
#include "runtime/GameLoop.h"

namespace app {

struct AutoplayHook {
    std::unique_ptr<bot::Autoplay> player;
    rt::Connection connection;
};

// Connect it before anything else listens to the start of a tick (the audio backend), so that
// its events arrive at the very moment a replay delivers them.
AutoplayHook attachAutoplay(rt::Runtime& runtime, rt::LoopConfig& cfg, bot::Skill skill, std::uint64_t seed);

}  // namespace app
