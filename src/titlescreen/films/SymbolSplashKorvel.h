#pragma once
// The studio's mark at start-up: it draws itself, chimes on frame 20 (with the sound setting on)
// and on frame 72 hands over to the opening film while it fades out. It cannot be skipped.
#include "runtime/Signal.h"
#include "titlescreen/films/SceneClip.h"

namespace titlescreen {

class MenuHost;

class SymbolSplashKorvel : public SceneClip {
public:
    static constexpr int NUMBER_OF_ANIMATION_FRAMES = 72;
    static constexpr int NUMBER_OF_FRAMES_TO_PLAY_SOUND = 20;

    explicit SymbolSplashKorvel(MenuHost* maingame);

    void passScene();
    void removeAllEventListeners() { mConnections.clear(); }
    bool hasPlayedSound() const { return mControlSound; }

private:
    MenuHost* mParent;
    bool mControlSound = false;
    rt::Connections mConnections;
};

}  // namespace titlescreen
