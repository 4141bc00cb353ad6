#pragma once
// The label that rises over a settled batch of destroyed floors and shows its points: one clip
// per points value (Combo100 … Combo25600). It takes no clicks, rises 50 pixels while it fades
// out, and then tells its world that a new label may be prepared.
#include <memory>
#include <string>

#include "runtime/Clip.h"
#include "runtime/Tween.h"

namespace worlds {

class World;

class Combo : public rt::Clip {
public:
    // The label of a batch worth these points (100, 200, … 25600, that is 2 to 10 floors), or
    // none for any other value.
    static std::shared_ptr<Combo> forPoints(int points, World* parentWorld);
    // The match sound that goes with a label of these points, or −1 when there is no label.
    static int soundForPoints(int points);

    Combo(const std::string& symbol, World* parentWorld);

    // The rise: y up by 50 pixels (quadratic ease-out) and alpha from 1 to 0, over
    // SLIDE_IN_SECONDS_COMBO_DURATION; at its end the world's clearCombo.
    void animate();

private:
    void slideEnded();

    World* mParentWorld;
    std::weak_ptr<rt::DisplayObject> mWorldAlive;  // empty once the world is dropped
    // Held weakly: each tween holds the label, so strong references both ways would keep a
    // label whose world was dropped alive for ever.
    std::weak_ptr<rt::Tween> mSlideAnimation, mAlphaAnimation;
    rt::Connection mSlideEnd;
};

using ComboPtr = std::shared_ptr<Combo>;

}  // namespace worlds
