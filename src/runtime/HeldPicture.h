#pragma once
// What the window composes each frame. Mostly the stage itself; but while the stage holds the
// picture under a screen (Stage::holdPictureUnder: the veil under a pause card or a result
// card) and that screen has fully faded in, what lies under it is shown as one still picture,
// taken when the hold began, with the screen and everything over it drawn live on top. A
// world that only breathes behind its card then costs nothing to show: the hero's poses and
// the twinkling stars go on in the game, but the window draws only the card.
//
// The still is taken again when the window changes size or when something comes or goes
// under the screen; it is let go when the hold ends and the stage is drawn whole again.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/DisplayObject.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class Compositor;
class Stage;

class HeldPicture {
public:
    HeldPicture();
    ~HeldPicture();
    HeldPicture(const HeldPicture&) = delete;
    HeldPicture& operator=(const HeldPicture&) = delete;

    // The root to compose into target (the window's frame) this frame. When the root is not
    // the one composed into target last time (a hold began, was taken again or ended), whole
    // is set: the frame must be drawn whole.
    const DisplayObject& root(Stage& stage, Compositor& comp, cairo_surface_t* target, bool& whole);
    bool holding() const { return mHolding; }
    std::uint64_t stillsTaken() const { return mTaken; }

private:
    class Layers;
    class Still;
    // Splits the stage's drawing order at the held screen: what lies under it, and the screen
    // with all over it. False when the screen cannot be held (not fully shown, or placed under
    // a parent that is moved, scaled or faded).
    static bool split(const Stage& stage, const DisplayObjectPtr& screen, std::vector<DisplayObjectPtr>& under,
                      std::vector<DisplayObjectPtr>& over);
    void take(Stage& stage, Compositor& comp, int w, int h);

    std::shared_ptr<Layers> mOver;
    std::shared_ptr<Still> mStill;
    std::vector<const DisplayObject*> mStillOf;  // what lay under the screen when the still was taken
    std::weak_ptr<DisplayObject> mScreen;
    std::vector<DisplayObjectPtr> mUnder;
    int mW = 0, mH = 0;
    bool mHolding = false;
    std::uint64_t mTaken = 0;
};

}  // namespace rt
