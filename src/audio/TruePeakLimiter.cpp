#include "audio/TruePeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

constexpr double RATE = 44100;
constexpr double RELEASE_SECONDS = 0.15;

float fromDb(double db) { return static_cast<float>(std::pow(10.0, db / 20)); }

}  // namespace

TruePeakLimiter::TruePeakLimiter(Search search)
    : mSearch(search),
      mAim(fromDb(AIM_DBTP)),
      mCeiling(fromDb(CEILING_DBTP)),
      mRelease(static_cast<float>(1 - std::exp(-1 / (RELEASE_SECONDS * RATE)))) {
    // The points a quarter, a half and three quarters of the way from frame j to j + 1, from
    // the frames j - HALF_TAPS + 1 .. j + HALF_TAPS: a windowed sinc (Blackman), each phase
    // scaled to pass a constant level unchanged.
    for (int k = 1; k < PHASES; ++k) {
        auto& taps = mTaps[static_cast<std::size_t>(k - 1)];
        double sum = 0;
        for (int t = 0; t < TAPS; ++t) {
            const double d = HALF_TAPS - 1 - t + static_cast<double>(k) / PHASES;
            const double sinc = std::sin(M_PI * d) / (M_PI * d);
            const double w = 0.42 + 0.5 * std::cos(M_PI * d / HALF_TAPS) + 0.08 * std::cos(2 * M_PI * d / HALF_TAPS);
            taps[static_cast<std::size_t>(t)] = static_cast<float>(sinc * w);
            sum += sinc * w;
        }
        for (float& c : taps) c = static_cast<float>(c / sum);
    }
    // No point between two frames lies further out than the frames around it times this.
    float reach = 1;
    for (const auto& taps : mTaps) {
        float sum = 0;
        for (float c : taps) sum += std::fabs(c);
        reach = std::max(reach, sum);
    }
    mQuiet = mAim / reach;
    reset();
}

void TruePeakLimiter::reset() {
    mHistory.fill(0);
    mRunPeak.fill(0);
    // Frame numbers start high enough that every look back lands on the silence before the start.
    mIn = HISTORY;
    mHoldFirst = mHoldCount = 0;
    mEnvelope = 1;
    mBox.fill(1);
    mBoxSum = LOOKAHEAD;
    mLowest.store(1, std::memory_order_relaxed);
    mLastPeak = 0;
    mLastFrames = 0;
}

float TruePeakLimiter::takeLowestGain() { return mLowest.exchange(1, std::memory_order_relaxed); }

void TruePeakLimiter::takeIn(std::size_t at, float left, float right) {
    mHistory[(at % HISTORY) * 2] = left;
    mHistory[(at % HISTORY) * 2 + 1] = right;
    const float peak = std::max(std::fabs(left), std::fabs(right));
    float& run = mRunPeak[(at / RUN) % mRunPeak.size()];
    run = at % RUN == 0 ? peak : std::max(run, peak);
}

bool TruePeakLimiter::quietAround(std::size_t j) const {
    // The estimate reads frames j - HALF_TAPS + 1 .. j + HALF_TAPS, the newest taken in: two
    // runs at most, the second one perhaps not complete yet.
    const std::size_t first = (j + 1 - HALF_TAPS) / RUN, last = (j + HALF_TAPS) / RUN;
    return std::max(mRunPeak[first % mRunPeak.size()], mRunPeak[last % mRunPeak.size()]) <= mQuiet;
}

float TruePeakLimiter::neededGain(std::size_t j) const {
    float peak = 0;
    for (int ch = 0; ch < 2; ++ch) {
        peak = std::max(peak, std::fabs(frame(ch, j)));
        const std::size_t first = j + 1 - HALF_TAPS;
        for (const auto& taps : mTaps) {
            float y = 0;
            for (int t = 0; t < TAPS; ++t) y += taps[static_cast<std::size_t>(t)] * frame(ch, first + static_cast<std::size_t>(t));
            peak = std::max(peak, std::fabs(y));
        }
    }
    return peak > mAim ? mAim / peak : 1.0f;
}

float TruePeakLimiter::holdMinimum(float g) {
    const std::size_t at = mIn;
    constexpr std::size_t SLOTS = HOLD + 1;
    // Values not below the new one can never be the minimum again.
    while (mHoldCount > 0 && mHoldGain[(mHoldFirst + mHoldCount - 1) % SLOTS] >= g) --mHoldCount;
    mHoldGain[(mHoldFirst + mHoldCount) % SLOTS] = g;
    mHoldAt[(mHoldFirst + mHoldCount) % SLOTS] = at;
    ++mHoldCount;
    while (mHoldAt[mHoldFirst] + HOLD <= at) {
        mHoldFirst = (mHoldFirst + 1) % SLOTS;
        --mHoldCount;
    }
    return mHoldGain[mHoldFirst];
}

bool TruePeakLimiter::atRest() const {
    if (mEnvelope != 1 || mBoxSum != LOOKAHEAD) return false;
    if (mHoldCount > 0 && mHoldGain[mHoldFirst] != 1) return false;  // the hold's smallest gain
    for (float b : mBox)
        if (b != 1) return false;
    return true;
}

void TruePeakLimiter::passDelayed(float* stereo, std::size_t frames) {
    // Frame by frame, every frame would need a gain of 1, hold it, leave the envelope and the
    // box at 1, and come out as the frame LATENCY before it; the hold would keep only the last.
    for (std::size_t f = 0; f < frames; ++f) {
        const std::size_t i = mIn + f;
        takeIn(i, stereo[2 * f], stereo[2 * f + 1]);
        const std::size_t out = i - LATENCY;
        stereo[2 * f] = std::clamp(frame(0, out), -mCeiling, mCeiling);
        stereo[2 * f + 1] = std::clamp(frame(1, out), -mCeiling, mCeiling);
    }
    mIn += frames;
    mHoldFirst = 0;
    mHoldCount = 1;
    mHoldGain[0] = 1;
    mHoldAt[0] = mIn - 1;
}

void TruePeakLimiter::process(float* stereo, std::size_t frames) {
    // Most of the time the mix is well under the ceiling: when this block and the one before
    // stay so low that not even a point between frames can reach it, no frame needs its peak
    // estimated.
    float blockPeak = 0;
    for (std::size_t i = 0; i < 2 * frames; ++i) blockPeak = std::max(blockPeak, std::fabs(stereo[i]));
    // (A frame's estimate reaches TAPS frames back: into the block before, not further.)
    const bool quiet = mSearch == Search::WhereNeeded && frames >= TAPS && mLastFrames >= TAPS &&
                       std::max(blockPeak, mLastPeak) <= mQuiet;
    mLastPeak = blockPeak;
    mLastFrames = frames;
    if (quiet && frames > 0 && atRest()) return passDelayed(stereo, frames);
    float lowest = 1;
    for (std::size_t f = 0; f < frames; ++f) {
        const std::size_t i = mIn;
        takeIn(i, stereo[2 * f], stereo[2 * f + 1]);
        // Frame j has all the frames its interpolation needs now; the frame that leaves is the
        // one whose look-ahead covers j's peak. Within a loud block, most frames still lie
        // where no peak can reach the aim.
        const std::size_t j = i - HALF_TAPS;
        const bool skip = quiet || (mSearch == Search::WhereNeeded && quietAround(j));
        const float held = holdMinimum(skip ? 1.0f : neededGain(j));
        mEnvelope = held < mEnvelope ? held : mEnvelope + (held - mEnvelope) * mRelease;
        if (mEnvelope > 0.99999f) mEnvelope = 1;  // recovered: the mix passes exactly as it is
        const std::size_t slot = j % LOOKAHEAD;
        mBoxSum += mEnvelope - mBox[slot];
        mBox[slot] = mEnvelope;
        const float gain = std::min(1.0f, static_cast<float>(mBoxSum / LOOKAHEAD));
        lowest = std::min(lowest, gain);
        const std::size_t out = j - LOOKAHEAD;
        stereo[2 * f] = std::clamp(frame(0, out) * gain, -mCeiling, mCeiling);
        stereo[2 * f + 1] = std::clamp(frame(1, out) * gain, -mCeiling, mCeiling);
        ++mIn;
    }
    if (lowest < mLowest.load(std::memory_order_relaxed)) mLowest.store(lowest, std::memory_order_relaxed);
}

}  // namespace audio
