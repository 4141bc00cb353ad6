#pragma once
// Where two pictures of one drawing differ, in small tiles: a star field whose stars breathe, or
// a hero who blinks, changes a few spots of a large picture, and only those spots need drawing.
#include <optional>
#include <vector>

#include "runtime/Damage.h"

namespace rt {

class Raster;

// The rectangles (in the pictures' own pixels) covering every pixel that differs between a and
// b, built from TILE × TILE tiles joined along rows and down columns. Empty when they are the
// same; nothing when they cannot be compared (different sizes).
std::optional<std::vector<PixelRect>> changedTiles(const Raster& a, const Raster& b);

constexpr int DIFF_TILE = 16;  // divides Raster::TILE

}  // namespace rt
