/*
 * Plays a clip once, letting the art's motion function, where the symbol has one, place the layers
 * for each frame.
 */
#include "titlescreen/films/SceneClip.h"

#include "art/films/SceneMotion.h"

namespace titlescreen {

SceneClip::SceneClip(const std::string& symbol) : rt::Clip(symbol) { arrange(); }

void SceneClip::start() {
    gotoAndPlay(1);
    arrange();
}

void SceneClip::arrange() {
    if (const art::films::Motion* motion = art::films::motionOf(symbol())) (*motion)(*this, currentFrame());
}

void SceneClip::advanceTimeline() {
    if (!isPlaying()) return;
    if (atLastFrame()) {
        stop();
        return;
    }
    // The frame moves first, because arrange() reads currentFrame().
    nextFrame();
    arrange();
}

}  // namespace titlescreen
