#pragma once
// How a backend gives the game its sound. The headless backend advances the mixer by the
// virtual clock each tick; the SDL backend feeds an audio device. Either way the end notices of
// finished sounds reach the game at the start of a tick (the runtime's beforeTick), never from
// the audio thread.
#include <cstdint>
#include <functional>

#include "runtime/Runtime.h"

namespace audio {

// Headless: each tick mixes exactly the tick's share of audio (1000/24 ms; 24 ticks are 44100
// frames) and throws it away, then delivers the end notices. Every run hears its ends on the
// same ticks.
void installHeadless(rt::Runtime& runtime);
// Window: opens the audio device (defined beside the SDL backend); false (and one line on
// stderr) when there is none, and the game then runs silent on the headless timing.
bool installDevice(rt::Runtime& runtime);
// Closes whatever was installed and silences every voice.
void shutdown();

// For the device backend: delivers the mixer's end notices on the runtime's ticks and remembers
// how to close the device at shutdown().
void attachDevice(rt::Runtime& runtime, std::function<void()> closeDevice);

// Frames of audio in tick number `tick` (counted from 0) of the headless clock.
std::int64_t framesInTick(std::int64_t tick);

}  // namespace audio
