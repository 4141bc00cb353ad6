#pragma once
// The HUD objective: the floors cleared against the world's objective ("12 / 30"), then, once the
// objective is met, the floors still standing ("7 left") under a starred tower; in survival a
// pennant on the tower carries the group reached. It only shows the world's counters.
#include <string>

#include "runtime/Clip.h"
#include "runtime/TextField.h"

namespace worlds {

class SymbolObjectiveMeter : public rt::Clip {
public:
    SymbolObjectiveMeter();
    // group 0 outside survival. Changes the display only when a figure changed.
    void show(int cleared, int objective, bool met, int floorsLeft, int group);
    std::string shownText() const { return mTextObjective ? mTextObjective->text() : std::string(); }
    std::string groupText() const { return mTextGroup ? mTextGroup->text() : std::string(); }

private:
    std::shared_ptr<rt::TextField> mTextObjective, mTextGroup;
    int mCleared = -1, mObjective = -1, mFloorsLeft = -1, mGroup = -1;
    bool mMet = false;
};

}  // namespace worlds
