#include "app/Game.h"

#include "app/TestScene.h"

namespace app {

std::shared_ptr<rt::DisplayObject> startGame(rt::Runtime& runtime, const Options&) {
    auto scene = std::make_shared<TestScene>();
    runtime.stage().addChild(scene);
    return scene;
}

}  // namespace app
