#pragma once
// The closing credits: the names roll up once over the sleeping town. Its last frame or a click
// (or a skip key), whichever comes first, asks Main once to take it down.
#include "runtime/Signal.h"
#include "titlescreen/films/SceneClip.h"

namespace titlescreen {

class MenuHost;

class SymbolFinalCreditsScreen : public SceneClip {
public:
    explicit SymbolFinalCreditsScreen(MenuHost* main);

    void onFinalFrame();
    void onTouchScreen();
    void removeAllEventListeners() { mConnections.clear(); }

private:
    void finish();

    MenuHost* mParent;
    bool mFinished = false;  // the end is asked for once; the fade-out that follows takes time
    rt::Connections mConnections;
};

}  // namespace titlescreen
