/*
 * Counts down a piece's bricks and building stages, steps its shape animation and manages a
 * floor's overlays. The countdowns change numbers only: after reduceCover() or
 * advanceConstruction(), a caller must use the wall and scaffold methods to change what is drawn.
 * An overlay's pointer is null while it is not shown, which makes repeated create and destroy
 * calls harmless.
 */
#include "worlds/TowerPiece.h"

#include <cstdio>

#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "worlds/World.h"
#include "worlds/WorldHost.h"

namespace worlds {

using sound::SoundManager;

TowerPiece::TowerPiece(const std::string& symbol, int order, World* parentWorld)
    : rt::Clip(symbol), mParentWorld(parentWorld), mOrder(order) {
    mouseChildren = false;
    stretchesPicture = true;  // a floor's bounce and stretch reuse its one picture
    mOriginalWidth = width();
    mOriginalHeight = height();
}

// Covered means at least one brick: a covering call with zero or fewer uncovers the piece, and a
// repeated one replaces the count.
void TowerPiece::setBeingCovered(bool beingCovered, int bricks) {
    if (beingCovered && bricks > 0) {
        mBeingCovered = true;
        mBricksNumber = bricks;
    } else {
        mBeingCovered = false;
        mBricksNumber = 0;
    }
}

void TowerPiece::reduceCover() {
    if (!mBeingCovered) return;
    if (mBricksNumber > 0) --mBricksNumber;
    if (mBricksNumber <= 0) mBeingCovered = false;
}

void TowerPiece::setBeingBuilt(bool beingBuilt, int stagesToBuild) {
    if (beingBuilt && stagesToBuild > 0) {
        mBeingBuilt = true;
        mConstructionTotal = mConstructionStage = stagesToBuild;
    } else {
        mBeingBuilt = false;
        mConstructionTotal = mConstructionStage = 0;
    }
}

// Only the stage falls: from 3 it runs 2, 1, 0 over three calls while the total stays 3, until the
// last call clears flag and total together.
void TowerPiece::advanceConstruction() {
    if (!mBeingBuilt) return;
    if (mConstructionStage > 0) --mConstructionStage;
    if (mConstructionStage <= 0) {
        mBeingBuilt = false;
        mConstructionTotal = 0;
    }
}

// Zero progress makes the next updateShape() load the state's starting speed. The deformation is
// kept, so a stretch that cuts into a bounce continues from the size reached.
void TowerPiece::setShapeState(int state) {
    if (state < SMALLEST_SHAPE_STATE || state > BIGGEST_SHAPE_STATE) return;
    mShapeState = state;
    mShapeStateProgress = 0;
}

bool TowerPiece::updateShape() {
    switch (mShapeState) {
        case SHAPE_STATE_NEUTRAL: return false;
        case SHAPE_STATE_BOUNCE:
            if (mShapeStateProgress == 0) {
                mWidthDeformationSpeed = BOUNCE_WIDTH_SPEED;
                mHeightDeformationSpeed = BOUNCE_HEIGHT_SPEED;
            } else {
                mWidthDeformationSpeed += BOUNCE_WIDTH_ACCEL;
                mHeightDeformationSpeed += BOUNCE_HEIGHT_ACCEL;
            }
            mWidthDeformation += mWidthDeformationSpeed;
            mHeightDeformation += mHeightDeformationSpeed;
            // Width steps of 2, 1.6, 1.2 and so on peak at 6 after five calls and return to about
            // 0 after eleven. The twelfth call passes the limit, and its own step is discarded by
            // setting both deformations to exactly 0.
            if (++mShapeStateProgress > BOUNCE_STEPS) {
                mShapeState = SHAPE_STATE_NEUTRAL;
                mShapeStateProgress = 0;
                mWidthDeformation = mHeightDeformation = 0;
            }
            return true;
        case SHAPE_STATE_STRETCH:
            mHeightDeformationSpeed = mShapeStateProgress == 0 ? STRETCH_HEIGHT_SPEED
                                                               : mHeightDeformationSpeed + STRETCH_HEIGHT_ACCEL;
            mHeightDeformation += mHeightDeformationSpeed;
            // Steps of 8, 6, 4, 2 and 0 add 20 to the height, which stays in place as the start of
            // the collapse.
            if (++mShapeStateProgress >= STRETCH_STEPS) {
                mShapeState = SHAPE_STATE_DISAPPEAR;
                mShapeStateProgress = 0;
            }
            return true;
        case SHAPE_STATE_DISAPPEAR:
            mHeightDeformationSpeed = mShapeStateProgress == 0 ? DISAPPEAR_HEIGHT_SPEED
                                                               : mHeightDeformationSpeed + DISAPPEAR_HEIGHT_ACCEL;
            mHeightDeformation += mHeightDeformationSpeed;
            // Steps from -3 to -39 take off 147, so after a stretch of 20 the deformation ends at
            // -127, beyond the 91 of PIECE_HEIGHT.
            if (++mShapeStateProgress >= DISAPPEAR_STEPS) {
                mShapeState = SHAPE_STATE_OBLIVION;
                mShapeStateProgress = 0;
            }
            return true;
        default: return true;  // oblivion: the world removes the piece
    }
}

namespace {
// The range check keeps the number to two digits, so the name fits the buffer: 7 gives Floor07.
std::string floorSymbol(int type) {
    if (type < Floor::SMALLEST_FLOOR_TYPE || type > Floor::BIGGEST_FLOOR_TYPE) return "Floor";
    char buf[16];
    std::snprintf(buf, sizeof buf, "Floor%02d", type);
    return buf;
}
std::string roofSymbol(int type) {
    if (type < Roof::SMALLEST_ROOF_TYPE || type > Roof::BIGGEST_ROOF_TYPE) type = 1;
    return "Roof0" + std::to_string(type);
}
}  // namespace

std::shared_ptr<Floor> Floor::create(int floorType, int order, World* parentWorld) {
    return std::make_shared<Floor>(floorType, order, parentWorld);
}

Floor::Floor(int floorType, int order, World* parentWorld)
    : TowerPiece(floorSymbol(floorType), order, parentWorld), mParent(parentWorld) {
    // This range must match the one in floorSymbol(), so that type 0 goes with the plain picture.
    // Roofs keep the base value -1.
    mFloorType = floorType >= SMALLEST_FLOOR_TYPE && floorType <= BIGGEST_FLOOR_TYPE ? floorType : 0;
}

bool Floor::soundOn() const {
    return mParent && sound::soundOn(mParent->getParent());
}

void Floor::createFloorMask() {
    if (mSelectedMarker) return;
    mSelectedMarker = std::make_shared<rt::Clip>("SymbolSelectedFloorMarker");
    mSelectedMarker->blendMode = rt::BlendMode::Multiply;
    mSelectedMarker->mouseEnabled = false;
    addChild(mSelectedMarker);
    if (soundOn()) SoundManager::playSoundEffect(SoundManager::SFX_SELECT);
}

// The glow goes in first so that the frame lies over it; on a floor already glowing, only the
// frame is added, without a second sound.
void Floor::markSelected() {
    createFloorMask();
    if (mSelectionFrame) return;
    mSelectionFrame = std::make_shared<rt::Clip>("SymbolSelectedFloorFrame");
    mSelectionFrame->mouseEnabled = false;
    mSelectionFrame->play();
    addChild(mSelectionFrame);
}

void Floor::destroyFloorMask() {
    if (mSelectionFrame) {
        removeChild(mSelectionFrame);
        mSelectionFrame.reset();
    }
    if (!mSelectedMarker) return;
    removeChild(mSelectedMarker);
    mSelectedMarker.reset();
}

void Floor::createFloorWall() {
    if (mFloorWall) return;
    mFloorWall = std::make_shared<rt::Clip>("FloorBrickWall");
    mFloorWall->mouseEnabled = false;
    addChild(mFloorWall);
}

void Floor::destroyFloorWall() {
    if (!mFloorWall) return;
    removeChild(mFloorWall);
    mFloorWall.reset();
}

// Reads the current count, so lower it with reduceCover() first.
void Floor::showWallWear() {
    if (mFloorWall) mFloorWall->gotoAndStop(getBricksNumber() >= 2 ? 1 : 2);
}

void Floor::setScaffoldingLevel(int constructionStage) {
    if (mFloorScaffolding) {
        removeChild(mFloorScaffolding);
        mFloorScaffolding.reset();
        // Sounds only when a standing scaffold is taken down with no successor, not when one stage
        // replaces another.
        if (constructionStage < 1 && soundOn()) SoundManager::playSoundEffect(SoundManager::SFX_CONSTRUCTION);
    }
    // Stages count down while picture numbers go up: 3 or more shows 01, 2 shows 02, 1 shows 03.
    const char* symbol = constructionStage == 1   ? "FloorConstruction03"
                         : constructionStage == 2 ? "FloorConstruction02"
                         : constructionStage >= 3 ? "FloorConstruction01"
                                                  : nullptr;
    if (symbol) {
        mFloorScaffolding = std::make_shared<rt::Clip>(symbol);
        mFloorScaffolding->mouseEnabled = false;
        addChild(mFloorScaffolding);
    }
}

Roof::Roof(int roofType, int order, World* parentWorld) : TowerPiece(roofSymbol(roofType), order, parentWorld) {
    // The extra width is halved for the two sides: a roof 148 wide gives (148 - 128) / 2 = 10.
    mWidthExcess = (mOriginalWidth - PIECE_WIDTH) / 2;
    mHeightExcess = mOriginalHeight - PIECE_HEIGHT;
}

}  // namespace worlds
