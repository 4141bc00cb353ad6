#pragma once
// Reads the game's WAV files: RIFF/WAVE, PCM (plain or extensible), 16-bit, 44100 Hz, one or two
// channels. Anything else is refused with a reason rather than played at the wrong speed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace audio {

struct WavData {
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

class WavReader {
public:
    // The decoded samples, or nothing with `error` saying why.
    static std::optional<WavData> read(const std::string& path, std::string& error);
    // The same from bytes already in memory.
    static std::optional<WavData> parse(const std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace audio
