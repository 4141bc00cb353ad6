#pragma once
// Where two pictures of one drawing differ, in small tiles: a star field whose stars breathe, or
// a hero who blinks, changes a few spots of a large picture, and only those spots need drawing.
// And where one picture moved on by a few whole pixels changes the frame: a cloud drifting
// sideways, whose body is shaded from top to bottom, changes little more than its rim.
#include <optional>
#include <vector>

#include "runtime/Damage.h"

namespace rt {

class Raster;

// The rectangles (in the pictures' own pixels) covering every pixel that differs between a and
// b: in each DIFF_TILE × DIFF_TILE tile, the extent of its pixels that differ, joined where that
// costs less than a rectangle. Empty when they are the same; nothing when they cannot be
// compared (different sizes).
std::optional<std::vector<PixelRect>> changedTiles(const Raster& a, const Raster& b);

// The rectangles covering every pixel that differs between the picture shown at its new place
// and the same picture shown (mx, my) pixels up and to the left of it, where it was: in the
// picture's own pixels at the new place, so they may reach past its edges by the move. Runs of
// changed pixels in bands of MOVE_BAND rows, joined while joining costs less than a rectangle.
std::vector<PixelRect> movedSpots(const Raster& r, int mx, int my);

// The rectangles covering every pixel of the picture that is not clear: in each DIFF_TILE tile,
// the extent of those pixels, joined where that costs less than a rectangle. All that painting
// it can change, more closely than its kept tiles.
std::vector<PixelRect> drawnSpots(const Raster& r);

constexpr int DIFF_TILE = 16;  // divides Raster::TILE
constexpr int MOVE_BAND = 4;

}  // namespace rt
