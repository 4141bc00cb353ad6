#pragma once
// The HUD score: the run's total, in white-outlined figures.
#include "runtime/Clip.h"
#include "runtime/TextField.h"

namespace worlds {

class SymbolScore : public rt::Clip {
public:
    SymbolScore();
    void updateScore(int score);  // adds to the total and shows it
    int getScore() const { return mTotalScore; }
    void removeAllEventListeners() {}

private:
    std::shared_ptr<rt::TextField> mTextScore;
    int mTotalScore = 0;
};

// The best points recorded for this world, shown as "Best: N".
class SymbolBestScore : public rt::Clip {
public:
    SymbolBestScore();
    void changeScoreText(const std::string& txt);
    void removeAllEventListeners() {}
    std::string text() const { return mTextBestScore ? mTextBestScore->text() : std::string(); }

private:
    std::shared_ptr<rt::TextField> mTextBestScore;
};

}  // namespace worlds
