#pragma once
// The five music channels by what they carry, and the two ways a piece starts or stops on one.
namespace sound {

enum class MusicChannel {
    Main = 0,           // the title's, the menu's and the films' music; in a world, its main layer
    Pause = 1,          // in a world: the pause, the announcements and the results
    GameplayTobo = 2,   // in a world: the hero's layer
    GameplayCloud = 3,  // in a world: the fog's layer
    Spare = 4,          // free: the game puts nothing on it
};

// At once: full volume from the first sample, or stopped where it stands. Gradually: a ramp of
// VOLUME_STEP a tick, up from silence or down to silence (a piece faded out plays on, silent).
enum class Fade { AtOnce, Gradually };

// Once: the piece ends. Forever: it starts again at the exact sample where it ends.
enum class Loop { Once, Forever };

}  // namespace sound
