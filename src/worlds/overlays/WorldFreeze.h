#pragma once
// What every overlay does to the world under it: freezing it when it opens (its pause button
// hidden, its timer and tower alerts held, the gameplay music making way for the pause music)
// and handing it back to play. Each step looks for what it acts on: a world that has already
// removed its pause button and timer (it has ended) is frozen and resumed all the same.
namespace worlds {

class WorldHost;

// Freezes the current world, if any; `withMusic` false leaves the music alone (after a focus
// loss the music channels have already been stopped).
void freezeWorld(WorldHost& main, bool withMusic = true);
// Back to play: the timer and alerts run again, the gameplay music fades back in, the pause
// button returns, and the game is in its flow state; a world paused while it was still being
// shown (before or during its fade-in) goes back to the load state, which hands it to play at
// the end of the fade-in. With no world left there is nothing to play and the state is kept.
void resumeWorld(WorldHost& main);

}  // namespace worlds
