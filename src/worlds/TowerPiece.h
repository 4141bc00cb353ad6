#pragma once
// Everything that stands in a tower: a roof on top, floors beneath. A piece holds its motion,
// its status and special-floor state, and animates its own squash-and-stretch numbers; the
// world moves it and applies the deformation to its drawn size.
#include <memory>
#include <string>

#include "runtime/Clip.h"

namespace worlds {

class World;

class TowerPiece : public rt::Clip {
public:
    static constexpr double PIECE_WIDTH = 128;
    static constexpr double PIECE_HEIGHT = 91;
    static constexpr int SMALLEST_SHAPE_STATE = 0;
    static constexpr int SHAPE_STATE_NEUTRAL = 0;
    static constexpr int SHAPE_STATE_BOUNCE = 1;
    static constexpr int SHAPE_STATE_STRETCH = 2;
    static constexpr int SHAPE_STATE_DISAPPEAR = 3;
    static constexpr int SHAPE_STATE_OBLIVION = 4;
    static constexpr int BIGGEST_SHAPE_STATE = 4;
    static constexpr double BOUNCE_WIDTH_SPEED = 2;
    static constexpr double BOUNCE_WIDTH_ACCEL = -0.4;
    static constexpr double BOUNCE_HEIGHT_SPEED = -1.5;
    static constexpr double BOUNCE_HEIGHT_ACCEL = 0.3;
    static constexpr int BOUNCE_STEPS = 11;
    static constexpr double STRETCH_HEIGHT_SPEED = 8;
    static constexpr double STRETCH_HEIGHT_ACCEL = -2;
    static constexpr int STRETCH_STEPS = 5;
    static constexpr double DISAPPEAR_HEIGHT_SPEED = -3;
    static constexpr double DISAPPEAR_HEIGHT_ACCEL = -6;
    static constexpr int DISAPPEAR_STEPS = 7;

    TowerPiece(const std::string& symbol, int order, World* parentWorld);

    void setXSpeed(double v) { mXSpeed = v; }
    void setYSpeed(double v) { mYSpeed = v; }
    void setGravityEffect(bool v) { mGravityEffect = v; }
    void setOnSolidGround(bool v) { mOnSolidGround = v; }
    void setBeingSwapped(bool v) { mBeingSwapped = v; }
    void setWaitingSwapEnd(bool v) { mWaitingSwapEnd = v; }
    void setBeingDestroyed(bool v) { mBeingDestroyed = v; }
    void setBomb(bool v) { mBomb = v; }
    void setShouldExplode(bool v) { mShouldExplode = v; }

    double getXSpeed() const { return mXSpeed; }
    double getYSpeed() const { return mYSpeed; }
    bool getGravityEffect() const { return mGravityEffect; }
    bool getOnSolidGround() const { return mOnSolidGround; }
    bool getBeingSwapped() const { return mBeingSwapped; }
    bool getWaitingSwapEnd() const { return mWaitingSwapEnd; }
    bool getBeingDestroyed() const { return mBeingDestroyed; }
    bool getBeingCovered() const { return mBeingCovered; }
    bool getBomb() const { return mBomb; }
    bool getBeingBuilt() const { return mBeingBuilt; }
    int getConstructionStage() const { return mConstructionStage; }
    int getConstructionTotal() const { return mConstructionTotal; }
    int getBricksNumber() const { return mBricksNumber; }
    bool getShouldExplode() const { return mShouldExplode; }
    int getFloorType() const { return mFloorType; }
    int getOrder() const { return mOrder; }
    double getWidthExcess() const { return mWidthExcess; }
    double getHeightExcess() const { return mHeightExcess; }
    double getOriginalWidth() const { return mOriginalWidth; }
    double getOriginalHeight() const { return mOriginalHeight; }
    double getWidthDeformation() const { return mWidthDeformation; }
    double getHeightDeformation() const { return mHeightDeformation; }
    int getShapeState() const { return mShapeState; }
    World* getParentWorld() const { return mParentWorld; }

    // Covered with that many bricks (only when covering with more than 0), else uncovered.
    void setBeingCovered(bool beingCovered, int bricks = 1);
    void reduceCover();
    void setBeingBuilt(bool beingBuilt, int stagesToBuild = 3);
    void advanceConstruction();

    void startBounce() { setShapeState(SHAPE_STATE_BOUNCE); }
    void startDestruction() { setShapeState(SHAPE_STATE_STRETCH); }
    void setShapeState(int state);
    // One update of the shape animation; true while the piece is deformed (any state but neutral).
    bool updateShape();

    // The world's press handler on this piece (cut by the world's removeAllEventListeners).
    rt::Connection mTouchConnection;

protected:
    World* mParentWorld;
    int mOrder;
    double mWidthExcess = 0, mHeightExcess = 0;
    double mXSpeed = 0, mYSpeed = 0;
    bool mGravityEffect = false;
    int mFloorType = -1;
    bool mOnSolidGround = true;
    bool mBeingSwapped = false;
    bool mWaitingSwapEnd = false;
    bool mBeingDestroyed = false;
    bool mBeingCovered = false;
    int mBricksNumber = 0;
    bool mBomb = false;
    bool mBeingBuilt = false;
    int mConstructionTotal = 0;
    int mConstructionStage = 0;
    bool mShouldExplode = false;
    int mShapeState = SHAPE_STATE_NEUTRAL;
    int mShapeStateProgress = 0;
    double mWidthDeformation = 0, mHeightDeformation = 0;
    double mWidthDeformationSpeed = 0, mHeightDeformationSpeed = 0;
    double mOriginalWidth = 0, mOriginalHeight = 0;
};

// A floor of one of the 42 picture types (type 0: a plain floor). It can be selected, walled in
// and scaffolded; the marker, wall and scaffold are drawn over its picture.
class Floor : public TowerPiece {
public:
    static constexpr int FLOOR_TYPES = 42;
    static constexpr int SMALLEST_FLOOR_TYPE = 1;
    static constexpr int BIGGEST_FLOOR_TYPE = 42;

    // Floor01 … Floor42 for types 1 to 42, a plain Floor for any other number.
    static std::shared_ptr<Floor> create(int floorType, int order, World* parentWorld);
    Floor(int floorType, int order, World* parentWorld);

    // The warm glow of a floor that is picked or matched; the mask's removal takes the picked
    // floor's frame with it.
    void createFloorMask();
    void destroyFloorMask();
    // A floor the player picked: the glow and, over it, a frame with a bobbing star.
    void markSelected();
    void createFloorWall();
    void destroyFloorWall();
    // The wall shows its wear: whole while two bricks or more remain, cracked with one.
    void showWallWear();
    void setScaffoldingLevel(int constructionStage);

    bool hasMarker() const { return mSelectedMarker != nullptr; }
    bool hasSelectionFrame() const { return mSelectionFrame != nullptr; }
    bool hasWall() const { return mFloorWall != nullptr; }
    int wallFrame() const { return mFloorWall ? mFloorWall->currentFrame() : 0; }
    std::string scaffoldSymbol() const { return mFloorScaffolding ? mFloorScaffolding->symbol() : std::string(); }

private:
    bool soundOn() const;
    World* mParent;
    rt::ClipPtr mSelectedMarker, mSelectionFrame, mFloorWall, mFloorScaffolding;
};

// The cap of a tower: one of three roof styles, wider and taller than a floor.
class Roof : public TowerPiece {
public:
    static constexpr int ROOF_TYPES = 3;
    static constexpr int SMALLEST_ROOF_TYPE = 1;
    static constexpr int BIGGEST_ROOF_TYPE = 3;

    // Roof01 … Roof03 (other numbers are taken as 1).
    Roof(int roofType, int order, World* parentWorld);
};

using FloorPtr = std::shared_ptr<Floor>;
using RoofPtr = std::shared_ptr<Roof>;

}  // namespace worlds
