#pragma once
// Mixes the voices that sound at one time (the music channels and the effects) into one stereo
// stream at 44100 Hz.
//
// Two threads meet here. The game thread starts, stops and re-levels voices, reads their
// positions and hears their ends; the audio thread (or the headless backend, on the game thread)
// calls render(). A voice that plays to its end queues an end notice; the game thread takes the
// queue in deliverEnded(), between ticks, so a notice never runs game code on the audio thread.
//
// Volume changes are spread over a short ramp and a stopped voice fades out over a few
// milliseconds, so neither clicks. render() frees nothing (finished voices are swept away on the
// game thread), so a released piece never costs the audio thread its deallocation.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "audio/Sound.h"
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
    // Position in the asset, in milliseconds (its length once it has ended); 0 for an unknown or
    // stopped voice.
    double positionMs(VoiceId id) const;
    // True from play() until the voice is stopped or has played its last pass.
    bool isPlaying(VoiceId id) const;
    // Voices that still sound (the fading tail of a stopped voice included).
    std::size_t activeVoices() const;
    // Emits `ended` for each queued end notice, in the order the voices ended.
    void deliverEnded();
    // Every voice gone, every notice dropped.
    void reset();

    // Game thread only: one call per voice that played to its end (or, for a looping voice,
    // reached its end and went on). isPlaying() tells the two apart.
    rt::Signal<VoiceId> ended;

    // --- Audio thread
    // Overwrites `out` with `frames` stereo frames (interleaved left, right; floats in -1..1).
    void render(float* out, std::size_t frames);

private:
    // Playing → Ended (its notice queued) → Done, or Playing → Stopping (fading out) → Done.
    // Done voices are swept away on the game thread.
    enum class State { Playing, Stopping, Ended, Done };
    struct Voice {
        VoiceId id = NO_VOICE;
        SoundPtr sound;
        std::size_t frame = 0;       // next frame to play
        std::size_t startFrame = 0;  // where each repeat begins
        int repeatsLeft = 0;
        bool looping = false;        // goes on from frame 0 after its end
        State state = State::Playing;
        double volume = 1;           // the volume asked for
        float gain = 0;              // the volume heard now
        float targetGain = 0;        // where the ramp ends
        float gainStep = 0;          // per frame while ramping
        int rampLeft = 0;
    };

    VoiceId start(SoundPtr sound, double startMs, int loops, bool looping, double volume);
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    void rampTo(Voice& v, float gain, int frames);
    void mixVoice(Voice& v, float* out, std::size_t frames);
    // Called on the audio thread when a voice reaches the end of its asset.
    void reachEnd(Voice& v);
    void sweep();

    mutable std::mutex mLock;
    std::vector<Voice> mVoices;
    std::vector<VoiceId> mEnded;  // queued end notices, oldest first
    VoiceId mNextId = 1;
};

}  // namespace audio
