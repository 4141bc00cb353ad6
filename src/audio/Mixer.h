#pragma once
// Mixes the voices that sound at one time (the music channels and the effects) into one stereo
// stream at 44100 Hz.
//
// Two threads meet here, and each voice keeps two cursors so that they never have to agree on
// time. The game thread moves every voice's timeline cursor in advance(), by exactly one tick of
// audio at the start of every tick; everything the game observes of a voice (its end notices,
// isPlaying(), positionMs()) comes from that cursor, so a run hears its ends on the same ticks
// headless or in a window, whenever the sound card asks for its buffers. The audio thread (or
// the headless backend, on the game thread) calls render(), which moves the heard cursor and
// only ever makes sound. Headless, both cursors move by the same frames and coincide.
//
// With a sound card, the voices a tick starts wait until the tick is over and then begin on the
// same sample (holdStarts, release): a world's music layers stay in step to the sample, and the
// same effect started by several floors at once is one sound. The player hears a sound within
// one device buffer of the end of the tick that started it.
//
// What is heard goes through two buses: the music as it is, the effects with some headroom and
// a high-pass. Copies of one effect that sound together, started on the same tick or repeating
// (the tower alerts), are heard as one voice a little louder (never more than STACK_MAX_DB).
// The master ends in a true-peak limiter at -1 dBTP. An interface click is heard over whatever
// plays: while it sounds, the rest of the mix steps back by DUCK_DB.
//
// When the timeline ends a voice, the heard side may finish its last few milliseconds; if it
// lags further than that (a stalled device), it fades out instead of sounding late. Volume
// changes are spread over a short ramp and a stopped voice fades out, so neither clicks.
// Music decodes ahead of where it is heard, on a thread of its own with a sound card; should
// the decoding ever fall behind, the music fades out at the gap and back in after it. A piece
// held at silence (a world's layer nobody hears) is not decoded, but keeps its place: raised, it
// comes in on the same sample as if it had been decoded all along. render()
// neither allocates nor frees (finished voices are swept away on the game thread), so a
// released piece never costs the audio thread its deallocation.
#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "audio/HighPass.h"
#include "audio/PlayCursor.h"
#include "audio/Sound.h"
#include "audio/StreamBuffer.h"
#include "audio/TruePeakLimiter.h"
#include "runtime/Signal.h"

namespace audio {

using VoiceId = std::uint64_t;
constexpr VoiceId NO_VOICE = 0;

class Mixer {
public:
    // Frames over which a volume change is spread (about 23 ms).
    static constexpr int RAMP_FRAMES = 1024;
    // Frames over which a stopped effect, or a voice started in the middle of its asset, fades
    // (about 6 ms), and over which stopped music fades (about 46 ms: a cut, but no click).
    static constexpr int EDGE_FRAMES = 256;
    static constexpr int MUSIC_STOP_FRAMES = 2048;
    // Frames over which an effect still sounding fades under the music of the scene that comes
    // next (about 0.35 s: heard as a handover, not a cut; well inside LINGER_FRAMES).
    static constexpr int HANDOVER_FRAMES = 15360;
    // Copies of one effect heard together are never louder than one by more than this.
    static constexpr double STACK_MAX_DB = 3.5;
    // The buses: the effects sit this far under the music's scale and lose what lies under
    // EFFECTS_HIGH_PASS_HZ; the master is scaled by MASTER_DB before its limiter.
    static constexpr double EFFECTS_BUS_DB = -3.5;
    static constexpr double EFFECTS_HIGH_PASS_HZ = 90.0;
    static constexpr double MASTER_DB = 0.0;
    // While a voice in front sounds, every other voice is this much quieter; the mix steps back
    // over DUCK_ATTACK_FRAMES (about 3 ms) and comes back over DUCK_RELEASE_FRAMES (about 150 ms).
    static constexpr double DUCK_DB = -10.0;
    static constexpr int DUCK_ATTACK_FRAMES = 128;
    static constexpr int DUCK_RELEASE_FRAMES = 6615;
    // How far the heard side may trail the timeline's end of a voice and still play it out
    // (about 93 ms: more than a device buffer and a tick of jitter together). Further behind, it
    // fades out over EDGE_FRAMES.
    static constexpr std::size_t TAIL_FRAMES = 4096;
    // Timeline frames after which a voice that has left the timeline is dropped even though the
    // device never rendered its tail or fade (half a second: only a stalled device gets there).
    static constexpr std::size_t LINGER_FRAMES = 22050;

    // The game's mixer, fed to whichever backend is installed. Voices started before a backend
    // exists wait at their start position.
    static Mixer& instance();

    // Game: the buses and the limiter, as the player hears it. Voices: only the voices added
    // up, each as loud as it was asked to be (for tests of the voices themselves).
    enum class Chain { Game, Voices };
    explicit Mixer(Chain chain = Chain::Game);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // --- Game thread
    // Plays `sound` from `startMs`, then `loops` more times from `startMs` again (0: once), at
    // `volume` (0..1). The end notice comes after the last pass.
    VoiceId play(SoundPtr sound, double startMs, int loops, double volume);
    // Plays `sound` from `startMs` to its end, then from its beginning again without a gap, for
    // ever: each time it reaches its end it posts an end notice and goes on.
    VoiceId playLooping(SoundPtr sound, double startMs, double volume);
    // Puts the voice in front: while it sounds the rest of the mix steps back (an interface
    // click heard over the music and a jingle). Only what is heard changes.
    void putInFront(VoiceId id);
    // Silences the voice at once (with a short fade) and drops any end notice it has queued.
    // With `fadeFrames` above 0 it fades away over that many frames instead.
    void stop(VoiceId id, int fadeFrames = 0);
    // The new volume is reached over RAMP_FRAMES. Music raised from silence first decodes a
    // short stretch from where it is heard, on the calling thread.
    void setVolume(VoiceId id, double volume);
    // The last volume asked for; 0 for an unknown or stopped voice.
    double volume(VoiceId id) const;
    // Position on the timeline, in milliseconds into the asset (its length once it has ended);
    // 0 for an unknown or stopped voice.
    double positionMs(VoiceId id) const;
    // True from play() until the voice is stopped or its timeline has played its last pass.
    bool isPlaying(VoiceId id) const;
    // Voices the device still has to sound (the fading tail of a stopped voice included). This
    // follows the device, not the timeline: for tests and diagnostics, never for game decisions.
    std::size_t activeVoices() const;
    // Moves every voice's timeline on by `frames` (the backends: one tick's share, at the start
    // of the tick) and queues the end notices it passes, in the order the voices ended.
    void advance(std::size_t frames);
    // Emits `ended` for each queued end notice, in the order the voices ended.
    void deliverEnded();
    // Every voice gone, every notice dropped.
    void reset();
    // Whether anything will hear the voices (true for a new mixer). While nobody listens,
    // music that streams is not decoded; when listening starts, it is decoded from wherever
    // its voices are heard.
    void setListening(bool listening);
    bool listening() const { return mListening; }
    // Voices that hold a decoder and its buffer: for tests and diagnostics.
    std::size_t openStreams() const;
    // While on, the voices started since the last release() wait, unheard, and begin together
    // at the next one (the device backend: at the end of every tick). Off for a new mixer.
    void holdStarts(bool hold);
    void release();
    // On: music decodes on a thread of its own, far enough ahead that a stalled game never
    // makes a gap. Off (a new mixer): advance() decodes it, on the calling thread.
    void decodeOnThread(bool on);
    // The lowest gain the limiter applied since the last call (1: it never acted).
    float takeLowestLimiterGain() { return mLimiter.takeLowestGain(); }

    // Game thread only: one call per voice that played to its end (or, for a looping voice,
    // reached its end and went on). isPlaying() tells the two apart.
    rt::Signal<VoiceId> ended;

    // --- Audio thread
    // Overwrites `out` with `frames` stereo frames (interleaved left, right; floats in -1..1).
    void render(float* out, std::size_t frames);
    // Moves the heard side on by `frames` exactly as render() would, without making a sample:
    // for a backend that nobody listens to.
    void skip(std::size_t frames);

private:
    // On the timeline: Playing → Ended (its notice queued) → Gone, or Playing → Gone when
    // stopped. A Gone voice is invisible to the game.
    enum class Life { Playing, Ended, Gone };
    // On the heard side: Sounding → Fading → Quiet, or Sounding → Quiet at the end of its last
    // pass. A voice is swept away once it is Gone and Quiet.
    enum class Output { Sounding, Fading, Quiet };
    // A gain moving linearly to its target over a number of frames.
    struct Ramp {
        float value = 1;
        float target = 1;
        float step = 0;
        int left = 0;
        void to(float goal, int frames);
        void move(std::size_t frames);
    };
    struct Voice {
        VoiceId id = NO_VOICE;
        SoundPtr sound;
        std::size_t startFrame = 0;  // where each repeat begins
        bool looping = false;        // goes on from frame 0 after its end
        bool repeats = false;        // looping, or with repeats to come (an alert)
        bool pending = false;        // started, waiting for release()
        std::uint64_t batch = 0;     // voices started between the same two ticks share it
        PlayCursor timeline;         // moved by advance(): what the game observes
        PlayCursor heard;            // moved by render(): what the player hears
        std::size_t heardFrames = 0;  // frames the heard side has played, passes included
        std::shared_ptr<StreamBuffer> stream;  // music that streams, while someone listens
        Life life = Life::Playing;
        Output output = Output::Sounding;
        bool begun = false;           // render() has played at least one of its frames
        std::size_t offTimeline = 0;  // timeline frames since it stopped Playing
        double volume = 1;           // the volume asked for
        Ramp level;                  // the volume heard now, moving to the one asked for
        Ramp share;                  // its part of a stack of copies (1 alone, 0 when another carries it)
        Ramp cover;                  // 0 over a gap in the decoded music, 1 otherwise
        bool grouped = false;        // scratch of shareStacks()
        bool inFront = false;        // the rest of the mix steps back while it sounds
    };
    VoiceId start(SoundPtr sound, double startMs, int loops, bool looping, double volume);
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    static PlayPlan plan(const Voice& v) { return {v.sound->frames(), v.startFrame, v.looping}; }
    static Turn turn(const Voice& v, PlayCursor& c) { return turnAtEnd(plan(v), c); }
    // Decodes the streaming voices on to StreamBuffer::AHEAD beyond where they are heard (one
    // pass, at most `chunk` frames each, none short of it by less than `least`); true if some
    // were left short.
    bool feedStreams(std::size_t chunk, std::size_t least);
    // A silent layer about to be raised: its first stretch decoded on the calling thread, from
    // where it is heard.
    void decodeBeforeRise(VoiceId id);
    // Starts the decoding thread if it is due and not running, and has it look at once.
    void wakeDecoder();
    // Whether some stream that is heard has fallen `least` frames behind its lead, or has no
    // decoder yet (under the lock).
    bool streamsWanting(std::size_t least) const;
    void decodeLoop();
    void stopDecoding();
    // Who carries each stack of identical effects, and by how much.
    void shareStacks();
    void renderBlock(float* out, std::size_t frames);
    // Lets the heard side go quiet without a click: at once if nothing was heard yet, else with
    // a short fade (or one of `frames`, above 0).
    void fadeOut(Voice& v, int frames = 0);
    void advanceVoice(Voice& v, std::size_t frames);
    // Adds the voice's next `frames` to `out`; with no `out`, only moves its heard side on.
    void mixVoice(Voice& v, float* out, std::size_t frames);
    void sweep();

    mutable std::mutex mLock;
    std::vector<Voice> mVoices;
    std::vector<VoiceId> mEnded;  // queued end notices, oldest first
    std::vector<std::pair<std::size_t, VoiceId>> mPassed;  // one advance()'s ends, by frame
    VoiceId mNextId = 1;
    std::uint64_t mBatch = 1;
    bool mHoldStarts = false;
    bool mListening = true;  // game thread only

    // The audio thread's own: the effects bus, its filter, the limiter.
    const Chain mChain;
    static constexpr std::size_t BLOCK = 512;  // frames mixed at a time
    std::array<float, 2 * BLOCK> mEffects{};
    std::array<float, 2 * BLOCK> mFront{};  // the effects in front
    float mDuck = 1;                         // the gain of the rest of the mix now
    HighPass mEffectsHighPass{EFFECTS_HIGH_PASS_HZ};
    TruePeakLimiter mLimiter;

    // Decoding, by whichever thread decodes (one at a time).
    struct Prefetch {
        std::shared_ptr<StreamBuffer> stream;
        std::size_t frames;
    };
    struct Opening {
        VoiceId id;
        SoundPtr sound;
        PlayPlan plan;
    };
    std::vector<Prefetch> mPrefetch;  // kept for its capacity
    std::vector<Opening> mOpening;
    std::mutex mDecodeLock;  // one decoding pass at a time
    // The decoding thread.
    std::thread mDecoder;
    std::mutex mWakeLock;
    std::condition_variable mWake;
    bool mStopDecoding = false;
    bool mWakeAsked = false;  // a stream wants decoding now
    bool mDecodeOnThread = false;
};

}  // namespace audio
