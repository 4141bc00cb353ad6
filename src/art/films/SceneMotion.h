#pragma once
// How the layers of an animated picture move: the splash, every film scene and the closing
// credits are a still backdrop drawn once and a few placed layers that a motion function places
// frame by frame (pans, Tobo walking, lights going on, stars). The layers are small or drawn
// once, so a scene of any length costs a bounded number of rasters.
#include <functional>
#include <string>

namespace rt {
class Container;
}

namespace art::films {

// Places the picture's layers (found by instance name) for one frame of its timeline, from 1.
using Motion = std::function<void(rt::Container& picture, int frame)>;

void addMotion(const std::string& symbol, Motion motion);
// The motion of that symbol, or null for a picture that stands still.
const Motion* motionOf(const std::string& symbol);

}  // namespace art::films
