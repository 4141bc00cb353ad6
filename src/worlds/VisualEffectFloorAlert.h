#pragma once
// The warning over a tower that nears its full height: a looping animation with its own looping
// danger sound. It is made, replaced and removed only by the launches of its tower; the world
// freezes it (sound and timeline) while the game is paused or over.
#include "runtime/Clip.h"

namespace worlds {

class WorldHost;

class VisualEffectFloorAlert : public rt::Clip {
public:
    // Starts playing at once, with the danger sound when the player's sound setting is on.
    // parent may be null (no sound then).
    explicit VisualEffectFloorAlert(WorldHost* parent);

    // true: stops the sound and holds the current frame; false: resumes both. Asking for the
    // state it is already in does nothing.
    void pauseSymbol(bool pause);
    // Stops one sounding danger effect, whatever the sound setting, before the alert goes.
    void removeAllEventListeners();

    bool getIsPlaying() const { return mIsPlaying; }

private:
    bool soundOn() const;

    int mCurrentFrame = 0;  // the frame it was paused at
    bool mIsPlaying = false;
    WorldHost* mParent;
};

}  // namespace worlds
