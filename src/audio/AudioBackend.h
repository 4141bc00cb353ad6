#pragma once
// How a backend gives the game its sound. The headless backend advances the mixer by the
// virtual clock each tick; the SDL backend feeds an audio device. Either way the end notices of
// finished sounds reach the game at the start of a tick.
#include "runtime/Runtime.h"

namespace audio {

// Headless: offline mixing on the virtual clock.
void installHeadless(rt::Runtime& runtime);
// Window: opens the audio device; false (and one line on stderr) when there is none, and the
// game then runs silent.
bool installDevice(rt::Runtime& runtime);
// Closes whatever was installed.
void shutdown();

}  // namespace audio
