// A button shows up, over and down looks as the pointer plays on it, and clicks only while
// enabled.
#include "runtime/Button.h"

#include <gtest/gtest.h>

#include "RuntimeTestSupport.h"
#include "runtime/Runtime.h"

namespace {

struct LookCase {
    const char* steps;  // o: pointer onto it, x: off it, p/P: press on/off it, r/R: release on/off it,
                        // d: disable, e: enable
    const char* looks;  // look after each step: U up, O over, D down
    int clicks;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << '"' << c.steps << "\" -> \"" << c.looks << '"'; }

// The steps spelt out: "pR" -> PressReleaseAside.
std::string lookCaseName(const testing::TestParamInfo<LookCase>& info) {
    std::string name;
    for (const char* s = info.param.steps; *s; ++s) switch (*s) {
            case 'o': name += "On"; break;
            case 'x': name += "Off"; break;
            case 'p': name += "Press"; break;
            case 'P': name += "PressAside"; break;
            case 'r': name += "Release"; break;
            case 'R': name += "ReleaseAside"; break;
            case 'd': name += "Disable"; break;
            case 'e': name += "Enable"; break;
            default: name += *s;
        }
    return name;
}

class ButtonLookTest : public testing::TestWithParam<LookCase> {};

TEST_P(ButtonLookTest, LooksFollowThePointerAndClicksOnlyWhileEnabled) {
    rttest::addSolid("ButtonRt", 80, 40, 0x3366AA, 3);
    rt::Runtime runtime(1, ".");
    auto button = std::make_shared<rt::Button>("ButtonRt");
    rt::stage().addChild(button);
    int clicks = 0, rawClicks = 0;
    rt::Connection c = button->clicked.connect([&] { ++clicks; });
    rt::Connection raw = button->onClick.connect([&](const rt::PointerEvent&) { ++rawClicks; });

    const std::string steps = GetParam().steps;
    std::string looks;
    for (char s : steps) {
        switch (s) {
            case 'o': rt::stage().pointerMove(10, 10); break;
            case 'x': rt::stage().pointerMove(300, 300); break;
            case 'p': rt::stage().pointerDown(10, 10); break;
            case 'P': rt::stage().pointerDown(300, 300); break;
            case 'r': rt::stage().pointerUp(10, 10); break;
            case 'R': rt::stage().pointerUp(300, 300); break;
            case 'd': button->setEnabled(false); break;
            case 'e': button->setEnabled(true); break;
        }
        auto look = button->look();
        looks += look == rt::Button::Look::Up ? 'U' : look == rt::Button::Look::Over ? 'O' : 'D';
        EXPECT_EQ(button->currentFrame(), static_cast<int>(look)) << "the look is the frame shown";
    }
    EXPECT_EQ(looks, GetParam().looks) << steps;
    EXPECT_EQ(clicks, GetParam().clicks) << steps;
    EXPECT_GE(rawClicks, clicks) << "the display click reaches listeners whether enabled or not";
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonLookTest,
                         testing::Values(LookCase{"oprx", "ODOU", 1},   // hover, press, click, leave
                                         LookCase{"pr", "DO", 1},       // pressed straight away
                                         LookCase{"pxor", "DUDO", 1},   // slid off while held: up; back on: down
                                         LookCase{"pR", "DU", 0},       // released outside: no click
                                         LookCase{"Pr", "UO", 0},       // pressed elsewhere, released on it
                                         LookCase{"doprx", "UUUUU", 0},  // disabled: no looks, no click
                                         LookCase{"doe", "UUO", 0},     // enabled under the pointer: over
                                         LookCase{"opde", "ODUO", 0},   // disabled while held
                                         LookCase{"doepr", "UUODO", 1}),
                         lookCaseName);

TEST(ButtonTest, AButtonWithOneLookStaysOnItForEveryState) {
    rttest::addSolid("ButtonRtFlat", 80, 40, 0x3366AA, 1);
    rt::Runtime runtime(1, ".");
    auto button = std::make_shared<rt::Button>("ButtonRtFlat");
    rt::stage().addChild(button);
    rt::stage().pointerDown(10, 10);
    EXPECT_EQ(button->look(), rt::Button::Look::Down);
    EXPECT_EQ(button->currentFrame(), 1);
}

TEST(ButtonTest, AButtonTakesItsChildrensClicksAndNeverPlaysItsLooks) {
    rttest::addSolid("ButtonRt", 80, 40, 0x3366AA, 3);
    rt::Runtime runtime(1, ".");
    auto button = std::make_shared<rt::Button>("ButtonRt");
    auto label = std::make_shared<rt::Clip>("ButtonRt");
    label->x = 60;  // sticks out to the right of the button's own drawing
    button->addChild(label);
    rt::stage().addChild(button);
    EXPECT_EQ(rt::stage().hitTest(130, 10), button);
    button->play();
    runtime.runTick();
    EXPECT_EQ(button->currentFrame(), 1);
}

}  // namespace
