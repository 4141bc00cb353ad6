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
    const std::string level = levelButton(std::clamp(main.getPlayerLevel(), 1, 10));
    // A button by its name, on a screen of that kind (any screen when none is named). First the
    // questions that would end the world (quit? retry?) are answered no, a pause plays on; then
    // on from a result (the next world, else the same again) or an announcement; then the way
    // from the title to the highest world open.
    struct Rule {
        const char* screen;
        std::string button;
    };
    const std::vector<Rule> rules = {{"SymbolQuit", "mButtonExit"}, {"SymbolRetry", "mButtonExit"},
                                     {"SymbolPause", "mButtonConfirm"}, {"", "mButtonNext"},
                                     {"", "mButtonConfirm"}, {"", "mButtonRetry"},
                                     {"", "mButtonPlay"}, {"", "mSymbolTouchPadPlayGame"},
                                     {"", level}, {"", "mButtonReturn"}};
    for (const Rule& rule : rules) {
        std::vector<rt::DisplayObject*> places;
        if (*rule.screen) {
            for (const auto& child : main.children())
                if (child->className() == rule.screen) places.push_back(child.get());
        } else {
            places.push_back(&stage);
        }
        for (rt::DisplayObject* place : places)
            for (rt::DisplayObject* o : findByName(*place, rule.button))
                if (auto p = pressPoint(stage, *o)) return p;
    }
    // A world fading in or ending by itself needs no press.
    if (main.getCurrentWorld() && (main.getState() == Main::STATE_STAGE_LOAD || main.getState() == Main::STATE_STAGE_WIN) &&
        !main.isVictoryUp())
        return std::nullopt;
    return std::make_pair(stage.stageWidth() / 2, stage.stageHeight() / 2);
}

}  // namespace bot
