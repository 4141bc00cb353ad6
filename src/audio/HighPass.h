#pragma once
// A fourth-order Butterworth high-pass (24 dB an octave) on stereo frames, in place: takes out
// of the effects the low rumble that small speakers cannot play and that would only spend the
// mix's headroom. Audio thread only.
#include <array>
#include <cstddef>

namespace audio {

class HighPass {
public:
    explicit HighPass(double cutoffHz);
    void process(float* stereo, std::size_t frames);
    void reset();
    // Nothing left ringing: silence in gives silence out, and need not be filtered.
    bool atRest() const;

private:
    struct Section {
        double b0, b1, b2, a1, a2;
        std::array<double, 2> z1{}, z2{};  // per channel
    };
    std::array<Section, 2> mSections;
};

}  // namespace audio
