#include "bot/ScreenWalker.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bot/Pointer.h"
#include "maingame/Main.h"
#include "runtime/Stage.h"

namespace bot {
namespace {

std::string levelButton(int world) {
    char name[32];
    std::snprintf(name, sizeof name, "ButtonLevel%02d", world);
    return name;
}

}  // namespace

std::optional<std::pair<double, double>> nextScreenPress(rt::Stage& stage, maingame::Main& main) {
    using maingame::Main;
    if (main.getState() == Main::STATE_STAGE_FLOW) return std::nullopt;
    const int target = std::clamp(main.getPlayerLevel(), 1, 10);
    // In order: on from a result (next world, else the same again), back into play from a pause
    // or an announcement, then the way from the title to a world.
    std::vector<std::string> wanted = {"mButtonNext", "mButtonConfirm", "mButtonRetry", "mButtonPlay",
                                       "mSymbolTouchPadPlayGame", levelButton(target), "mButtonReturn"};
    for (const std::string& name : wanted)
        for (rt::DisplayObject* o : findByName(stage, name))
            if (auto p = pressPoint(stage, *o)) return p;
    // A world fading in or ending by itself needs no press.
    if (main.getCurrentWorld() && (main.getState() == Main::STATE_STAGE_LOAD || main.getState() == Main::STATE_STAGE_WIN) &&
        !main.isVictoryUp())
        return std::nullopt;
    return std::make_pair(stage.stageWidth() / 2, stage.stageHeight() / 2);
}

}  // namespace bot
