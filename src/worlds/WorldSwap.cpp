// Swapping: the player's only move. A first press picks the origin floor, a second press a
// destination in the same or a neighbouring tower; both glide to each other's places and, once
// both have arrived, change places in the towers, which are then scanned for runs.
#include <cmath>

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "worlds/Rules.h"
#include "worlds/TowerPiece.h"
#include "worlds/World.h"
#include "worlds/WorldHost.h"

namespace worlds {

using sound::SoundManager;

namespace {

// Where a floor stands in the towers: tower 0, 1 or 2 and its index from 1, or {-1, -1}.
struct Place {
    int tower = -1;
    int index = -1;
};

Place findFloor(World& world, const TowerPiece* floor) {
    for (int t = 0; t < World::DEFAULT_TOWER_AMOUNT; ++t) {
        const Tower& pieces = world.tower(t);
        for (int i = 1; i < static_cast<int>(pieces.size()); ++i)
            if (pieces[i].get() == floor) return {t, i};
    }
    return {};
}

// One axis of a glide step: a fixed part plus a share of the distance left; 0 once the axis is
// within SWAP_BASE_SPEED of its target.
double glideStep(double distance) {
    if (distance == 0 || std::fabs(distance) < World::SWAP_BASE_SPEED) return 0;
    return distance > 0 ? distance * World::SWAP_SPEED_FACTOR + World::SWAP_BASE_SPEED
                        : distance * World::SWAP_SPEED_FACTOR - World::SWAP_BASE_SPEED;
}

bool reached(double step, double position, double target) {
    return step == 0 || (step > 0 ? position >= target : position <= target);
}

}  // namespace

void World::playSoundIfOn(int code) const {
    sound::playEffectFor(mParent, code);
}

void World::connectTouch(const std::shared_ptr<Floor>& floor) {
    if (!floor) return;
    std::weak_ptr<Floor> pressed = floor;
    floor->mTouchConnection = floor->onPress.connect([this, pressed](const rt::PointerEvent&) {
        if (auto f = pressed.lock()) touchBegin(f);
    });
}

void World::touchBegin(const std::shared_ptr<Floor>& floor) {
    if (!floor) return;
    if (!mSwap.originFloor()) {
        Place at = findFloor(*this, floor.get());
        if (at.tower < 0 || floor->getBeingDestroyed() || floor->getBeingBuilt()) return;
        mSwap.pickOrigin(floor, at.tower, at.index);
        floor->markSelected();
        return;
    }
    if (mSwap.destinationFloor()) return;  // a swap is gliding

    const Floor& origin = *mSwap.originFloor();
    bool inPosition = !mManhattanMode || std::fabs(origin.x - floor->x) <= SWAP_X_TOLERANCE ||
                      std::fabs(origin.y - floor->y) <= SWAP_Y_TOLERANCE;
    Place at = findFloor(*this, floor.get());
    if (at.tower < 0 || floor->getBeingDestroyed() || floor->getBeingBuilt() || !inPosition ||
        !towersReachable(mSwap.originTowerIndex(), at.tower))
        return;
    mSwap.pickDestination(floor, at.tower, at.index);
    floor->markSelected();
    if (mSwap.destinationFloor() == mSwap.originFloor()) {
        clearFloorProperties();  // the origin pressed again: deselected
        return;
    }
    for (auto* f : {mSwap.originFloor().get(), mSwap.destinationFloor().get()}) {
        f->setBeingSwapped(true);
        f->setWaitingSwapEnd(false);
    }
}

void World::swapPiece(const TowerPiecePtr& piece) {
    if (!piece || !mSwap.originFloor() || !mSwap.destinationFloor()) return;
    int targetTower, targetIndex;
    if (piece == mSwap.originFloor()) {
        targetTower = mSwap.destinationTowerIndex();
        targetIndex = mSwap.destinationFloorIndex();
    } else if (piece == mSwap.destinationFloor()) {
        targetTower = mSwap.originTowerIndex();
        targetIndex = mSwap.originFloorIndex();
    } else {
        return;
    }
    // Read afresh every step: the glide follows the towers as they move.
    double targetX = tower(targetTower).x();
    double targetY = tower(targetTower).workY(static_cast<std::size_t>(targetIndex));

    if (mSwap.roundSwapSound() == 0 && sound::soundOn(mParent)) {
        mSwap.setRoundSwapSound(1 + static_cast<int>(std::floor(rt::random().next() * 3)));
        static constexpr int SWAP_SOUNDS[] = {SoundManager::SFX_SWAP1, SoundManager::SFX_SWAP2,
                                              SoundManager::SFX_SWAP3};
        SoundManager::playSoundEffect(SWAP_SOUNDS[mSwap.roundSwapSound() - 1]);
    }

    double stepX = glideStep(targetX - piece->x);
    double stepY = glideStep(targetY - piece->y);
    if (stepX != 0 || stepY != 0) {
        piece->x += stepX;
        piece->y += stepY;
        if (!reached(stepX, piece->x, targetX) || !reached(stepY, piece->y, targetY)) return;
    }
    piece->setWaitingSwapEnd(true);
    checkEndOfSwap();
}

void World::checkEndOfSwap() {
    const std::shared_ptr<Floor> origin = mSwap.originFloor(), destination = mSwap.destinationFloor();
    if (!origin || !destination || !origin->getWaitingSwapEnd() || !destination->getWaitingSwapEnd()) return;
    // Bricks go first, so that a floor freed of its wall by this swap takes part in its scans.
    for (Floor* f : {origin.get(), destination.get()}) {
        f->setBeingSwapped(false);
        if (f->getBeingCovered()) knockBrickOff(*f);
    }
    mScore.countSwap();
    mSwap.setRoundSwapSound(0);

    int originTower = mSwap.originTowerIndex(), originIndex = mSwap.originFloorIndex();
    int destinationTower = mSwap.destinationTowerIndex(), destinationIndex = mSwap.destinationFloorIndex();
    Tower& from = tower(originTower);
    Tower& to = tower(destinationTower);
    from.put(static_cast<std::size_t>(originIndex), destination);
    to.put(static_cast<std::size_t>(destinationIndex), origin);
    clearFloorProperties();

    IntList first = originTower == destinationTower
                        ? checkMatchingFloors(originTower, originIndex, destinationIndex)
                        : checkMatchingFloors(originTower, originIndex);
    IntList second = checkMatchingFloors(destinationTower, destinationIndex);

    int total = 0, direct = 0;
    for (const IntList* answer : {&first, &second}) {
        if (!*answer) continue;
        if (!(*answer)->empty()) total += (**answer)[0];
        if ((*answer)->size() > 1) direct += (**answer)[1];
    }
    int combos = 0;
    if (direct > 0) {
        rt::Log::debug("World", "direct piece count = " + std::to_string(direct));
        combos = 1;
    }
    if (total > direct) combos += (total - direct) / 2;
    mScore.countCombos(combos);
}

void World::clearFloorProperties() {
    if (mSwap.originFloor()) mSwap.originFloor()->destroyFloorMask();
    if (mSwap.destinationFloor()) mSwap.destinationFloor()->destroyFloorMask();
    mSwap.clear();
}

}  // namespace worlds
