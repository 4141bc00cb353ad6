#pragma once
// Playing a world from the keys or the pad: a cursor of four inked brackets around one floor.
// It starts on the bottom floor of the left tower; Up and Down move it within its tower, Left and
// Right to the next tower that has floors, at the height it was last sent to where that tower is
// tall enough (else at its top floor); Space or Enter presses the floor, just as a click does, so
// that two presses pick and swap.
//
// It acts only while the world is in play (not under a card, before the fade-in ends or once
// the world is over), and it shows only while the keys are in use: the pointer's first move
// hides it, and the next key shows it where it was without moving it. While it acts, the
// buttons' focus ring keeps out of the way.
#include <memory>

#include "runtime/Clip.h"
#include "runtime/KeyActions.h"

namespace worlds {

class World;
class TowerPiece;

class FloorCursor : public rt::Clip {
public:
    static constexpr double MARGIN = 10;  // the brackets lie this far outside the floor

    explicit FloorCursor(World& world);
    ~FloorCursor() override;

    int getTower() const { return mTower; }
    int getHeight() const { return mHeight; }  // floors above the tower's bottom floor
    bool isActive() const { return mActive; }
    // The floor under the cursor, or null (an empty tower).
    std::shared_ptr<TowerPiece> floorUnder() const;

private:
    void onKey(rt::KeyActionEvent& e);
    void update();
    void move(rt::KeyAction direction);
    void pick();
    int floorsIn(int tower) const;
    bool worldInPlay() const;

    World& mWorld;
    std::weak_ptr<bool> mWorldAlive;  // the cursor may outlive its world by a moment
    int mTower = 0, mHeight = 0;
    int mWantedHeight = 0;  // the height Up and Down last chose, kept across shorter towers
    bool mActive = false;
    rt::Connections mLinks;
};

}  // namespace worlds
