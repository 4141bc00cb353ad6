#pragma once
// The HUD clock: play time in real milliseconds since the world was made, shown as
// "MM ' SS \" ". It stops while paused and the paused time is never counted.
#include <cstdint>
#include <string>

#include "runtime/Clip.h"
#include "runtime/TextField.h"

namespace worlds {

class SymbolTimer : public rt::Clip {
public:
    SymbolTimer();
    void pauseTimer(bool pause);
    int getMinutes() const { return mMinutes; }
    int getSeconds() const { return mSeconds; }
    int getGameTime() const { return static_cast<int>(mGameTime); }
    void removeAllEventListeners() { mTick.disconnect(); }
    bool isPaused() const { return mIsPaused; }
    const std::string& shownText() const { return mShown; }

    static std::string format(int minutes, int seconds);

private:
    void onTick();
    std::shared_ptr<rt::TextField> mTextMinutes;
    std::uint32_t mStartTime = 0, mCurrentTime = 0, mGameTime = 0;
    int mMinutes = 0, mSeconds = 0;
    bool mIsPaused = false;
    std::string mStringMinutes, mStringSeconds, mShown;
    rt::Connection mTick;
};

}  // namespace worlds
