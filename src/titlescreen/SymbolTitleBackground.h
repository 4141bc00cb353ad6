#pragma once
// The title screen: the night town with Tobo under his lamp, the game's name on its sign, and the
// play pad that leads to the main menu.
#include "runtime/Clip.h"
#include "runtime/Signal.h"

namespace titlescreen {

class MenuHost;
class OptionSelected;

class SymbolTitleBackground : public rt::Clip {
public:
    explicit SymbolTitleBackground(MenuHost* main);
    void removeAllEventListeners();

private:
    MenuHost* mParent;
    std::shared_ptr<OptionSelected> mButtonPlay;
    rt::Connections mConnections;
};

}  // namespace titlescreen
