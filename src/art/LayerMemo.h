#pragma once
// A layer that many pictures share unchanged (Tobo's lamp post, the same in every frame of a pose)
// is drawn once for each place on the device pixel grid and painted from memory afterwards. On an
// empty picture the result is the pixels that drawing it gives (give or take the rounding of a
// coordinate: one step of a channel at an edge); over other paint it is the same layer composited
// in one step.
#include <cairo.h>

#include <functional>
#include <string>

#include "runtime/Geometry.h"

namespace art {

// Paints the layer `key` (which must name everything the drawing depends on) that `draw` makes
// within `bounds` (user space) under cr's current matrix and clip.
void paintMemoLayer(cairo_t* cr, const std::string& key, const rt::Rect& bounds,
                    const std::function<void(cairo_t*)>& draw);

// Layers kept at most; the least recently painted goes first.
constexpr int MEMO_LAYERS = 12;
int memoLayersKept();  // for tests
void clearMemoLayers();

}  // namespace art
