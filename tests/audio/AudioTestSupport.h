#pragma once
// Shared by the audio and sound tests: WAV files written on the spot, and a headless runtime
// whose mixer advances exactly one tick of audio per runTick().
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Runtime.h"

namespace audiotest {

// The bytes of a PCM WAV file with the given header fields and interleaved samples.
std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& samples, int channels = 2, int rate = 44100,
                                   int bits = 16, int formatTag = 1);
void writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes);
// The bytes of an Ogg Vorbis file of the interleaved samples at 44100 Hz (or `rate`), encoded
// with libvorbis at `quality` (-0.1 .. 1).
std::vector<std::uint8_t> oggBytes(const std::vector<std::int16_t>& samples, int channels = 2, float quality = 0.4f,
                                   int rate = 44100);
// A 44100 Hz 16-bit WAV of a soft 220 Hz tone, `frames` long.
void writeTone(const std::filesystem::path& p, std::size_t frames, int channels = 2);
// The same tone as an Ogg Vorbis file, as the game's own sounds are.
void writeOggTone(const std::filesystem::path& p, std::size_t frames, int channels = 2);
// Interleaved samples that all hold `value`.
std::vector<std::int16_t> constant(std::size_t frames, int channels, std::int16_t value);

inline std::size_t framesOf(double seconds) { return static_cast<std::size_t>(seconds * 44100 + 0.5); }

// A fresh game folder in the temp dir, a runtime on it with headless audio, the log captured.
class HeadlessAudioTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A game folder shared by the tests of a suite (kept), or empty for a fresh one per test
    // (removed afterwards).
    virtual std::filesystem::path sharedGameDir() const { return {}; }

    void ticks(int n);
    int count(const std::string& line) const;

    std::filesystem::path gameDir;
    std::unique_ptr<rt::Runtime> runtime;

private:
    bool mOwnsGameDir = false;
};

// A fresh folder in the temp dir, named after the running test (or `tag`).
std::filesystem::path freshTempDir(const std::string& tag = "");

}  // namespace audiotest
