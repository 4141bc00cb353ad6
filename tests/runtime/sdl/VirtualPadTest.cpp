// A game controller end to end, with no hardware: SDL's virtual joystick is plugged in while the
// game runs, and its d-pad and buttons go through the same translation as a real pad's, into
// the game: A through the menus into a world, a swap with the d-pad and A, Start to pause, B to
// play on.
#include <SDL.h>

#include "maingame/Main.h"
#include "runtime/sdl/SdlInput.h"
#include "support/MenuFixture.h"
#include "worlds/World.h"

namespace {

class VirtualPadTest : public testing_support::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ready = SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0;
    }
    void TearDown() override {
        pads.reset();
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_Quit();
        MenuFixture::TearDown();
    }
    // Plugs in a pad with every button and axis a game controller has.
    bool plugIn() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.name = "Virtual test pad";
        index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) return false;
        joystick = SDL_JoystickOpen(index);
        pump();
        return joystick != nullptr;
    }
    // What the window's event loop does with the pad's events: names into the stage.
    void pump() {
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            for (const std::string& name : pads->translate(e)) runtime->stage().padDown(name);
    }
    void press(SDL_GameControllerButton button, int settle = 2) {
        SDL_JoystickSetVirtualButton(joystick, button, 1);
        pump();
        SDL_JoystickSetVirtualButton(joystick, button, 0);
        pump();
        ticks(settle);
    }

    bool ready = false;
    std::unique_ptr<rt::Pads> pads = std::make_unique<rt::Pads>();
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(VirtualPadTest, APadPluggedInDrivesMenusASwapAndThePause) {
    if (!ready) GTEST_SKIP() << "no controller support in this SDL: " << SDL_GetError();
    start();
    ticks(30);
    ASSERT_EQ(pads->count(), 0u);
    ASSERT_TRUE(plugIn()) << SDL_GetError();
    ASSERT_EQ(pads->count(), 1u) << "the pad is opened as it is plugged in";

    // Title → main menu → level selection → world 1, all with A (the first press on a screen of
    // several buttons shows the focus ring, the next presses the focused one).
    for (int i = 0; i < 12 && !main->getCurrentWorld(); ++i) press(SDL_CONTROLLER_BUTTON_A, 30);
    ASSERT_TRUE(main->getCurrentWorld()) << "A led from the title into a world";
    for (int i = 0; i < 200 && main->getState() != maingame::Main::STATE_STAGE_FLOW; ++i) ticks(1);
    ASSERT_EQ(main->getState(), maingame::Main::STATE_STAGE_FLOW);
    auto world = main->getCurrentWorld();

    // The d-pad shows the floor cursor and moves it; A picks a floor, and A on the floor beside
    // it in the next tower swaps the two.
    for (auto button : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                        SDL_CONTROLLER_BUTTON_A})
        press(button, 0);
    ticks(24);
    EXPECT_EQ(world->getSwapsMade(), 1);

    // Start pauses; B plays on.
    press(SDL_CONTROLLER_BUTTON_START, 30);
    EXPECT_TRUE(main->isPauseUp());
    press(SDL_CONTROLLER_BUTTON_B, 40);
    EXPECT_FALSE(main->isPauseUp());
    EXPECT_EQ(main->getState(), maingame::Main::STATE_STAGE_FLOW);

    // Unplugged, it is let go.
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_JoystickDetachVirtual(index);
    index = -1;
    pump();
    EXPECT_EQ(pads->count(), 0u);
}

}  // namespace
