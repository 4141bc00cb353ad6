#pragma once
// The sound card: an SDL audio device whose callback pulls stereo floats from the game's mixer
// whenever the card needs them. The callback only makes sound: what the game observes of its
// voices moves on the tick clock (audio::attachDevice), so the card's timing never reaches the
// game. audio::installDevice (declared in audio/AudioBackend.h) is defined beside it.
#include <cstdint>
#include <string>

namespace audio {

class Mixer;

class SdlAudio {
public:
    // Frames per device buffer: about 23 ms at 44100 Hz, short enough that a click is heard
    // with its press.
    static constexpr int BUFFER_FRAMES = 1024;

    // Opens the default output device and starts pulling from `mixer`; false with `error` set
    // when there is no device.
    static bool open(Mixer& mixer, std::string& error);
    // Stops the callback and closes the device; nothing when none is open.
    static void close();
};

}  // namespace audio
