// The options panel: each switch shows the setting, a click flips it, saves it at once and does
// to the sound what the player asked.
#include "runtime/FocusNavigator.h"
#include "runtime/LocalStore.h"
#include "runtime/Log.h"
#include "sound/SoundManager.h"
#include "support/MenuFixture.h"

using maingame::Main;
using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;

namespace {

class OptionsMenuTest : public testing_support::MenuFixture {
protected:
    void openOptions() {
        start();
        clickAndSettle("mButtonPlay");
        clickAndSettle("mSymbolTouchPadCredits");
        ASSERT_TRUE(main->isOptionsUp());
    }
    int toggles() const {
        int n = 0;
        for (int s = 0; s < SoundManager::NUMBER_SOUND_CHANNELS; ++s)
            if (SoundManager::soundSlotCode(s) == SoundManager::SFX_TOGGLE) ++n;
        return n;
    }
};

TEST_F(OptionsMenuTest, SoundSwitchSavesAtOnceAndOnlyTurningItOnSounds) {
    openOptions();
    ASSERT_TRUE(find("mButtonOnSound"));
    EXPECT_FALSE(find("mButtonOffSound"));
    click("mButtonOnSound");
    EXPECT_FALSE(main->getPlayerInfo().getSound());
    EXPECT_EQ(rt::LocalStore::open("Brannoway")->getBool("Sound"), false);
    EXPECT_EQ(toggles(), 0);
    ASSERT_TRUE(find("mButtonOffSound"));
    click("mButtonOffSound");
    EXPECT_TRUE(main->getPlayerInfo().getSound());
    ticks(1);  // a second switch in the same tick is written as the next tick begins
    EXPECT_EQ(rt::LocalStore::open("Brannoway")->getBool("Sound"), true);
    EXPECT_EQ(toggles(), 1);

    // Shown again as chosen the next time the options open.
    click("mButtonOnSound");
    clickAndSettle("mButtonReturn", 30);
    clickAndSettle("mSymbolTouchPadCredits");
    EXPECT_TRUE(find("mButtonOffSound"));
    EXPECT_TRUE(find("mButtonOnMusic"));
}

TEST_F(OptionsMenuTest, MusicOffStopsEveryChannelAndOnRestartsTheThemeFromItsBeginning) {
    openOptions();
    ticks(48);
    click("mButtonOnMusic");
    EXPECT_FALSE(main->getPlayerInfo().getMusic());
    EXPECT_EQ(rt::LocalStore::open("Brannoway")->getBool("Music"), false);
    for (int c = 0; c < SoundManager::NUMBER_MUSIC_CHANNELS; ++c)
        EXPECT_EQ(SoundManager::musicChannel(static_cast<MusicChannel>(c)).playback, audio::NO_VOICE) << c;
    click("mButtonOffMusic");
    EXPECT_TRUE(main->getPlayerInfo().getMusic());
    auto theme = SoundManager::musicChannel(MusicChannel::Main);
    EXPECT_EQ(theme.code, SoundManager::MUSIC_MAINTHEME);
    EXPECT_TRUE(theme.looping);
    EXPECT_DOUBLE_EQ(audio::Mixer::instance().positionMs(theme.playback), 0);
    ticks(1);  // a second switch in the same tick is written as the next tick begins
    EXPECT_EQ(rt::LocalStore::open("Brannoway")->getBool("Music"), true);
}

TEST_F(OptionsMenuTest, BySwitchesTheFocusStaysOnTheSwitchJustTurned) {
    openOptions();
    auto& stage = runtime->stage();
    std::string focused;
    for (int i = 0; i < 8 && focused != "mButtonOnMusic"; ++i) {
        stage.keyDown("tab");
        ticks(1);
        auto f = stage.focus().focused();
        focused = f ? f->name : "";
    }
    ASSERT_EQ(focused, "mButtonOnMusic");
    stage.keyDown("return");
    ticks(1);
    EXPECT_FALSE(main->getPlayerInfo().getMusic());
    ASSERT_TRUE(stage.focus().focused());
    EXPECT_EQ(stage.focus().focused()->name, "mButtonOffMusic");
    stage.keyDown("return");
    ticks(1);
    EXPECT_TRUE(main->getPlayerInfo().getMusic()) << "the second Return turns the same switch back";
    EXPECT_TRUE(main->getPlayerInfo().getSound()) << "and leaves the sound alone";
}

TEST_F(OptionsMenuTest, TurningTheMusicOffAndOnWritesNoErrorAndTheThemeComesBack) {
    openOptions();
    ticks(24);
    for (int round = 0; round < 2; ++round) {
        click("mButtonOnMusic");
        ticks(2);
        click("mButtonOffMusic");
        ticks(2);
    }
    for (const auto& line : rt::Log::captured()) EXPECT_EQ(line.rfind("Error", 0), std::string::npos) << line;
    EXPECT_EQ(SoundManager::musicChannel(MusicChannel::Main).code, SoundManager::MUSIC_MAINTHEME);
    EXPECT_NE(SoundManager::musicChannel(MusicChannel::Main).playback, audio::NO_VOICE);
}

// After a world, its layers sink to silence under the menu. Turning the music off and on must
// bring back the menu's theme only, not the world's silent layers at full volume.
TEST_F(OptionsMenuTest, TheWorldsSilentLayersStaySilentWhenTheMusicComesBack) {
    start();
    clickAndSettle("mButtonPlay");
    main->enterGameLevel(1);
    for (int i = 0; i < 100 && main->getState() != Main::STATE_STAGE_FLOW; ++i) ticks(1);
    ASSERT_EQ(main->getState(), Main::STATE_STAGE_FLOW);
    main->setState(Main::STATE_INVALID);
    main->destroyWorld();
    main->showMainMenu(true);
    ticks(120);  // channels 1 to 3 have faded out
    clickAndSettle("mSymbolTouchPadCredits");
    click("mButtonOnMusic");
    click("mButtonOffMusic");
    ticks(2);
    EXPECT_NE(SoundManager::musicChannel(MusicChannel::Main).playback, audio::NO_VOICE);
    for (int c : {1, 2, 3}) {
        auto ch = SoundManager::musicChannel(static_cast<MusicChannel>(c));
        bool heard = ch.playback != audio::NO_VOICE && ch.currentVolume > 0;
        EXPECT_FALSE(heard) << "channel " << c;
    }
}

}  // namespace
