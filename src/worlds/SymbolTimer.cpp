/*
 * Adds up the time between ticks instead of subtracting a fixed start, so a pause only has to move
 * the start of the current span. The tick handler connected in the constructor does the counting
 * and refreshes the text.
 */
#include "worlds/SymbolTimer.h"

#include "runtime/Runtime.h"

namespace worlds {
namespace {
std::uint32_t nowMs() { return static_cast<std::uint32_t>(rt::clock().nowMs()); }
std::string twoFigures(int v) { return std::string(v < 10 ? "0" : "").append(std::to_string(v)); }
}  // namespace

SymbolTimer::SymbolTimer() : rt::Clip("SymbolTimer") {
    mouseChildren = false;
    mTextMinutes = child<rt::TextField>("mTextMinutes");
    if (mTextMinutes) mTextMinutes->setChangesOften(true);
    mStartTime = nowMs();
    mIsPaused = false;
    mTick = rt::stage().onTick.connect([this] { onTick(); });
}

std::string SymbolTimer::format(int minutes, int seconds) {
    return twoFigures(minutes) + " ' " + twoFigures(seconds) + " \" ";
}

void SymbolTimer::pauseTimer(bool pause) {
    // Repeated calls change nothing; resuming a running timer would move mStartTime and lose the
    // time since the last tick.
    if (pause && !mIsPaused) {
        mIsPaused = true;
    } else if (!pause && mIsPaused) {
        // Without a new start the next tick would add the whole pause.
        mStartTime = nowMs();
        mIsPaused = false;
    }
}

void SymbolTimer::onTick() {
    if (mIsPaused) return;
    mCurrentTime = nowMs();
    mGameTime += mCurrentTime - mStartTime;
    mStartTime = mCurrentTime;
    // For 125300 ms this gives 125 seconds, split into 2 minutes and 5 seconds.
    int seconds = static_cast<int>(mGameTime / 1000);
    mMinutes = seconds / 60;
    mSeconds = seconds - mMinutes * 60;
    mStringMinutes = twoFigures(mMinutes) + " ' ";
    mStringSeconds = twoFigures(mSeconds) + " \" ";
    mShown = mStringMinutes + mStringSeconds;
    if (mTextMinutes) mTextMinutes->setText(mShown);
}

}  // namespace worlds
