/*
 * Lays out a run's figures as rows of digit clips beside the title and the picture of Tobo. The
 * setters for swaps, combos and points go through drawNumberRow(), which clears the old row,
 * creates a clip for each figure and places them from the left; setTime() joins two such rows with
 * a minutes mark. Digits, title and world number are both children of the screen and entries of
 * mAnimatedStuff, so whatever removes one must take it out of both.
 */
#include "worlds/overlays/FiguresScreen.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace worlds {

FiguresScreen::FiguresScreen(WorldHost* main, const char* symbol, const Layout& layout,
                             std::vector<Choice> choices, int firstChoice)
    : ResultScreen(main, symbol, std::move(choices), firstChoice), mLayout(layout) {
    mTitle = std::make_shared<HandDrawnClip>(layout.titleClass);
    mTitle->x = layout.titleX;
    mTitle->y = layout.titleY;
    addChild(mTitle);
    mSymbolTobo = std::make_shared<rt::Clip>("SymbolTobo");
    mSymbolTobo->mouseEnabled = false;
    mSymbolTobo->gotoAndStop(layout.toboFrame);
    mSymbolTobo->x = layout.toboX;
    mSymbolTobo->y = layout.toboY;
    addChild(mSymbolTobo);
    // Tobo stays off the stepped list because his clip is held on a single frame.
    mAnimatedStuff.push_back(mTitle);
}

// Asking for the title already shown keeps its clip, so its animation is not restarted. Otherwise
// the old clip leaves the stepped list as well as the screen, or updateAnimation() would go on
// stepping a title nobody sees.
void FiguresScreen::retitle(const char* symbol) {
    if (mTitle && mTitle->symbol() == symbol) return;
    if (mTitle) {
        dropStepped(mTitle);
        removeChild(mTitle);
    }
    mTitle = std::make_shared<HandDrawnClip>(symbol);
    mTitle->x = mLayout.titleX;
    mTitle->y = mLayout.titleY;
    addChild(mTitle);
    // The front is where the constructor put the first title, ahead of the digits and the world
    // number.
    mAnimatedStuff.insert(mAnimatedStuff.begin(), mTitle);
}

void FiguresScreen::addStepped(const std::shared_ptr<AnimatedClip>& clip) { mAnimatedStuff.push_back(clip); }

void FiguresScreen::dropStepped(const std::shared_ptr<AnimatedClip>& clip) {
    mAnimatedStuff.erase(std::remove(mAnimatedStuff.begin(), mAnimatedStuff.end(), clip), mAnimatedStuff.end());
}

void FiguresScreen::setLevel(int level) {
    if (mLevelSymbol) {
        dropStepped(mLevelSymbol);
        removeChild(mLevelSymbol);
        mLevelSymbol.reset();
    }
    mLevelValue = level;
    mLevelSymbol = createLevelNumber(level);
    // Outside worlds 1 to 10 there is no clip: the old number is already gone and the place stays
    // empty.
    if (!mLevelSymbol) return;
    mLevelSymbol->x = mLayout.levelX;
    mLevelSymbol->y = mLayout.levelY;
    addStepped(mLevelSymbol);
    addChild(mLevelSymbol);
}

void FiguresScreen::setSwap(int swapsMade) {
    drawNumberRow(swapsMade, mSwapValue, mSwapDigits, mLayout.swapX, mLayout.swapY);
}
void FiguresScreen::setCombo(int combosMade) {
    drawNumberRow(combosMade, mComboValue, mComboDigits, mLayout.comboX, mLayout.comboY);
}
void FiguresScreen::setPoint(int pointsObtained) {
    drawNumberRow(pointsObtained, mPointValue, mPointDigits, mLayout.pointX, mLayout.pointY);
}

void FiguresScreen::setTime(int minutesElapsed, int secondsElapsed) {
    if (minutesElapsed == mTimeMinutes || secondsElapsed == mTimeSeconds) return;
    clearDigits(mTimeMinutesDigits);
    clearDigits(mTimeSecondsDigits);
    if (mDigitApostrophe) {
        removeChild(mDigitApostrophe);
        mDigitApostrophe.reset();
    }
    mTimeMinutes = minutesElapsed;
    mTimeSeconds = secondsElapsed;
    // Seconds read with two figures, as on the clock during play: 12'03, not 12'3.
    if (secondsElapsed >= 0 && secondsElapsed < 10) createDecimalDigits(0, mTimeSecondsDigits);
    createDecimalDigits(secondsElapsed, mTimeSecondsDigits);
    createDecimalDigits(minutesElapsed, mTimeMinutesDigits);
    // Placing runs from left to right, minutes, mark, seconds, since each x is worked out from the
    // piece before it.
    placeRow(mTimeMinutesDigits, mLayout.timeX, mLayout.timeY);
    mDigitApostrophe = std::make_shared<DigitApostrophe>();
    mDigitApostrophe->y = mLayout.timeMarkY;
    if (mTimeMinutesDigits.empty()) {
        mDigitApostrophe->x = mLayout.timeX;
    } else {
        const auto& last = mTimeMinutesDigits.back();
        mDigitApostrophe->x = last->x + last->width() / 3 + DIGIT_X_OFFSET;
    }
    addChild(mDigitApostrophe);
    placeRow(mTimeSecondsDigits, mDigitApostrophe->x + mDigitApostrophe->width() / 3 + DIGIT_X_OFFSET,
             mLayout.timeY);
}

void FiguresScreen::drawNumberRow(int value, int& shown, Digits& digits, double x, double y) {
    // The shown values start at -1, so a first figure of 0 differs and is drawn.
    if (value == shown) return;
    clearDigits(digits);
    shown = value;
    createDecimalDigits(value, digits);
    placeRow(digits, x, y);
}

void FiguresScreen::placeRow(Digits& digits, double x, double y) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Only a third of the clip's width counts: after a digit 30 wide at x 327, the next stands
        // at 327 + 30 / 3 = 337.
        if (i > 0) x = digits[i - 1]->x + digits[i - 1]->width() / 3 + DIGIT_X_OFFSET;
        digits[i]->x = x;
        digits[i]->y = y;
    }
}

std::shared_ptr<AnimatedClip> FiguresScreen::createDigit(int digitValue) const { return createDigitClip(digitValue); }

void FiguresScreen::createDecimalDigits(int baseValue, Digits& digitArray) {
    // Widened before the sign is dropped, because the lowest int has no positive int counterpart.
    // A value of -45 gives the figures 4 and 5, and 0 still gives one figure.
    const std::string figures = std::to_string(std::llabs(static_cast<long long>(baseValue)));
    for (char f : figures) {
        auto digit = createDigit(f - '0');
        digitArray.push_back(digit);
        addChild(digit);
        addStepped(digit);
    }
}

// Undoes all that createDecimalDigits() did for these digits; emptying the array alone would leave
// them drawn and stepped.
void FiguresScreen::clearDigits(Digits& digitArray) {
    for (auto& digit : digitArray) {
        dropStepped(digit);
        removeChild(digit);
    }
    digitArray.clear();
}

void FiguresScreen::updateAnimation() {
    // A copy: nothing a step does may disturb the walk over the list.
    Digits stepped = mAnimatedStuff;
    for (auto& clip : stepped) clip->updateAnimation();
}

}  // namespace worlds
