#pragma once
// One decoded audio asset of the game: 16-bit samples at 44100 Hz, mono or stereo, held in memory
// and shared by every voice that plays it. Immutable once made, so the audio thread may read it
// while the game thread lets go of it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

class Sound;
using SoundPtr = std::shared_ptr<const Sound>;

class Sound {
public:
    static constexpr int SAMPLE_RATE = 44100;

    // Reads a WAV file. A missing or unreadable file writes one error line and gives a silent
    // sound of no length: the game goes on without it.
    static SoundPtr load(const std::string& path);
    // From interleaved samples (channels 1 or 2); used for generated sounds and in tests.
    static SoundPtr fromSamples(int channels, std::vector<std::int16_t> samples);
    // No length, no sound.
    static SoundPtr silent();

    int channels() const { return mChannels; }
    std::size_t frames() const { return mFrames; }
    double lengthMs() const { return mFrames * 1000.0 / SAMPLE_RATE; }
    // Interleaved, channels() values per frame.
    const std::int16_t* samples() const { return mSamples.data(); }
    bool empty() const { return mFrames == 0; }

    Sound(int channels, std::vector<std::int16_t> samples);

private:
    int mChannels;
    std::size_t mFrames;
    std::vector<std::int16_t> mSamples;
};

}  // namespace audio
