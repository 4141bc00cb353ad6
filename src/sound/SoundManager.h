#pragma once
// The game's music and sound effects. A class-wide service with one hidden instance, made by
// checkInstance: music runs on five channels, each holding one piece with its own volume ramp,
// looping and pause state (a world mixes four of them by volume); effects are fire-and-forget on
// ten slots. Callers name pieces and effects by the codes below, channels by MusicChannel, and
// check the player's settings through PlayerSound.h; the manager keeps only its own music
// switch, turned by the options.
//
// Playback goes through audio::Mixer; the end of a piece or an effect arrives between ticks.
#include <array>
#include <memory>

#include "audio/Mixer.h"
#include "audio/Sound.h"
#include "audio/SoundSet.h"
#include "runtime/Signal.h"
#include "sound/MusicChannel.h"

namespace sound {

class SoundManager {
public:
    static constexpr int NUMBER_MUSIC_CHANNELS = 5;
    static constexpr int NUMBER_SOUND_CHANNELS = 10;
    static constexpr int NUMBER_MUSIC_SYMBOLS = 8;
    static constexpr int NUMBER_SOUND_SYMBOLS = 23;
    static constexpr int NO_MUSIC = -1;
    static constexpr int NO_SOUND = -1;
    // Volume change per tick while a channel fades: 0.01 to 1 in 99 ticks.
    static constexpr double VOLUME_STEP = 0.01;

    // --- Music codes
    static constexpr int MUSIC_GAMEPLAY_MAIN = 0;   // a world's main music, channel 0
    static constexpr int MUSIC_OVERTURE = 1;        // opening film
    static constexpr int MUSIC_MAINTHEME = 2;       // title, main menu, final credits
    static constexpr int MUSIC_CUTSCENE_02 = 3;     // intermission film
    static constexpr int MUSIC_CUTSCENE_03 = 4;     // final film
    static constexpr int MUSIC_PAUSE = 5;           // pause, announcements, results; channel 1
    static constexpr int MUSIC_GAMEPLAY_TOBO = 6;   // the hero's layer, channel 2
    static constexpr int MUSIC_GAMEPLAY_CLOUD = 7;  // the fog layer, channel 3

    // --- Effect codes
    static constexpr int SFX_CLICK = 0;
    static constexpr int SFX_CLIMB1 = 1;
    static constexpr int SFX_CLIMB2 = 2;
    static constexpr int SFX_CLIMB3 = 3;
    static constexpr int SFX_MATCH1 = 4;
    static constexpr int SFX_MATCH2 = 5;
    static constexpr int SFX_MATCH3 = 6;
    static constexpr int SFX_SELECT = 7;
    static constexpr int SFX_SELECTSTAGE = 8;
    static constexpr int SFX_KORVEL = 9;
    static constexpr int SFX_DANGER1 = 10;  // a tower alert, played with 1000 repeats until stopped
    static constexpr int SFX_BRICK1 = 11;
    static constexpr int SFX_BRICK2 = 12;
    static constexpr int SFX_BOMB = 13;
    static constexpr int SFX_RETURN = 14;
    static constexpr int SFX_SWAP1 = 15;
    static constexpr int SFX_SWAP2 = 16;
    static constexpr int SFX_SWAP3 = 17;
    static constexpr int SFX_TOGGLE = 18;
    static constexpr int SFX_CONSTRUCTION = 19;
    static constexpr int SFX_VICTORY = 20;
    static constexpr int SFX_DEFEAT = 21;
    static constexpr int SFX_VICTORYSTARS = 22;

    // Creates the instance if there is none: channels and slots empty, the 23 effects loaded.
    static void checkInstance();

    // --- Music
    // Puts a piece on a channel without starting it (it starts from its beginning at the next
    // playMusic); loads the piece the first time. Bad codes and channels are ignored.
    static void setMusic(int musicCode, MusicChannel channel = MusicChannel::Main, double volumeFraction = 1);
    // Heard through updateMusicPlayback: stepwise while the channel fades, at once otherwise.
    static void setTargetVolume(double volumeFraction, MusicChannel channel = MusicChannel::Main);
    // Starts a stopped channel from its play point, or takes a playing one out of its pause.
    static void playMusic(Fade fade, Loop loop, MusicChannel channel = MusicChannel::Main);
    // Gradually: the channel sinks to silence and plays on. At once: it stops and remembers
    // where it was.
    static void pauseMusic(Fade fade, MusicChannel channel = MusicChannel::Main);
    // The per-tick volume ramp, the last step of every tick.
    static void updateMusicPlayback();
    // Music switch of the options: off pauses every channel without fade, on restarts them (all
    // but the pieces that were not heard when it went off, which stay stopped and silent).
    static void toggleMusic(bool turnOn);
    static bool isMusicEnabled();
    // The code set on the channel (also while paused or silent), NO_MUSIC if none.
    static int isMusicPlaying(MusicChannel channel);

    // --- Effects
    // On the lowest free slot, `loops` more times after the first (0: once); dropped silently
    // when all ten slots sound. A volume outside 0..1 plays at 1.
    static void playSoundEffect(int soundCode, int loops = 0, double volumeFraction = 1);
    // Stops the lowest slot playing that effect.
    static void stopSoundEffect(int soundCode);
    // Every slot playing that effect lets it fade away over a third of a second and is free
    // at once: an effect that must not run on over the next scene's music.
    static void fadeOutSoundEffect(int soundCode);

    // --- Tests
    // Stops everything and forgets the instance; the next checkInstance starts afresh.
    static void resetForTests();
    struct MusicChannelView {
        int code = NO_MUSIC;
        audio::VoiceId playback = audio::NO_VOICE;
        double playPoint = 0;
        double currentVolume = 0;
        double targetVolume = 0;
        bool fading = false;
        bool looping = false;
        bool pausing = false;
    };
    static MusicChannelView musicChannel(MusicChannel channel);
    // The voice and code of an effect slot.
    static audio::VoiceId soundSlotPlayback(int slot);
    static int soundSlotCode(int slot);
    static bool isMusicLoaded(int musicCode);

    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

private:
    static SoundManager* instance();
    static bool validChannel(int c) { return c >= 0 && c < NUMBER_MUSIC_CHANNELS; }
    static int index(MusicChannel c) { return static_cast<int>(c); }
    static MusicChannel channelAt(int c) { return static_cast<MusicChannel>(c); }
    static double clamp01(double v);

    audio::Mixer& mixer() const { return audio::Mixer::instance(); }
    void onPlaybackEnded(audio::VoiceId id);
    void onMusicEnded(int channel, audio::VoiceId id);
    void applyVolume(int channel);
    void startMusic(int channel, double startMs, double volume);
    void stopAll();

    // Per music channel, by channel number.
    std::array<audio::VoiceId, NUMBER_MUSIC_CHANNELS> mMusicChannels{};  // the playback, or none
    std::array<int, NUMBER_MUSIC_CHANNELS> mCurrentMusics{};
    std::array<double, NUMBER_MUSIC_CHANNELS> mPlayPoints{};  // ms, for the next start
    std::array<double, NUMBER_MUSIC_CHANNELS> mCurrentVolumes{};
    std::array<double, NUMBER_MUSIC_CHANNELS> mTargetVolumes{};
    std::array<bool, NUMBER_MUSIC_CHANNELS> mMusicsFading{};
    std::array<bool, NUMBER_MUSIC_CHANNELS> mMusicsLooping{};
    std::array<bool, NUMBER_MUSIC_CHANNELS> mMusicsPausing{};
    std::array<bool, NUMBER_MUSIC_CHANNELS> mSilentWhenSwitchedOff{};  // stay stopped when the music comes back

    std::array<audio::SoundPtr, NUMBER_MUSIC_SYMBOLS> mMusics{};  // none until set, released at a piece's end
    audio::SoundSet mSounds;  // the 23 effects, by code
    std::array<audio::VoiceId, NUMBER_SOUND_CHANNELS> mSoundChannels{};
    std::array<int, NUMBER_SOUND_CHANNELS> mCurrentSounds{};
    bool mMusicEnabled = true;

    rt::Connection mEndConnection;
};

}  // namespace sound
