/*
 * Builds a small scene once in the constructor, then changes it only through the button's click
 * handler. Each press updates the label's count and replays a drop of the one star kept in mStar.
 */
#include "app/TestScene.h"

#include "runtime/Button.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace app {

TestScene::TestScene() {
    addChild(std::make_shared<rt::Clip>("TestSceneSky"));
    for (int i = 0; i < 5; ++i) {
        auto star = std::make_shared<rt::Clip>("TestSceneStar");
        // Gives x 120, 290, 460, 630 and 800, with y alternating between 90 and 160.
        star->x = 120 + i * 170;
        star->y = 90 + (i % 2) * 70;
        // Start frames 1, 3, 5, 7 and 9 keep the stars out of step.
        star->gotoAndPlay(1 + i * 2);
        addChild(star);
        if (i == 2) mStar = star;
    }
    rt::TextStyle title;
    title.size = 54;
    title.color = 0xFFF4C2;
    title.align = rt::TextAlign::Center;
    title.glowRadius = 3;
    title.glowColor = 0x2B2233;
    auto heading = std::make_shared<rt::TextField>(960, 80, title);
    heading->setText("Tobo's Towers");
    heading->y = 280;
    addChild(heading);

    auto button = std::make_shared<rt::Button>("ButtonTestScene");
    button->x = 382;
    button->y = 420;
    addChild(button);
    // The handler captures this, so the connection is held in a member of the scene.
    mConnections += button->clicked.connect([this] { onPressed(); });

    rt::TextStyle small;
    small.size = 22;
    small.color = 0xF3E9D2;
    small.align = rt::TextAlign::Center;
    mLabel = std::make_shared<rt::TextField>(960, 40, small);
    mLabel->setText("The runtime is running.");
    mLabel->y = 510;
    addChild(mLabel);

    // Both tweens last 24 ticks, one second, and the slide ends at the y of 280 set above.
    rt::stage().tween(heading, rt::TweenProperty::Alpha, rt::Ease::QuadOut, 0, 1, 24);
    rt::stage().tween(heading, rt::TweenProperty::Y, rt::Ease::QuadOut, 240, 280, 24);
}

void TestScene::onPressed() {
    ++mPresses;
    mLabel->setText("Pressed " + std::to_string(mPresses) + (mPresses == 1 ? " time." : " times."));
    rt::Log::debug("TestScene", "Button pressed " + std::to_string(mPresses) + ".");
    // Ends at 90, the resting height of star 2, so repeated presses don't shift it.
    rt::stage().tween(mStar, rt::TweenProperty::Y, rt::Ease::QuadOut, 40, 90, 12);
}

}  // namespace app
