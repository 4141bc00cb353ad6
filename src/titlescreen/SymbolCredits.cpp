/*
 * Adapts the sliding panel to the credits page and has the host close it once it has slid out.
 */
#include "titlescreen/SymbolCredits.h"

#include "titlescreen/MenuHost.h"

namespace titlescreen {

SymbolCredits::SymbolCredits(MenuHost* main) : SlidingPanel(main, "SymbolCredits") { name = "mSymbolCredits"; }

double SymbolCredits::slideHeight() const {
    auto background = getChildByName("mSymbolCreditsBackground");
    // Without the background the panel's own height serves.
    return background ? background->height() : height();
}

void SymbolCredits::onSlidOut() { mParent->showCredits(false); }

}  // namespace titlescreen
