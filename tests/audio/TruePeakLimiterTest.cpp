// The master's true-peak limiter: what a listener's meter reads of its output, and what it
// leaves alone.
#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
