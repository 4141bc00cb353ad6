#pragma once
// The overlays that stop a world in the middle of play: the pause card (play on, retry, quit)
// and the two questions it leads to, "leave this world?" and "start it again?".
#include "runtime/Button.h"
#include "runtime/Clip.h"
#include "runtime/Signal.h"

namespace worlds {

class WorldHost;

class SymbolPause : public rt::Clip {
public:
    // Freezes the world; `pauseAllSounds` true (after a focus loss) leaves the music, already
    // stopped, alone. Over an ended world (a result screen is up) or an explanation of a special
    // floor the card offers only "Play on", which hands the game back to the screen under it.
    SymbolPause(WorldHost* main, bool pauseAllSounds = false);
    // The resume button's action (Escape while the card is up does the same).
    void resume();
    void removeAllEventListeners();

private:
    void leave();
    void retry();
    WorldHost* mParent;
    bool mOverResult;
    rt::Connections mConnections;
};

// A yes-or-no question over the frozen world: "yes" at the bottom left, where the pause button
// stood, "no" at the top left.
class ConfirmOverlay : public rt::Clip {
public:
    void removeAllEventListeners();

protected:
    ConfirmOverlay(WorldHost* main, const char* symbol);
    virtual void confirm() = 0;
    virtual void takeDown() = 0;
    WorldHost* mParent;

private:
    void cancel();
    rt::ButtonPtr mButtonConfirm, mButtonExit;
    rt::Connections mConnections;
};

class SymbolQuit : public ConfirmOverlay {
public:
    explicit SymbolQuit(WorldHost* main);

protected:
    void confirm() override;
    void takeDown() override;
};

class SymbolRetry : public ConfirmOverlay {
public:
    explicit SymbolRetry(WorldHost* main);

protected:
    void confirm() override;
    void takeDown() override;
};

}  // namespace worlds
