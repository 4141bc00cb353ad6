/*
 * Shows two figures in outlined text: a running total that grows with each gain, and a best score
 * handed over as ready text.
 */
#include "worlds/SymbolScore.h"
#include "runtime/Translate.h"

namespace worlds {
namespace {
// The white outline around the figures of both score displays.
void outline(const std::shared_ptr<rt::TextField>& t) {
    if (!t) return;
    t->style().glowColor = 0xFFFFFF;
    // A radius the text field already has is kept; only a missing one becomes 3.
    if (t->style().glowRadius <= 0) t->style().glowRadius = 3;
}
}  // namespace

SymbolScore::SymbolScore() : rt::Clip("SymbolScore") {
    mouseChildren = false;
    mTextScore = child<rt::TextField>("mTextScore");
    outline(mTextScore);
    if (mTextScore) mTextScore->setChangesOften(true);
}

void SymbolScore::updateScore(int score) {
    // Takes the gain, not the new total: 50 and then 100 shows 150.
    mTotalScore += score;
    if (mTextScore) mTextScore->setText(std::to_string(mTotalScore));
}

SymbolBestScore::SymbolBestScore() : rt::Clip("SymbolBestScore") {
    mouseChildren = false;
    mTextBestScore = child<rt::TextField>("mTextBestScore");
    outline(mTextBestScore);
}

void SymbolBestScore::changeScoreText(const std::string& txt) {
    // The pattern is translated before the figure goes in, so the lookup key stays the same for
    // every score.
    if (mTextBestScore) mTextBestScore->setText(rt::fillIn(rt::tr("Best: %s"), {txt}));
}

}  // namespace worlds
