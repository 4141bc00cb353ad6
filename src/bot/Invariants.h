#pragma once
// What must hold of the game after every tick, whatever the player did: checked by the monkey.
#include <string>
#include <vector>

namespace rt {
class Stage;
}
namespace maingame {
class Main;
}

namespace bot {

// Every broken rule, one line each; empty when the game is sound.
std::vector<std::string> checkInvariants(rt::Stage& stage, maingame::Main& main);

}  // namespace bot
