// The options panel: each switch shows the setting, a click flips it, saves it at once and does
// to the sound what the player asked; the language stamp goes through the languages, speaks each
// at once and saves it under its own key.
#include <cairo.h>

#include <cstdlib>
#include <optional>

#include "player/Languages.h"
#include "runtime/Compositor.h"
#include "runtime/DesktopLanguage.h"
#include "runtime/FocusNavigator.h"
#include "runtime/LocalStore.h"
#include "runtime/Log.h"
#include "runtime/TextField.h"
#include "runtime/Translate.h"
#include "sound/SoundManager.h"
#include "support/MenuFixture.h"

using maingame::Main;
using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;

namespace {

// Opens the options in a running game and works the switches by click or key. The checks look at
// several places in turn: the player's settings in memory, the local store on disk, and the sound
// manager's slots and channels.
class OptionsMenuTest : public testing_support::MenuFixture {
protected:
    // The options open from the pad named mSymbolTouchPadCredits. A failed assertion here ends
    // only this helper, not the test that called it.
    void openOptions() {
        start();
        clickAndSettle("mButtonPlay");
        clickAndSettle("mSymbolTouchPadCredits");
        ASSERT_TRUE(main->isOptionsUp());
    }
    // Counts the sound slots that hold the toggle sound, so 0 means the last switch was silent and
    // 1 means it was heard once.
    int toggles() const {
        int n = 0;
        for (int s = 0; s < SoundManager::NUMBER_SOUND_CHANNELS; ++s)
            if (SoundManager::soundSlotCode(s) == SoundManager::SFX_TOGGLE) ++n;
        return n;
    }
};

TEST_F(OptionsMenuTest, SoundSwitchSavesAtOnceAndOnlyTurningItOnSounds) {
    openOptions();
    // A switch is a pair of buttons of which one stands at a time. The On button shows while the
    // sound is on, and clicking it turns the sound off and puts the Off button in its place.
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
    // The sound is left off here and the music was never touched, so the reopened panel must show
    // one Off and one On button.
    clickAndSettle("mButtonReturn", 30);
    clickAndSettle("mSymbolTouchPadCredits");
    EXPECT_TRUE(find("mButtonOffSound"));
    EXPECT_TRUE(find("mButtonOnMusic"));
}

TEST_F(OptionsMenuTest, MusicOffStopsEveryChannelAndOnRestartsTheThemeFromItsBeginning) {
    openOptions();
    // Lets the theme play on for a while, so that a position of 0 further down can only mean a
    // restart.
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
    // Read before the next tick, while the new voice has not yet advanced.
    EXPECT_DOUBLE_EQ(audio::Mixer::instance().positionMs(theme.playback), 0);
    ticks(1);  // a second switch in the same tick is written as the next tick begins
    EXPECT_EQ(rt::LocalStore::open("Brannoway")->getBool("Music"), true);
}

TEST_F(OptionsMenuTest, BySwitchesTheFocusStaysOnTheSwitchJustTurned) {
    openOptions();
    auto& stage = runtime->stage();
    std::string focused;
    // Tabs until the music switch has the focus, whatever comes before it in the ring. The limit
    // of eight makes an unreachable switch fail the assertion below instead of looping for ever.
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
    // Turning the switch replaces the focused button with its twin, so the focus has to move to
    // the twin or the next Return would land elsewhere.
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
    // Only lines that begin with "Error" count; the word further along a line does not.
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
    // Waits for the world to come into play, but for no more than 100 ticks, so a world that never
    // arrives fails the assertion below.
    for (int i = 0; i < 100 && main->getState() != Main::STATE_STAGE_FLOW; ++i) ticks(1);
    ASSERT_EQ(main->getState(), Main::STATE_STAGE_FLOW);
    // The state leaves play before the world is destroyed, so the game is never in play without a
    // world.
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
        // A channel is silent either because it has no voice or because its voice stands at volume
        // 0; both are accepted.
        bool heard = ch.playback != audio::NO_VOICE && ch.currentVolume > 0;
        EXPECT_FALSE(heard) << "channel " << c;
    }
}

// The desktop's language for one test, and the catalogues of the build; both undone after.
class OptionsLanguageTest : public OptionsMenuTest {
protected:
    // These four variables are where gettext looks for the language. All are cleared so that a
    // test sees only those it sets itself, and each old value is copied before unsetenv, since
    // getenv's pointer need not outlive the change.
    void SetUp() override {
        OptionsMenuTest::SetUp();
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* was = std::getenv(v);
            mSaved.push_back({v, was ? std::optional<std::string>(was) : std::nullopt});
            ::unsetenv(v);
        }
        player::setLocaleDir(TT_BUILD_DIR "/locale");
    }
    // The game is taken down first, then the environment is restored. A variable that was unset is
    // unset again, not left as an empty string. English is loaded last so that later tests in the
    // same process do not inherit this one's language.
    void TearDown() override {
        OptionsMenuTest::TearDown();
        for (const auto& [name, value] : mSaved)
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        rt::loadLanguage(TT_BUILD_DIR "/locale", "tobo-towers", "en");
        player::setLocaleDir("");
    }
    std::string stamp() const {
        auto button = std::dynamic_pointer_cast<rt::Container>(find("mButtonLanguage"));
        auto field = button ? button->child<rt::TextField>("mTextLanguage") : nullptr;
        return field ? field->text() : "(no stamp)";
    }
    // Each variable's name with its former value; nullopt marks one that was not set.
    std::vector<std::pair<std::string, std::optional<std::string>>> mSaved;
};

TEST_F(OptionsLanguageTest, TheStampGoesThroughTheLanguagesSpeaksEachAtOnceAndSavesIt) {
    ::setenv("LANG", "de_DE.UTF-8", 1);
    openOptions();
    EXPECT_EQ(player::spoken(), "de") << "a record without a language follows the desktop";
    EXPECT_EQ(stamp(), "Deutsch");
    EXPECT_FALSE(rt::LocalStore::open("Brannoway")->has("Language")) << "nothing chosen, nothing saved";

    // The picture on screen is drawn again in the new words.
    rt::Compositor comp;
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 720);
    // This first picture is drawn before the language changes, so that the later call has
    // something to measure the change against.
    comp.composeChanges(runtime->stage(), 960, 720, frame, true);
    click("mButtonLanguage");
    EXPECT_EQ(player::spoken(), "es");
    EXPECT_EQ(rt::tr("Options"), "Opciones");
    EXPECT_EQ(stamp(), "Español");
    EXPECT_EQ(rt::LocalStore::open("Brannoway")->getString("Language"), "es");
    // nullopt means the key is absent, which is different from a saved false: choosing a language
    // must not write the other settings as well.
    EXPECT_EQ(rt::LocalStore::open("Brannoway")->getBool("Sound"), std::nullopt) << "only the language is saved";
    ticks(1);
    const auto& damage = comp.composeChanges(runtime->stage(), 960, 720, frame, false);
    EXPECT_FALSE(damage.empty());
    EXPECT_GE(damage.area(), 960 * 720) << "every word on the stage is drawn again";
    cairo_surface_destroy(frame);

    // Carries on from Spanish, one click for each language. With the click above, eight clicks
    // lead from German to French.
    for (const char* next : {"it", "pt_BR", "nl", "pl", "ru", "en", "fr"}) {
        click("mButtonLanguage");
        EXPECT_EQ(player::spoken(), next);
    }
    EXPECT_EQ(stamp(), "Français");

    // The choice outlasts the desktop's: the next start speaks it.
    main.reset();
    // The old game is cleared from the stage as well as from the fixture's pointer, so the second
    // start begins on an empty stage.
    runtime->stage().removeAllChildren();
    // English is loaded and LANG still says German, so French after the start can only come from
    // the saved record.
    rt::loadLanguage(TT_BUILD_DIR "/locale", "tobo-towers", "en");
    start();
    EXPECT_EQ(player::spoken(), "fr");
    EXPECT_EQ(main->getPlayerInfo().getLanguage(), "fr");
}

TEST_F(OptionsLanguageTest, AnUnknownOrWronglyTypedLanguageInTheRecordFollowsTheDesktop) {
    ::setenv("LC_ALL", "C", 1);
    ::setenv("LANGUAGE", "fr", 1);
    // The first round saves a text that is not one of the game's languages, the second a number
    // where a text belongs. Both must count as no choice.
    for (bool asText : {true, false}) {
        auto store = rt::LocalStore::open("Brannoway");
        if (asText) store->setString("Language", "tlh");
        else store->setInt("Language", 3);
        store->flush();
        start();
        // LANGUAGE asks for French, but gettext ignores it under the C locale, so French here
        // would mean the locale had been passed over.
        EXPECT_EQ(player::spoken(), "en") << "under the C locale the game speaks English";
        EXPECT_EQ(main->getPlayerInfo().getLanguage(), "");
        // Clears the first round's game, so the second starts afresh and reads the number from the
        // store.
        main.reset();
        runtime->stage().removeAllChildren();
    }
}

}  // namespace
