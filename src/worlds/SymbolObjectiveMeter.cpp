#include "worlds/SymbolObjectiveMeter.h"

#include <algorithm>

namespace worlds {

SymbolObjectiveMeter::SymbolObjectiveMeter() : rt::Clip("SymbolObjectiveMeter") {
    mouseChildren = false;
    mouseEnabled = false;
    mTextObjective = child<rt::TextField>("mTextObjective");
    mTextGroup = child<rt::TextField>("mTextGroup");
    gotoAndStop(1);
}

void SymbolObjectiveMeter::show(int cleared, int objective, bool met, int floorsLeft, int group) {
    cleared = std::max(0, std::min(cleared, objective));
    floorsLeft = std::max(0, floorsLeft);
    if (cleared == mCleared && objective == mObjective && met == mMet && floorsLeft == mFloorsLeft && group == mGroup)
        return;
    mCleared = cleared;
    mObjective = objective;
    mMet = met;
    mFloorsLeft = floorsLeft;
    mGroup = group;
    gotoAndStop((group > 0 ? 3 : 1) + (met ? 1 : 0));
    if (mTextObjective)
        mTextObjective->setText(met ? std::to_string(floorsLeft) + " left"
                                    : std::to_string(cleared) + " / " + std::to_string(objective));
    if (mTextGroup) mTextGroup->setText(group > 0 ? std::to_string(group) : std::string());
}

}  // namespace worlds
