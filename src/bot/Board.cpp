#include "bot/Board.h"

#include "worlds/TowerPiece.h"
#include "worlds/World.h"

namespace bot {

Board readBoard(const worlds::World& world) {
    Board b;
    b.rowsOnly = world.mManhattanMode;
    for (int t = 0; t < 3; ++t) {
        const worlds::Tower& tower = world.tower(t);
        for (std::size_t i = 1; i < tower.size(); ++i) {
            const worlds::TowerPiece& p = *tower[i];
            if (p.getFloorType() < 0 || p.getBeingDestroyed()) continue;
            Cell c;
            c.type = p.getFloorType();
            c.bricks = p.getBeingCovered() ? std::max(1, p.getBricksNumber()) : 0;
            c.stagesToBuild = p.getBeingBuilt() ? std::max(1, p.getConstructionStage()) : 0;
            c.bomb = p.getBomb();
            c.floor = dynamic_cast<const worlds::Floor*>(&p);
            b.towers[static_cast<std::size_t>(t)].push_back(c);
        }
    }
    return b;
}

}  // namespace bot
