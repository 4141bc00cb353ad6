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
    // The figures stand in one column, a fixed step right of the title.
    static constexpr double FIGURES_X = BASE_TEXT_X + 160;
    static constexpr double SWAP_X = FIGURES_X, SWAP_Y = 164;
    static constexpr double COMBO_X = FIGURES_X, COMBO_Y = 209;
    static constexpr double TIME_X = FIGURES_X, TIME_Y = 250, TIME_MARK_Y = 246;
    static constexpr double POINT_X = FIGURES_X, POINT_Y = 292;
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
    // The group the run reached heads the figures; all stand in one column.
    static constexpr double FIGURES_X = BASE_TEXT_X + 160;
    static constexpr double GROUP_X = FIGURES_X, GROUP_Y = 222;
    static constexpr double SWAP_X = FIGURES_X, SWAP_Y = 264;
    static constexpr double COMBO_X = FIGURES_X, COMBO_Y = 306;
    static constexpr double TIME_X = FIGURES_X, TIME_Y = 348, TIME_MARK_Y = 344;
    static constexpr double POINT_X = FIGURES_X, POINT_Y = 390;
    static constexpr int CHOICE_QUIT = 0;
    static constexpr int CHOICE_MENU = 1;
    static constexpr int CHOICE_RETRY = 2;

    explicit EndSurvivalScreen(WorldHost* main);

    // The group the run reached, from 1: its row of figures, and the title's words for a run
    // that far (a run lost in its first group is not praised).
    void setGroup(int group);
    const Digits& getGroupDigits() const { return mGroupDigits; }
    // The title drawing that speaks of a run that reached `group`.
    static const char* titleFor(int group);

protected:
    double restingY(double) const override { return 0; }
    void carryOutChoice(int choice) override;
    void takeDown() override;

private:
    int mGroupValue = -1;
    Digits mGroupDigits;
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
