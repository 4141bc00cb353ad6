#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace audio {
namespace {

constexpr float SAMPLE_SCALE = 1.0f / 32768.0f;
// Above this level the sum of many voices is bent gently toward full scale instead of clipped.
constexpr float KNEE = 0.8f;
// The limiter turns the mix down to this level when it would go above it.
constexpr float CEILING = 0.9f;
// A limiter gain this close to 1 (a hundredth of a decibel) counts as fully recovered.
constexpr float RECOVERED = 0.9989f;
constexpr std::size_t ENDED_RESERVE = 64;
// Decoded at once when a streaming voice starts (about 0.19 s); the ticks decode the rest.
constexpr std::size_t FIRST_DECODE_FRAMES = 8192;

double clampVolume(double v) {
    if (!(v > 0)) return 0;  // NaN too
    return v > 1 ? 1 : v;
}

std::size_t msToFrame(double ms) {
    if (!(ms > 0)) return 0;
    return static_cast<std::size_t>(std::llround(ms * Sound::SAMPLE_RATE / 1000.0));
}

// Adds n frames of the asset to out, the gain moving by `step` for the first `rampFrames` frames
// and then holding.
template <int CHANNELS>
void addFrames(const std::int16_t* src, float* out, std::size_t n, float& gain, float step, std::size_t rampFrames) {
    std::size_t i = 0;
    for (; i < rampFrames; ++i) {
        gain += step;
        float l = src[i * CHANNELS] * SAMPLE_SCALE * gain;
        float r = CHANNELS == 2 ? src[i * CHANNELS + 1] * SAMPLE_SCALE * gain : l;
        out[2 * i] += l;
        out[2 * i + 1] += r;
    }
    const float g = gain * SAMPLE_SCALE;
    if (g == 0) return;
    for (; i < n; ++i) {
        float l = src[i * CHANNELS] * g;
        out[2 * i] += l;
        out[2 * i + 1] += CHANNELS == 2 ? src[i * CHANNELS + 1] * g : l;
    }
}

float softClip(float x) {
    float a = std::fabs(x);
    if (a <= KNEE) return x;
    float bent = KNEE + (1 - KNEE) * std::tanh((a - KNEE) / (1 - KNEE));
    return x < 0 ? -bent : bent;
}

}  // namespace

Mixer& Mixer::instance() {
    // Never destroyed: the audio thread and late destructors may still reach it at exit.
    static Mixer* mixer = new Mixer;
    return *mixer;
}

Mixer::Mixer() {
    mEnded.reserve(ENDED_RESERVE);
    mPassed.reserve(ENDED_RESERVE);
}

VoiceId Mixer::play(SoundPtr sound, double startMs, int loops, double volume) {
    return start(std::move(sound), startMs, std::max(loops, 0), false, volume);
}

VoiceId Mixer::playLooping(SoundPtr sound, double startMs, double volume) {
    return start(std::move(sound), startMs, 0, true, volume);
}

VoiceId Mixer::start(SoundPtr sound, double startMs, int loops, bool looping, double volume) {
    Voice v;
    v.sound = sound ? std::move(sound) : Sound::silent();
    v.startFrame = std::min(msToFrame(startMs), v.sound->frames());
    v.timeline = v.heard = PlayCursor{v.startFrame, loops};
    v.looping = looping;
    if (mListening && v.sound->streamed()) {
        // Enough to sound until the next tick's prefetch; the voice is not shared yet.
        if ((v.stream = StreamBuffer::open(*v.sound, plan(v)))) {
            v.stream->decode(v.stream->due(0, v.heard, FIRST_DECODE_FRAMES));
            v.stream->commit();
        }
    }
    v.volume = clampVolume(volume);
    if (v.startFrame > 0) {
        // Coming in on the middle of a waveform: fade in over a few milliseconds.
        v.gain = 0;
        rampTo(v, static_cast<float>(v.volume), EDGE_FRAMES);
    } else {
        v.gain = v.targetGain = static_cast<float>(v.volume);
    }
    std::lock_guard lock(mLock);
    sweep();
    v.id = mNextId++;
    mVoices.push_back(std::move(v));
    return mVoices.back().id;
}

void Mixer::stop(VoiceId id) {
    std::lock_guard lock(mLock);
    Voice* v = find(id);
    if (!v) return;
    std::erase(mEnded, id);
    v->life = Life::Gone;
    fadeOut(*v);
    sweep();
}

void Mixer::setVolume(VoiceId id, double volume) {
    std::lock_guard lock(mLock);
    Voice* v = find(id);
    if (!v || v->life != Life::Playing) return;
    v->volume = clampVolume(volume);
    if (v->output == Output::Sounding) rampTo(*v, static_cast<float>(v->volume), RAMP_FRAMES);
}

double Mixer::volume(VoiceId id) const {
    std::lock_guard lock(mLock);
    const Voice* v = find(id);
    return v ? v->volume : 0;
}

double Mixer::positionMs(VoiceId id) const {
    std::lock_guard lock(mLock);
    const Voice* v = find(id);
    return v ? v->timeline.frame * 1000.0 / Sound::SAMPLE_RATE : 0;
}

bool Mixer::isPlaying(VoiceId id) const {
    std::lock_guard lock(mLock);
    const Voice* v = find(id);
    return v && v->life == Life::Playing;
}

std::size_t Mixer::activeVoices() const {
    std::lock_guard lock(mLock);
    return static_cast<std::size_t>(
        std::count_if(mVoices.begin(), mVoices.end(), [](const Voice& v) { return v.output != Output::Quiet; }));
}

void Mixer::advance(std::size_t frames) {
    std::unique_lock lock(mLock);
    mPassed.clear();
    for (Voice& v : mVoices) {
        if (v.life == Life::Playing) {
            advanceVoice(v, frames);
        } else if (v.output != Output::Quiet) {
            // Off the timeline and still not finished by the device: it stalled. Whatever is left
            // of the voice would only sound late.
            v.offTimeline += frames;
            if (v.offTimeline > LINGER_FRAMES) v.output = Output::Quiet;
        }
    }
    // Voices that end within the same tick are heard in the order they ended; in the order
    // they were started when they end on the same frame.
    std::stable_sort(mPassed.begin(), mPassed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [frame, id] : mPassed) mEnded.push_back(id);
    sweep();
    lock.unlock();
    prefetch();
}

void Mixer::prefetch() {
    if (!mListening) return;
    mPrefetch.clear();
    {
        std::lock_guard lock(mLock);
        for (Voice& v : mVoices) {
            if (!v.sound->streamed() || v.output == Output::Quiet) continue;
            // A layer held at silence (the pause music during play, the fog layer in clear
            // weather) is not decoded; raised, it is decoded from where it is heard on the next tick.
            if (v.gain == 0 && v.targetGain == 0 && v.rampLeft == 0) continue;
            if (!v.stream) v.stream = StreamBuffer::open(*v.sound, plan(v));
            if (!v.stream) continue;
            if (std::size_t n = v.stream->due(v.heardFrames, v.heard)) mPrefetch.push_back({v.stream, n});
        }
    }
    // Decoding takes the longest; the audio thread goes on meanwhile.
    for (auto& p : mPrefetch) p.stream->decode(p.frames);
    std::lock_guard lock(mLock);
    for (auto& p : mPrefetch) p.stream->commit();
    mPrefetch.clear();
}

void Mixer::setListening(bool listening) { mListening = listening; }

std::size_t Mixer::openStreams() const {
    std::lock_guard lock(mLock);
    return static_cast<std::size_t>(std::count_if(mVoices.begin(), mVoices.end(), [](const Voice& v) { return v.stream != nullptr; }));
}

void Mixer::deliverEnded() {
    for (;;) {
        VoiceId id = NO_VOICE;
        {
            std::lock_guard lock(mLock);
            if (mEnded.empty()) break;
            id = mEnded.front();
            mEnded.erase(mEnded.begin());
            if (Voice* v = find(id); v && v->life == Life::Ended) v->life = Life::Gone;
        }
        // Unlocked: the handler may start and stop voices.
        ended.emit(id);
    }
    std::lock_guard lock(mLock);
    sweep();
}

void Mixer::reset() {
    std::lock_guard lock(mLock);
    mVoices.clear();
    mEnded.clear();
}

void Mixer::render(float* out, std::size_t frames) {
    std::memset(out, 0, frames * 2 * sizeof(float));
    {
        std::lock_guard lock(mLock);
        for (Voice& v : mVoices)
            if (v.output != Output::Quiet) mixVoice(v, out, frames);
    }
    limit(out, frames);
}

void Mixer::skip(std::size_t frames) {
    std::lock_guard lock(mLock);
    for (Voice& v : mVoices)
        if (v.output != Output::Quiet) mixVoice(v, nullptr, frames);
}

void Mixer::limit(float* out, std::size_t frames) {
    // Most of the time the mix stays well below full scale and the limiter has recovered: then
    // there is nothing to turn down and nothing to bend, and the block passes untouched.
    if (mLimiterGain == 1.0f) {
        float peak = 0;
        for (std::size_t i = 0; i < frames * 2; ++i) peak = std::max(peak, std::fabs(out[i]));
        if (peak <= KNEE) return;
    }
    // A limiter rides the mix's loudness: when many sounds add up (the climb sounds of a whole
    // tower starting at once) the gain drops at once and recovers over about a tenth of a second,
    // so loud moments are turned down instead of being clipped into a buzz.
    const float release = 1.0f - std::exp(-1.0f / (0.1f * 44100.0f));
    for (std::size_t f = 0; f < frames; ++f) {
        float peak = std::max(std::fabs(out[2 * f]), std::fabs(out[2 * f + 1]));
        float target = peak > CEILING ? CEILING / peak : 1.0f;
        mLimiterGain = target < mLimiterGain ? target : mLimiterGain + (target - mLimiterGain) * release;
        out[2 * f] = softClip(out[2 * f] * mLimiterGain);
        out[2 * f + 1] = softClip(out[2 * f + 1] * mLimiterGain);
    }
    // Recovered to within a hair of unity: call it unity, so that the quiet path above applies.
    if (mLimiterGain > RECOVERED) mLimiterGain = 1.0f;
}

Mixer::Voice* Mixer::find(VoiceId id) {
    if (id == NO_VOICE) return nullptr;
    for (Voice& v : mVoices)
        if (v.id == id && v.life != Life::Gone) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const { return const_cast<Mixer*>(this)->find(id); }

void Mixer::rampTo(Voice& v, float gain, int frames) {
    v.targetGain = gain;
    v.rampLeft = frames;
    v.gainStep = (gain - v.gain) / static_cast<float>(frames);
}

void Mixer::fadeOut(Voice& v) {
    if (v.output != Output::Sounding) return;
    if (!v.begun) {
        v.output = Output::Quiet;  // never heard: nothing to fade
        return;
    }
    v.output = Output::Fading;
    rampTo(v, 0, EDGE_FRAMES);
}

void Mixer::advanceVoice(Voice& v, std::size_t frames) {
    const std::size_t length = v.sound->frames();
    std::size_t done = 0;
    for (;;) {
        // An end reached exactly at the end of the tick is heard in this tick, not the next.
        if (v.timeline.frame >= length) {
            const Turn t = turn(v, v.timeline);
            if (t == Turn::Repeat) continue;
            mPassed.emplace_back(done, v.id);
            if (t == Turn::Wrap) continue;
            v.life = Life::Ended;
            // Both cursors take the same passes, so a heard side still sounding is behind. A
            // device buffer's worth of lag plays out; more than that would end late, so it fades.
            const std::size_t pass = length - v.startFrame;
            const std::size_t heardLeft = length - std::min(v.heard.frame, length) +
                                          static_cast<std::size_t>(v.heard.repeatsLeft) * pass;
            if (heardLeft > TAIL_FRAMES) fadeOut(v);
            return;
        }
        if (done == frames) return;
        const std::size_t n = std::min(frames - done, length - v.timeline.frame);
        v.timeline.frame += n;
        done += n;
    }
}

void Mixer::mixVoice(Voice& v, float* out, std::size_t frames) {
    const Sound& s = *v.sound;
    std::size_t pos = 0;
    while (v.output != Output::Quiet) {
        if (v.heard.frame >= s.frames()) {
            if (turn(v, v.heard) == Turn::Finish) v.output = Output::Quiet;
            continue;
        }
        if (pos == frames) break;
        std::size_t n = std::min(frames - pos, s.frames() - v.heard.frame);
        const std::int16_t* src = nullptr;
        if (!out) {
            // nobody listens
        } else if (!s.streamed()) {
            src = s.samples() + v.heard.frame * static_cast<std::size_t>(s.channels());
        } else if (std::size_t held = v.stream ? v.stream->readable(v.heardFrames, src) : 0) {
            n = std::min(n, held);
        }
        // A stream not decoded this far (a stalled game) stays silent and moves on: it must not
        // fall behind what the game observes.
        const std::size_t ramp = std::min<std::size_t>(n, static_cast<std::size_t>(v.rampLeft));
        if (src && s.channels() == 2)
            addFrames<2>(src, out + 2 * pos, n, v.gain, v.gainStep, ramp);
        else if (src)
            addFrames<1>(src, out + 2 * pos, n, v.gain, v.gainStep, ramp);
        else
            v.gain += v.gainStep * static_cast<float>(ramp);
        if (ramp > 0) {
            v.rampLeft -= static_cast<int>(ramp);
            if (v.rampLeft == 0) v.gain = v.targetGain;  // no drift from summed steps
        }
        v.heard.frame += n;
        v.heardFrames += n;
        v.begun = true;
        pos += n;
        if (v.output == Output::Fading && v.rampLeft == 0) v.output = Output::Quiet;
    }
}

void Mixer::sweep() {
    std::erase_if(mVoices, [](const Voice& v) { return v.life == Life::Gone && v.output == Output::Quiet; });
}

}  // namespace audio
