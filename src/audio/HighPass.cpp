#include "audio/HighPass.h"

#include <cmath>

namespace audio {
namespace {

constexpr double RATE = 44100;

// One second-order high-pass section (bilinear transform) of quality q.
auto section(double cutoffHz, double q) {
    const double w = 2 * M_PI * cutoffHz / RATE;
    const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    return std::array<double, 5>{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

}  // namespace

HighPass::HighPass(double cutoffHz) {
    // The two qualities of a fourth-order Butterworth response.
    const double qs[2] = {0.5411961001461970, 1.3065629648763766};
    for (int s = 0; s < 2; ++s) {
        const auto k = section(cutoffHz, qs[s]);
        mSections[static_cast<std::size_t>(s)] = {k[0], k[1], k[2], k[3], k[4], {}, {}};
    }
}

void HighPass::reset() {
    for (Section& s : mSections) s.z1 = s.z2 = {};
}

bool HighPass::atRest() const {
    for (const Section& s : mSections)
        for (std::size_t ch = 0; ch < 2; ++ch)
            if (s.z1[ch] != 0 || s.z2[ch] != 0) return false;
    return true;
}

void HighPass::process(float* stereo, std::size_t frames) {
    // Both sections in one pass, frame by frame, the two channels side by side: each sample
    // takes the very steps it would section by section (the first section's output rounded to
    // a float before the second, as it is when it is stored between them).
    Section& a = mSections[0];
    Section& b = mSections[1];
    double az1[2] = {a.z1[0], a.z1[1]}, az2[2] = {a.z2[0], a.z2[1]};
    double bz1[2] = {b.z1[0], b.z1[1]}, bz2[2] = {b.z2[0], b.z2[1]};
    for (std::size_t f = 0; f < frames; ++f)
        for (std::size_t ch = 0; ch < 2; ++ch) {
            const double x = stereo[2 * f + ch];
            const double y = a.b0 * x + az1[ch];
            az1[ch] = a.b1 * x - a.a1 * y + az2[ch];
            az2[ch] = a.b2 * x - a.a2 * y;
            const double u = static_cast<float>(y);
            const double v = b.b0 * u + bz1[ch];
            bz1[ch] = b.b1 * u - b.a1 * v + bz2[ch];
            bz2[ch] = b.b2 * u - b.a2 * v;
            stereo[2 * f + ch] = static_cast<float>(v);
        }
    // Denormals would slow the audio thread down on long silences.
    auto settle = [](double z) { return std::fabs(z) < 1e-20 ? 0 : z; };
    for (std::size_t ch = 0; ch < 2; ++ch) {
        a.z1[ch] = settle(az1[ch]);
        a.z2[ch] = settle(az2[ch]);
        b.z1[ch] = settle(bz1[ch]);
        b.z2[ch] = settle(bz2[ch]);
    }
}

}  // namespace audio
