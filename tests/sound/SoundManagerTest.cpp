// The sound manager on the headless mixer, tick by tick: ramps, pauses, the end of a piece,
// effect slots, the music switch and bad arguments; and the game's built sound files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

#include "audio/AudioTestSupport.h"
#include "audio/Mixer.h"
#include "audio/FileBytes.h"
#include "audio/VorbisDecoder.h"
#include "runtime/Log.h"
#include "sound/SoundAssets.h"
#include "sound/SoundManager.h"

using audio::Mixer;
using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;
using namespace audiotest;

namespace {

using SM = SoundManager;

// 768 ticks, longer than the stretches the tests play, except where one resumes at 30 s to reach
// the end.
constexpr double LOOP_SECONDS = 32;   // the looping pieces of the test folder
constexpr double FILM_SECONDS = 2;    // Overture and the cutscenes: 48 ticks
// 4.8 ticks, so an effect started now is over after five.
constexpr double EFFECT_SECONDS = 0.2;

const std::string PAUSE_WITH_FADE = "Debug : SoundManager : pause music with fade.";
const std::string PAUSE_WITHOUT_FADE = "Debug : SoundManager : pause music without fade.";
// This line and others are compared with the captured log to the letter, so a change of wording in
// the manager has to be made here too.
const std::string NO_SONG = "Error : SoundManager : tried playing a channel without a set song.";
const std::string BAD_EFFECT = "Error : SoundManager : trying to play an invalid sound code.";

// The game runs 24 ticks a second, so one tick is 41.67 ms and 149 ticks are 6208.33 ms.
double msOfTicks(int ticks) { return ticks * 1000.0 / 24; }

class SoundManagerTest : public HeadlessAudioTest {
protected:
    // The tones are encoded once for the whole suite and shared by its tests, which only read
    // them. The folder is therefore static and is removed when the last test is done.
    static void SetUpTestSuite() {
        sDir = freshTempDir("SoundManagerTest");
        for (int code = 0; code < SM::NUMBER_MUSIC_SYMBOLS; ++code) {
            bool film = code == SM::MUSIC_OVERTURE || code == SM::MUSIC_CUTSCENE_02 || code == SM::MUSIC_CUTSCENE_03;
            writeOggTone(sound::musicPath(sDir.string(), code), framesOf(film ? FILM_SECONDS : LOOP_SECONDS), 1);
        }
        for (int code = 0; code < SM::NUMBER_SOUND_SYMBOLS; ++code)
            writeOggTone(sound::effectPath(sDir.string(), code), framesOf(EFFECT_SECONDS), 1);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(sDir); }
    std::filesystem::path sharedGameDir() const override { return sDir; }

    // The base fixture comes first because the runtime it provides is used below. The log is
    // cleared after the manager is set up, since several tests compare the whole log and must not
    // see lines from the setup.
    void SetUp() override {
        HeadlessAudioTest::SetUp();
        SM::resetForTests();
        SM::checkInstance();
        rt::Log::clearCaptured();
        // As the game does: the ramp is the last step of every tick.
        mRamp = runtime->stage().onTick.connect([] { SM::updateMusicPlayback(); });
    }
    // The ramp is disconnected before the manager is reset and the base fixture taken down, so
    // that no later tick can call into a manager that has been put away.
    void TearDown() override {
        mRamp.disconnect();
        SM::resetForTests();
        HeadlessAudioTest::TearDown();
    }

    // Lets the tests name a channel by number: 0 is Main, 1 Pause, 2 GameplayTobo, 3 GameplayCloud
    // and 4 Spare.
    static SM::MusicChannelView channel(int c) { return SM::musicChannel(static_cast<MusicChannel>(c)); }
    static Mixer& mixer() { return Mixer::instance(); }
    // Read through the channel's present voice, so it tells something only while there is one.
    // After a pause without fade the voice is gone and the place is kept in playPoint instead.
    static double position(int c) { return mixer().positionMs(channel(c).playback); }
    static bool playing(int c) { return mixer().isPlaying(channel(c).playback); }

    static std::filesystem::path sDir;

private:
    rt::Connection mRamp;
};

std::filesystem::path SoundManagerTest::sDir;

// --- Volume ramps

TEST_F(SoundManagerTest, VolumeRampsStepByTick) {
    // Ticks are counted from the step before, not from the start of the case. The action in then
    // runs after the step's checks, so its effect shows from the next step on.
    struct Step {
        int ticks;      // ticks run before the check
        double volume;  // the channel's volume then, and the voice's
        std::function<void()> then = {};
    };
    struct Case {
        const char* name;
        int channel;
        std::function<void()> start;
        std::vector<Step> steps;
    };
    // A ramp moves 0.01 a tick. From 0.01, 98 ticks lead to 0.99 and one more to 1.0, and the 30
    // after that show that it stops at its target instead of running past it.
    const std::vector<Case> cases = {
        {"fade in from 0.01 reaches 1 in 99 ticks", 0,
         [] {
             SM::setMusic(SM::MUSIC_MAINTHEME);
             SM::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
         },
         {{0, 0.01}, {98, 0.99}, {1, 1.0}, {30, 1.0}}},
        {"fade to silence takes 100 ticks and plays on", 0,
         [] {
             SM::setMusic(SM::MUSIC_MAINTHEME);
             SM::playMusic(Fade::AtOnce, Loop::Forever, MusicChannel::Main);
             // Asked for before any tick has run, so the way down starts at the full 1.0 and takes
             // 100 steps. The voice must still be playing at volume 0, because a pause with fade
             // silences a channel without stopping it.
             SM::pauseMusic(Fade::Gradually, MusicChannel::Main);
         },
         {{0, 1.0}, {1, 0.99}, {98, 0.01}, {1, 0.0}, {50, 0.0}}},
        {"silent fog layer climbs once raised", 3,
         [] {
             // With a target of 0 the fade has nowhere to go, so the layer plays unheard for 24
             // ticks. Raised to 1, it then climbs 1 + 9 + 90 = 100 steps.
             SM::setMusic(SM::MUSIC_GAMEPLAY_CLOUD, MusicChannel::GameplayCloud, 0);
             SM::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::GameplayCloud);
         },
         {{0, 0.0}, {24, 0.0, [] { SM::setTargetVolume(1, MusicChannel::GameplayCloud); }}, {1, 0.01}, {9, 0.1}, {90, 1.0}}},
        {"without fade a new target is heard at the next tick", 2,
         [] {
             SM::setMusic(SM::MUSIC_GAMEPLAY_TOBO, MusicChannel::GameplayTobo);
             SM::playMusic(Fade::AtOnce, Loop::Forever, MusicChannel::GameplayTobo);
             // The new target does not touch the current volume by itself. That stays at 1.0 until
             // the next tick and then jumps to 0.5 without a ramp.
             SM::setTargetVolume(0.5, MusicChannel::GameplayTobo);
         },
         {{0, 1.0}, {1, 0.5, [] { SM::setTargetVolume(0, MusicChannel::GameplayTobo); }}, {1, 0.0}}},
        {"fade in to a target below one step starts at the target", 1,
         [] {
             // A fade normally starts one step up, at 0.01. Here that would be above the target,
             // so the start is held down to 0.005.
             SM::setMusic(SM::MUSIC_PAUSE, MusicChannel::Pause, 0.005);
             SM::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Pause);
         },
         {{0, 0.005}, {10, 0.005}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases use channel 0, and the others must not inherit a volume or a voice either.
        SM::resetForTests();
        c.start();
        int tick = 0;
        for (const Step& s : c.steps) {
            ticks(s.ticks);
            tick += s.ticks;
            SCOPED_TRACE("after " + std::to_string(tick) + " ticks");
            EXPECT_NEAR(channel(c.channel).currentVolume, s.volume, 1e-9);
            // Compared exactly, unlike the volume itself: the sum of many steps of 0.01 is
            // inexact, but the voice must get the very number the channel holds.
            EXPECT_EQ(mixer().volume(channel(c.channel).playback), channel(c.channel).currentVolume);
            EXPECT_TRUE(playing(c.channel));
            if (s.then) s.then();
        }
    }
}

// --- Pauses

TEST_F(SoundManagerTest, PauseWithoutFadeStopsAndResumesAtTheSameMillisecond) {
    SM::setMusic(SM::MUSIC_MAINTHEME);
    SM::playMusic(Fade::AtOnce, Loop::Forever, MusicChannel::Main);
    ticks(300);  // 12.5 s
    SM::pauseMusic(Fade::AtOnce, MusicChannel::Main);
    // The voice is given up and its place kept in milliseconds: 300 ticks / 24 = 12.5 s. The code
    // stays as well, which is what lets a later playMusic resume the piece without a new setMusic.
    auto paused = channel(0);
    EXPECT_EQ(paused.playback, audio::NO_VOICE);
    EXPECT_DOUBLE_EQ(paused.playPoint, 12500);
    EXPECT_EQ(paused.code, SM::MUSIC_MAINTHEME);
    EXPECT_EQ(paused.currentVolume, 0);
    EXPECT_TRUE(paused.pausing);
    EXPECT_FALSE(paused.looping);
    EXPECT_FALSE(paused.fading);
    EXPECT_EQ(count(PAUSE_WITHOUT_FADE), 1);
    // The answer names the piece the channel holds, not whether it can be heard: it is still the
    // main theme although no voice plays.
    EXPECT_EQ(SM::isMusicPlaying(MusicChannel::Main), SM::MUSIC_MAINTHEME);

    ticks(48);  // time passes; the stopped channel does not
    // Resuming uses up the stored place, which goes back to 0, and the fade starts again from
    // 0.01. After 24 ticks the volume is 0.01 + 0.24 = 0.25 and the position 12500 + 1000 ms.
    SM::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
    EXPECT_DOUBLE_EQ(position(0), 12500);
    EXPECT_DOUBLE_EQ(channel(0).currentVolume, 0.01);
    EXPECT_EQ(channel(0).playPoint, 0);
    EXPECT_TRUE(channel(0).looping);
    EXPECT_FALSE(channel(0).pausing);
    ticks(24);
    EXPECT_DOUBLE_EQ(position(0), 13500);
    EXPECT_NEAR(channel(0).currentVolume, 0.25, 1e-9);

    SM::pauseMusic(Fade::AtOnce, MusicChannel::Main);  // a channel that is stopped already is left alone
    SM::pauseMusic(Fade::AtOnce, MusicChannel::Main);
    // One line from the first pause and one from the first of these two. The last call found no
    // voice to stop and wrote nothing.
    EXPECT_EQ(count(PAUSE_WITHOUT_FADE), 2);
}

TEST_F(SoundManagerTest, PauseWithFadeKeepsTimeAndRampsBackFromWhereItGot) {
    SM::setMusic(SM::MUSIC_MAINTHEME);
    SM::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
    ticks(99);
    // Kept to prove below that coming back from a faded pause goes on with the same voice and does
    // not start a new one.
    audio::VoiceId voice = channel(0).playback;
    SM::pauseMusic(Fade::Gradually, MusicChannel::Main);
    SM::pauseMusic(Fade::Gradually, MusicChannel::Main);
    EXPECT_EQ(count(PAUSE_WITH_FADE), 2);  // written on every call
    ticks(50);
    EXPECT_NEAR(channel(0).currentVolume, 0.5, 1e-9);
    // 99 + 50 ticks: the piece runs on beneath the fade, so its place depends on the ticks alone
    // and not on the volume.
    EXPECT_NEAR(position(0), msOfTicks(149), 0.05);  // kept running
    // The ramp turns round where it stands, at 0.5, so the next tick gives 0.51. It does not start
    // over at 0.01 as it does after a pause without fade.
    SM::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
    EXPECT_EQ(channel(0).playback, voice);  // not restarted
    EXPECT_FALSE(channel(0).pausing);
    ticks(1);
    EXPECT_NEAR(channel(0).currentVolume, 0.51, 1e-9);
    // No tick passes between the two calls, so the volume is still 0.51 when playMusic drops the
    // ramp, and the next tick goes straight to 1.
    SM::pauseMusic(Fade::Gradually, MusicChannel::Main);
    SM::playMusic(Fade::AtOnce, Loop::Forever, MusicChannel::Main);  // out of the pause without fade: straight to the target
    ticks(1);
    EXPECT_DOUBLE_EQ(channel(0).currentVolume, 1);
}

// --- The end of a piece

TEST_F(SoundManagerTest, FilmMusicThatEndsEmptiesItsChannelAndIsReleased) {
    // A piece that ends is released only if no other channel holds it. The second case sets the
    // same piece on the spare channel to keep it loaded.
    struct Case {
        const char* name;
        bool alsoOnChannel4;
    };
    for (const Case& c : {Case{"alone", false}, Case{"also set on another channel", true}}) {
        SCOPED_TRACE(c.name);
        SM::resetForTests();
        // The first case writes the deletion line that the second one counts as absent.
        rt::Log::clearCaptured();
        SM::setMusic(SM::MUSIC_OVERTURE);
        if (c.alsoOnChannel4) SM::setMusic(SM::MUSIC_OVERTURE, MusicChannel::Spare);
        SM::playMusic(Fade::AtOnce, Loop::Once, MusicChannel::Main);
        ticks(47);
        EXPECT_EQ(SM::isMusicPlaying(MusicChannel::Main), SM::MUSIC_OVERTURE);
        ticks(1);  // 2 s: the end is heard on this tick
        EXPECT_EQ(SM::isMusicPlaying(MusicChannel::Main), SM::NO_MUSIC);
        auto v = channel(0);
        EXPECT_EQ(v.playback, audio::NO_VOICE);
        EXPECT_EQ(v.targetVolume, 0);
        EXPECT_EQ(v.currentVolume, 0);
        EXPECT_FALSE(v.fading || v.looping || v.pausing);
        // The log calls the piece music 1, by its code. Loaded or not and deleted or not must tell
        // the same story in both cases.
        EXPECT_EQ(SM::isMusicLoaded(SM::MUSIC_OVERTURE), c.alsoOnChannel4);
        EXPECT_EQ(count("Debug : SoundManager : music 1 deleted."), c.alsoOnChannel4 ? 0 : 1);
        if (c.alsoOnChannel4) {
            // Being reported as loaded is not enough: the piece must still play after the other
            // channel has let go of it.
            SM::playMusic(Fade::AtOnce, Loop::Once, MusicChannel::Spare);
            EXPECT_TRUE(playing(4));
        }
    }
}

TEST_F(SoundManagerTest, LoopingPieceResumedFrom30SecondsGoesOnFromItsBeginning) {
    SM::setMusic(SM::MUSIC_MAINTHEME);
    SM::playMusic(Fade::AtOnce, Loop::Forever, MusicChannel::Main);
    // 720 / 24 = 30 s, two seconds before the end of the 32 s piece, so 48 more ticks reach the
    // loop point.
    ticks(720);
    SM::pauseMusic(Fade::AtOnce, MusicChannel::Main);
    EXPECT_DOUBLE_EQ(channel(0).playPoint, 30000);
    SM::playMusic(Fade::AtOnce, Loop::Forever, MusicChannel::Main);
    audio::VoiceId voice = channel(0).playback;
    // A volume other than the default, to show that it outlives the jump back to the beginning.
    SM::setTargetVolume(0.6, MusicChannel::Main);
    ticks(47);
    EXPECT_NEAR(position(0), 30000 + msOfTicks(47), 0.05);
    ticks(1);  // 32 s: the end, and the piece carries on from 0 s, not from 30 s
    EXPECT_DOUBLE_EQ(position(0), 0);
    ticks(24);
    EXPECT_DOUBLE_EQ(position(0), 1000);
    auto v = channel(0);
    // The loop happens inside the voice. A new voice here would mean that the piece had been ended
    // and started again.
    EXPECT_EQ(v.playback, voice);
    EXPECT_EQ(v.code, SM::MUSIC_MAINTHEME);
    EXPECT_TRUE(v.looping);
    EXPECT_DOUBLE_EQ(v.currentVolume, 0.6);
    EXPECT_TRUE(SM::isMusicLoaded(SM::MUSIC_MAINTHEME));
    EXPECT_EQ(count("Debug : SoundManager : music 2 deleted."), 0);
}

TEST_F(SoundManagerTest, SettingAPieceLoadsItOnceAndRestartsItFromTheBeginning) {
    // All the pieces go to one channel in the order of their codes, each replacing the one before.
    // The whole log must then be the eight loading lines, so replacing a piece deletes nothing,
    // unlike a piece that reaches its end.
    for (int code = 0; code < SM::NUMBER_MUSIC_SYMBOLS; ++code) SM::setMusic(code, MusicChannel::Spare);
    const std::vector<std::string> expected = {
        "Debug : SoundManager : gameplay music loaded.", "Debug : SoundManager : overture music loaded.",
        "Debug : SoundManager : main music loaded.",     "Debug : SoundManager : cutscene 2 music loaded.",
        "Debug : SoundManager : cutscene 3 music loaded.", "Debug : SoundManager : pause music loaded.",
        "Debug : SoundManager : tobo music loaded.",     "Debug : SoundManager : cloud music loaded.",
    };
    EXPECT_EQ(rt::Log::captured(), expected);

    rt::Log::clearCaptured();
    SM::setMusic(SM::MUSIC_GAMEPLAY_MAIN, MusicChannel::Main, 0.7);
    SM::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
    ticks(24);
    EXPECT_EQ(mixer().openStreams(), 0u) << "headless, nobody listens: nothing is decoded";
    // The piece is loaded already, so nothing is written, but the channel is still set back: its
    // voice goes, its volume falls to 0 and its flags are cleared. Only the target of 0.7 is as
    // before, because it is passed again.
    SM::setMusic(SM::MUSIC_GAMEPLAY_MAIN, MusicChannel::Main, 0.7);
    EXPECT_TRUE(rt::Log::captured().empty());
    auto v = channel(0);
    EXPECT_EQ(v.playback, audio::NO_VOICE);
    EXPECT_EQ(v.currentVolume, 0);
    EXPECT_DOUBLE_EQ(v.targetVolume, 0.7);
    EXPECT_FALSE(v.fading || v.looping || v.pausing);
    SM::playMusic(Fade::AtOnce, Loop::Once, MusicChannel::Main);
    EXPECT_EQ(position(0), 0);
    // Two ticks are 83 ms, enough for the 46 ms in which the replaced voice dies away. Counted
    // sooner, there could be two voices.
    ticks(2);
    EXPECT_EQ(mixer().activeVoices(), 1u);  // the replaced piece has faded out (over 46 ms) and gone
}

// --- Effects

TEST_F(SoundManagerTest, TenSlotsThenEffectsAreDroppedSilently) {
    // Code and slot number agree here because the slots are filled from the lowest up. The checks
    // further down rely on this.
    for (int code = 0; code < SM::NUMBER_SOUND_CHANNELS; ++code) SM::playSoundEffect(code);
    for (int slot = 0; slot < SM::NUMBER_SOUND_CHANNELS; ++slot) EXPECT_EQ(SM::soundSlotCode(slot), slot);
    SM::playSoundEffect(SM::SFX_BOMB);
    EXPECT_TRUE(rt::Log::captured().empty());
    EXPECT_EQ(mixer().activeVoices(), 10u);

    // The argument is a code, not a slot; code 3 happens to sit in slot 3. With that slot free
    // among taken ones, the next effect has to go there.
    SM::stopSoundEffect(3);
    SM::playSoundEffect(SM::SFX_BOMB);  // the lowest free slot
    EXPECT_EQ(SM::soundSlotCode(3), SM::SFX_BOMB);

    // Five ticks are 208 ms.
    ticks(5);  // 0.2 s effects have ended and freed their slots
    for (int slot = 0; slot < SM::NUMBER_SOUND_CHANNELS; ++slot) {
        EXPECT_EQ(SM::soundSlotCode(slot), SM::NO_SOUND);
        EXPECT_EQ(SM::soundSlotPlayback(slot), audio::NO_VOICE);
    }
    SM::playSoundEffect(SM::SFX_CLICK, -5);  // negative repeats: once
    EXPECT_EQ(SM::soundSlotCode(0), SM::SFX_CLICK);
    ticks(5);
    EXPECT_EQ(SM::soundSlotCode(0), SM::NO_SOUND);
}

TEST_F(SoundManagerTest, VolumesOutOfRange) {
    struct EffectCase {
        double given, played;
    };
    // An effect's volume outside 0 to 1 is replaced by full volume, so -0.2 is played at 1 and not
    // at 0.
    for (EffectCase c : {EffectCase{-0.2, 1}, {1.5, 1}, {0.3, 0.3}, {0, 0}, {1, 1}}) {
        SCOPED_TRACE(c.given);
        SM::playSoundEffect(SM::SFX_CLICK, 0, c.given);
        EXPECT_DOUBLE_EQ(mixer().volume(SM::soundSlotPlayback(0)), c.played);
        // Frees slot 0 again, which the next round reads.
        SM::stopSoundEffect(SM::SFX_CLICK);
    }
    struct MusicCase {
        double given, target;
    };
    // Music is treated differently from effects: its volume is clamped to the nearer end, so -0.2
    // becomes 0. Both setMusic and setTargetVolume must do so.
    for (MusicCase c : {MusicCase{-0.2, 0}, {1.7, 1}, {0.4, 0.4}}) {
        SCOPED_TRACE(c.given);
        SM::setMusic(SM::MUSIC_PAUSE, MusicChannel::Pause, c.given);
        EXPECT_DOUBLE_EQ(channel(1).targetVolume, c.target);
        SM::setTargetVolume(c.given, MusicChannel::Pause);
        EXPECT_DOUBLE_EQ(channel(1).targetVolume, c.target);
    }
}

TEST_F(SoundManagerTest, StopSoundEffectStopsOnlyTheLowestSlotOfThatCode) {
    SM::playSoundEffect(SM::SFX_CLICK);
    // The click takes slot 0, so the two alerts land in slots 1 and 2.
    SM::playSoundEffect(SM::SFX_DANGER1, 1000);
    SM::playSoundEffect(SM::SFX_DANGER1, 1000);
    ticks(48);  // long past one alert: the repeats keep both sounding
    EXPECT_EQ(SM::soundSlotCode(0), SM::NO_SOUND);
    audio::VoiceId upper = SM::soundSlotPlayback(2);
    ASSERT_TRUE(mixer().isPlaying(SM::soundSlotPlayback(1)));
    ASSERT_TRUE(mixer().isPlaying(upper));

    SM::stopSoundEffect(SM::SFX_DANGER1);
    EXPECT_EQ(SM::soundSlotCode(1), SM::NO_SOUND);
    EXPECT_EQ(SM::soundSlotCode(2), SM::SFX_DANGER1);
    EXPECT_TRUE(mixer().isPlaying(upper));
    EXPECT_EQ(rt::Log::captured(), std::vector<std::string>{"Debug: SoundManager: delete sound at channel 10"});

    rt::Log::clearCaptured();
    SM::stopSoundEffect(SM::SFX_BOMB);  // nothing plays it
    SM::stopSoundEffect(SM::NO_SOUND);  // free slots are not "playing" NO_SOUND
    EXPECT_TRUE(rt::Log::captured().empty());
    EXPECT_EQ(SM::soundSlotCode(2), SM::SFX_DANGER1);
}

// --- The music switch

TEST_F(SoundManagerTest, ToggleMusicStopsEverythingAndRestartsWithoutFadeOrLoop) {
    SM::setMusic(SM::MUSIC_MAINTHEME, MusicChannel::Main);
    SM::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
    SM::setMusic(SM::MUSIC_PAUSE, MusicChannel::Pause, 0.5);
    SM::playMusic(Fade::AtOnce, Loop::Forever, MusicChannel::Pause);
    // Two seconds in, the main theme has only climbed to 0.01 + 0.48 = 0.49 while the pause piece
    // stands at its 0.5.
    ticks(48);

    SM::toggleMusic(false);
    EXPECT_FALSE(SM::isMusicEnabled());
    for (int c : {0, 1}) {
        EXPECT_EQ(channel(c).playback, audio::NO_VOICE);
        EXPECT_DOUBLE_EQ(channel(c).playPoint, 2000);
        EXPECT_FALSE(channel(c).looping);
    }
    // One line for each of the two channels that were playing; the empty ones add none. The second
    // switch-off further down adds none either.
    EXPECT_EQ(count(PAUSE_WITHOUT_FADE), 2);
    // While music is off, playMusic does nothing at all, so the main channel keeps its place at
    // 2000 ms for the switch back on.
    SM::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
    SM::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::GameplayTobo);  // disabled: not even the error line
    SM::toggleMusic(false);
    EXPECT_EQ(channel(0).playback, audio::NO_VOICE);
    EXPECT_EQ(count(NO_SONG), 0);
    EXPECT_EQ(count(PAUSE_WITHOUT_FADE), 2);

    // The channels that hold a piece start again from their stored places and go straight to their
    // targets. The main theme comes back at 1 although its fade had only reached 0.49, and neither
    // channel loops any more.
    SM::toggleMusic(true);
    EXPECT_TRUE(SM::isMusicEnabled());
    EXPECT_DOUBLE_EQ(position(0), 2000);
    EXPECT_DOUBLE_EQ(position(1), 2000);
    EXPECT_DOUBLE_EQ(channel(0).currentVolume, 1);
    EXPECT_DOUBLE_EQ(channel(1).currentVolume, 0.5);
    EXPECT_FALSE(channel(0).looping || channel(0).fading || channel(1).looping);
    EXPECT_EQ(count(NO_SONG), 0) << "the empty channels 2, 3 and 4 stay quiet: the switch is no fault";
    SM::toggleMusic(true);
    EXPECT_EQ(count(NO_SONG), 0);
}

// --- Bad arguments

TEST_F(SoundManagerTest, BadCodesAndChannelsAreIgnored) {
    // The valid codes are 0 to 7 and the valid channels 0 to 4, so these calls try the first value
    // past each end, and later ones a few further out.
    SM::setMusic(8);
    SM::setMusic(-1);
    SM::setMusic(SM::MUSIC_MAINTHEME, static_cast<MusicChannel>(5));
    SM::setMusic(SM::MUSIC_MAINTHEME, static_cast<MusicChannel>(-1));
    SM::setTargetVolume(1, static_cast<MusicChannel>(9));
    SM::playMusic(Fade::Gradually, Loop::Forever, static_cast<MusicChannel>(5));
    SM::pauseMusic(Fade::Gradually, static_cast<MusicChannel>(7));
    SM::pauseMusic(Fade::Gradually, MusicChannel::Main);   // nothing plays
    SM::pauseMusic(Fade::AtOnce, MusicChannel::Main);
    SM::stopSoundEffect(99);
    EXPECT_TRUE(rt::Log::captured().empty());
    for (int code = 0; code < SM::NUMBER_MUSIC_SYMBOLS; ++code) EXPECT_FALSE(SM::isMusicLoaded(code));
    for (int c : {-1, 0, 4, 5}) EXPECT_EQ(SM::isMusicPlaying(static_cast<MusicChannel>(c)), SM::NO_MUSIC);

    // Unlike the calls above, this one names a valid channel that merely has no piece, and that
    // does write an error line.
    SM::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);  // a focus return before any music was set
    EXPECT_EQ(rt::Log::captured(), std::vector<std::string>{NO_SONG});
    // The count of effects is itself the first code past the end. An invalid effect is reported
    // each time, where an invalid music code was passed over in silence.
    SM::playSoundEffect(SM::NUMBER_SOUND_SYMBOLS);
    SM::playSoundEffect(-1);
    EXPECT_EQ(count(BAD_EFFECT), 2);
    EXPECT_EQ(mixer().activeVoices(), 0u);
}

// --- A game folder without its sound files

class SoundManagerWithoutFilesTest : public HeadlessAudioTest {
protected:
    // This fixture names no shared sound folder and connects no ramp, so its test calls
    // updateMusicPlayback itself. The manager is reset while the base fixture still stands.
    void TearDown() override {
        SM::resetForTests();
        HeadlessAudioTest::TearDown();
    }
};

TEST_F(SoundManagerWithoutFilesTest, MissingFilesAreSilentWithOneErrorEach) {
    SM::resetForTests();
    SM::checkInstance();
    int errors = 0;
    // rfind with position 0 can match only at the very start of the line, so this counts the lines
    // with that prefix. Effects are loaded when the manager is set up, hence one error for each of
    // them before any is played.
    for (auto& l : rt::Log::captured()) errors += l.rfind("Error : Sound : ", 0) == 0;
    EXPECT_EQ(errors, SM::NUMBER_SOUND_SYMBOLS);

    rt::Log::clearCaptured();
    SM::setMusic(SM::MUSIC_GAMEPLAY_MAIN);
    // An ASSERT, since the next lines index into the log. Music is loaded when it is set, so its
    // error comes here, followed by the usual loading line.
    ASSERT_EQ(rt::Log::captured().size(), 2u);
    EXPECT_EQ(rt::Log::captured()[0].rfind("Error : Sound : ", 0), 0u);
    EXPECT_EQ(rt::Log::captured()[1], "Debug : SoundManager : gameplay music loaded.");
    SM::playMusic(Fade::Gradually, Loop::Forever, MusicChannel::Main);
    SM::setMusic(SM::MUSIC_OVERTURE, MusicChannel::Pause);
    SM::playMusic(Fade::AtOnce, Loop::Once, MusicChannel::Pause);
    SM::playSoundEffect(SM::SFX_CLICK);
    for (int i = 0; i < 10; ++i) {
        runtime->runTick();
        // By hand and after the tick, in the same order as the connected ramp gives the other
        // tests.
        SM::updateMusicPlayback();
    }
    EXPECT_EQ(SM::isMusicPlaying(MusicChannel::Main), SM::MUSIC_GAMEPLAY_MAIN);  // loops on, silently
    EXPECT_EQ(SM::isMusicPlaying(MusicChannel::Pause), SM::NO_MUSIC);             // a silent film piece is over at once
    EXPECT_EQ(SM::soundSlotCode(0), SM::NO_SOUND);
}

// --- The game's own sound files, as the build renders them

TEST(SoundAssetsTest, BuiltFilesDecodeWithPlausibleLengthsAndHeadroom) {
    const std::filesystem::path dir = std::filesystem::path(TT_BUILD_DIR);
    if (!std::filesystem::exists(dir / "sound")) GTEST_SKIP() << "the sound files are not built in " << dir;
    struct Stats {
        double seconds = 0;
        std::size_t frames = 0;
        int peak = 0;
        int seamStep = 0;    // from the last frame back to the first, on the left side
        int commonStep = 0;  // a step between neighbouring frames that 1 % of the steps exceed
    };
    // Measures one file and checks its length and peak. It returns a value, so it can use only
    // EXPECT and not ASSERT; a file that cannot be decoded fails the test and gives back zeros.
    auto check = [](const std::string& path, double minSeconds, double maxSeconds) {
        Stats s;
        std::string error;
        audio::Bytes bytes = audio::readFileBytes(path, error);
        auto pcm = bytes ? audio::VorbisDecoder::decodeAll(bytes, error) : std::nullopt;
        EXPECT_TRUE(pcm) << path << ": " << error;
        if (!pcm) return s;
        s.frames = pcm->samples.size() / static_cast<std::size_t>(pcm->channels);
        s.seconds = s.frames / 44100.0;
        for (std::int16_t v : pcm->samples) s.peak = std::max(s.peak, std::abs(static_cast<int>(v)));
        const auto ch = static_cast<std::size_t>(pcm->channels);
        // With fewer than two frames there is no step to measure, and for an empty file frames - 1
        // would wrap round to a huge size.
        if (s.frames > 1) {
            std::vector<int> steps(s.frames - 1);
            // Samples are interleaved, so moving by ch stays on the left side.
            for (std::size_t i = 0; i + 1 < s.frames; ++i) steps[i] = std::abs(pcm->samples[(i + 1) * ch] - pcm->samples[i * ch]);
            auto p99 = steps.begin() + static_cast<long>(steps.size() * 99 / 100);
            // Puts the right value at p99 without sorting the rest: of 1000 steps, index 990 has
            // nine after it that are no smaller. The order of the steps is lost, which is why the
            // seam is taken from the samples.
            std::nth_element(steps.begin(), p99, steps.end());
            s.commonStep = *p99;
            s.seamStep = std::abs(pcm->samples[0] - pcm->samples[(s.frames - 1) * ch]);
        }
        EXPECT_GE(s.seconds, minSeconds) << path;
        EXPECT_LE(s.seconds, maxSeconds) << path;
        // -1 dB is a factor of 10^(-1/20) = 0.891, and 0.891 × 32768 gives about 29205.
        EXPECT_LT(s.peak, 29205) << path << " peaks above -1 dBFS";
        EXPECT_GT(s.peak, 300) << path << " is all but silent";
        return s;
    };
    // Menu, world and pause pieces loop for 40 to 90 s; the film pieces fit their films.
    std::vector<Stats> music(SM::NUMBER_MUSIC_SYMBOLS);
    const std::vector<std::tuple<int, double, double>> lengths = {
        {SM::MUSIC_MAINTHEME, 40, 90},     {SM::MUSIC_GAMEPLAY_MAIN, 40, 90}, {SM::MUSIC_GAMEPLAY_TOBO, 40, 90},
        {SM::MUSIC_GAMEPLAY_CLOUD, 40, 90}, {SM::MUSIC_PAUSE, 40, 90},        {SM::MUSIC_OVERTURE, 39, 43},
        {SM::MUSIC_CUTSCENE_02, 21, 25},   {SM::MUSIC_CUTSCENE_03, 47, 53},
    };
    // Kept by code, because the frame counts and seams are compared below. The effects need only
    // the checks made on the way.
    for (auto [code, lo, hi] : lengths) music[code] = check(sound::musicPath(dir.string(), code), lo, hi);
    for (int code = 0; code < SM::NUMBER_SOUND_SYMBOLS; ++code) check(sound::effectPath(dir.string(), code), 0.02, 5);
    // The three layers of a world loop in step, to the sample; a looping piece runs from its end
    // into its start as from one frame to the next, encoded or not.
    EXPECT_EQ(music[SM::MUSIC_GAMEPLAY_MAIN].frames, music[SM::MUSIC_GAMEPLAY_TOBO].frames);
    EXPECT_EQ(music[SM::MUSIC_GAMEPLAY_MAIN].frames, music[SM::MUSIC_GAMEPLAY_CLOUD].frames);
    // Only the pieces that loop. The film pieces play once, so their end never meets their start.
    for (int code : {SM::MUSIC_MAINTHEME, SM::MUSIC_PAUSE, SM::MUSIC_GAMEPLAY_MAIN, SM::MUSIC_GAMEPLAY_TOBO,
                     SM::MUSIC_GAMEPLAY_CLOUD})
        EXPECT_LE(music[code].seamStep, music[code].commonStep) << sound::MUSIC_ASSETS[code].name << " clicks at its loop point";

    // The folder holds what the game plays and nothing else (it is installed as it stands), in
    // at most 10 MB.
    std::set<std::filesystem::path> expected;
    for (int code = 0; code < SM::NUMBER_MUSIC_SYMBOLS; ++code) expected.insert(sound::musicPath(dir.string(), code));
    for (int code = 0; code < SM::NUMBER_SOUND_SYMBOLS; ++code) expected.insert(sound::effectPath(dir.string(), code));
    std::uintmax_t bytes = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir / "sound")) {
        if (!e.is_regular_file()) continue;
        // Paths are compared as written, so the expected ones and the walk must both start from
        // the same dir.
        EXPECT_TRUE(expected.count(e.path())) << e.path() << " is not a sound of the game";
        bytes += e.file_size();
    }
    EXPECT_LE(bytes, 10'000'000u);
}

// A second-order section, run over one channel.
struct Biquad {
    // Scaled so that the coefficient of the present output is 1, which is why there is no a0.
    double b0, b1, b2, a1, a2;
    // The filter's memory starts at silence on every call and is local, so one section can serve
    // several channels, or run again over its own output.
    std::vector<double> run(const std::vector<double>& x) const {
        std::vector<double> y(x.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            y[i] = b0 * x[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            // The older values must be moved before the newer ones overwrite them. The commas
            // guarantee this order from left to right.
            x2 = x1, x1 = x[i], y2 = y1, y1 = y[i];
        }
        return y;
    }
    // A second-order low or high pass by the bilinear transform; the tangent makes up for the
    // transform's bending of the frequency scale, so the corner lands on hz. That must stay below
    // 22050, half the sampling rate. The low pass lets a constant through at exactly 1, and the
    // high pass removes it, since 1 − 2 + 1 = 0.
    static Biquad pass(bool high, double hz, double q) {
        const double k = std::tan(M_PI * hz / 44100), n = 1 + k / q + k * k;
        const double a1 = 2 * (k * k - 1) / n, a2 = (1 - k / q + k * k) / n;
        return high ? Biquad{1 / n, -2 / n, 1 / n, a1, a2} : Biquad{k * k / n, 2 * k * k / n, k * k / n, a1, a2};
    }
    // The presence shelf of the loudness weighting broadcasters use (+4 dB above 1.7 kHz).
    static Biquad shelf() {
        // vh is the gain at the top, 10^(3.99984 / 20) = 1.585, while the lowest frequencies pass
        // at 1. vb, close to the square root of vh, shapes the rise between them.
        const double k = std::tan(M_PI * 1681.974 / 44100), q = 0.70718, vh = std::pow(10, 3.99984 / 20),
                     vb = std::pow(vh, 0.49967), n = 1 + k / q + k * k;
        return {(vh + vb * k / q + k * k) / n, 2 * (k * k - vh) / n, (vh - vb * k / q + k * k) / n, 2 * (k * k - 1) / n,
                (1 - k / q + k * k) / n};
    }
};

struct EffectLevels {
    double mean = 0;        // offset of the left channel, full scale 1
    double belowAudible = 0;  // share of its energy below 20 Hz
    double loudest100ms = 0;  // loudness (LUFS) of the loudest tenth of a second
    double loudest400ms = 0;  // and of the loudest 0.4 s, where a sound shows its body
};

EffectLevels measure(const audio::WavData& pcm) {
    const std::size_t ch = static_cast<std::size_t>(pcm.channels), frames = pcm.samples.size() / ch;
    std::vector<std::vector<double>> sides(2, std::vector<double>(frames));
    // Samples are scaled to a full range of 1. A mono file gives its one channel to both sides,
    // because min(c, ch - 1) is 0 for either.
    for (std::size_t i = 0; i < frames; ++i)
        for (std::size_t c = 0; c < 2; ++c) sides[c][i] = pcm.samples[i * ch + std::min(c, ch - 1)] / 32768.0;
    EffectLevels m;
    const std::vector<double>& left = sides[0];
    double all = 0, low = 0;
    for (double v : left) m.mean += v / static_cast<double>(frames), all += v * v;
    const Biquad lp = Biquad::pass(false, 20, 0.7071);
    // Run twice to make the slope steeper, so that energy just above 20 Hz leaks less into the
    // share.
    for (double v : lp.run(lp.run(left))) low += v * v;
    // A silent file would otherwise divide 0 by 0.
    m.belowAudible = all > 0 ? low / all : 0;
    std::vector<double> power(frames, 0);
    for (auto& side : sides) {
        // The shelf and the high pass together are the K weighting of ITU-R BS.1770. The powers of
        // the two sides are then added, not averaged.
        auto k = Biquad::pass(true, 38.135, 0.50033).run(Biquad::shelf().run(side));
        for (std::size_t i = 0; i < frames; ++i) power[i] += k[i] * k[i];
    }
    auto loudest = [&](std::size_t window) {  // a sound shorter than the window is heard with silence after it
        double sum = 0, best = 0;
        for (std::size_t i = 0; i < frames; ++i) {
            // A running sum: each frame adds its own power and, once the window is full, drops the
            // one that leaves it. With a window of 4410, frame 4410 drops frame 0.
            sum += power[i] - (i >= window ? power[i - window] : 0);
            best = std::max(best, sum);
        }
        // Divides by the whole window even when the sound is shorter, so a steady sound of 0.1 s
        // measures 6 dB less over 0.4 s. The tiny addend keeps the logarithm finite for silence.
        return -0.691 + 10 * std::log10(best / static_cast<double>(window) + 1e-30);
    };
    // At 44100 frames a second, 4410 frames are 0.1 s and 17640 are 0.4 s.
    m.loudest100ms = loudest(4410);
    m.loudest400ms = loudest(17640);
    return m;
}

// The effects have no offset and no energy below what a speaker plays, and a player feels which
// matters most: a bomb above the chime of a match, a match above a swap, a swap above a click
// of the interface, over a tenth of a second and over 0.4 s alike.
TEST(SoundAssetsTest, EffectsAreCleanAndLoudInTheOrderThatMatters) {
    const std::filesystem::path dir = std::filesystem::path(TT_BUILD_DIR);
    if (!std::filesystem::exists(dir / "sound")) GTEST_SKIP() << "the sound files are not built in " << dir;
    std::vector<EffectLevels> levels(SM::NUMBER_SOUND_SYMBOLS);
    for (int code = 0; code < SM::NUMBER_SOUND_SYMBOLS; ++code) {
        const std::string path = sound::effectPath(dir.string(), code);
        std::string error;
        audio::Bytes bytes = audio::readFileBytes(path, error);
        auto pcm = bytes ? audio::VorbisDecoder::decodeAll(bytes, error) : std::nullopt;
        // Stops the test, because the comparisons below need the levels of all the effects.
        ASSERT_TRUE(pcm) << path << ": " << error;
        levels[code] = measure(*pcm);
        EXPECT_LT(std::fabs(levels[code].mean), 0.01) << path << " is off centre";
        EXPECT_LT(levels[code].belowAudible, 0.03) << path << " carries energy below 20 Hz";
    }
    // Loudest group first. Only neighbouring groups are compared, and the rest follows: three gaps
    // of over 0.5 put the bomb more than 1.5 dB above the interface clicks.
    const std::vector<std::pair<const char*, std::vector<int>>> order = {
        {"the bomb", {SM::SFX_BOMB}},
        {"the match chimes", {SM::SFX_MATCH1, SM::SFX_MATCH2, SM::SFX_MATCH3}},
        {"the swaps", {SM::SFX_SWAP1, SM::SFX_SWAP2, SM::SFX_SWAP3}},
        {"the interface clicks", {SM::SFX_CLICK, SM::SFX_TOGGLE, SM::SFX_SELECT, SM::SFX_RETURN}},
    };
    // Pointers to the two fields, so one set of loops serves both windows. Every sound of a group
    // must beat every sound of the next, so even the softest chime has to stand above the loudest
    // swap.
    for (auto window : {&EffectLevels::loudest100ms, &EffectLevels::loudest400ms}) {
        for (std::size_t g = 0; g + 1 < order.size(); ++g)
            for (int louder : order[g].second)
                for (int softer : order[g + 1].second)
                    EXPECT_GT(levels[louder].*window, levels[softer].*window + 0.5)
                        << sound::EFFECT_ASSETS[louder] << " (" << order[g].first << ") against "
                        << sound::EFFECT_ASSETS[softer] << " (" << order[g + 1].first << "), "
                        << (window == &EffectLevels::loudest100ms ? "0.1 s" : "0.4 s");
    }
}

}  // namespace
