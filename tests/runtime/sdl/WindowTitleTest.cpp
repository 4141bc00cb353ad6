// The window's title is the game's name in the player's language, and follows a change of
// language made while the window is open.
#include <SDL.h>

#include "runtime/DesktopLanguage.h"
#include "runtime/sdl/WindowTitle.h"

namespace {

class WindowTitleTest : public testing::Test {
protected:
    void SetUp() override {
        // SDL's invisible driver: a real window with a title, and no display needed.
        if (SDL_VideoInit("offscreen") != 0) GTEST_SKIP() << "no offscreen video driver: " << SDL_GetError();
        window = SDL_CreateWindow("", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        rt::loadLanguage(localeDir(), "tobo-towers", "en");
        if (window) SDL_DestroyWindow(window);
        SDL_VideoQuit();
    }
    static std::string localeDir() { return std::string(TT_BUILD_DIR) + "/locale"; }

    SDL_Window* window = nullptr;
};

TEST_F(WindowTitleTest, TheTitleSpeaksTheLanguageOfTheMomentAndFollowsAChange) {
    ASSERT_TRUE(rt::loadLanguage(localeDir(), "tobo-towers", "fr"));
    rt::WindowTitle title(window);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Tours de Tobo");

    title.follow();  // nothing changed: nothing to do
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Tours de Tobo");
    ASSERT_TRUE(rt::loadLanguage(localeDir(), "tobo-towers", "ru"));
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Tours de Tobo") << "set only when the loop asks";
    title.follow();
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Башни Тобо");
    ASSERT_TRUE(rt::loadLanguage(localeDir(), "tobo-towers", "en"));
    title.follow();
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Tobo's Towers");
}

}  // namespace
