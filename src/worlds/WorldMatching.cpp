// Matching and scoring: runs of two or more free floors of one type in a tower are destroyed;
// floors marked close together in time score together as one batch, doubling with every extra
// floor, and a batch of 2 to 10 floors shows a rising combo label.
#include <algorithm>

#include "runtime/Log.h"
#include "sound/SoundManager.h"
#include "worlds/Combo.h"
#include "worlds/Rules.h"
#include "worlds/SymbolScore.h"
#include "worlds/TowerPiece.h"
#include "worlds/VisualEffect.h"
#include "worlds/World.h"

namespace worlds {

// Tests state only, so the roof has to be kept out by the callers, which start at index 1.
bool World::isFreeFloor(const TowerPiece& piece) {
    return !piece.getBeingDestroyed() && !piece.getBeingSwapped() && !piece.getBeingCovered() &&
           !piece.getBeingBuilt();
}

// Yields no value for a tower under three pieces, since the roof and two floors are the least that
// can match. A landing scan passes no index and gets one number, the floors marked; checkEndOfSwap
// passes indices and also gets the length of the run holding a swapped floor. With 5 marked and 3
// in that run, it counts 1 + (5 - 3) / 2 = 2 combos.
IntList World::checkMatchingFloors(int towerIndex, int firstIndexToInclude, int secondIndexToInclude) {
    const Tower& tower = this->tower(towerIndex);
    if (tower.size() < 3) return std::nullopt;
    auto included = [&](int index) {
        return (firstIndexToInclude != -1 && index == firstIndexToInclude) ||
               (secondIndexToInclude != -1 && index == secondIndexToInclude);
    };
    // Gathered first and changed afterwards, because a floor marked as destroyed stops being free
    // and would alter the scan.
    std::vector<TowerPiecePtr> marked;
    int runSize = 0;
    // The roof never takes part.
    forEachRun(
        1, static_cast<int>(tower.size()), [&](int i) { return isFreeFloor(*tower[static_cast<std::size_t>(i)]); },
        [&](int i) { return tower[static_cast<std::size_t>(i)]->getFloorType(); },
        [&](int first, int end) {
            bool holdsIncluded = false;
            for (int i = first; i < end; ++i) {
                marked.push_back(tower[static_cast<std::size_t>(i)]);
                if (included(i)) holdsIncluded = true;
            }
            if (holdsIncluded) runSize = end - first;
        });
    const int markedCount = static_cast<int>(marked.size());
    if (!marked.empty()) mScore.addToBatch(static_cast<int>(marked.size()));
    for (const TowerPiecePtr& piece : marked) {
        // Has to come before createFloorMask(), as clearing the selection destroys the masks of
        // the selected floors.
        if (piece == mSwap.originFloor() || piece == mSwap.destinationFloor()) clearFloorProperties();
        piece->setBeingDestroyed(true);
        piece->startDestruction();
        if (auto* floor = dynamic_cast<Floor*>(piece.get())) floor->createFloorMask();
        countDestroyedFloor(*piece);
        // Only registers the bomb; updatePiecePositions() blows up the targets after all towers
        // have been passed.
        if (piece->getBomb()) registerBombDetonation(*piece);
    }
    if (firstIndexToInclude == -1) return std::vector<int>{markedCount};
    return std::vector<int>{markedCount, runSize};
}

// Runs once per floor, for matches and bomb victims alike, so a threshold crossed midway through a
// group takes effect at that floor.
void World::countDestroyedFloor(const TowerPiece& floor) {
    const Objective::Destroyed what = mObjective.floorDestroyed();
    if (mGenerator.crippleMode()) {
        if (what.reachedMinimum) crippleDomain();
        else if (what.pastMinimum) crippleDomain(floor.getFloorType());
    }
    if (what.groupCleared) advanceSurvivalGroup();
}

int World::settleScore() {
    const int points = mScore.settleBatch();
    if (points == 0) return 0;
    if (mSymbolScore) mSymbolScore->updateScore(points);  // the HUD is gone once the world ended
    return points;
}

// Called for launched pieces as long as no label exists. The label is not displayed yet:
// mControlCombo leaves it waiting for destructionMoment() to place it.
void World::prepareCombo(int points) {
    if (mCombo) return;
    mControlCombo = true;
    mCombo = Combo::forPoints(points, this);
    if (mCombo) playSoundIfOn(Combo::soundForPoints(points));
}

// updatePieceShapes() launches the pieces above first, so a label prepared by that launch appears
// over this piece.
void World::destructionMoment(TowerPiece& piece) {
    double centerX = piece.x + piece.width() / 2;
    double centerY = piece.y + piece.height() / 2;
    if (!piece.getShouldExplode()) {
        createEffect(VisualEffect::EFFECT_TYPE_DESTRUCTION, centerX, centerY, nullptr, mBurstsMade++);
    } else {
        playSoundIfOn(sound::SoundManager::SFX_BOMB);
        createEffect(VisualEffect::EFFECT_TYPE_EXPLOSION, centerX, centerY);
    }
    if (mControlCombo && mCombo) {
        mCombo->x = piece.x + piece.width() / 2 - mCombo->width() / 2;
        mCombo->y = piece.y;
        mCombo->animate();
        mSpriteEffects->addChild(mCombo);
        // Later destructions leave the label where it is.
        mControlCombo = false;
    }
}

// Until this runs, prepareCombo() returns early and no new label can be made.
void World::clearCombo() {
    if (mCombo) mSpriteEffects->removeChild(mCombo);
    mCombo.reset();
}

}  // namespace worlds
