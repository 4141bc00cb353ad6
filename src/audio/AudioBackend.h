#pragma once
// How a backend gives the game its sound. Either way, at the start of every tick (the runtime's
// beforeTick) the mixer's timeline moves on by exactly the tick's share of audio and its end
// notices reach the game, never from the audio thread: ends, positions and isPlaying fall on the
// same ticks in every backend. The headless backend moves the heard side along with it, without
// making a sample; the SDL backend lets the audio device pull its sound whenever it needs it,
// and the sounds each tick starts begin together at its end.
#include <cstdint>
#include <functional>

#include "runtime/Runtime.h"

namespace audio {

// Headless: each tick moves every voice on by exactly the tick's share of audio (1000/24 ms; 24
// ticks are 44100 frames) without making a sample, then delivers the end notices. Every run
// hears its ends on the same ticks.
void installHeadless(rt::Runtime& runtime);
// Window: opens the audio device (defined beside the SDL backend); false (and one line on
// stderr) when there is none, and the game then runs silent on the headless timing.
bool installDevice(rt::Runtime& runtime);
// Closes whatever was installed and silences every voice.
void shutdown();

// For the device backend: moves the mixer's timeline and delivers its end notices on the
// runtime's ticks (the device only pulls sound), and remembers how to close the device at
// shutdown().
void attachDevice(rt::Runtime& runtime, std::function<void()> closeDevice);

// Frames of audio in tick number `tick` (counted from 0) of the headless clock.
std::int64_t framesInTick(std::int64_t tick);

}  // namespace audio
