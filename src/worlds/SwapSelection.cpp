/*
 * Keeps the picks in step with their towers when a piece is taken out of one.
 */
#include "worlds/SwapSelection.h"

#include "worlds/TowerPiece.h"

namespace worlds {

void SwapSelection::pieceRemoved(const TowerPiece* piece, bool originBelow, bool destinationBelow) {
    // A dropped pick skips the index shift, which would otherwise turn its -1 into -2.
    if (mOriginFloor.get() == piece) pickOrigin(nullptr, -1, -1);
    else if (mOriginFloor && originBelow) --mOriginFloorIndex;
    if (mDestinationFloor.get() == piece) pickDestination(nullptr, -1, -1);
    else if (mDestinationFloor && destinationBelow) --mDestinationFloorIndex;
}

}  // namespace worlds
