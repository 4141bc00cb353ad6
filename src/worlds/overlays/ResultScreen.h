#pragma once
// What the three result screens (victory, end of survival, game over) share: they slide up from
// below the stage, their buttons wake only when the slide-in has ended, a choice slides the
// screen back down, and the last choice made before the slide-out ends is carried out.
#include <memory>
#include <string>
#include <vector>

#include "runtime/Button.h"
#include "runtime/Clip.h"
#include "runtime/Signal.h"
#include "runtime/Tween.h"

namespace worlds {

class WorldHost;

class ResultScreen : public rt::Clip {
public:
    static constexpr double FRAME_WIDTH = 652;
    static constexpr double FRAME_HEIGHT = 500;

    // Starts the slide-in (a tween needs the screen's own shared pointer, so this follows the
    // construction at once). With no Main or no stage there is no slide and the buttons sleep.
    void start();
    void removeAllEventListeners();
    int getChosenOption() const { return mChosenOption; }
    bool areButtonsActive() const { return mButtonsActive; }
    bool isSliding() const { return slide() != nullptr; }

protected:
    struct Choice {
        const char* button;  // instance name of the button placed on the screen
        int choice;
        int sound;           // played on the click, with the sound setting on
    };
    ResultScreen(WorldHost* main, const std::string& symbol, std::vector<Choice> choices, int firstChoice);
    // Where the slide-in ends: the screen's y at rest on a stage of that height.
    virtual double restingY(double stageHeight) const = 0;
    // What the choice does once the screen has slid out; the screen is taken down right after.
    virtual void carryOutChoice(int choice) = 0;
    virtual void takeDown() = 0;
    // A lost world's three ways on (the game over and the end of a survival run): retry builds
    // it afresh, quit leaves for the title (which drops the world once it has faded in), menu
    // goes to the main menu, with the level selection when `withLevelSelection`.
    void leaveLostWorld(int choice, int quit, int menu, int retry, bool withLevelSelection);

    WorldHost* mParent;
    int mChosenOption;

private:
    // The running slide, held weakly: the stage keeps a running tween, and the tween its screen.
    rt::TweenPtr slide() const {
        auto t = mSlideAnimation.lock();
        return t && t->running() ? t : nullptr;
    }
    void startSlide(double from, double to, void (ResultScreen::*atEnd)());
    void wakeButtons();
    void choose(const Choice& c);
    void slidOut();

    std::vector<Choice> mChoices;
    std::weak_ptr<rt::Tween> mSlideAnimation;
    bool mButtonsActive = false;
    rt::Connections mButtonConnections;
    rt::Connection mSlideConnection;
};

// Builds a result screen and starts its slide-in.
template <class Screen>
std::shared_ptr<Screen> makeResultScreen(WorldHost* main) {
    auto screen = std::make_shared<Screen>(main);
    screen->start();
    return screen;
}

}  // namespace worlds
