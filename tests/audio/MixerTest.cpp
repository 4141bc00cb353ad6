// The WAV reader and the mixer's voices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "audio/AudioTestSupport.h"
#include "audio/Mixer.h"
#include "audio/Sound.h"
#include "audio/WavReader.h"
#include "runtime/Log.h"

using audio::Mixer;
using audio::Sound;
using audio::VoiceId;
using audio::WavReader;
using namespace audiotest;

namespace {

// --- WAV files

std::vector<std::uint8_t> extensibleWav(const std::vector<std::int16_t>& samples, int channels, std::uint16_t subFormat) {
    std::vector<std::uint8_t> b = wavBytes(samples, channels);
    // Grow the 16-byte format chunk to the 40-byte extensible one.
    b[20] = 0xFE;
    b[21] = 0xFF;
    b[16] = 40;
    std::vector<std::uint8_t> extra(24, 0);
    extra[0] = 22;                // cbSize
    extra[2] = 16;                // valid bits
    extra[8] = subFormat & 0xFF;  // sub-format GUID starts with the format tag
    extra[9] = subFormat >> 8;
    b.insert(b.begin() + 36, extra.begin(), extra.end());
    return b;
}

std::vector<std::uint8_t> withOddChunkBeforeData(std::vector<std::uint8_t> b) {
    const std::uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0 /* pad */};
    b.insert(b.begin() + 36, std::begin(list), std::end(list));
    return b;
}

std::vector<std::uint8_t> withDataSize(std::vector<std::uint8_t> b, std::uint32_t size) {
    for (int i = 0; i < 4; ++i) b[40 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    return b;
}

TEST(WavReaderTest, ReadsTheGamesFormatsAndRefusesOthers) {
    const std::vector<std::int16_t> stereo = {1, -1, 2, -2, 3, -3};
    const std::vector<std::int16_t> mono = {100, -200, 300};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int channels;  // 0: refused
        std::vector<std::int16_t> samples;
    };
    auto truncated = wavBytes(stereo);
    truncated.resize(truncated.size() - 3);
    auto noData = wavBytes(stereo);
    noData.resize(36);
    const std::vector<Case> cases = {
        {"stereo", wavBytes(stereo), 2, stereo},
        {"mono", wavBytes(mono, 1), 1, mono},
        {"extensible PCM", extensibleWav(stereo, 2, 1), 2, stereo},
        {"odd chunk before the data", withOddChunkBeforeData(wavBytes(stereo)), 2, stereo},
        {"size left open by a streaming writer", withDataSize(wavBytes(stereo), 0xFFFFFFFFu), 2, stereo},
        {"empty", {}, 0, {}},
        {"not RIFF", std::vector<std::uint8_t>(64, 'x'), 0, {}},
        {"8-bit", wavBytes(stereo, 2, 44100, 8), 0, {}},
        {"48000 Hz", wavBytes(stereo, 2, 48000), 0, {}},
        {"three channels", wavBytes({1, 2, 3}, 3), 0, {}},
        {"float", wavBytes(stereo, 2, 44100, 16, 3), 0, {}},
        {"extensible float", extensibleWav(stereo, 2, 3), 0, {}},
        {"truncated data", truncated, 0, {}},
        {"no data chunk", noData, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto wav = WavReader::parse(c.bytes, error);
        if (c.channels == 0) {
            EXPECT_FALSE(wav);
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(wav) << error;
        EXPECT_EQ(wav->channels, c.channels);
        EXPECT_EQ(wav->samples, c.samples);
    }
}

TEST(WavReaderTest, MissingOrBrokenFileIsSilentWithOneErrorLine) {
    auto dir = freshTempDir();
    writeBytes(dir / "Broken.wav", wavBytes({1, 2}, 2, 22050));
    for (const char* name : {"Missing.wav", "Broken.wav"}) {
        std::string path = (dir / name).string();
        rt::Log::startCapture();
        audio::SoundPtr s = Sound::load(path);
        auto lines = rt::Log::stopCapture();
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->empty());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("Error : Sound : " + path, 0), 0u) << lines[0];
    }
    std::filesystem::remove_all(dir);
}

// --- The mixer

std::vector<float> render(Mixer& m, std::size_t frames) {
    std::vector<float> out(frames * 2);
    m.render(out.data(), frames);
    return out;
}

// Largest change between neighbouring frames of one side: a click shows as a jump.
float largestStep(const std::vector<float>& out, float before) {
    float prev = before, worst = 0;
    for (std::size_t i = 0; i < out.size(); i += 2) {
        worst = std::max(worst, std::fabs(out[i] - prev));
        prev = out[i];
    }
    return worst;
}

struct EndLog {
    std::vector<VoiceId> ids;
    std::vector<bool> stillPlaying;
    rt::Connection connection;
    explicit EndLog(Mixer& m) {
        connection = m.ended.connect([this, &m](VoiceId id) {
            ids.push_back(id);
            stillPlaying.push_back(m.isPlaying(id));
        });
    }
};

TEST(MixerTest, MixesMonoOnBothSidesAndStereoAsItIs) {
    Mixer m;
    m.play(Sound::fromSamples(1, constant(64, 1, 16384)), 0, 0, 0.5);
    std::vector<std::int16_t> lr;
    for (int i = 0; i < 64; ++i) lr.insert(lr.end(), {8192, -8192});
    m.play(Sound::fromSamples(2, lr), 0, 0, 1);
    auto out = render(m, 32);
    for (std::size_t i = 0; i < out.size(); i += 2) {
        EXPECT_FLOAT_EQ(out[i], 0.5f);
        EXPECT_FLOAT_EQ(out[i + 1], 0.0f);
    }
}

TEST(MixerTest, StartPositionRepeatsAndEnd) {
    Mixer m;
    EndLog ends(m);
    VoiceId v = m.play(Sound::fromSamples(1, constant(1000, 1, 1000)), 10, 2, 1);  // from frame 441
    render(m, 100);
    EXPECT_NEAR(m.positionMs(v), (441 + 100) * 1000.0 / 44100, 1e-9);
    render(m, (1000 - 441) * 3 - 101);
    m.deliverEnded();
    EXPECT_TRUE(ends.ids.empty());
    EXPECT_TRUE(m.isPlaying(v));
    auto out = render(m, 8);
    EXPECT_NE(out[0], 0.0f);  // the last frame of the third pass
    EXPECT_EQ(out[2], 0.0f);
    m.deliverEnded();
    ASSERT_EQ(ends.ids, std::vector<VoiceId>{v});
    EXPECT_FALSE(ends.stillPlaying[0]);
    EXPECT_FALSE(m.isPlaying(v));
    EXPECT_EQ(m.activeVoices(), 0u);
}

TEST(MixerTest, LoopingVoiceGoesOnWithoutAGapAndReportsEachEnd) {
    Mixer m;
    EndLog ends(m);
    std::vector<std::int16_t> rampUp(100);
    for (int i = 0; i < 100; ++i) rampUp[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(100 * (i + 1));
    VoiceId v = m.playLooping(Sound::fromSamples(1, rampUp), 0, 1);
    auto out = render(m, 250);
    for (std::size_t f : {0u, 100u, 200u}) EXPECT_FLOAT_EQ(out[2 * f], 100 / 32768.0f) << f;
    EXPECT_FLOAT_EQ(out[2 * 99], 10000 / 32768.0f);
    m.deliverEnded();
    EXPECT_EQ(ends.ids, (std::vector<VoiceId>{v, v}));
    EXPECT_EQ(ends.stillPlaying, (std::vector<bool>{true, true}));
    EXPECT_NEAR(m.positionMs(v), 50 * 1000.0 / 44100, 1e-9);
}

TEST(MixerTest, VolumeChangesAndStopsRampWithoutClicks) {
    auto half = Sound::fromSamples(1, constant(44100, 1, 16384));
    {
        SCOPED_TRACE("volume 1 to 0");
        Mixer m;
        VoiceId v = m.play(half, 0, 0, 1);
        render(m, 10);
        m.setVolume(v, 0);
        EXPECT_EQ(m.volume(v), 0);
        auto out = render(m, Mixer::RAMP_FRAMES + 10);
        EXPECT_LE(largestStep(out, 0.5f), 0.5f / Mixer::RAMP_FRAMES * 1.01f);
        EXPECT_EQ(out[2 * Mixer::RAMP_FRAMES], 0.0f);
        EXPECT_TRUE(m.isPlaying(v));  // silent, still running
    }
    {
        SCOPED_TRACE("stop");
        Mixer m;
        EndLog ends(m);
        VoiceId v = m.play(half, 0, 0, 1);
        render(m, 10);
        m.stop(v);
        EXPECT_FALSE(m.isPlaying(v));
        auto out = render(m, Mixer::EDGE_FRAMES + 10);
        EXPECT_LE(largestStep(out, 0.5f), 0.5f / Mixer::EDGE_FRAMES * 1.01f);
        EXPECT_EQ(out[2 * Mixer::EDGE_FRAMES], 0.0f);
        m.deliverEnded();
        EXPECT_EQ(m.activeVoices(), 0u);
        EXPECT_TRUE(ends.ids.empty());
    }
    {
        SCOPED_TRACE("start in the middle");
        Mixer m;
        m.play(half, 500, 0, 1);
        auto out = render(m, Mixer::EDGE_FRAMES + 10);
        EXPECT_LE(largestStep(out, 0.0f), 0.5f / Mixer::EDGE_FRAMES * 1.01f);
        EXPECT_FLOAT_EQ(out[2 * Mixer::EDGE_FRAMES], 0.5f);
    }
}

TEST(MixerTest, StoppedVoiceNeverReportsItsEnd) {
    Mixer m;
    EndLog ends(m);
    auto shortSound = Sound::fromSamples(1, constant(10, 1, 100));
    VoiceId first = m.play(shortSound, 0, 0, 1);
    VoiceId second = m.play(shortSound, 0, 0, 1);
    VoiceId third = m.play(shortSound, 0, 0, 1);
    render(m, 20);  // all three have ended; their notices wait for the game thread
    m.stop(third);
    // The handler of the first end stops the second, whose notice is already queued.
    rt::Connection stopper = m.ended.connect([&](VoiceId id) {
        if (id == first) m.stop(second);
    });
    m.deliverEnded();
    EXPECT_EQ(ends.ids, std::vector<VoiceId>{first});
}

TEST(MixerTest, SilentSoundEndsAtOnceAndLoudMixStaysInRange) {
    Mixer m;
    EndLog ends(m);
    VoiceId silent = m.play(Sound::silent(), 0, 3, 1);
    VoiceId silentLoop = m.playLooping(nullptr, 0, 1);
    auto loud = Sound::fromSamples(1, constant(4096, 1, 32767));
    for (int i = 0; i < 15; ++i) m.play(loud, 0, 0, 1);
    auto out = render(m, 1024);
    for (float s : out) {
        EXPECT_LE(s, 1.0f);
        EXPECT_GT(s, 0.9f);
    }
    m.deliverEnded();
    EXPECT_EQ(ends.ids, (std::vector<VoiceId>{silent, silentLoop}));
}

}  // namespace
