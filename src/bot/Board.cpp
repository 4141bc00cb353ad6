/*
 * Reads the three towers of a live world into plain boards that can be copied and compared.
 */
#include "bot/Board.h"

#include <algorithm>

#include "worlds/TowerPiece.h"

namespace bot {

int Board::floors() const {
    int n = 0;
    for (const auto& t : towers) n += static_cast<int>(t.size());
    return n;
}

bool Board::sameAs(const Board& o) const {
    if (rowsOnly != o.rowsOnly) return false;
    for (std::size_t t = 0; t < towers.size(); ++t) {
        const Column& a = towers[t];
        const Column& b = o.towers[t];
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!a[i].sameAs(b[i])) return false;
    }
    return true;
}

Board readBoard(const worlds::World& world) {
    Board b;
    b.rowsOnly = world.manhattanMode();
    for (std::size_t t = 0; t < b.towers.size(); ++t) {
        const worlds::Tower& tower = world.tower(static_cast<int>(t));
        // Starts past the roof at index 0. Skipped pieces leave no gap, so a place here can differ
        // from the tower's own: with a roof, A, a collapsing B and C, floor C moves from 3 to 1.
        for (std::size_t i = 1; i < tower.size(); ++i) {
            const worlds::TowerPiece& p = *tower[i];
            if (p.getFloorType() < 0 || p.getBeingDestroyed()) continue;
            Cell c;
            c.type = p.getFloorType();
            // A covered floor counts at least one brick even if the number reads 0, or it would
            // pass as matchable.
            c.bricks = p.getBeingCovered() ? std::max(1, p.getBricksNumber()) : 0;
            c.stagesToBuild = p.getBeingBuilt() ? std::max(1, p.getConstructionStage()) : 0;
            c.bomb = p.getBomb();
            c.floor = dynamic_cast<const worlds::Floor*>(&p);
            b.towers[t].push_back(c);
        }
    }
    return b;
}

}  // namespace bot
