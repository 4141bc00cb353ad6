// Adding pieces: the generator's draws become roofs and floors in the towers, with their
// special properties, the first-meeting cards, the hero's mood and the climbing sound.
#include <algorithm>
#include <cmath>

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "worlds/SymboHUDTobo.h"
#include "worlds/SymbolScore.h"
#include "worlds/SymbolTimer.h"
#include "worlds/TowerPiece.h"
#include "worlds/VisualEffect.h"
#include "worlds/World.h"
#include "worlds/WorldHost.h"

namespace worlds {

using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;

namespace {

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

const char* World::towerName(int index) {
    static const char* const names[] = {"first", "second", "third"};
    return index >= 0 && index < 3 ? names[index] : "";
}

// --- Adding a piece

void World::addPiece(bool immediately, int towerNumber, int pieceNumber) {
    if (mObjective.playerWon()) return;
    const int t = inRange(towerNumber, 0, DEFAULT_TOWER_AMOUNT - 1) ? towerNumber : selectTowerToRaise();
    if (!inRange(t, 0, DEFAULT_TOWER_AMOUNT - 1)) {
        rt::Log::debug("World", "invalid tower number obtained.");
        mCurrentGrowingTower = -1;
        return;
    }
    Tower& growing = tower(t);
    mCurrentGrowingTower = t;
    const int forbidden = growing.empty() ? -1 : growing.back()->getFloorType();

    if (static_cast<int>(growing.size()) >= MAX_FLOORS) {
        // A floor is due on a full tower: the world is lost, or the survival run is over.
        if (!mObjective.survivalMode()) {
            showGameOverScreen();
            return;
        }
        recordStatistics();
        showEndSurvivalScreen();
        return;
    }

    TowerPiecePtr piece;
    if (growing.empty()) {
        piece = createRoof(pieceNumber);
    } else {
        piece = createFloor(pieceNumber, forbidden);
    }
    piece->x = growing.x() - piece->getWidthExcess();
    if (rt::Stage* s = stage()) piece->y = s->stageHeight() - piece->getHeightExcess() - PAPER_FRAME_HEIGHT;
    else piece->y = 100;

    if (auto floor = std::dynamic_pointer_cast<Floor>(piece)) {
        connectTouch(floor);
        mObjective.floorAdded();
        if (!mObjective.oneFloorLeft()) mGenerator.floorAdded(mObjective.numberOfFloorsLeft());
    }

    growing.add(piece);
    mSpriteBuildings->addChild(piece);

    launchPiecesUp(t);
    growing.raise();
    if (immediately) growing.forceToRest();

    // Each new piece builds one stage of every scaffold in its tower.
    for (const auto& other : growing) {
        if (other == piece || !other->getBeingBuilt()) continue;
        other->advanceConstruction();
        if (auto floor = std::dynamic_pointer_cast<Floor>(other)) floor->setScaffoldingLevel(floor->getConstructionStage());
    }
}

// --- Choosing the tower

int World::selectTowerToRaise() {
    return mGenerator.selectTowerToRaise(mTowers, mObjective.minimumReached(), mObjective.oneFloorLeft());
}

// --- The new floor

std::shared_ptr<Floor> World::createFloor(int floorNumber, int forbiddenFloorNumber) {
    const FloorGenerator::TypeDraw draw =
        mGenerator.drawFloorType(mTowers, floorNumber, forbiddenFloorNumber,
                                 mObjective.oneFloorLeft() && mObjective.minimumReached());
    const int order = mCurrentGrowingTower >= 0 ? static_cast<int>(tower(mCurrentGrowingTower).size()) : 0;
    auto floor = Floor::create(draw.type, order, this);
    mGenerator.takeFromBag(draw.bagIndex);

    requestMood();
    rollSpecialFloor(floor);
    if (mParent) {
        announceFirstSpecialFloor(*floor);
        playClimbSound();
    }
    return floor;
}

void World::rollSpecialFloor(const std::shared_ptr<Floor>& floor) {
    switch (mGenerator.rollSpecialFloor(mObjective.minimumReached(), mBombs.bombActive())) {
        case FloorGenerator::Special::Bomb:
            floor->setBomb(true);
            createEffect(VisualEffect::EFFECT_TYPE_BOMB_WICK, 100, 100, floor);
            mBombs.setBombActive(true);
            break;
        case FloorGenerator::Special::Wall:
            floor->setBeingCovered(true, 2);
            floor->createFloorWall();
            break;
        case FloorGenerator::Special::Scaffold:
            floor->setBeingBuilt(true, 3);
            floor->setScaffoldingLevel(3);
            break;
        case FloorGenerator::Special::None: break;
    }
}

void World::announceFirstSpecialFloor(const Floor& floor) {
    // The first special floor of each kind a player ever meets is explained to them; the world
    // pauses under the card, and the player's record keeps that it was seen.
    player::PlayerInfo& info = mParent->getPlayerInfo();
    auto explain = [&](bool meets, bool explained, void (WorldHost::*show)(bool),
                       void (player::PlayerInfo::*markExplained)(bool)) {
        if (!meets || explained) return;
        mParent->setState(WorldHost::STATE_STAGE_PAUSE);
        (mParent->*show)(true);
        (info.*markExplained)(true);
        info.updateAndSaveAnnouncements();
    };
    explain(floor.getBomb(), info.getAnnoucementBomb(), &WorldHost::showAnnoucementBomb,
            &player::PlayerInfo::setAnnoucementBomb);
    explain(floor.getBeingCovered(), info.getAnnoucementWall(), &WorldHost::showAnnoucementWall,
            &player::PlayerInfo::setAnnoucementWall);
    explain(floor.getBeingBuilt(), info.getAnnoucementScaffold(), &WorldHost::showAnnoucementScaffold,
            &player::PlayerInfo::setAnnoucementScaffold);
}

void World::playClimbSound() {
    // One of three climbing sounds, drawn only while the player's sound is on.
    if (!sound::soundOn(&mParent->getPlayerInfo())) return;
    static constexpr int CLIMB_SOUNDS[] = {SoundManager::SFX_CLIMB1, SoundManager::SFX_CLIMB2,
                                           SoundManager::SFX_CLIMB3};
    const int n = static_cast<int>(std::ceil(rt::random().next() * 3));
    if (n >= 1 && n <= 3) SoundManager::playSoundEffect(CLIMB_SOUNDS[n - 1]);
}

void World::requestMood() {
    // The hero's music layer follows how crowded the board is, before this floor is counted.
    const int standing = mObjective.numberOfFloorsLeft();
    const double volume = standing < 7 ? 1.0 : standing <= 10 ? 0.5 : 0.0;
    if (mSymbolHUDTobo)
        mSymbolHUDTobo->activateTransition(standing < 7    ? SymboHUDTobo::TRANSITION_TO_HAPPY
                                           : standing <= 10 ? SymboHUDTobo::TRANSITION_TO_NEUTRAL
                                                            : SymboHUDTobo::TRANSITION_TO_SAD);
    if (sound::musicOn(mParent)) SoundManager::setTargetVolume(volume, MusicChannel::GameplayTobo);
}

std::shared_ptr<Roof> World::createRoof(int roofNumber) {
    const int type = inRange(roofNumber, Roof::SMALLEST_ROOF_TYPE, Roof::BIGGEST_ROOF_TYPE)
                         ? roofNumber
                         : rt::random().index(Roof::ROOF_TYPES) + 1;
    const int order = mCurrentGrowingTower >= 0 ? static_cast<int>(tower(mCurrentGrowingTower).size()) : 0;
    auto roof = std::make_shared<Roof>(type, order, this);
    roof->mouseEnabled = false;  // roofs take no presses
    return roof;
}

// --- The endgame pool and fast mode

void World::crippleDomain(int typeToRemove) {
    if (!mObjective.minimumReached()) return;
    mGenerator.crippleDomain(mTowers, typeToRemove);
}

void World::updateFastGeneration() {
    mGenerator.updateFastGeneration(mTowers, mObjective.numberOfFloorsLeft(), mObjective.minimumReached());
}

}  // namespace worlds
