/*
 * Builds Main for the chosen world, or for STORY_START when the option is 0, and stages it.
 */
#include "app/Game.h"

#include "maingame/Main.h"

namespace app {

std::shared_ptr<rt::DisplayObject> startGame(rt::Runtime& runtime, const Options& options) {
    auto main = std::make_shared<maingame::Main>(options.world > 0 ? options.world : maingame::Main::STORY_START);
    runtime.stage().addChild(main);
    return main;
}

}  // namespace app
