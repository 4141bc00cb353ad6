/*
 * Walks the chunks of a RIFF file held in memory and copies out the samples of the first data
 * chunk. The format chunk has to come before it, because its channel count sets the frame size.
 * Each refusal fills `error` and returns nothing, so a caller gets complete samples or none.
 */
#include "audio/WavReader.h"

#include <bit>
#include <cstring>

#include "audio/FileBytes.h"
#include "audio/Sound.h"

namespace audio {
namespace {

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

// Lowest byte first: 0x44 0xAC gives 0xAC44, which is 44100.
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t u32(const std::uint8_t* p) {
    // Widened before shifting, since a byte promoted to int could overflow when shifted by 24.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool tagIs(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

}  // namespace

std::optional<WavData> WavReader::read(const std::string& path, std::string& error) {
    Bytes bytes = readFileBytes(path, error);
    if (!bytes) return std::nullopt;
    return parse(bytes->held(), error);
}

std::optional<WavData> WavReader::parse(const std::vector<std::uint8_t>& bytes, std::string& error) {
    const std::size_t n = bytes.size();
    const std::uint8_t* b = bytes.data();
    if (n < 12 || !tagIs(b, "RIFF") || !tagIs(b + 8, "WAVE")) {
        error = "not a WAV file";
        return std::nullopt;
    }
    bool haveFormat = false;
    int channels = 0;
    std::size_t pos = 12;
    // A chunk header takes 8 bytes, so the subtraction for `left` cannot wrap below zero.
    while (pos + 8 <= n) {
        const std::uint8_t* chunk = b + pos;
        std::uint32_t chunkSize = u32(chunk + 4);
        std::size_t body = pos + 8;
        std::size_t left = n - body;
        if (tagIs(chunk, "fmt ")) {
            // The plain format fields take 16 bytes; checking both bounds first keeps the reads
            // below inside the file.
            if (chunkSize < 16 || chunkSize > left) {
                error = "broken format chunk";
                return std::nullopt;
            }
            const std::uint8_t* f = b + body;
            std::uint16_t format = u16(f);
            channels = u16(f + 2);
            std::uint32_t rate = u32(f + 4);
            std::uint16_t blockAlign = u16(f + 12);
            std::uint16_t bits = u16(f + 14);
            // An extensible header keeps the real format in the first two bytes of its sub-format,
            // 24 bytes in; with fewer than 40 bytes the tag stays as it is and is refused below.
            if (format == FORMAT_EXTENSIBLE && chunkSize >= 40) format = u16(f + 24);  // the sub-format's tag
            if (format != FORMAT_PCM) {
                error = "not PCM (format " + std::to_string(format) + ")";
                return std::nullopt;
            }
            // The block size must agree with the channels, 2 bytes for mono and 4 for stereo,
            // because the copy assumes tightly packed frames.
            if (bits != 16 || rate != static_cast<std::uint32_t>(Sound::SAMPLE_RATE) || (channels != 1 && channels != 2) ||
                blockAlign != channels * 2) {
                error = "not 16-bit 44100 Hz mono or stereo (" + std::to_string(bits) + " bits, " +
                        std::to_string(rate) + " Hz, " + std::to_string(channels) + " channels)";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (tagIs(chunk, "data")) {
            if (!haveFormat) {
                error = "data before format";
                return std::nullopt;
            }
            std::size_t dataBytes = chunkSize;
            // Writers that stream to a pipe cannot go back to fill in the size.
            if (chunkSize == 0 || chunkSize == 0xFFFFFFFFu) dataBytes = left;
            // A size given by the file is held to what is there; one taken from `left` passes.
            if (dataBytes > left) {
                error = "truncated (" + std::to_string(left) + " of " + std::to_string(dataBytes) + " data bytes)";
                return std::nullopt;
            }
            std::size_t frameBytes = static_cast<std::size_t>(channels) * 2;
            // A trailing part of a frame is dropped: 10 stereo bytes make 2 frames, so 4 samples.
            std::size_t count = dataBytes / frameBytes * channels;
            WavData out;
            out.channels = channels;
            out.samples.resize(count);
            const std::uint8_t* s = b + body;
            // WAV samples are little-endian, so such a machine can copy them as they lie; others
            // assemble each one.
            if constexpr (std::endian::native == std::endian::little)
                std::memcpy(out.samples.data(), s, count * 2);
            else
                for (std::size_t i = 0; i < count; ++i) out.samples[i] = static_cast<std::int16_t>(u16(s + 2 * i));
            return out;
        }
        // Chunks are padded to an even size.
        std::size_t next = body + static_cast<std::size_t>(chunkSize) + (chunkSize & 1u);
        // Guards against an endless loop if a huge chunk size wraps a 32-bit size_t. Without a
        // wrap, a chunk reaching past the end just ends the walk.
        if (next <= pos) break;
        pos = next;
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

}  // namespace audio
