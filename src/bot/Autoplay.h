#pragma once
// A player built into the game. Before every tick it looks at what the stage shows and answers
// with the pointer events a player would make: presses on floors to swap them while a world is
// played, presses on the buttons of menus and overlays otherwise. Its events go through the same
// path as the mouse's, so a run can be recorded and replayed.
//
// It draws nothing from the game's random source: a replay of its events with the same seed is
// the same run.
#include <cstdint>
#include <random>
#include <vector>

#include "bot/Planner.h"
#include "bot/Skill.h"
#include "runtime/InputScript.h"

namespace rt {
class Stage;
}
namespace maingame {
class Main;
}
namespace worlds {
class World;
}

namespace bot {

class Autoplay {
public:
    Autoplay(Skill skill, std::uint64_t seed);

    // The events to deliver before the coming tick.
    std::vector<rt::InputEvent> act(rt::Stage& stage);

    Skill skill() const { return mSkill; }
    int swapsStarted() const { return mSwapsStarted; }
    int screenPresses() const { return mScreenPresses; }

private:
    void playWorld(rt::Stage& stage, const worlds::World& world, std::vector<rt::InputEvent>& out);
    void walkScreens(rt::Stage& stage, maingame::Main& main, std::vector<rt::InputEvent>& out);

    Skill mSkill;
    SkillTraits mTraits;
    PlanSettings mPlan;
    // The latest search and the board it was made on.
    bool mSearched = false;
    Board mSearchedBoard;
    std::vector<Plan> mRanked;
    std::mt19937_64 mRandom;
    std::int64_t mTick = 0;
    std::int64_t mNextSwapTick = 0;
    std::int64_t mNextScreenTick = 0;
    int mSwapsStarted = 0;
    int mScreenPresses = 0;
};

// The game's root on the stage, or null.
maingame::Main* findMain(rt::Stage& stage);

}  // namespace bot
