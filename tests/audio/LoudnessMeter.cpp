/*
 * Turns a stereo capture into level readings. The constructor runs each channel through the two
 * K-weighting filters once and keeps running sums of the squares, so the loudness methods get the
 * mean square of a stretch from one subtraction instead of filtering again. The true peak ignores
 * those sums and interpolates the raw samples, which are held by reference: the caller's vector
 * must outlive the meter and stay unchanged.
 */
#include "audio/LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace audiotest {
namespace {

// The filters take their coefficients from this rate, but integrated() has its block lengths
// written out in frames, so the two must change together.
constexpr double RATE = 44100;

// Coefficients come already divided by a0. z1 and z2 carry the signal's history, so each channel
// needs its own copy.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double step(double x) {
        double y = b0 * x + z1;
        // Needs the old z2, so it must run before z2 is overwritten.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K weighting, for 44100 Hz: a high shelf (+4 dB above about 1.7 kHz)
// and a high-pass near 38 Hz.
Biquad shelf() {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(M_PI * f0 / RATE);
    const double vh = std::pow(10.0, gainDb / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad lowCut() {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(M_PI * f0 / RATE);
    const double a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double toLufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}

}  // namespace

LoudnessMeter::LoudnessMeter(const std::vector<float>& stereo)
    : mFrames(stereo.size() / 2), mPrefix(mFrames + 1), mStereo(stereo) {
    // The filters run from frame 0 without a reset, so a stretch measured later includes the
    // ringing of what came before it.
    Biquad s[2] = {shelf(), shelf()}, c[2] = {lowCut(), lowCut()};
    for (std::size_t i = 0; i < mFrames; ++i) {
        double sum = 0;
        for (int ch = 0; ch < 2; ++ch) {
            double y = c[ch].step(s[ch].step(stereo[2 * i + static_cast<std::size_t>(ch)]));
            sum += y * y;
        }
        mPrefix[i + 1] = mPrefix[i] + sum;
    }
}

double LoudnessMeter::loudness(std::size_t from, std::size_t count) const {
    const std::size_t to = std::min(mFrames, from + count);
    // Also catches a count of 0, which would otherwise divide by zero.
    if (from >= to) return -std::numeric_limits<double>::infinity();
    return toLufs((mPrefix[to] - mPrefix[from]) / static_cast<double>(to - from));
}

double LoudnessMeter::loudestWindow(std::size_t from, std::size_t to, std::size_t window) const {
    double best = -std::numeric_limits<double>::infinity();
    // At least 1, or a window under 5 frames would never advance. A window of 2205 moves by 441.
    const std::size_t stride = std::max<std::size_t>(1, window / 5);
    // A window may run past `to` but not past the capture; if none fits, the result is -inf.
    for (std::size_t at = from; at < to && at + window <= mFrames; at += stride) best = std::max(best, loudness(at, window));
    return best;
}

double LoudnessMeter::integrated(std::size_t from, std::size_t to) const {
    const std::size_t block = 17640, hop = 4410;  // 400 ms, 100 ms
    std::vector<double> blocks;
    for (std::size_t at = from; at + block <= std::min(to, mFrames); at += hop) {
        const double ms = (mPrefix[at + block] - mPrefix[at]) / static_cast<double>(block);
        if (toLufs(ms) > -70) blocks.push_back(ms);
    }
    auto gatedMean = [&](double gate) {
        double sum = 0;
        std::size_t n = 0;
        for (double ms : blocks)
            if (toLufs(ms) > gate) sum += ms, ++n;
        return n ? sum / static_cast<double>(n) : 0.0;
    };
    // Blocks with mean squares 1 and 0.01 average 0.505, about -3.7 LUFS, so the gate is about
    // -13.7; the second block, at -20.7, drops out and the result is -0.69. With no blocks, both
    // passes give -inf.
    const double relative = toLufs(gatedMean(-70)) - 10;
    return toLufs(gatedMean(relative));
}

double LoudnessMeter::truePeak(std::size_t from, std::size_t to) const {
    // Windowed-sinc interpolation at 8 times the rate, 48 taps a phase (Blackman window).
    constexpr int PHASES = 8, HALF = 24;
    static const std::vector<double> taps = [] {
        std::vector<double> t(PHASES * 2 * HALF);
        for (int p = 0; p < PHASES; ++p)
            for (int i = 0; i < 2 * HALF; ++i) {
                const double x = (i - HALF) + static_cast<double>(p) / PHASES;  // from the frame to the point
                const double sinc = x == 0 ? 1 : std::sin(M_PI * x) / (M_PI * x);
                const double w = 0.42 + 0.5 * std::cos(M_PI * x / HALF) + 0.08 * std::cos(2 * M_PI * x / HALF);
                t[static_cast<std::size_t>(p * 2 * HALF + i)] = sinc * (std::fabs(x) < HALF ? w : 0);
            }
        return t;
    }();
    to = std::min(to, mFrames);
    double peak = 0;
    for (std::size_t j = from; j < to; ++j)
        for (int ch = 0; ch < 2; ++ch) {
            peak = std::max(peak, static_cast<double>(std::fabs(mStereo[2 * j + static_cast<std::size_t>(ch)])));
            // Phase 0 is the frame itself, already read above.
            for (int p = 1; p < PHASES; ++p) {
                double y = 0;
                for (int i = 0; i < 2 * HALF; ++i) {
                    // The point lies between frames j and j + 1: taps reach from j - HALF + 1 to j + HALF.
                    const auto at = static_cast<std::ptrdiff_t>(j) + HALF - i;
                    // Frames outside the capture count as silence, while those outside [from, to)
                    // still contribute.
                    if (at < 0 || at >= static_cast<std::ptrdiff_t>(mFrames)) continue;
                    y += taps[static_cast<std::size_t>(p * 2 * HALF + i)] * mStereo[2 * static_cast<std::size_t>(at) + static_cast<std::size_t>(ch)];
                }
                peak = std::max(peak, std::fabs(y));
            }
        }
    return peak > 0 ? 20 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}

}  // namespace audiotest
