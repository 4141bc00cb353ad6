#pragma once
// A headless game started the way a player starts it: the shell on the stage, reading the
// shipped world files and sounds, with a way to tick until a world is in play.
#include <memory>

#include "maingame/Main.h"
#include "support/GameFixture.h"

namespace testing_support {

class MainFixture : public GameFixture {
protected:
    // The shell, fresh, on the stage.
    std::shared_ptr<maingame::Main> start();
    // Ticks until the shell's world is in play; how many ticks that took, or -1 if it is not
    // in play after `limit` ticks.
    int untilFlow(maingame::Main& m, int limit = 200);
};

}  // namespace testing_support
