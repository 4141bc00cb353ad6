#pragma once
// A world on the stage, held by a Main that stands still, with towers built by hand: every floor
// rests on its slot and takes presses, so tests press at stage coordinates and drive the world's
// passes themselves.
#include <memory>
#include <utility>
#include <vector>

#include "maingame/Main.h"
#include "support/GameFixture.h"
#include "worlds/TowerPiece.h"
#include "worlds/World.h"

namespace testing_support {

class TowerFixture : public GameFixture {
public:  // the cases' own set-up helpers use these too
    void SetUp() override;
    // A new empty world in place of the current one.
    void fresh();
    // Each list gives a tower's floor types from the top down, under a roof.
    void build(const std::vector<std::vector<int>>& towers);
    std::shared_ptr<worlds::Floor> floorAt(int t, int i);
    // A press and a release in the middle of the floor.
    void press(int t, int i);
    // Presses the two floors and runs position passes until their swap completes.
    void swap(std::pair<int, int> a, std::pair<int, int> b);
    // The world's passes of one frame of play, as the frame loop runs them (no floor due).
    void passes();
    // A whole frame: the passes, then the tick that steps the tweens.
    void frame();
    // Effect codes sounding in the sound manager's slots, lowest slot first.
    std::vector<int> soundingEffects();
    bool sounding(int code);
    // A fresh sound manager: every slot free.
    void silence();
    std::vector<int> effectTypes();

    std::shared_ptr<maingame::Main> main;
    std::shared_ptr<worlds::World> world;
};

}  // namespace testing_support
