#pragma once
// The last stage of the mix: keeps the true peak of the output (the peak of the waveform the
// sound card reconstructs, between the samples as well as on them) under -1 dBTP.
//
// Each frame's true peak is estimated at four times the sample rate. The gain a loud frame
// needs is held for a short look-ahead and smoothed over it, so that the gain is already down
// when the peak arrives and never moves in a step; it recovers over about 150 ms. The output is
// the input delayed by LATENCY frames. A mix that stays under the ceiling passes unchanged.
// Audio thread only; it neither allocates nor frees after construction.
#include <array>
#include <atomic>
#include <cstddef>

namespace audio {

class TruePeakLimiter {
public:
    // Half the interpolation filter's length, and the look-ahead over which the gain falls.
    static constexpr int HALF_TAPS = 8;
    static constexpr int LOOKAHEAD = 64;
    static constexpr int LATENCY = HALF_TAPS + LOOKAHEAD;
    // What the output's true peak never exceeds, and the slightly lower level the limiter aims
    // for (the four-fold estimate can miss the very top of a peak by a little).
    static constexpr double CEILING_DBTP = -1.0;
    static constexpr double AIM_DBTP = -1.3;

    // Where the true peak is estimated: only where the samples could reach the aim (the mix as
    // the game plays it), or on every frame (the same output, for comparison).
    enum class Search { WhereNeeded, Everywhere };
    explicit TruePeakLimiter(Search search = Search::WhereNeeded);

    // Limits `frames` stereo frames in place (interleaved left, right).
    void process(float* stereo, std::size_t frames);
    // Back to silence and unity gain.
    void reset();

    // The lowest gain applied since the last call (1: nothing was turned down).
    float takeLowestGain();

private:
    static constexpr int TAPS = 2 * HALF_TAPS;
    static constexpr int PHASES = 4;
    // Frames of input kept for the interpolation and for the delayed output.
    static constexpr int HISTORY = 128;  // a power of two above LATENCY + TAPS
    static constexpr int HOLD = LOOKAHEAD + 2;
    static_assert(HISTORY >= LATENCY + TAPS);

    float frame(int channel, std::size_t at) const { return mHistory[(at % HISTORY) * 2 + static_cast<std::size_t>(channel)]; }
    // Takes frame `at` into the history, and its sample peak into its run's.
    void takeIn(std::size_t at, float left, float right);
    // Whether no point near frame `j` can reach the aim: the sample peak of the runs that hold
    // the frames its estimate reads is low enough.
    bool quietAround(std::size_t j) const;
    // The gain frame `j` may have at most, from its true peak.
    float neededGain(std::size_t j) const;
    // The smallest needed gain of the last HOLD frames, with `g` pushed for the newest one.
    float holdMinimum(float g);
    // Whether the gain is 1 and stays 1 for as long as every frame needs none: nothing in the
    // look-ahead, the hold or the release.
    bool atRest() const;
    // A block under the aim, the limiter at rest: the output is the input delayed, unchanged.
    void passDelayed(float* stereo, std::size_t frames);

    std::array<std::array<float, TAPS>, PHASES - 1> mTaps{};
    std::array<float, HISTORY * 2> mHistory{};
    // The sample peak of each run of RUN frames, for the last few runs.
    static constexpr std::size_t RUN = TAPS;
    std::array<float, 4> mRunPeak{};
    std::size_t mIn = 0;  // frames taken in so far

    // The sliding minimum: needed gains with their frame, oldest first, increasing.
    std::array<float, HOLD + 1> mHoldGain{};
    std::array<std::size_t, HOLD + 1> mHoldAt{};
    std::size_t mHoldFirst = 0, mHoldCount = 0;

    float mEnvelope = 1;  // the held gain after its release
    std::array<float, LOOKAHEAD> mBox{};  // the last LOOKAHEAD envelope values
    double mBoxSum = LOOKAHEAD;
    float mLastPeak = 0;  // the previous block's sample peak, and its length
    std::size_t mLastFrames = 0;
    float mQuiet = 0;     // a sample peak under which no true peak can reach the aim
    Search mSearch;
    float mAim;
    float mCeiling;
    float mRelease;
    std::atomic<float> mLowest{1};  // read by the game thread for diagnostics
};

}  // namespace audio
