/*
 * Runs one world under the autoplayer and copies its figures into the result after each tick that
 * has a world. The loop ends on a win, a loss, a stall, a refusal from afterTick or the tick
 * limit; at the limit neither won nor lost is set.
 */
#include "bot/Trial.h"

#include "bot/Autoplay.h"
#include "bot/Session.h"
#include "maingame/Main.h"
#include "worlds/SymbolScore.h"
#include "worlds/World.h"

namespace bot {
namespace {
constexpr std::int64_t STALL_TICKS = 5 * 60 * 24;
}

TrialResult runTrial(const TrialSetup& setup) {
    using maingame::Main;
    TrialResult r;
    // Declared before the session, whose hands hold a reference to it, so it is destroyed after
    // them.
    Autoplay player(setup.skill, setup.seed);
    Session session(setup.seed, setup.assetDir, [&player](rt::Stage& stage) { return player.act(stage); });
    session.start(setup.world);
    Main& main = session.main();
    double objective = 0;
    bool played = false;
    std::int64_t metAt = -1;  // the tick the current objective was met
    for (std::int64_t t = 0; t < setup.tickLimit; ++t) {
        session.tick();
        r.ticks = t + 1;
        auto current = main.getCurrentWorld();
        if (!current) continue;
        const worlds::World& world = *current;
        played = played || main.getState() == Main::STATE_STAGE_FLOW;
        // A higher goal means a new group: starting from 0, the first positive goal makes it group
        // 1.
        if (world.objective().survivalMode() && world.objective().survivalObjective() > objective) {
            objective = world.objective().survivalObjective();
            ++r.survivalGroup;
        }
        r.swaps = world.getSwapsMade();
        r.combos = world.getCombosMade();
        r.destroyed = world.objective().destroyedFloors();
        if (world.symbolScore()) r.points = world.symbolScore()->getScore();
        // The stall clock restarts whenever the goal is unmet again, as when a survival goal
        // rises.
        if (!world.objective().minimumReached() || world.objective().playerWon()) metAt = -1;
        else if (metAt < 0) metAt = r.ticks;
        // STALL_TICKS is 7200, so a goal met at tick 1000 stalls at 8201 at the earliest, and only
        // in play.
        if (metAt >= 0 && main.getState() == Main::STATE_STAGE_FLOW && r.ticks - metAt > STALL_TICKS) {
            r.stalled = true;
            break;
        }
        r.won = main.isVictoryUp();
        r.lost = main.isGameOverUp() || main.isEndSurvivalUp();
        if (setup.afterTick && !setup.afterTick(main, r.ticks)) break;
        if (r.won || r.lost) {
            // The world's final points replace the running score here; an ordinary loss keeps the
            // last score read.
            if (r.won || world.objective().survivalMode()) {
                r.points = world.getPointsObtained();
                r.seconds = world.getMinutesElapsed() * 60 + world.getSecondsElapsed();
            }
            break;
        }
    }
    if (!played) r.error = "world " + std::to_string(setup.world) + " never came into play";
    return r;
}

}  // namespace bot
