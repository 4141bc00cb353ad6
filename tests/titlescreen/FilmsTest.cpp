// The splash, the three films and the closing credits, played through Main as the game does:
// their timing, their clicks, their sounds, and where each leads.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "effects/Effect.h"
#include "maingame/Main.h"
#include "sound/SoundManager.h"
#include "support/GameFixture.h"
#include "worlds/overlays/ResultScreens.h"
#include "titlescreen/films/SceneClip.h"
#include "titlescreen/films/SymbolFinalCreditsScene.h"
#include "titlescreen/films/SymbolFinalCreditsScreen.h"
#include "titlescreen/films/SymbolFinalFilm.h"
#include "titlescreen/films/SymbolIntermissionFilm.h"
#include "titlescreen/films/SymbolOpeningFilm.h"
#include "titlescreen/films/SymbolSplashKorvel.h"
#include "worlds/World.h"

using maingame::Main;
using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;
using namespace titlescreen;

namespace {

// Each test builds its own Main on the stage and moves time on with ticks(), so every count below
// is a number of ticks since the film or screen was shown.
class FilmsTest : public testing_support::GameFixture {
protected:
    // A shell with nothing up: no splash and no world.
    std::shared_ptr<Main> shell() {
        useAssetDir(TT_SOURCE_DIR "/assets");
        auto m = std::make_shared<Main>(1);
        // With the state invalid, the shell enters no world of its own, and the film under test is
        // all that runs.
        m->setState(Main::STATE_INVALID);
        runtime->stage().addChild(m);
        return m;
    }
    std::shared_ptr<Main> storyStart() {
        useAssetDir(TT_SOURCE_DIR "/assets");
        auto m = std::make_shared<Main>(Main::STORY_START);
        runtime->stage().addChild(m);
        return m;
    }
    // Looks only at Main's direct children and gives the first of that type, or null. The result
    // therefore also serves as a yes or no in the checks.
    template <class Screen>
    static std::shared_ptr<Screen> up(const Main& m) {
        for (auto& c : m.children())
            if (auto s = std::dynamic_pointer_cast<Screen>(c)) return s;
        return nullptr;
    }
    void click() {
        // One fixed stage point is enough, because the films and the credits screen take a click
        // there without any button to aim at.
        runtime->stage().pointerDown(480, 360);
        runtime->stage().pointerUp(480, 360);
    }
    // The victory screen's next button, and the screen's slide down.
    void pressNext(Main& m) {
        // The victory screen must be up and its slide in finished, so callers run 30 ticks first.
        // The button's middle is taken in its own coordinates and then mapped to the stage.
        auto next = m.getVictoryScreen()->getChildByName("mButtonNext");
        rt::Rect r = next->localBounds();
        double x = r.x + r.w / 2, y = r.y + r.h / 2;
        next->globalTransform().apply(x, y);
        runtime->stage().pointerDown(x, y);
        runtime->stage().pointerUp(x, y);
        ticks(17);
    }
    // Counts slots instead of asking whether the effect sounds, so a second copy started over the
    // first shows up as 2.
    static int slotsPlaying(int effect) {
        int n = 0;
        for (int s = 0; s < SoundManager::NUMBER_SOUND_CHANNELS; ++s)
            if (SoundManager::soundSlotCode(s) == effect) ++n;
        return n;
    }
    static int korvelSlots() { return slotsPlaying(SoundManager::SFX_KORVEL); }
};

// How each film is shown and found, and where its story goes on.
struct Film {
    const char* name;
    // The second flag is true for a replay from the menus and false for a showing within the
    // story.
    void (Main::*show)(bool, bool);
    std::function<std::shared_ptr<SymbolFilm>(const Main&)> find;
    // The film is still up after this many ticks and gone on the next one.
    int length;
    // True once Main has reached what follows the film in the story. A replay must leave it false.
    std::function<bool(const Main&)> storyWentOn;
};
// Returns the common base type, so that one table can hold a finder for each of the three films.
template <class T>
std::shared_ptr<SymbolFilm> findFilm(const Main& m) {
    for (auto& c : m.children())
        if (auto f = std::dynamic_pointer_cast<T>(c)) return f;
    return nullptr;
}
// The order matters: the cue tables and scene counts of the first test are matched to these
// entries by index.
const std::vector<Film>& films() {
    static const std::vector<Film> list = {
        {"opening", &Main::showOpeningScene, findFilm<SymbolOpeningFilm>, 984,
         [](const Main& m) { return m.isTitleUp(); }},
        {"intermission", &Main::showIntermissionScene, findFilm<SymbolIntermissionFilm>, 552,
         [](const Main& m) { return m.getState() == Main::STATE_STAGE_LOAD && m.getCurrentWorldOrder() == 6; }},
        {"final", &Main::showFinalScene, findFilm<SymbolFinalFilm>, 1200,
         [](const Main& m) {
             for (auto& c : m.children())
                 if (std::dynamic_pointer_cast<SymbolFinalCreditsScreen>(c)) return true;
             return false;
         }},
    };
    return list;
}

// What must hold when a film's counter reaches count. Scene numbers start at 1, and visible is the
// full list: a scene missing from it must be hidden.
struct Cue {
    int count;
    std::vector<int> visible, fadeIn = {}, fadeOut = {}, playFromStart = {};
};

TEST_F(FilmsTest, ScenesShowHideAndFadeAtTheirCounts) {
    // One table per film, in the order of films(). In the first, scene 1 begins to fade out at 192
    // and gives way to scene 2 at 216, so the fade has 24 ticks.
    const std::vector<std::vector<Cue>> tables = {
        {{0, {1}, {1}}, {192, {1}, {}, {1}}, {216, {2}, {2}}, {336, {2}, {}, {2}}, {360, {3}, {3}},
         {552, {3}, {}, {3}}, {576, {4}, {4}}, {744, {4}, {}, {4}}, {768, {5}, {5}}},
        {{0, {1}, {1}}, {168, {1}, {}, {1}}, {192, {2}, {2}}, {245, {2, 3}, {}, {2}}, {336, {2, 3}, {}, {3}},
         {360, {4, 5, 6}, {4, 5, 6}}, {408, {4, 5, 6}, {}, {4}}, {456, {5, 6}, {}, {5}}},
        {{0, {1}, {1}}, {110, {2}}, {118, {3}}, {150, {3}, {}, {3}}, {174, {4}, {4}, {}, {4}},
         {276, {5}, {}, {}, {5}}, {441, {5}, {}, {5}}, {465, {6}, {6}}, {578, {6}, {}, {6}}, {602, {7}, {7}},
         {706, {7}, {}, {7}}, {730, {8}, {8}, {}, {8}}, {854, {8}, {}, {8}}, {878, {9}, {9}}},
    };
    const int sceneCounts[] = {5, 6, 9};
    for (std::size_t i = 0; i < films().size(); ++i) {
        const Film& film = films()[i];
        SCOPED_TRACE(film.name);
        // A new shell for each film, so counts start at zero and no scene state carries over.
        auto m = shell();
        ((*m).*film.show)(true, true);
        auto f = film.find(*m);
        ASSERT_TRUE(f);
        ASSERT_EQ(f->numScenes(), sceneCounts[i]);
        // Checks each scene both ways, so a scene left visible by mistake fails just as a missing
        // one does.
        auto shows = [&](const std::vector<int>& expected) {
            for (int n = 1; n <= f->numScenes(); ++n) {
                bool want = std::find(expected.begin(), expected.end(), n) != expected.end();
                EXPECT_EQ(f->scene(n)->visible, want) << "scene " << n;
            }
        };
        // The ticks run so far, including the extra one that each cue spends on its fades. Cues
        // must therefore lie at least 2 counts apart.
        int ticked = 0;
        std::vector<int> shown;
        for (const Cue& cue : tables[i]) {
            SCOPED_TRACE(cue.count);
            if (cue.count > 0) {
                // Nothing changes on the tick before; the cue acts on its (count + 1)-th tick.
                ticks(cue.count - ticked);
                shows(shown);
                // After the cue at 0 one tick has run, so the cue at 192 first waits 191 ticks,
                // checks that the old scenes still show, and acts on tick 193. The extra tick
                // below makes 194, which leaves 22 to wait for 216.
                ticks(1);
                ticked = cue.count + 1;
            } else {
                ticked = 0;
            }
            shows(cue.visible);
            // On the cue's own tick a fade has only been set up, so alpha is still exactly at its
            // starting value.
            for (int n : cue.fadeIn) EXPECT_DOUBLE_EQ(f->scene(n)->alpha, 0) << "fading in: " << n;
            for (int n : cue.fadeOut) EXPECT_DOUBLE_EQ(f->scene(n)->alpha, 1) << "fading out: " << n;
            for (int n : cue.playFromStart) {
                // A scene that plays from its start must be on frame 1 and running, whatever frame
                // it stood on while hidden.
                EXPECT_EQ(f->scene(n)->currentFrame(), 1) << n;
                EXPECT_TRUE(f->scene(n)->isPlaying()) << n;
            }
            // The fades have begun: a tick later they are under way.
            ticks(1);
            ++ticked;
            for (int n : cue.fadeIn) EXPECT_GT(f->scene(n)->alpha, 0) << "fading in: " << n;
            for (int n : cue.fadeOut) EXPECT_LT(f->scene(n)->alpha, 1) << "fading out: " << n;
            // Kept for the next cue, which checks that this set lasts right up to the tick before
            // it.
            shown = cue.visible;
        }
        EXPECT_TRUE(film.find(*m)) << "still playing after its last cue";
        // Clears the old Main off the stage, or it would go on receiving the next round's ticks
        // and clicks.
        runtime->stage().removeAllChildren();
    }
}

TEST_F(FilmsTest, WithoutClicksAFilmLastsItsLengthThenTheStoryGoesOn) {
    for (const Film& film : films()) {
        SCOPED_TRACE(film.name);
        auto m = shell();
        ((*m).*film.show)(true, false);
        // The two sides of the boundary: the opening film is still up after 984 ticks and the
        // title comes on tick 985.
        ticks(film.length);
        EXPECT_TRUE(film.find(*m));
        EXPECT_FALSE(film.storyWentOn(*m));
        ticks(1);
        EXPECT_FALSE(film.find(*m));
        EXPECT_TRUE(film.storyWentOn(*m));
        runtime->stage().removeAllChildren();
    }
}

// A click ends a film at once, its music fading; a story film leads on, a replay goes back to
// the menus and nowhere else.
TEST_F(FilmsTest, AClickEndsAFilmAtOnceForTheStoryOrTheReplay) {
    for (bool replay : {false, true})
        for (const Film& film : films()) {
            SCOPED_TRACE(std::string(film.name) + (replay ? " replayed" : ""));
            auto m = shell();
            ((*m).*film.show)(true, replay);
            // 100 ticks is well short of the shortest film's 552, so only the click can be what
            // ends it.
            ticks(100);
            ASSERT_TRUE(film.find(*m));
            // The music must not be pausing yet, or the check after the click could pass without
            // the click doing anything.
            EXPECT_FALSE(SoundManager::musicChannel(MusicChannel::Main).pausing);
            click();
            EXPECT_FALSE(film.find(*m));
            // The film's music fades away; where the title, the menu or the closing credits
            // follow at once, they start the main theme instead.
            if (!replay && film.length == 552) {
                EXPECT_TRUE(SoundManager::musicChannel(MusicChannel::Main).pausing);
                EXPECT_TRUE(SoundManager::musicChannel(MusicChannel::Main).fading);
            } else {
                EXPECT_EQ(SoundManager::isMusicPlaying(MusicChannel::Main), SoundManager::MUSIC_MAINTHEME);
                EXPECT_FALSE(SoundManager::musicChannel(MusicChannel::Main).pausing);
            }
            if (replay) {
                EXPECT_FALSE(film.storyWentOn(*m));
                EXPECT_FALSE(m->isTitleUp());
                EXPECT_TRUE(m->isMainMenuUp());
                // A replay returns to the level selection as well as the main menu, which tells it
                // apart from a story film's end.
                EXPECT_TRUE(m->isLevelSelectionUp());
            } else {
                EXPECT_TRUE(film.storyWentOn(*m));
                EXPECT_FALSE(m->isLevelSelectionUp());
            }
            runtime->stage().removeAllChildren();
        }
}

// A key skips the film as a click does, and only the film: the title that follows stays.
TEST_F(FilmsTest, AKeySkipsTheOpeningFilmButNotTheTitleAfterIt) {
    for (const char* key : {"return", "escape", "space"}) {
        SCOPED_TRACE(key);
        auto m = shell();
        m->showOpeningScene(true, false);
        ticks(10);
        runtime->stage().keyDown(key);
        EXPECT_FALSE(up<SymbolOpeningFilm>(*m));
        EXPECT_TRUE(m->isTitleUp());
        // Waiting on shows that the same key press is not also taken by the title, which would
        // lead to the main menu.
        ticks(30);
        EXPECT_TRUE(m->isTitleUp());
        EXPECT_FALSE(m->isMainMenuUp());
        runtime->stage().removeAllChildren();
    }
}

// A second showing replaces the first: no film is left running with nothing to end it.
TEST_F(FilmsTest, AFilmShownAgainReplacesTheOneUp) {
    // One Main serves all three films here, so the click at the end of each round must clear the
    // film before the next is shown.
    auto m = shell();
    for (const Film& film : films()) {
        SCOPED_TRACE(film.name);
        ((*m).*film.show)(true, true);
        ticks(5);
        ((*m).*film.show)(true, true);
        int up = 0;
        // Counts films of every kind through their base type, where the finder would stop at the
        // first and miss a second one.
        for (auto& c : m->children())
            if (std::dynamic_pointer_cast<SymbolFilm>(c)) ++up;
        EXPECT_EQ(up, 1);
        click();
        EXPECT_FALSE(film.find(*m));
    }
}

TEST_F(FilmsTest, TheIntermissionMusicFadesOverItsLastFourSeconds) {
    auto m = shell();
    m->showIntermissionScene(true, false);
    EXPECT_EQ(SoundManager::isMusicPlaying(MusicChannel::Main), SoundManager::MUSIC_CUTSCENE_02);
    // 456 is 96 ticks before the film's length of 552. The fade begins on the tick after it, as a
    // cue does.
    ticks(456);
    EXPECT_FALSE(SoundManager::musicChannel(MusicChannel::Main).pausing);
    ticks(1);
    EXPECT_TRUE(SoundManager::musicChannel(MusicChannel::Main).pausing);
    EXPECT_TRUE(SoundManager::musicChannel(MusicChannel::Main).fading);
}

TEST_F(FilmsTest, TheSplashChimesOnFrame20OnceAndHandsOverAtFrame72) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        {
            // The setting is flushed before Main is built, so the game starts with it already
            // saved.
            auto store = rt::LocalStore::open("Brannoway");
            store->setBool("Sound", sound);
            store->flush();
        }
        auto m = storyStart();
        auto splash = up<SymbolSplashKorvel>(*m);
        ASSERT_TRUE(splash);
        EXPECT_EQ(m->getState(), Main::STATE_INVALID);  // no world is entered
        int chimes = 0, chimeFrame = 0, lastSlots = 0;
        // The splash starts on frame 1, so 71 ticks bring it to frame 72. A click and a key before
        // each tick would cut it short if it could be skipped.
        for (int t = 0; t < 71; ++t) {
            // The splash cannot be skipped.
            click();
            runtime->stage().keyDown("escape");
            ticks(1);
            int slots = korvelSlots();
            // A rise in the number of slots marks a new chime. A chime that goes on sounding adds
            // nothing, and one that ends only lowers the count.
            if (slots > lastSlots) {
                chimes += slots - lastSlots;
                chimeFrame = splash->currentFrame();
            }
            lastSlots = slots;
        }
        EXPECT_EQ(chimes, sound ? 1 : 0);
        if (sound) {
            EXPECT_EQ(chimeFrame, SymbolSplashKorvel::NUMBER_OF_FRAMES_TO_PLAY_SOUND);
        }
        EXPECT_EQ(splash->currentFrame(), 72);
        // Frame 72: the opening film comes up over the splash, which fades out and goes.
        EXPECT_TRUE(up<SymbolOpeningFilm>(*m));
        // A higher child index is drawn later, so the film covers the splash while that fades.
        EXPECT_GT(m->childIndex(up<SymbolOpeningFilm>(*m).get()), m->childIndex(splash.get()));
        // The fade takes 24 ticks: the splash is still a child after 23 and removed on the next.
        ticks(23);
        EXPECT_TRUE(up<SymbolSplashKorvel>(*m));
        ticks(1);
        EXPECT_FALSE(up<SymbolSplashKorvel>(*m));
        EXPECT_FALSE(m->hasChild(splash.get()));
        runtime->stage().removeAllChildren();
        SoundManager::resetForTests();  // the chime of the first run may still sound
    }
}

TEST_F(FilmsTest, TheCreditsScreenEndsOnceByAClickThenTheSceneRunsUnskippedToTheMenu) {
    auto m = shell();
    m->showFinalCredits(true);
    EXPECT_EQ(SoundManager::isMusicPlaying(MusicChannel::Main), SoundManager::MUSIC_MAINTHEME);
    auto screen = up<SymbolFinalCreditsScreen>(*m);
    ASSERT_TRUE(screen);
    ticks(30);
    // The fade-out is measured as a difference, since other effects may already be running at this
    // point.
    auto fades = effects::Effect::runningEffects();
    click();
    EXPECT_EQ(effects::Effect::runningEffects(), fades + 1);  // its fade-out
    ticks(5);
    click();  // during the fade-out: nothing more
    runtime->stage().keyDown("space");
    EXPECT_EQ(effects::Effect::runningEffects(), fades + 1);
    // With the 5 ticks above this makes 24, the whole fade-out. The second click and the key have
    // neither restarted nor shortened it.
    ticks(19);
    EXPECT_FALSE(up<SymbolFinalCreditsScreen>(*m));
    auto scene = up<SymbolFinalCreditsScene>(*m);
    ASSERT_TRUE(scene);
    EXPECT_EQ(SoundManager::isMusicPlaying(MusicChannel::Main), SoundManager::MUSIC_MAINTHEME);  // the theme goes on

    // The scene takes no clicks: it plays to its last frame, then fades out and goes.
    const int length = scene->totalFrames();
    // The scene begins on frame 1, so length - 1 ticks reach the last frame. A press taken as a
    // skip would leave it short of that.
    for (int t = 0; t < length - 1; ++t) {
        ticks(1);
        click();
        runtime->stage().keyDown("escape");
    }
    EXPECT_EQ(scene->currentFrame(), length);
    ticks(24);
    EXPECT_FALSE(up<SymbolFinalCreditsScene>(*m));
    EXPECT_FALSE(m->hasChild(scene.get()));
}

TEST_F(FilmsTest, TheCreditsScreenEndsByItselfOnItsLastFrame) {
    auto m = shell();
    m->showFinalCredits(true);
    auto screen = up<SymbolFinalCreditsScreen>(*m);
    ASSERT_TRUE(screen);
    // No click is sent, so reaching the last frame is what starts the 24-tick fade-out that hands
    // over to the scene.
    ticks(screen->totalFrames() - 1);
    EXPECT_TRUE(screen->atLastFrame());
    ticks(24);
    EXPECT_FALSE(up<SymbolFinalCreditsScreen>(*m));
    EXPECT_TRUE(up<SymbolFinalCreditsScene>(*m));
}

// A world-10 victory leads through the final film and both credits to the main menu.
TEST_F(FilmsTest, AWorld10VictoryLeadsThroughTheFinalFilmAndCreditsToSurvivalUnlocked) {
    useAssetDir(TT_SOURCE_DIR "/assets");
    auto m = std::make_shared<Main>(10);
    runtime->stage().addChild(m);
    // Loading takes a number of ticks that the test does not fix, so it waits for play to begin,
    // for 200 ticks at most. The assertion below reports a load that did not finish.
    for (int i = 0; i < 200 && m->getState() != Main::STATE_STAGE_FLOW; ++i) ticks(1);
    ASSERT_EQ(m->getState(), Main::STATE_STAGE_FLOW);
    m->getCurrentWorld()->showVictoryScreen();
    // Winning world 10 moves the player on to 11 as soon as the victory screen shows, before any
    // button is pressed.
    EXPECT_EQ(m->getPlayerLevel(), 11);
    ticks(30);
    pressNext(*m);
    EXPECT_FALSE(m->getCurrentWorld());
    auto film = up<SymbolFinalFilm>(*m);
    ASSERT_TRUE(film);
    EXPECT_FALSE(film->isCutscene());
    EXPECT_EQ(SoundManager::isMusicPlaying(MusicChannel::Main), SoundManager::MUSIC_CUTSCENE_03);
    // The film's length of 1200 and the one tick more on which it hands over.
    ticks(1201);
    auto screen = up<SymbolFinalCreditsScreen>(*m);
    ASSERT_TRUE(screen);
    // totalFrames() - 1 ticks reach the last frame and 24 more fade the screen out, so this leaves
    // one tick to spare.
    ticks(screen->totalFrames() + 24);
    auto scene = up<SymbolFinalCreditsScene>(*m);
    ASSERT_TRUE(scene);
    ticks(scene->totalFrames() + 24);
    EXPECT_FALSE(up<SymbolFinalCreditsScene>(*m));
    EXPECT_EQ(m->getState(), Main::STATE_INVALID);
    // The main menu, whose survival page fades in and unlocks survival with its announcement.
    EXPECT_TRUE(m->isMainMenuUp());
    EXPECT_FALSE(m->isLevelSelectionUp());
    int announcements = 0;
    for (int t = 0; t < 60; ++t) {
        // Only the change from down to up is counted, so an announcement that stays up for many
        // ticks still counts as one.
        bool before = m->isSurvivalAnnouncementUp();
        ticks(1);
        if (!before && m->isSurvivalAnnouncementUp()) ++announcements;
    }
    EXPECT_TRUE(m->getPlayerInfo().getSurvival());
    EXPECT_EQ(announcements, 1);
    // Survival is unlocked now: the announcement never comes again.
    m->showSurvivalAnnouncement(false);
    // Both values of the flag are tried, so neither way of asking brings the announcement back.
    m->showSurvivalAnnouncement(true);
    EXPECT_FALSE(m->isSurvivalAnnouncementUp());
}

TEST_F(FilmsTest, AWorld5VictoryLeadsThroughTheIntermissionIntoWorld6) {
    useAssetDir(TT_SOURCE_DIR "/assets");
    auto m = std::make_shared<Main>(5);
    runtime->stage().addChild(m);
    for (int i = 0; i < 200 && m->getState() != Main::STATE_STAGE_FLOW; ++i) ticks(1);
    ASSERT_EQ(m->getState(), Main::STATE_STAGE_FLOW);
    m->getCurrentWorld()->showVictoryScreen();
    ticks(30);
    // Without the jingle still sounding here, finding no slot with it after the press would prove
    // nothing.
    ASSERT_EQ(slotsPlaying(SoundManager::SFX_VICTORY), 1) << "the jingle runs longer than the press takes";
    pressNext(*m);
    EXPECT_FALSE(m->getCurrentWorld());
    ASSERT_TRUE(up<SymbolIntermissionFilm>(*m));
    EXPECT_EQ(slotsPlaying(SoundManager::SFX_VICTORY), 0) << "the film's music does not start over the jingle";
    // 200 ticks are fewer than the film's 552, so the click below is what sends the story on to
    // world 6.
    ticks(200);
    click();
    EXPECT_FALSE(up<SymbolIntermissionFilm>(*m));
    for (int i = 0; i < 200 && m->getState() != Main::STATE_STAGE_FLOW; ++i) ticks(1);
    ASSERT_TRUE(m->getCurrentWorld());
    EXPECT_EQ(m->getCurrentWorld()->getWorldOrder(), 6);
}

}  // namespace
