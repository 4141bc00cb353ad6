#pragma once
// A result screen that shows the run's figures in hand-inked digits beside a picture of Tobo:
// the victory and the end-of-survival screens. Both keep one list of the clips they step once a
// tick (the title, the world number and every digit), so that the ink shimmers.
#include <memory>
#include <vector>

#include "worlds/overlays/HandDrawnClips.h"
#include "worlds/overlays/ResultScreen.h"

namespace worlds {

class WorldHost;

class FiguresScreen : public ResultScreen {
public:
    using Digits = std::vector<std::shared_ptr<AnimatedClip>>;
    static constexpr double DIGIT_X_OFFSET = 0;

    // Where a screen puts its pieces, in its own coordinates.
    struct Layout {
        const char* titleClass;
        double titleX, titleY;
        double toboX, toboY;
        int toboFrame;  // Tobo's picture: 1 celebrating, 2 tired and proud
        double levelX, levelY;
        double swapX, swapY, comboX, comboY;
        double timeX, timeY, timeMarkY;
        double pointX, pointY;
    };

    // --- The figures (a value equal to the one shown changes nothing)
    void setLevel(int level);
    void setSwap(int swapsMade);
    void setCombo(int combosMade);
    void setTime(int minutesElapsed, int secondsElapsed);
    void setPoint(int pointsObtained);
    // Steps every clip of the stepped list once; Main calls it once a tick under the result.
    void updateAnimation();

    // --- Digit rows
    std::shared_ptr<AnimatedClip> createDigit(int digitValue) const;
    // The value in decimal (no sign, no leading zeros): one digit clip per figure from the left,
    // each appended to `digitArray`, added to the screen and to the stepped list.
    void createDecimalDigits(int baseValue, Digits& digitArray);
    // Takes each digit off the stepped list and the screen, and empties the array.
    void clearDigits(Digits& digitArray);

    // For tests and the display tree.
    const Digits& getSwapDigits() const { return mSwapDigits; }
    const Digits& getComboDigits() const { return mComboDigits; }
    const Digits& getPointDigits() const { return mPointDigits; }
    const Digits& getTimeMinutesDigits() const { return mTimeMinutesDigits; }
    const Digits& getTimeSecondsDigits() const { return mTimeSecondsDigits; }
    const std::shared_ptr<DigitApostrophe>& getDigitApostrophe() const { return mDigitApostrophe; }
    const std::shared_ptr<HandDrawnClip>& getLevelSymbol() const { return mLevelSymbol; }
    const std::shared_ptr<HandDrawnClip>& getTitle() const { return mTitle; }
    const std::shared_ptr<rt::Clip>& getSymbolTobo() const { return mSymbolTobo; }
    const Digits& getAnimatedStuff() const { return mAnimatedStuff; }

protected:
    FiguresScreen(WorldHost* main, const char* symbol, const Layout& layout, std::vector<Choice> choices,
                  int firstChoice);
    void drawNumberRow(int value, int& shown, Digits& digits, double x, double y);
    // Puts up the title drawing `symbol` in place of the one shown, at the same place.
    void retitle(const char* symbol);

private:
    void placeRow(Digits& digits, double x, double y);
    void addStepped(const std::shared_ptr<AnimatedClip>& clip);
    void dropStepped(const std::shared_ptr<AnimatedClip>& clip);

    Layout mLayout;
    std::shared_ptr<HandDrawnClip> mTitle;  // mVictoryText or mEndSurvivalText
    std::shared_ptr<rt::Clip> mSymbolTobo;
    int mLevelValue = -1;
    std::shared_ptr<HandDrawnClip> mLevelSymbol;
    int mSwapValue = -1, mComboValue = -1, mPointValue = -1;
    Digits mSwapDigits, mComboDigits, mPointDigits;
    int mTimeMinutes = -1, mTimeSeconds = -1;
    Digits mTimeMinutesDigits, mTimeSecondsDigits;
    std::shared_ptr<DigitApostrophe> mDigitApostrophe;
    Digits mAnimatedStuff;
};

}  // namespace worlds
