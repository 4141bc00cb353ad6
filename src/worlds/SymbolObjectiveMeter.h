#pragma once
// The HUD objective: the floors cleared against the world's objective ("12 / 30"), then, once the
// objective is met, the floors still standing ("7 left") under a starred tower; in survival a
// pennant on the tower carries the group reached. A gauge fills the ticket as floors are cleared
// and turns gold when the objective is met. It only shows the world's counters.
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
    // The gauge's frame for those counters: 1 empty, OBJECTIVE_FILL_FRAMES full (met).
    static int fillFrame(int cleared, int objective, bool met);
    int shownFill() const { return mSymbolObjectiveFill ? mSymbolObjectiveFill->currentFrame() : 0; }

private:
    std::shared_ptr<rt::TextField> mTextObjective, mTextGroup;
    rt::ClipPtr mSymbolObjectiveFill;
    int mCleared = -1, mObjective = -1, mFloorsLeft = -1, mGroup = -1;
    bool mMet = false;
};

}  // namespace worlds
