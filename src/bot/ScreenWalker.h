#pragma once
// Finding the way through the screens around the worlds: which button a player who wants to
// play on would press now. Buttons are found by their instance names in the display tree, so
// any screen that names its buttons as the game does is walked the same way.
#include <optional>
#include <utility>

namespace rt {
class Stage;
}
namespace maingame {
class Main;
}

namespace bot {

// Where to press next, outside play: the button that leads on (next world, resume, retry,
// play, the highest world unlocked), else the middle of the stage, which a notice, a splash
// or a film takes as "go on". Nothing while a world is being played.
std::optional<std::pair<double, double>> nextScreenPress(rt::Stage& stage, maingame::Main& main);

}  // namespace bot
