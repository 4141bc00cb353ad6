#pragma once
// The states of the game's frame loop: what the shell does with the world on every tick.
namespace worlds {

enum class GameState {
    Invalid = 0,      // no world runs (menus, films, a world being left)
    StageSelect = 1,  // a world stands still under an explanation of a special floor
    StageLoad = 2,    // a world is read, built and faded in
    StageFlow = 3,    // play: floors rise, fall and match
    StageWin = 4,     // the victory screen stands over the world
    StageLose = 5,    // the game-over or end-of-survival screen stands over the world
    StagePause = 6,   // the pause card or a question from it holds the world still
};

}  // namespace worlds
