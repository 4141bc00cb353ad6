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
    for (Section& s : mSections)
        for (std::size_t ch = 0; ch < 2; ++ch) {
            double z1 = s.z1[ch], z2 = s.z2[ch];
            for (std::size_t f = 0; f < frames; ++f) {
                const double x = stereo[2 * f + ch];
                const double y = s.b0 * x + z1;
                z1 = s.b1 * x - s.a1 * y + z2;
                z2 = s.b2 * x - s.a2 * y;
                stereo[2 * f + ch] = static_cast<float>(y);
            }
            // Denormals would slow the audio thread down on long silences.
            s.z1[ch] = std::fabs(z1) < 1e-20 ? 0 : z1;
            s.z2[ch] = std::fabs(z2) < 1e-20 ? 0 : z2;
        }
}

}  // namespace audio
