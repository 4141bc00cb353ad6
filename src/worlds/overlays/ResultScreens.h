#pragma once
// The three screens that end a world: the victory (worlds 1 to 10), the end of a survival run
// and the game over. Main builds each with makeResultScreen and drops it when it asks.
#include "worlds/overlays/FiguresScreen.h"
#include "worlds/overlays/ResultScreen.h"

namespace worlds {

class WorldHost;

class VictoryScreen : public FiguresScreen {
public:
    static constexpr double BASE_TEXT_X = 167, BASE_TEXT_Y = 11;
    static constexpr double TOBO_X = -1, TOBO_Y = 78;
    static constexpr double LEVEL_X = 376, LEVEL_Y = 13;
    static constexpr double SWAP_X = 383, SWAP_Y = 164;
    static constexpr double COMBO_X = 327, COMBO_Y = 209;
    static constexpr double TIME_X = 297, TIME_Y = 250, TIME_MARK_Y = 246;
    static constexpr double POINT_X = 375, POINT_Y = 292;
    static constexpr int CHOICE_MENU = 1;
    static constexpr int CHOICE_RETRY = 2;
    static constexpr int CHOICE_NEXT = 3;

    explicit VictoryScreen(WorldHost* main);

protected:
    double restingY(double stageHeight) const override { return (stageHeight - FRAME_HEIGHT) / 2; }
    void carryOutChoice(int choice) override;
    void takeDown() override;
};

class EndSurvivalScreen : public FiguresScreen {
public:
    static constexpr double BASE_TEXT_X = 362, BASE_TEXT_Y = 65;
    static constexpr double TOBO_X = 188, TOBO_Y = 128;
    static constexpr double LEVEL_X = 376, LEVEL_Y = 13;
    static constexpr double SWAP_X = 576, SWAP_Y = 222;
    static constexpr double COMBO_X = 520, COMBO_Y = 264;
    static constexpr double TIME_X = 491, TIME_Y = 306, TIME_MARK_Y = 302;
    static constexpr double POINT_X = 570, POINT_Y = 345;
    static constexpr int CHOICE_QUIT = 0;
    static constexpr int CHOICE_MENU = 1;
    static constexpr int CHOICE_RETRY = 2;

    explicit EndSurvivalScreen(WorldHost* main);

protected:
    double restingY(double) const override { return 0; }
    void carryOutChoice(int choice) override;
    void takeDown() override;
};

class SymbolGameOverScreen : public ResultScreen {
public:
    static constexpr int CHOICE_QUIT = 0;
    static constexpr int CHOICE_MENU = 1;
    static constexpr int CHOICE_RETRY = 2;

    // Puts Main in its lose state at once.
    explicit SymbolGameOverScreen(WorldHost* main);

protected:
    double restingY(double) const override { return 0; }
    void carryOutChoice(int choice) override;
    void takeDown() override;
};

}  // namespace worlds
