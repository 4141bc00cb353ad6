#pragma once
// One audio asset of the game: 16-bit samples at 44100 Hz, mono or stereo, shared by every voice
// that plays it. Immutable once made, so the audio thread may read it while the game thread lets
// go of it.
//
// An effect is decoded whole when it is loaded. A piece of music in Ogg Vorbis stays encoded in
// its file, read a little at a time as it plays, and each voice that plays it decodes a little
// ahead of where it is heard; its length is known from the start, so nothing the game observes
// waits for the decoding.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/VorbisDecoder.h"

namespace audio {

class Sound;
using SoundPtr = std::shared_ptr<const Sound>;

class Sound {
public:
    static constexpr int SAMPLE_RATE = 44100;

    // Reads an Ogg Vorbis or WAV file (told apart by their contents) and decodes it whole. A
    // missing or unreadable file writes one error line and gives a silent sound of no length:
    // the game goes on without it.
    static SoundPtr load(const std::string& path);
    // The same for a piece of music: an Ogg Vorbis file is kept open and streams from it as it
    // plays; a WAV file is decoded whole.
    static SoundPtr loadStreamed(const std::string& path);
    // From interleaved samples (channels 1 or 2); used for generated sounds and in tests.
    static SoundPtr fromSamples(int channels, std::vector<std::int16_t> samples);
    // From the bytes of an Ogg Vorbis file that streams; null with `error` set when they are not one.
    static SoundPtr fromEncoded(Bytes bytes, std::string& error);
    // No length, no sound.
    static SoundPtr silent();
    // As long as a sound of `frames` frames, whose samples were never decoded: for a mixer that
    // nobody hears, which only needs to know when it ends. Heard, it is silent.
    static SoundPtr unheard(int channels, std::size_t frames);

    int channels() const { return mChannels; }
    std::size_t frames() const { return mFrames; }
    double lengthMs() const { return mFrames * 1000.0 / SAMPLE_RATE; }
    // Interleaved, channels() values per frame; empty for a sound that streams.
    const std::int16_t* samples() const { return mSamples.data(); }
    // Whether samples() holds the frames (false for a sound that streams or is unheard).
    bool decoded() const { return !mSamples.empty(); }
    bool empty() const { return mFrames == 0; }
    // A sound that streams: its samples come from a decoder on encoded().
    bool streamed() const { return mEncoded != nullptr; }
    const Bytes& encoded() const { return mEncoded; }

    Sound(int channels, std::vector<std::int16_t> samples);
    Sound(int channels, std::size_t frames, Bytes encoded);

private:
    int mChannels;
    std::size_t mFrames;
    std::vector<std::int16_t> mSamples;
    Bytes mEncoded;
};

}  // namespace audio
