#pragma once
// A headless game at its title, as the opening film leaves it, with a way to click any
// object of the screens by its instance name, the way a player would: at the middle of its
// drawing on the stage.
#include <memory>
#include <string>

#include "maingame/Main.h"
#include "support/GameFixture.h"

namespace testing_support {

class MenuFixture : public GameFixture {
protected:
    void TearDown() override;
    // Saved progress before the game starts: the player's level, survival, settings.
    void saveBefore(int level, bool survival = false);
    std::shared_ptr<maingame::Main> start();

    // The first visible object of that instance name under Main (depth first), or null.
    rt::DisplayObjectPtr find(const std::string& name) const;
    // Presses and releases at the middle of the named object; false if it is not there.
    bool click(const std::string& name);
    void clickAt(double x, double y);
    // Clicks and then lets a panel's slide run out.
    bool clickAndSettle(const std::string& name, int settleTicks = 20);
    int countNamed(const std::string& name) const;

    std::shared_ptr<maingame::Main> main;
};

}  // namespace testing_support
