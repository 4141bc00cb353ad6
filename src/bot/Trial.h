#pragma once
// One attempt at a world by the autoplayer, headless and as fast as the machine runs: a fresh
// game with its own seed and saved-data folder enters the world, the player plays it through
// pointer presses until the world is won or lost or the time runs out. What the difficulty table,
// the soak and the tests are made of.
#include <cstdint>
#include <functional>
#include <string>

#include "bot/Skill.h"

namespace maingame {
class Main;
}

namespace bot {

struct TrialSetup {
    int world = 1;
    Skill skill = Skill::Expert;
    std::uint64_t seed = 1;
    std::int64_t tickLimit = 14400;  // ten minutes of play
    std::string assetDir;            // the game's data folder (holding worlds/)
    // Called after every tick with the game and the tick count; answering false ends the trial.
    std::function<bool(maingame::Main&, std::int64_t)> afterTick;
};

struct TrialResult {
    bool won = false;
    bool lost = false;             // a full tower (or, in survival, the end of the run)
    std::int64_t ticks = 0;        // ticks run, from start-up to the end of the world
    int seconds = 0;               // the world's own clock at a win or the end of a survival run
    int swaps = 0, combos = 0, points = 0, destroyed = 0;
    int survivalGroup = 0;         // survival only: the group reached, from 1
    // The objective was met but the towers were never cleared for five minutes of play: the
    // world can no longer be won (nor, in survival, lost). The trial stops there.
    bool stalled = false;
    std::string error;             // the world never came into play
};

TrialResult runTrial(const TrialSetup& setup);

}  // namespace bot
