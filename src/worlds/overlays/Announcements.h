#pragma once
// The one-time explanations: a new player's first world opens on its goal and the first world
// with fog on what fog does; the first wall, bomb and scaffold a player meets stop the world and
// show in pictures what the floor does; survival mode is explained over the main menu when it is
// unlocked. Each has one button, "Got it", at the bottom left where the pause button stands.
#include "runtime/Button.h"
#include "runtime/Clip.h"
#include "runtime/Signal.h"

namespace worlds {

class WorldHost;

class Announcement : public rt::Clip {
public:
    void onTouchButton();
    void removeAllEventListeners();

protected:
    Announcement(WorldHost* main, const char* symbol);
    virtual void confirmed() = 0;  // what the button does after its sound
    WorldHost* mParent;
    rt::ButtonPtr mButtonConfirm;

private:
    rt::Connections mConnections;
};

// A special floor explained: the world is frozen while it is up.
class WorldAnnouncement : public Announcement {
protected:
    WorldAnnouncement(WorldHost* main, const char* symbol);
    void confirmed() override;
    virtual void takeDown() = 0;  // its own show…(false) of Main
};

class AnnoucementWall : public WorldAnnouncement {
public:
    explicit AnnoucementWall(WorldHost* main);

protected:
    void takeDown() override;
};

class AnnoucementBomb : public WorldAnnouncement {
public:
    explicit AnnoucementBomb(WorldHost* main);

protected:
    void takeDown() override;
};

// A new player's first world: what to do and how a world is won and lost.
class AnnoucementGoal : public WorldAnnouncement {
public:
    explicit AnnoucementGoal(WorldHost* main);

protected:
    void takeDown() override;
};

// The first world with fog: it hides floors, and clicks go through it.
class AnnoucementFog : public WorldAnnouncement {
public:
    explicit AnnoucementFog(WorldHost* main);

protected:
    void takeDown() override;
};

class AnnoucementScaffold : public WorldAnnouncement {
public:
    explicit AnnoucementScaffold(WorldHost* main);

protected:
    void takeDown() override;
};

// Survival mode explained over the main menu; it touches neither the game state nor the music.
class SymbolSurvivalAnnouncement : public Announcement {
public:
    explicit SymbolSurvivalAnnouncement(WorldHost* main);

protected:
    void confirmed() override;
};

}  // namespace worlds
