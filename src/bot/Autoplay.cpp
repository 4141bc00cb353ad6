/*
 * Plays the game by returning pointer events, one call per tick. Each call looks for the game's
 * root, then either picks a swap in the running world or presses through whatever other screen is
 * up. The two sides wait on tick deadlines of their own, and while one is in use the other's
 * deadline is pushed back, so changing sides begins with a pause. The ranked swaps are kept
 * between calls.
 */
#include "bot/Autoplay.h"

#include <algorithm>

#include "bot/Board.h"
#include "bot/Pointer.h"
#include "bot/ScreenWalker.h"
#include "maingame/Main.h"
#include "runtime/Stage.h"
#include "worlds/TowerPiece.h"
#include "worlds/World.h"

namespace bot {

maingame::Main* findMain(rt::Stage& stage) {
    for (const auto& child : stage.children())
        if (auto* m = dynamic_cast<maingame::Main*>(child.get())) return m;
    return nullptr;
}

Autoplay::Autoplay(Skill skill, std::uint64_t seed) : mSkill(skill), mTraits(traitsOf(skill)), mRandom(seed) {
    mPlan.depth = mTraits.depth;
    // A first look at a new screen or world takes a moment.
    mNextSwapTick = mTraits.ticksBetweenSwaps;
    mNextScreenTick = mTraits.ticksBetweenScreens;
}

std::vector<rt::InputEvent> Autoplay::act(rt::Stage& stage) {
    ++mTick;
    std::vector<rt::InputEvent> out;
    maingame::Main* main = findMain(stage);
    if (!main) return out;
    auto world = main->getCurrentWorld();
    bool playing = world && main->getState() == maingame::Main::STATE_STAGE_FLOW && world->stage() == &stage;
    if (playing) {
        if (!world->playerWon()) playWorld(stage, *world, out);
        // The later of the two wins, so a deadline never moves closer: at tick 100 with a pause of
        // 30, a deadline of 90 becomes 130 and one of 150 stays.
        mNextScreenTick = std::max(mNextScreenTick, mTick + mTraits.ticksBetweenScreens);
    } else {
        walkScreens(stage, *main, out);
        mNextSwapTick = std::max(mNextSwapTick, mTick + mTraits.ticksBetweenSwaps);
    }
    return out;
}

void Autoplay::playWorld(rt::Stage& stage, const worlds::World& world, std::vector<rt::InputEvent>& out) {
    if (world.destinationFloor()) return;  // a swap is gliding
    if (world.originFloor()) {
        // A floor picked but no partner (the second press missed): pick it again to let go.
        if (auto p = pressPoint(stage, *world.originFloor())) click(out, p->first, p->second);
        return;
    }
    if (mTick < mNextSwapTick) return;

    // The search depends on the board alone: while it stands as it stood, its answer holds.
    Board board = readBoard(world);
    if (!mSearched || !board.sameAs(mSearchedBoard)) {
        mRanked = rankSwaps(board, mPlan);
        mSearchedBoard = board;
        mSearched = true;
    }
    if (mRanked.empty()) return;
    std::vector<Plan> plans = mRanked;
    if (mTraits.slipChance > 0 && plans.size() > 1 && std::uniform_real_distribution<>(0, 1)(mRandom) < mTraits.slipChance) {
        // Puts the second or third plan in place of the best. Two plans give the range 0 to 0, so
        // k is 1; three or more give 0 to 1, so k is 1 or 2. The size test above keeps the
        // subtraction from wrapping.
        std::size_t k = 1 + std::uniform_int_distribution<std::size_t>(0, std::min<std::size_t>(plans.size(), 3) - 2)(mRandom);
        std::swap(plans[0], plans[k]);
    }
    // Floors are looked up in the board just read: the kept ranking holds only tower and place,
    // and the board comparison ignores the floor pointers.
    auto cellAt = [&](const Spot& s) {
        return board.towers[static_cast<std::size_t>(s.tower)][static_cast<std::size_t>(s.index)].floor;
    };
    for (const Plan& plan : plans) {
        const worlds::Floor* a = cellAt(plan.swap.a);
        const worlds::Floor* b = cellAt(plan.swap.b);
        if (!a || !b) continue;
        auto pa = pressPoint(stage, *a), pb = pressPoint(stage, *b);
        if (!pa || !pb) continue;  // covered by something: another swap, or later
        click(out, pa->first, pa->second);
        click(out, pb->first, pb->second);
        ++mSwapsStarted;
        mNextSwapTick = mTick + mTraits.ticksBetweenSwaps;
        return;
    }
}

void Autoplay::walkScreens(rt::Stage& stage, maingame::Main& main, std::vector<rt::InputEvent>& out) {
    if (mTick < mNextScreenTick) return;
    // With nothing to press the deadline stays put, so the next tick looks again.
    std::optional<std::pair<double, double>> p = nextScreenPress(stage, main);
    if (!p) return;
    click(out, p->first, p->second);
    ++mScreenPresses;
    mNextScreenTick = mTick + mTraits.ticksBetweenScreens;
}

}  // namespace bot
