#pragma once
// The floors a player has picked for a swap: the origin, then the destination, each with the
// tower and index it stood at when picked, and which of the three swap sounds the glide plays.
// A destination exists only while the two floors glide to each other's places.
#include <memory>

namespace worlds {

class Floor;
class TowerPiece;

class SwapSelection {
public:
    const std::shared_ptr<Floor>& originFloor() const { return mOriginFloor; }
    const std::shared_ptr<Floor>& destinationFloor() const { return mDestinationFloor; }
    int originTowerIndex() const { return mOriginTowerIndex; }
    int originFloorIndex() const { return mOriginFloorIndex; }
    int destinationTowerIndex() const { return mDestinationTowerIndex; }
    int destinationFloorIndex() const { return mDestinationFloorIndex; }

    void pickOrigin(std::shared_ptr<Floor> floor, int tower, int index) {
        mOriginFloor = std::move(floor);
        mOriginTowerIndex = tower;
        mOriginFloorIndex = index;
    }
    void pickDestination(std::shared_ptr<Floor> floor, int tower, int index) {
        mDestinationFloor = std::move(floor);
        mDestinationTowerIndex = tower;
        mDestinationFloorIndex = index;
    }
    // Nothing picked.
    void clear() {
        pickOrigin(nullptr, -1, -1);
        pickDestination(nullptr, -1, -1);
    }
    // A piece left its tower: a pick of that piece is dropped; a picked floor that stood
    // below it (originBelow, destinationBelow) keeps its place, at an index one less.
    void pieceRemoved(const TowerPiece* piece, bool originBelow, bool destinationBelow);

    // 0 until the glide has drawn its sound (1 to 3); back to 0 when the swap ends.
    int roundSwapSound() const { return mRoundSwapSound; }
    void setRoundSwapSound(int sound) { mRoundSwapSound = sound; }

private:
    std::shared_ptr<Floor> mOriginFloor, mDestinationFloor;
    int mOriginTowerIndex = -1, mOriginFloorIndex = -1, mDestinationTowerIndex = -1, mDestinationFloorIndex = -1;
    int mRoundSwapSound = 0;
};

}  // namespace worlds
