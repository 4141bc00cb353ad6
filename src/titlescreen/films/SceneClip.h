#pragma once
// A picture that plays once: a clip of its own symbol whose placed layers follow the art's
// motion for the frame it shows. It stops on its last frame instead of wrapping, so a film
// scene, the splash or the closing credits never jump back to their start.
#include <string>

#include "runtime/Clip.h"

namespace titlescreen {

class SceneClip : public rt::Clip {
public:
    explicit SceneClip(const std::string& symbol);

    // Shows the first frame and plays on from there.
    void start();
    // Places the layers for the frame shown now.
    void arrange();
    bool atLastFrame() const { return currentFrame() >= totalFrames(); }

    void advanceTimeline() override;
};

}  // namespace titlescreen
