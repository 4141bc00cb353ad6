#pragma once
// Decodes the game's Ogg Vorbis files (44100 Hz, mono or stereo) from their bytes, to
// 16-bit samples: as a whole for the effects, or a little at a time, from any frame, for a
// piece of music that streams.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/FileBytes.h"
#include "audio/WavReader.h"

namespace audio {

class VorbisDecoder {
public:
    // A decoder on `bytes` (kept alive as long as it lives), or null with `error` saying why.
    static std::unique_ptr<VorbisDecoder> open(Bytes bytes, std::string& error);
    // The whole file decoded at once.
    static std::optional<WavData> decodeAll(Bytes bytes, std::string& error);
    // Whether the bytes begin like an Ogg file.
    static bool looksLikeOgg(const FileBytes& bytes);

    ~VorbisDecoder();
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    int channels() const { return mChannels; }
    std::size_t frames() const { return mFrames; }
    // The next read() starts at `frame` (0 .. frames()); false if the file will not seek there.
    bool seek(std::size_t frame);
    // Up to `frames` frames, interleaved, into `out`; fewer only at the end of the file or where
    // it is broken (0: nothing more can be read from here).
    std::size_t read(std::int16_t* out, std::size_t frames);

private:
    struct Impl;
    explicit VorbisDecoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> mImpl;
    int mChannels = 0;
    std::size_t mFrames = 0;
};

}  // namespace audio
