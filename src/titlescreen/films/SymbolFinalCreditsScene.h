#pragma once
// The last picture after the credits: morning comes to the little town. It plays to its last
// frame, takes no clicks, and then asks Main once to take it down.
#include "runtime/Signal.h"
#include "titlescreen/films/SceneClip.h"

namespace titlescreen {

class MenuHost;

class SymbolFinalCreditsScene : public SceneClip {
public:
    explicit SymbolFinalCreditsScene(MenuHost* main);

    void onFinalFrame();
    void removeAllEventListeners() { mConnections.clear(); }

private:
    MenuHost* mParent;
    bool mFinished = false;
    rt::Connections mConnections;
};

}  // namespace titlescreen
