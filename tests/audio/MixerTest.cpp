// The WAV reader and the mixer's voices: what is heard, and the timeline the game observes, which
// follows the ticks whatever the audio device does.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "audio/AudioBackend.h"
#include "audio/AudioTestSupport.h"
#include "audio/Mixer.h"
#include "audio/Sound.h"
#include "audio/WavReader.h"
#include "runtime/Log.h"

using audio::Mixer;
using audio::NO_VOICE;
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

// What the device hears: the heard side only.
std::vector<float> render(Mixer& m, std::size_t frames) {
    std::vector<float> out(frames * 2);
    m.render(out.data(), frames);
    return out;
}

// As the headless backend does: hears `frames` and moves the timeline by as many.
std::vector<float> both(Mixer& m, std::size_t frames) {
    auto out = render(m, frames);
    m.advance(frames);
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
    Mixer m(Mixer::Chain::Voices);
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
    Mixer m(Mixer::Chain::Voices);
    EndLog ends(m);
    VoiceId v = m.play(Sound::fromSamples(1, constant(1000, 1, 1000)), 10, 2, 1);  // from frame 441
    both(m, 100);
    EXPECT_NEAR(m.positionMs(v), (441 + 100) * 1000.0 / 44100, 1e-9);
    both(m, (1000 - 441) * 3 - 101);
    m.deliverEnded();
    EXPECT_TRUE(ends.ids.empty());
    EXPECT_TRUE(m.isPlaying(v));
    auto out = both(m, 8);
    EXPECT_NE(out[0], 0.0f);  // the last frame of the third pass
    EXPECT_EQ(out[2], 0.0f);
    m.deliverEnded();
    ASSERT_EQ(ends.ids, std::vector<VoiceId>{v});
    EXPECT_FALSE(ends.stillPlaying[0]);
    EXPECT_FALSE(m.isPlaying(v));
    EXPECT_EQ(m.activeVoices(), 0u);
}

TEST(MixerTest, LoopingVoiceGoesOnWithoutAGapAndReportsEachEnd) {
    Mixer m(Mixer::Chain::Voices);
    EndLog ends(m);
    std::vector<std::int16_t> rampUp(100);
    for (int i = 0; i < 100; ++i) rampUp[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(100 * (i + 1));
    VoiceId v = m.playLooping(Sound::fromSamples(1, rampUp), 0, 1);
    auto out = both(m, 250);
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
        Mixer m(Mixer::Chain::Voices);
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
        Mixer m(Mixer::Chain::Voices);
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
        SCOPED_TRACE("stop with a handover fade");
        Mixer m(Mixer::Chain::Voices);
        VoiceId v = m.play(half, 0, 0, 1);
        render(m, 10);
        m.stop(v, Mixer::HANDOVER_FRAMES);
        EXPECT_FALSE(m.isPlaying(v));
        auto out = render(m, Mixer::HANDOVER_FRAMES + 10);
        // A long float ramp gathers rounding; twice the ideal step is still far from the short edge.
        EXPECT_LE(largestStep(out, 0.5f), 2 * 0.5f / Mixer::HANDOVER_FRAMES);
        EXPECT_NEAR(out[Mixer::HANDOVER_FRAMES], 0.25f, 0.01f) << "half way down at half the fade";
        EXPECT_EQ(out[2 * Mixer::HANDOVER_FRAMES], 0.0f);
        m.deliverEnded();
        EXPECT_EQ(m.activeVoices(), 0u);
    }
    {
        SCOPED_TRACE("start in the middle");
        Mixer m(Mixer::Chain::Voices);
        m.play(half, 500, 0, 1);
        auto out = render(m, Mixer::EDGE_FRAMES + 10);
        EXPECT_LE(largestStep(out, 0.0f), 0.5f / Mixer::EDGE_FRAMES * 1.01f);
        EXPECT_FLOAT_EQ(out[2 * Mixer::EDGE_FRAMES], 0.5f);
    }
}

// Headless, nobody listens: skip() moves every voice's heard side exactly as render() would, so
// that whatever sounds afterwards (ramps half done, a fade after a stop, repeats, a loop's wrap)
// is the same sample for sample.
TEST(MixerTest, SkippingMovesTheHeardSideAsRenderingWould) {
    std::vector<std::int16_t> saw(3000);
    for (std::size_t i = 0; i < saw.size(); ++i) saw[i] = static_cast<std::int16_t>(i * 7 % 9000);
    auto mono = Sound::fromSamples(1, saw);
    auto stereo = Sound::fromSamples(2, saw);
    auto run = [&](bool skipping) {
        Mixer m(Mixer::Chain::Voices);
        VoiceId fromMiddle = m.play(stereo, 5, 3, 0.7);  // fades in, repeats from its start point
        VoiceId looping = m.playLooping(mono, 0, 1);
        VoiceId stopped = m.play(mono, 0, 0, 0.5);
        std::vector<float> out(2 * 700);
        for (int block = 0; block < 6; ++block) {
            if (block == 2) m.setVolume(looping, 0.2);  // the ramp is still running at the switch
            if (block == 3) m.stop(stopped);
            if (block == 4) m.setVolume(fromMiddle, 1);
            if (skipping)
                m.skip(700);
            else
                m.render(out.data(), 700);
            m.advance(700);
            m.deliverEnded();
        }
        auto heard = render(m, 2500);
        heard.push_back(static_cast<float>(m.activeVoices()));
        return heard;
    };
    const auto rendered = run(false);
    EXPECT_EQ(run(true), rendered);
    // The stopped voice has faded out and the repeated one played its four passes of 1280 frames;
    // the loop sounds on.
    EXPECT_EQ(rendered.back(), 1.0f);
}

TEST(MixerTest, StoppedVoiceNeverReportsItsEnd) {
    Mixer m(Mixer::Chain::Voices);
    EndLog ends(m);
    auto shortSound = Sound::fromSamples(1, constant(10, 1, 100));
    VoiceId first = m.play(shortSound, 0, 0, 1);
    VoiceId second = m.play(shortSound, 0, 0, 1);
    VoiceId third = m.play(shortSound, 0, 0, 1);
    both(m, 20);  // all three have ended; their notices wait for the game thread
    m.stop(third);
    // The handler of the first end stops the second, whose notice is already queued.
    rt::Connection stopper = m.ended.connect([&](VoiceId id) {
        if (id == first) m.stop(second);
    });
    m.deliverEnded();
    EXPECT_EQ(ends.ids, std::vector<VoiceId>{first});
}

// An effect never decoded (started while nobody listened) keeps its timing, and heard it is
// silence, never whatever lies past its missing samples.
TEST(MixerTest, AnUnheardSoundEndsAsItsDecodedOneAndIsSilentWhenHeard) {
    Mixer m(Mixer::Chain::Voices);
    EndLog ends(m);
    VoiceId decoded = m.play(Sound::fromSamples(2, constant(2000, 2, 9000)), 0, 1, 1);
    VoiceId unheard = m.play(Sound::unheard(2, 2000), 0, 1, 1);
    auto out = both(m, 3990);
    m.deliverEnded();
    EXPECT_TRUE(ends.ids.empty());
    for (std::size_t f = 0; f < 2000; ++f) ASSERT_NEAR(out[2 * f], 9000 / 32768.0, 1e-3) << "only the decoded one is heard";
    both(m, 20);
    m.deliverEnded();
    EXPECT_EQ(ends.ids, (std::vector<VoiceId>{decoded, unheard}));
}

TEST(MixerTest, SilentSoundEndsAtOnceAndLoudMixStaysUnderTheCeiling) {
    Mixer m;
    EndLog ends(m);
    VoiceId silent = m.play(Sound::silent(), 0, 3, 1);
    VoiceId silentLoop = m.playLooping(nullptr, 0, 1);
    // Fifteen different loud tones at once: far over full scale before the limiter.
    for (int i = 0; i < 15; ++i) {
        std::vector<std::int16_t> tone(16384);
        for (std::size_t f = 0; f < tone.size(); ++f)
            tone[f] = static_cast<std::int16_t>(32000 * std::sin(2 * M_PI * (300 + 40 * i) * static_cast<double>(f) / 44100));
        m.play(Sound::fromSamples(1, tone), 0, 0, 1);
    }
    auto out = both(m, 8192);
    float peak = 0, late = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        peak = std::max(peak, std::fabs(out[i]));
        if (i > out.size() / 2) late = std::max(late, std::fabs(out[i]));
    }
    EXPECT_LE(peak, std::pow(10.0f, -1.0f / 20));
    EXPECT_GT(late, 0.5f);  // turned down, not silenced
    m.deliverEnded();
    EXPECT_EQ(ends.ids, (std::vector<VoiceId>{silent, silentLoop}));
}

// The same effect started by several floors on one tick plays the same samples: heard as one
// voice, a little louder, whatever the number of copies. Copies started apart add up as they
// are; copies that repeat (the alerts) stack whenever they sound together.
TEST(MixerTest, CopiesOfAnEffectHeardTogetherSoundAsOne) {
    const float most = static_cast<float>(std::pow(10.0, Mixer::STACK_MAX_DB / 20));
    auto blip = Sound::fromSamples(1, constant(20000, 1, 8000));
    const float one = 8000 / 32768.0f * 0.5f;
    struct Case {
        const char* name;
        int copies;
        float level;  // of all copies together, against one
    };
    for (const Case& c : {Case{"one", 1, 1.0f}, Case{"two", 2, std::sqrt(2.0f)}, Case{"four", 4, most}, Case{"ten", 10, most}}) {
        SCOPED_TRACE(c.name);
        Mixer m(Mixer::Chain::Voices);
        for (int i = 0; i < c.copies; ++i) m.play(blip, 0, 0, 0.5);
        auto out = both(m, 1024);
        EXPECT_NEAR(out[0], one * c.level, 1e-4f);
        EXPECT_NEAR(out[2046], one * c.level, 1e-4f);
    }
    {
        SCOPED_TRACE("four, the carrier stopped: the other three carry on without a click");
        Mixer m(Mixer::Chain::Voices);
        std::vector<VoiceId> ids;
        for (int i = 0; i < 4; ++i) ids.push_back(m.play(blip, 0, 0, 0.5));
        auto before = both(m, 1024);
        m.stop(ids[0]);
        auto after = both(m, 2048);
        EXPECT_LT(largestStep(after, before[2046]), 0.002f);
        EXPECT_NEAR(after[4094], one * most, 1e-4f);
    }
    {
        SCOPED_TRACE("started on different ticks: each on its own");
        Mixer m(Mixer::Chain::Voices);
        m.play(blip, 0, 0, 0.5);
        both(m, 100);
        m.play(blip, 0, 0, 0.5);
        EXPECT_NEAR(both(m, 64)[0], 2 * one, 1e-4f);
    }
    {
        SCOPED_TRACE("alerts started apart: as one, joined smoothly");
        Mixer m(Mixer::Chain::Voices);
        m.play(blip, 0, 1000, 0.5);
        auto before = both(m, 3000);
        m.play(blip, 0, 1000, 0.5);
        m.play(blip, 0, 1000, 0.5);
        auto after = both(m, 2048);
        EXPECT_LT(largestStep(after, before[5998]), 0.002f);
        EXPECT_NEAR(after[4094], one * most, 1e-4f);
    }
}

// With a sound card, what one tick starts waits for the end of the tick and then begins on one
// sample, even if the card pulls a buffer between two of the starts.
TEST(MixerTest, HeldStartsBeginTogetherOnRelease) {
    Mixer m(Mixer::Chain::Voices);
    m.holdStarts(true);
    auto left = Sound::fromSamples(2, [] {
        std::vector<std::int16_t> s(8000, 0);
        for (std::size_t i = 0; i < s.size(); i += 2) s[i] = 8000;
        return s;
    }());
    auto right = Sound::fromSamples(2, [] {
        std::vector<std::int16_t> s(8000, 0);
        for (std::size_t i = 1; i < s.size(); i += 2) s[i] = 8000;
        return s;
    }());
    m.play(left, 0, 0, 1);
    auto between = render(m, 256);
    m.play(right, 0, 0, 1);
    EXPECT_TRUE(std::all_of(between.begin(), between.end(), [](float v) { return v == 0; }));
    m.release();
    auto out = render(m, 256);
    EXPECT_EQ(out[0], 8000 / 32768.0f);
    EXPECT_EQ(out[1], 8000 / 32768.0f);
}

// --- The timeline: ends and positions fall on the same ticks whatever the device does

// Where, within a tick, a device on another thread may happen to render.
enum class Moment { BeforeTick, AfterAdvance, InHandler, AfterGame };
using Device = std::function<void(Mixer&, std::int64_t tick, Moment)>;

// A few ticks of a game's sound, run the way the backends run them: effects that end (one
// refilled from its end notice), a repeated effect, a looping piece, a piece paused and taken up
// again from its position, a voice stopped mid-way. One line per tick of what the game
// observes: the notices it hears, then each voice's isPlaying() and positionMs().
std::vector<std::string> observe(const Device& device, int ticks = 70) {
    Mixer m(Mixer::Chain::Voices);
    auto blip = Sound::fromSamples(1, constant(3000, 1, 1000));
    auto tone = Sound::fromSamples(2, constant(10000, 2, 1000));
    auto loop = Sound::fromSamples(1, constant(5000, 1, 1000));
    auto piece = Sound::fromSamples(2, constant(100000, 2, 1000));
    std::vector<VoiceId> voices;
    std::vector<std::string> trace;
    std::string line;
    std::int64_t tick = 0;
    VoiceId first = NO_VOICE, looping = NO_VOICE, paused = NO_VOICE, cut = NO_VOICE;
    double pausedAt = 0;
    rt::Connection c = m.ended.connect([&](VoiceId id) {
        line += " end" + std::to_string(id) + (m.isPlaying(id) ? "+" : "");
        device(m, tick, Moment::InHandler);
        if (id == first) voices.push_back(m.play(blip, 0, 0, 1));  // a slot refilled at once
    });
    auto start = [&](VoiceId id) {
        voices.push_back(id);
        return id;
    };
    for (; tick < ticks; ++tick) {
        line = std::to_string(tick) + ":";
        device(m, tick, Moment::BeforeTick);
        m.advance(static_cast<std::size_t>(audio::framesInTick(tick)));
        device(m, tick, Moment::AfterAdvance);
        m.deliverEnded();
        switch (tick) {
            case 0:
                first = start(m.play(blip, 0, 0, 1));
                start(m.play(tone, 0, 2, 0.5));
                looping = start(m.playLooping(loop, 0, 0.8));
                paused = start(m.play(piece, 0, 0, 1));
                cut = start(m.play(tone, 50, 0, 1));
                break;
            case 3: m.stop(cut); break;
            case 10:
                pausedAt = m.positionMs(paused);
                m.stop(paused);
                break;
            case 14: paused = start(m.play(piece, pausedAt, 0, 1)); break;
            case 20: m.setVolume(looping, 0.3); break;
            case 40: m.stop(looping); break;
            default: break;
        }
        device(m, tick, Moment::AfterGame);
        for (VoiceId v : voices) {
            char pos[32];
            std::snprintf(pos, sizeof pos, "%.4f", m.positionMs(v));
            line += " " + std::to_string(v) + (m.isPlaying(v) ? "@" : "-") + pos;
        }
        trace.push_back(line);
    }
    return trace;
}

// Renders in `block`-frame pieces as long as the device's own clock, running `speed` times as
// fast as the ticks, says a block is due, and at a moment picked by a fixed random sequence.
struct BlockDevice {
    explicit BlockDevice(double speed = 1) : speed(speed) {}
    std::size_t block = 512;
    double speed;
    double due = 0;
    std::size_t done = 0;
    std::uint32_t seed = 12345;
    std::vector<float> buffer;

    bool coin() {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 16) & 1;
    }
    void operator()(Mixer& m, std::int64_t tick, Moment moment) {
        if (moment == Moment::BeforeTick) due += speed * static_cast<double>(audio::framesInTick(tick));
        buffer.resize(block * 2);
        while (static_cast<double>(done + block) <= due + block && coin()) {
            m.render(buffer.data(), block);
            done += block;
        }
    }
};

TEST(MixerTimelineTest, WhatTheGameObservesFollowsTheTicksWhateverTheDeviceDoes) {
    std::vector<float> scratch(8192 * 2);
    auto hear = [&](Mixer& m, std::size_t frames) {
        for (std::size_t n; frames > 0; frames -= n) {
            n = std::min<std::size_t>(frames, 8192);
            m.render(scratch.data(), n);
        }
    };
    // The headless backend: each tick hears exactly what its timeline passes, just before.
    const Device headless = [&](Mixer& m, std::int64_t tick, Moment at) {
        if (at == Moment::BeforeTick) hear(m, static_cast<std::size_t>(audio::framesInTick(tick)));
    };
    const auto reference = observe(headless);
    // Not an empty run: the blip (3000 frames, started in tick 0) ends in tick 2, its refill
    // starts there; the paused piece is taken up again where the timeline stood in tick 10.
    ASSERT_EQ(reference.size(), 70u);
    EXPECT_EQ(reference[2].rfind("2: end1 ", 0), 0u) << reference[2];
    EXPECT_NE(reference[2].find(" 6@0.0000"), std::string::npos) << reference[2];
    EXPECT_NE(reference[10].find(" 4-0.0000"), std::string::npos) << reference[10];
    EXPECT_NE(reference[14].find(" 7@416.6667"), std::string::npos) << reference[14];
    const auto joined = [](const std::vector<std::string>& t) {
        std::string all;
        for (const auto& l : t) all += l + "\n";
        return all;
    };
    for (const char* notice : {" end2 ", " end3+ ", " end6 ", " end7 "})
        EXPECT_NE(joined(reference).find(notice), std::string::npos) << notice;
    EXPECT_EQ(joined(reference).find(" end5"), std::string::npos);  // stopped: never ends

    struct Case {
        const char* name;
        Device device;
    };
    const std::vector<Case> cases = {
        {"a device that renders nothing", [](Mixer&, std::int64_t, Moment) {}},
        {"512-frame blocks at odd moments", BlockDevice()},
        {"a slow device clock", BlockDevice(0.97)},
        {"a fast device clock", BlockDevice(1.05)},
        {"a device a whole second ahead", [&](Mixer& m, std::int64_t tick, Moment at) {
             if (tick == 0 && at == Moment::BeforeTick) hear(m, 44100);
             headless(m, tick, at);
         }},
        {"a device that stalls, then catches up in one go", [&](Mixer& m, std::int64_t tick, Moment at) {
             if (at != Moment::BeforeTick || (tick > 4 && tick < 30)) return;
             std::size_t frames = 0;
             for (std::int64_t t = tick == 30 ? 5 : tick; t <= tick; ++t) frames += static_cast<std::size_t>(audio::framesInTick(t));
             hear(m, frames);
         }},
        {"odd buffer sizes, also from inside the end handlers", [&](Mixer& m, std::int64_t tick, Moment at) {
             static const std::size_t sizes[] = {1, 7, 333, 2049, 0, 1500};
             hear(m, sizes[(static_cast<std::size_t>(tick) * 4 + static_cast<std::size_t>(at)) % 6]);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(observe(c.device), reference);
    }
}

TEST(MixerTimelineTest, ARealAudioThreadChangesNothingTheGameObserves) {
    const auto silent = observe([](Mixer&, std::int64_t, Moment) {});
    // The same run with a thread pulling 512-frame blocks the whole time, as SDL's callback does.
    std::atomic<Mixer*> mixer{nullptr};
    std::atomic<bool> quit{false};
    std::atomic<int> buffers{0};
    std::thread card([&] {
        std::vector<float> out(512 * 2);
        while (!quit) {
            if (Mixer* m = mixer.load()) {
                m->render(out.data(), 512);
                ++buffers;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    // The thread must only see the mixer while the run owns it: hand it over on the first
    // moment and take it back on the last.
    const auto withCard = observe([&](Mixer& m, std::int64_t tick, Moment at) {
        if (tick == 0 && at == Moment::BeforeTick) mixer = &m;
        if (tick == 69 && at == Moment::AfterGame) mixer = nullptr;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    });
    quit = true;
    card.join();
    EXPECT_GT(buffers.load(), 0);
    EXPECT_EQ(withCard, silent);
}

TEST(MixerTimelineTest, NoticesOfOneTickComeInTheOrderTheVoicesEnded) {
    Mixer m(Mixer::Chain::Voices);
    EndLog ends(m);
    VoiceId later = m.play(Sound::fromSamples(1, constant(1500, 1, 1)), 0, 0, 1);
    VoiceId sooner = m.play(Sound::fromSamples(1, constant(500, 1, 1)), 0, 0, 1);
    VoiceId wraps = m.playLooping(Sound::fromSamples(1, constant(400, 1, 1)), 0, 1);
    VoiceId sameFrame = m.play(Sound::fromSamples(1, constant(800, 1, 1)), 0, 0, 1);
    m.advance(1837);
    m.deliverEnded();
    // Wraps at 400, 800 (with the voice started after it), 1200, 1600.
    EXPECT_EQ(ends.ids, (std::vector<VoiceId>{wraps, sooner, wraps, sameFrame, wraps, later, wraps}));
}

TEST(MixerTimelineTest, WhenTheTimelineEndsAVoiceTheDeviceFinishesOrFadesIt) {
    auto half = Sound::fromSamples(1, constant(20000, 1, 16384));
    {
        SCOPED_TRACE("a few milliseconds behind: the last of it is heard");
        Mixer m(Mixer::Chain::Voices);
        EndLog ends(m);
        VoiceId v = m.play(half, 0, 0, 1);
        render(m, 20000 - 1000);
        m.advance(20000);
        m.deliverEnded();
        EXPECT_EQ(ends.ids, std::vector<VoiceId>{v});
        EXPECT_FALSE(m.isPlaying(v));
        EXPECT_EQ(m.activeVoices(), 1u);
        auto out = render(m, 1010);
        EXPECT_FLOAT_EQ(out[2 * 999], 0.5f);
        EXPECT_EQ(out[2 * 1000], 0.0f);
        m.advance(1);
        EXPECT_EQ(m.activeVoices(), 0u);
    }
    {
        SCOPED_TRACE("far behind: it fades out at once, without a click");
        Mixer m(Mixer::Chain::Voices);
        m.play(half, 0, 0, 1);
        render(m, 100);
        m.advance(20000);
        auto out = render(m, Mixer::EDGE_FRAMES + 10);
        EXPECT_LE(largestStep(out, 0.5f), 0.5f / Mixer::EDGE_FRAMES * 1.01f);
        EXPECT_EQ(out[2 * Mixer::EDGE_FRAMES], 0.0f);
        m.deliverEnded();
        EXPECT_EQ(m.activeVoices(), 0u);
    }
    {
        SCOPED_TRACE("never heard before its end, or before its stop: it never sounds late");
        Mixer m(Mixer::Chain::Voices);
        m.play(half, 0, 0, 1);
        VoiceId stopped = m.play(half, 0, 0, 1);
        m.advance(20000);
        m.stop(stopped);
        m.deliverEnded();
        EXPECT_EQ(m.activeVoices(), 0u);
        auto out = render(m, 64);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == 0; }));
    }
    {
        SCOPED_TRACE("ahead of the timeline: silent at its end, playing until the timeline gets there");
        Mixer m(Mixer::Chain::Voices);
        EndLog ends(m);
        VoiceId v = m.play(half, 0, 2, 1);
        auto out = render(m, 3 * 20000 + 10);
        EXPECT_FLOAT_EQ(out[2 * (3 * 20000 - 1)], 0.5f);
        EXPECT_EQ(out[2 * 3 * 20000], 0.0f);
        m.deliverEnded();
        EXPECT_TRUE(ends.ids.empty());
        EXPECT_TRUE(m.isPlaying(v));
        EXPECT_EQ(m.positionMs(v), 0);
        m.advance(2 * 20000 + 19999);
        EXPECT_DOUBLE_EQ(m.positionMs(v), 19999 * 1000.0 / 44100);  // the last pass
        m.advance(1);
        m.deliverEnded();
        EXPECT_EQ(ends.ids, std::vector<VoiceId>{v});
        EXPECT_DOUBLE_EQ(m.positionMs(v), 0);
    }
}

TEST(MixerTimelineTest, AStalledDeviceLetsNothingPileUpOrSoundLate) {
    Mixer m(Mixer::Chain::Voices);
    auto effect = Sound::fromSamples(1, constant(4410, 1, 8000));  // 0.1 s
    // Heard a little, then the device stops asking; the game goes on starting and stopping.
    VoiceId heard = m.play(effect, 0, 0, 1);
    render(m, 64);
    m.stop(heard);
    std::int64_t t = 0;
    for (; t < 240; ++t) {
        m.stop(m.play(effect, 0, 0, 1));
        m.play(effect, 0, 0, 1);
        m.advance(static_cast<std::size_t>(audio::framesInTick(t)));
        m.deliverEnded();
    }
    // What left the timeline over half a second ago is gone, not waiting for the device: the
    // effects of the last half second or so, not of all ten seconds.
    EXPECT_LE(m.activeVoices(), 2u * 16);
    for (std::int64_t end = t + 24; t < end; ++t) m.advance(static_cast<std::size_t>(audio::framesInTick(t)));
    EXPECT_EQ(m.activeVoices(), 0u);
    auto out = render(m, 64);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == 0; }));
}

}  // namespace
