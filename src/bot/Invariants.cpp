/*
 * Checks the state of the game and returns a line of text for each rule found broken. One walk
 * over the display tree counts objects and worlds, then the screens are checked for duplicates,
 * and the current world's towers, counters and swap selection are compared with each other.
 * Problems are collected as they are found, so one call can report several.
 */
#include "bot/Invariants.h"

#include <map>

#include "maingame/Main.h"
#include "runtime/Stage.h"
#include "worlds/TowerPiece.h"
#include "worlds/World.h"

namespace bot {
namespace {

// Limits far above anything the game shows; past them something is piling up.
constexpr int MAX_DISPLAY_OBJECTS = 20000;
constexpr std::size_t MAX_TWEENS = 2000;

// Counts the node itself and then everything below it, adding to totals that the caller must start
// at zero.
void walk(const rt::DisplayObject& node, int& count, int& worlds) {
    ++count;
    if (dynamic_cast<const worlds::World*>(&node)) ++worlds;
    if (!node.isContainer()) return;
    for (const auto& child : static_cast<const rt::Container&>(node).children()) walk(*child, count, worlds);
}

void checkWorld(const worlds::World& w, std::vector<std::string>& out) {
    using worlds::World;
    // Floors not being destroyed, over all three towers; the objective's count must equal this. A
    // tower with a roof and four floors, one of them collapsing, adds 3.
    int standing = 0;
    for (int t = 0; t < 3; ++t) {
        const worlds::Tower& tower = w.tower(t);
        const std::string name = std::string("tower ") + World::towerName(t) + ": ";
        if (tower.size() > static_cast<std::size_t>(World::MAX_FLOORS))
            out.push_back(name + std::to_string(tower.size()) + " pieces, above the most a tower holds");
        // The empty test guards the read of index 0, so an empty tower is not reported here.
        if (!tower.empty() && tower[0]->getFloorType() != -1) out.push_back(name + "its top piece is not a roof");
        for (std::size_t i = 1; i < tower.size(); ++i) {
            if (tower[i]->getFloorType() < 0) out.push_back(name + "a roof below the top");
            else if (!tower[i]->getBeingDestroyed()) ++standing;
        }
        for (const auto& p : tower)
            if (p->parent() != w.spriteBuildings().get()) out.push_back(name + "a piece off the buildings layer");
    }
    if (w.objective().numberOfFloorsLeft() != standing)
        out.push_back("floors left " + std::to_string(w.objective().numberOfFloorsLeft()) + ", but " + std::to_string(standing) +
                      " stand");
    // With no floor picked both indexes must be -1; a picked floor must sit at exactly the
    // recorded place.
    auto checkPick = [&](const std::shared_ptr<worlds::Floor>& f, int t, int i, const char* what) {
        if (!f) {
            if (t != -1 || i != -1) out.push_back(std::string(what) + ": a place kept with no floor");
            return;
        }
        // The range tests come first, since the lookup after them needs valid indexes. Index 0 is
        // the roof's: in a tower of a roof and three floors, 1 to 3 pass.
        if (t < 0 || t > 2 || i < 1 || i >= static_cast<int>(w.tower(t).size()) ||
            w.tower(t)[static_cast<std::size_t>(i)].get() != f.get())
            out.push_back(std::string(what) + ": the floor is not where the selection says");
    };
    checkPick(w.originFloor(), w.swapSelection().originTowerIndex(), w.swapSelection().originFloorIndex(), "origin");
    checkPick(w.destinationFloor(), w.swapSelection().destinationTowerIndex(), w.swapSelection().destinationFloorIndex(), "destination");
    if (w.destinationFloor() && !w.originFloor()) out.push_back("a destination with no origin");
    if (w.objective().destroyedFloors() < 0 || w.getSwapsMade() < 0 || w.getCombosMade() < 0 || w.score().batch() < 0)
        out.push_back("a counter below zero");
}

}  // namespace

std::vector<std::string> checkInvariants(rt::Stage& stage, maingame::Main& main) {
    using maingame::Main;
    std::vector<std::string> out;
    const auto state = main.getState();
    const int code = static_cast<int>(state);
    if (code < static_cast<int>(Main::STATE_INVALID) || code > static_cast<int>(Main::STATE_STAGE_PAUSE))
        out.push_back("state " + std::to_string(code) + " is no state of the game");

    int objects = 0, worldCount = 0;
    walk(stage, objects, worldCount);
    if (worldCount > 1) out.push_back(std::to_string(worldCount) + " worlds on the stage");
    auto world = main.getCurrentWorld();
    // Two or more worlds are already reported above, so this looks only at a lone one.
    if (worldCount == 1 && (!world || !world->stage()))
        out.push_back("a world on the stage that is not the current world");
    if (objects > MAX_DISPLAY_OBJECTS) out.push_back(std::to_string(objects) + " display objects");
    if (stage.activeTweens() > MAX_TWEENS) out.push_back(std::to_string(stage.activeTweens()) + " tweens running");
    if ((state == Main::STATE_STAGE_FLOW || state == Main::STATE_STAGE_WIN) && !world)
        out.push_back("a state of play with no world");

    // Each kind of screen at most once among the game's own screens.
    std::map<std::string, int> kinds;
    // Counted by class name over the direct children only; plain containers and clips are exempt
    // below and may repeat.
    for (const auto& child : main.children()) ++kinds[child->className()];
    for (const auto& [kind, n] : kinds)
        if (n > 1 && kind != "rt::Container" && kind != "rt::Clip")
            out.push_back(kind + " shown " + std::to_string(n) + " times");

    if (world) checkWorld(*world, out);
    return out;
}

}  // namespace bot
