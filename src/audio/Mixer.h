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
// only ever makes sound: the player hears an effect within one device buffer of its play(), not
// a tick later. Headless, both cursors move by the same frames and coincide.
//
// When the timeline ends a voice, the heard side may finish its last few milliseconds; if it
// lags further than that (a stalled device), it fades out instead of sounding late. Volume
// changes are spread over a short ramp and a stopped voice fades out over a few milliseconds,
// so neither clicks. render() neither allocates nor frees (finished voices are swept away on the
// game thread), so a released piece never costs the audio thread its deallocation.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "audio/PlayCursor.h"
#include "audio/Sound.h"
#include "audio/StreamBuffer.h"
#include "runtime/Signal.h"

namespace audio {

using VoiceId = std::uint64_t;
constexpr VoiceId NO_VOICE = 0;

class Mixer {
public:
    // Frames over which a volume change is spread (about 23 ms).
    static constexpr int RAMP_FRAMES = 1024;
    // Frames over which a stopped voice, or one started in the middle of its asset, fades (about 6 ms).
    static constexpr int EDGE_FRAMES = 256;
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

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // --- Game thread
    // Plays `sound` from `startMs`, then `loops` more times from `startMs` again (0: once), at
    // `volume` (0..1). The end notice comes after the last pass.
    VoiceId play(SoundPtr sound, double startMs, int loops, double volume);
    // Plays `sound` from `startMs` to its end, then from its beginning again without a gap, for
    // ever: each time it reaches its end it posts an end notice and goes on.
    VoiceId playLooping(SoundPtr sound, double startMs, double volume);
    // Silences the voice at once (with a short fade) and drops any end notice it has queued.
    void stop(VoiceId id);
    // The new volume is reached over RAMP_FRAMES.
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
    // Voices that hold a decoder and its buffer: for tests and diagnostics.
    std::size_t openStreams() const;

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
    struct Voice {
        VoiceId id = NO_VOICE;
        SoundPtr sound;
        std::size_t startFrame = 0;  // where each repeat begins
        bool looping = false;        // goes on from frame 0 after its end
        PlayCursor timeline;         // moved by advance(): what the game observes
        PlayCursor heard;            // moved by render(): what the player hears
        std::size_t heardFrames = 0;  // frames the heard side has played, passes included
        std::shared_ptr<StreamBuffer> stream;  // music that streams, while someone listens
        Life life = Life::Playing;
        Output output = Output::Sounding;
        bool begun = false;           // render() has played at least one of its frames
        std::size_t offTimeline = 0;  // timeline frames since it stopped Playing
        double volume = 1;           // the volume asked for
        float gain = 0;              // the volume heard now
        float targetGain = 0;        // where the ramp ends
        float gainStep = 0;          // per frame while ramping
        int rampLeft = 0;
    };
    VoiceId start(SoundPtr sound, double startMs, int loops, bool looping, double volume);
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    static PlayPlan plan(const Voice& v) { return {v.sound->frames(), v.startFrame, v.looping}; }
    static Turn turn(const Voice& v, PlayCursor& c) { return turnAtEnd(plan(v), c); }
    // Decodes the streaming voices on to StreamBuffer::AHEAD beyond where they are heard.
    void prefetch();
    void rampTo(Voice& v, float gain, int frames);
    // Lets the heard side go quiet without a click: at once if nothing was heard yet, else with
    // a short fade.
    void fadeOut(Voice& v);
    void advanceVoice(Voice& v, std::size_t frames);
    // Adds the voice's next `frames` to `out`; with no `out`, only moves its heard side on.
    void mixVoice(Voice& v, float* out, std::size_t frames);
    // The output limiter and soft clip, in place.
    void limit(float* out, std::size_t frames);
    void sweep();

    mutable std::mutex mLock;
    std::vector<Voice> mVoices;
    std::vector<VoiceId> mEnded;  // queued end notices, oldest first
    std::vector<std::pair<std::size_t, VoiceId>> mPassed;  // one advance()'s ends, by frame
    VoiceId mNextId = 1;
    float mLimiterGain = 1;  // the output limiter's gain, audio thread only
    bool mListening = true;  // game thread only
    struct Prefetch {
        std::shared_ptr<StreamBuffer> stream;
        std::size_t frames;
    };
    std::vector<Prefetch> mPrefetch;  // game thread only, kept for its capacity
};

}  // namespace audio
