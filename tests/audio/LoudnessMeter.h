#pragma once
// Measures rendered stereo sound (interleaved floats at 44100 Hz) as a listener's meter does:
// K-weighted loudness in LUFS over any stretch, the loudest short window, the gated integrated
// loudness of a whole run, and the true peak (8 times oversampled) in dBTP. Kept apart from the
// mixer's own limiter: its interpolation is longer and its code is not shared, so the test of
// the limiter does not grade itself.
#include <cstddef>
#include <vector>

namespace audiotest {

class LoudnessMeter {
public:
    explicit LoudnessMeter(const std::vector<float>& stereo);

    std::size_t frames() const { return mFrames; }
    // Loudness of frames [from, from + count), in LUFS (-inf for silence).
    double loudness(std::size_t from, std::size_t count) const;
    // The loudest window of `window` frames that starts in [from, to), stepping by a fifth of it.
    double loudestWindow(std::size_t from, std::size_t to, std::size_t window) const;
    // Integrated loudness over [from, to): 400 ms blocks, 75 % overlap, the absolute (-70 LUFS)
    // and relative (-10 LU) gates.
    double integrated(std::size_t from, std::size_t to) const;
    // Largest true peak over [from, to), dBTP.
    double truePeak(std::size_t from, std::size_t to) const;

private:
    std::size_t mFrames;
    // Running sums of the squared K-weighted signal, both channels added: prefix[i] covers
    // frames [0, i).
    std::vector<double> mPrefix;
    const std::vector<float>& mStereo;
};

}  // namespace audiotest
