/*
 * Turns the world's counters into a label, a group figure and a gauge frame. The constructor looks
 * up the named children and stops both timelines; after that show compares the new figures with
 * the last ones and redraws on a difference. Each child is tested before use, so the meter also
 * works with art that has none of them.
 */
#include "worlds/SymbolObjectiveMeter.h"
#include "runtime/Translate.h"

#include <algorithm>
#include <cmath>

#include "art/hud/HudArt.h"

namespace worlds {

SymbolObjectiveMeter::SymbolObjectiveMeter() : rt::Clip("SymbolObjectiveMeter") {
    mouseChildren = false;
    mouseEnabled = false;
    mTextObjective = child<rt::TextField>("mTextObjective");
    mTextGroup = child<rt::TextField>("mTextGroup");
    for (const auto& t : {mTextObjective, mTextGroup})
        if (t) t->setChangesOften(true);
    mSymbolObjectiveFill = child<rt::Clip>("mSymbolObjectiveFill");
    if (mSymbolObjectiveFill) mSymbolObjectiveFill->gotoAndStop(1);
    gotoAndStop(1);
}

int SymbolObjectiveMeter::fillFrame(int cleared, int objective, bool met) {
    constexpr int full = art::hud::OBJECTIVE_FILL_FRAMES;
    if (met) return full;
    if (objective <= 0) return 1;
    // Full only once met: a count one short of the goal stays a step short of full.
    int frame = 1 + static_cast<int>(std::floor(static_cast<double>(cleared) / objective * (full - 1)));
    // With met false, 30 of 30 computes the full frame and is held one below it; a negative count
    // is raised to 1.
    return std::clamp(frame, 1, full - 1);
}

void SymbolObjectiveMeter::show(int cleared, int objective, bool met, int floorsLeft, int group) {
    cleared = std::max(0, std::min(cleared, objective));
    floorsLeft = std::max(0, floorsLeft);
    // The stored figures start at -1 while a clamped count is at least 0, so the first call gets
    // past this test and draws.
    if (cleared == mCleared && objective == mObjective && met == mMet && floorsLeft == mFloorsLeft && group == mGroup)
        return;
    mCleared = cleared;
    mObjective = objective;
    mMet = met;
    mFloorsLeft = floorsLeft;
    mGroup = group;
    // Frames 1 and 2 serve play without a group, 3 and 4 with one; the second of each pair means
    // met.
    gotoAndStop((group > 0 ? 3 : 1) + (met ? 1 : 0));
    if (mTextObjective)
        mTextObjective->setText(met ? rt::fillIn(rt::tr("%d left"), {std::to_string(floorsLeft)})
                                    : std::to_string(cleared) + " / " + std::to_string(objective));
    if (mTextGroup) mTextGroup->setText(group > 0 ? std::to_string(group) : std::string());
    if (mSymbolObjectiveFill) mSymbolObjectiveFill->gotoAndStop(fillFrame(cleared, objective, met));
}

}  // namespace worlds
