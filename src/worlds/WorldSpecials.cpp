// Special floors in play: a matched bomb blows up further floors, the tallest tower first; a
// wall-covered floor loses a brick with each swap until it is free to match. Scaffolds need no
// code here: they are excluded from presses and runs, and each addition to their tower builds
// one stage.
#include <algorithm>

#include "runtime/Runtime.h"
#include "sound/SoundManager.h"
#include "worlds/Rules.h"
#include "worlds/TowerPiece.h"
#include "worlds/VisualEffect.h"
#include "worlds/World.h"

namespace worlds {

using sound::SoundManager;

void World::registerBombDetonation(const TowerPiece& bomb) {
    mBombs.detonate(bomb.getFloorType());
}

void World::destroyBombTargets() {
    auto endDetonation = [this] { mBombs.endDetonation(); };
    int size = blastSize(mObjective.numberOfFloorsLeft());
    if (!mBombs.bombTargets() || size == 0) {
        endDetonation();
        return;
    }

    // Candidates: the free floors, tower by tower from the top down. The tallest tower is the
    // one with the most candidates; a later tower replaces an earlier one only with strictly more.
    std::vector<TowerPiecePtr> candidates;
    std::vector<TowerPiecePtr> tallest;
    for (const Tower& pieces : mTowers) {
        std::vector<TowerPiecePtr> ofTower;
        for (std::size_t i = 1; i < pieces.size(); ++i)
            if (isFreeFloor(*pieces[i])) ofTower.push_back(pieces[i]);
        if (&pieces == &mTowers[0] || ofTower.size() > tallest.size()) tallest = ofTower;
        candidates.insert(candidates.end(), ofTower.begin(), ofTower.end());
    }
    if (candidates.empty()) {
        endDetonation();
        return;
    }

    std::vector<TowerPiecePtr> picked;
    auto pick = [&](const TowerPiecePtr& victim) {
        picked.push_back(victim);
        candidates.erase(std::find(candidates.begin(), candidates.end(), victim));
        --size;
    };
    pick(tallest[static_cast<std::size_t>(rt::random().index(static_cast<int>(tallest.size())))]);
    while (size > 0 && !candidates.empty())
        pick(candidates[static_cast<std::size_t>(rt::random().index(static_cast<int>(candidates.size())))]);

    // Blown floors count toward the objective but earn no points, no combo label and no combo.
    for (const TowerPiecePtr& victim : picked) {
        if (victim == mSwap.originFloor() || victim == mSwap.destinationFloor()) clearFloorProperties();
        victim->setBeingDestroyed(true);
        victim->startDestruction();
        if (auto* floor = dynamic_cast<Floor*>(victim.get())) floor->createFloorMask();
        victim->setShouldExplode(true);
        countDestroyedFloor(*victim);
    }
    endDetonation();
}

void World::knockBrickOff(Floor& floor) {
    floor.reduceCover();
    playSoundIfOn(floor.getBeingCovered() ? SoundManager::SFX_BRICK1 : SoundManager::SFX_BRICK2);
    // The bricks fall on both sides of the floor, from its lower corners.
    double bottom = floor.y + floor.height();
    createEffect(VisualEffect::EFFECT_TYPE_BRICKS_LEFT, floor.x, bottom + VisualEffectBricksLeft::Y_OFFSET);
    createEffect(VisualEffect::EFFECT_TYPE_BRICKS_RIGHT, floor.x + floor.width(),
                 bottom + VisualEffectBricksRight::Y_OFFSET);
    if (!floor.getBeingCovered()) floor.destroyFloorWall();
    else floor.showWallWear();
}

}  // namespace worlds
