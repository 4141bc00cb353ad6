// The master's true-peak limiter: what a listener's meter reads of its output, and what it
// leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "audio/LoudnessMeter.h"
#include "audio/TruePeakLimiter.h"

using audio::TruePeakLimiter;

namespace {

std::vector<float> sine(std::size_t frames, double hz, double amplitude, double phase = 0) {
    std::vector<float> s(2 * frames);
    for (std::size_t i = 0; i < frames; ++i)
        s[2 * i] = s[2 * i + 1] = static_cast<float>(amplitude * std::sin(2 * M_PI * hz * static_cast<double>(i) / 44100 + phase));
    return s;
}

std::vector<float> limited(std::vector<float> s, TruePeakLimiter& l) {
    for (std::size_t at = 0; at < s.size() / 2; at += 1024) l.process(s.data() + 2 * at, std::min<std::size_t>(1024, s.size() / 2 - at));
    return s;
}

TEST(TruePeakLimiterTest, AQuietMixPassesUnchangedOnlyDelayed) {
    TruePeakLimiter l;
    const auto in = sine(10000, 440, 0.8);  // true peak -1.9 dBTP
    const auto out = limited(in, l);
    for (std::size_t i = TruePeakLimiter::LATENCY; i < 10000; ++i) ASSERT_EQ(out[2 * i], in[2 * (i - TruePeakLimiter::LATENCY)]) << i;
    EXPECT_EQ(l.takeLowestGain(), 1.0f);
}

// Peaks between the samples count: a tone at a quarter of the rate, sampled 45 degrees off its
// crests, reads 3 dB under its true peak on the samples alone.
TEST(TruePeakLimiterTest, TruePeaksStayUnderTheCeilingAndTheGainComesBack) {
    struct Case {
        const char* name;
        double hz, amplitude, phase;
    };
    for (const Case& c : {Case{"between the samples", 11025, 1.3, M_PI / 4}, Case{"a loud bass", 60, 2.0, 0},
                          Case{"a sudden loud high tone", 7000, 1.6, 0.3}}) {
        SCOPED_TRACE(c.name);
        TruePeakLimiter l;
        std::vector<float> in = sine(4410, 220, 0.3);
        const auto loud = sine(8820, c.hz, c.amplitude, c.phase);
        in.insert(in.end(), loud.begin(), loud.end());
        const auto after = sine(44100, 220, 0.3);
        in.insert(in.end(), after.begin(), after.end());
        const auto out = limited(in, l);
        EXPECT_LE(audiotest::LoudnessMeter(out).truePeak(0, out.size() / 2), TruePeakLimiter::CEILING_DBTP);
        EXPECT_LT(l.takeLowestGain(), 0.8f);
        // Half a second after the loud stretch, the quiet tone is back at its own level.
        const std::size_t late = 4410 + 8820 + 22050 + TruePeakLimiter::LATENCY;
        float peak = 0;
        for (std::size_t i = late; i < late + 2000; ++i) peak = std::max(peak, std::fabs(out[2 * i]));
        EXPECT_NEAR(peak, 0.3f, 0.01f);
    }
}

// Blocks of every size, quiet stretches, digital silence, loud bursts and their release, levels
// just under and over where a true peak could reach the aim: skipping the estimate where the
// samples cannot reach it changes no sample.
TEST(TruePeakLimiterTest, SkippingTheSearchWhereNoPeakCanReachTheAimChangesNoSample) {
    std::vector<float> in;
    auto add = [&in](const std::vector<float>& s) { in.insert(in.end(), s.begin(), s.end()); };
    add(sine(30000, 220, 0.3));
    add(std::vector<float>(2 * 9000, 0.0f));
    add(sine(5000, 11025, 1.3, M_PI / 4));
    add(sine(30000, 440, 0.3));
    for (double level : {0.62, 0.66, 0.7, 0.75, 0.86, 0.9}) add(sine(6000, 9000, level, level));
    // Crests between the samples, the samples themselves under the aim.
    for (double level : {0.8, 1.0, 1.15}) add(sine(6000, 11025, level, M_PI / 4));
    add(sine(4000, 60, 2.0));
    add(std::vector<float>(2 * 20000, 0.0f));
    TruePeakLimiter shortcut, full(TruePeakLimiter::Search::Everywhere);
    std::vector<float> a = in, b = in;
    const std::size_t blocks[] = {512, 7, 1024, 16, 300, 15, 512, 4096, 1};
    for (std::size_t at = 0, k = 0; at < in.size() / 2; ++k) {
        const std::size_t n = std::min(blocks[k % std::size(blocks)], in.size() / 2 - at);
        shortcut.process(a.data() + 2 * at, n);
        full.process(b.data() + 2 * at, n);
        at += n;
    }
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "frame " << i / 2;
    EXPECT_EQ(shortcut.takeLowestGain(), full.takeLowestGain());
}

}  // namespace
