#include "audio/Mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace audio {
namespace {

constexpr float SAMPLE_SCALE = 1.0f / 32768.0f;
constexpr std::size_t ENDED_RESERVE = 64;
constexpr std::size_t VOICES_RESERVE = 32;
// Decoded at once when a streaming voice starts (about 0.19 s); the rest is decoded ahead.
constexpr std::size_t FIRST_DECODE_FRAMES = 8192;
// Frames one decoding pass adds to a stream before it turns to the next (about 0.37 s).
constexpr std::size_t DECODE_CHUNK = 16384;
// The least the decoding adds to a stream at a time (about 0.19 s): a decoder that runs rarely,
// on long stretches, keeps its tables in the cache and costs about half of one woken every few
// milliseconds for a few hundred frames. The ticks wake it when a stream has fallen that far
// behind; should the game stall, it looks by itself every DECODE_PERIOD, and a stream is still
// about 0.75 s ahead of where it is heard.
constexpr std::size_t DECODE_LEAST = 8192;
constexpr auto DECODE_PERIOD = std::chrono::milliseconds(250);
// A stack's carrier changes, or a new copy joins one already heard, over this many frames.
constexpr int SHARE_FRAMES = 256;

float fromDb(double db) { return static_cast<float>(std::pow(10.0, db / 20)); }

double clampVolume(double v) {
    if (!(v > 0)) return 0;  // NaN too
    return v > 1 ? 1 : v;
}

// A voice that makes no sound and will make none until its volume is raised: a world's layer
// held at silence (the pause music during play, the fog layer in clear weather).
bool silentLevel(float value, float target) { return value == 0 && target == 0; }

std::size_t msToFrame(double ms) {
    if (!(ms > 0)) return 0;
    return static_cast<std::size_t>(std::llround(ms * Sound::SAMPLE_RATE / 1000.0));
}

// Adds n frames of the asset to out, the gain moving from `gain` by `step` a frame.
template <int CHANNELS>
void addFrames(const std::int16_t* src, float* out, std::size_t n, float gain, float step) {
    if (step == 0) {
        const float g = gain * SAMPLE_SCALE;
        if (g == 0) return;
        for (std::size_t i = 0; i < n; ++i) {
            float l = src[i * CHANNELS] * g;
            out[2 * i] += l;
            out[2 * i + 1] += CHANNELS == 2 ? src[i * CHANNELS + 1] * g : l;
        }
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        gain += step;
        float l = src[i * CHANNELS] * SAMPLE_SCALE * gain;
        float r = CHANNELS == 2 ? src[i * CHANNELS + 1] * SAMPLE_SCALE * gain : l;
        out[2 * i] += l;
        out[2 * i + 1] += r;
    }
}

// Frames a voice still has to sound along its passes; SIZE_MAX for a loop.
std::size_t framesToCome(const PlayCursor& c, const PlayPlan& p) {
    if (p.looping) return SIZE_MAX;
    const std::size_t here = p.length - std::min(c.frame, p.length);
    return here + static_cast<std::size_t>(c.repeatsLeft) * (p.length - p.startFrame);
}

}  // namespace

Mixer& Mixer::instance() {
    // Never destroyed: the audio thread and late destructors may still reach it at exit.
    static Mixer* mixer = new Mixer;
    return *mixer;
}

Mixer::Mixer(Chain chain) : mChain(chain) {
    mEnded.reserve(ENDED_RESERVE);
    mPassed.reserve(ENDED_RESERVE);
    mVoices.reserve(VOICES_RESERVE);
}

Mixer::~Mixer() { stopDecoding(); }

void Mixer::Ramp::to(float goal, int frames) {
    target = goal;
    if (frames <= 0) {
        value = goal;
        step = 0;
        left = 0;
        return;
    }
    left = frames;
    step = (goal - value) / static_cast<float>(frames);
}

void Mixer::Ramp::move(std::size_t frames) {
    if (left == 0) return;
    if (frames >= static_cast<std::size_t>(left)) {
        value = target;  // no drift from summed steps
        left = 0;
        step = 0;
    } else {
        value += step * static_cast<float>(frames);
        left -= static_cast<int>(frames);
    }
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
    v.repeats = looping || loops > 0;
    v.volume = clampVolume(volume);
    if (mListening && v.sound->streamed() && v.volume > 0) {
        // Enough to sound until the decoding goes on; the voice is not shared yet. A layer that
        // starts silent opens its decoder only when it is raised.
        if ((v.stream = StreamBuffer::open(*v.sound, plan(v)))) {
            v.stream->decode(v.stream->due(0, v.heard, FIRST_DECODE_FRAMES));
            v.stream->commit();
        }
    }
    if (v.startFrame > 0) {
        // Coming in on the middle of a waveform: fade in over a few milliseconds.
        v.level.value = 0;
        v.level.to(static_cast<float>(v.volume), EDGE_FRAMES);
    } else {
        v.level.to(static_cast<float>(v.volume), 0);
    }
    std::unique_lock lock(mLock);
    sweep();
    v.id = mNextId++;
    v.pending = mHoldStarts;
    v.batch = mBatch;
    mVoices.push_back(std::move(v));
    const VoiceId id = mVoices.back().id;
    const bool streams = mVoices.back().sound->streamed();
    lock.unlock();
    if (streams) wakeDecoder();
    return id;
}

void Mixer::wakeDecoder() {
    if (!mDecodeOnThread || !mListening) return;
    if (!mDecoder.joinable()) {
        mStopDecoding = false;
        mDecoder = std::thread([this] { decodeLoop(); });
    }
    {
        std::lock_guard wake(mWakeLock);
        mWakeAsked = true;
    }
    mWake.notify_one();
}

void Mixer::putInFront(VoiceId id) {
    std::lock_guard lock(mLock);
    if (Voice* v = find(id)) v->inFront = true;
}

void Mixer::stop(VoiceId id, int fadeFrames) {
    std::lock_guard lock(mLock);
    Voice* v = find(id);
    if (!v) return;
    std::erase(mEnded, id);
    v->life = Life::Gone;
    fadeOut(*v, fadeFrames);
    sweep();
}

void Mixer::setVolume(VoiceId id, double volume) {
    std::unique_lock lock(mLock);
    Voice* v = find(id);
    if (!v || v->life != Life::Playing) return;
    const double goal = clampVolume(volume);
    const bool rises = goal > 0 && mListening && v->sound->streamed() && v->output == Output::Sounding &&
                       silentLevel(v->level.value, v->level.target);
    if (rises) {
        // A silent layer was not decoded, but its place was kept: decoded now from where it is
        // heard, it comes in on the same sample as a layer decoded all along would.
        lock.unlock();
        decodeBeforeRise(id);
        lock.lock();
        v = find(id);
        if (!v || v->life != Life::Playing) return;
    }
    v->volume = goal;
    if (v->output == Output::Sounding) v->level.to(static_cast<float>(v->volume), RAMP_FRAMES);
    lock.unlock();
    if (rises) wakeDecoder();
}

void Mixer::decodeBeforeRise(VoiceId id) {
    std::lock_guard decoding(mDecodeLock);
    std::unique_lock lock(mLock);
    Voice* v = find(id);
    if (!v) return;
    std::shared_ptr<StreamBuffer> stream = v->stream;
    if (!stream) {
        // Opening a decoder reads the file's headers: not under the lock the audio thread needs.
        const SoundPtr sound = v->sound;
        const PlayPlan p = plan(*v);
        lock.unlock();
        stream = StreamBuffer::open(*sound, p);
        if (!stream) return;
        lock.lock();
        v = find(id);
        if (!v) return;
        if (v->stream)
            stream = v->stream;
        else
            v->stream = stream;
    }
    // Far enough ahead that the device, still rendering the layer silent meanwhile, is inside
    // the stretch when the decoding is done.
    const std::size_t n = stream->due(v->heardFrames, v->heard, FIRST_DECODE_FRAMES);
    lock.unlock();
    stream->decode(n);
    lock.lock();
    stream->commit();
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
    ++mBatch;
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
    const bool wanting = mListening && mDecodeOnThread && streamsWanting(DECODE_LEAST);
    lock.unlock();
    if (wanting) wakeDecoder();
    if (mListening && !mDecodeOnThread)
        while (feedStreams(SIZE_MAX, 1)) {
        }
}

bool Mixer::streamsWanting(std::size_t least) const {
    for (const Voice& v : mVoices) {
        if (!v.sound->streamed() || v.output == Output::Quiet || silentLevel(v.level.value, v.level.target)) continue;
        if (!v.stream || v.stream->heldFrom(v.heardFrames) + least <= StreamBuffer::AHEAD) return true;
    }
    return false;
}

void Mixer::holdStarts(bool hold) {
    mHoldStarts = hold;
    if (!hold) release();
}

void Mixer::release() {
    std::lock_guard lock(mLock);
    ++mBatch;
    for (Voice& v : mVoices) v.pending = false;
}

void Mixer::decodeOnThread(bool on) {
    if (!on) stopDecoding();
    mDecodeOnThread = on;
}

bool Mixer::feedStreams(std::size_t chunk, std::size_t least) {
    std::lock_guard decoding(mDecodeLock);
    bool more = false;
    mPrefetch.clear();
    mOpening.clear();
    {
        std::lock_guard lock(mLock);
        for (Voice& v : mVoices) {
            if (!v.sound->streamed() || v.output == Output::Quiet) continue;
            // A layer held at silence is not decoded; raised, it is decoded from where it is heard.
            if (silentLevel(v.level.value, v.level.target)) continue;
            if (!v.stream) {
                mOpening.push_back({v.id, v.sound, plan(v)});
                continue;
            }
            if (std::size_t n = v.stream->due(v.heardFrames, v.heard); n >= least) {
                more = more || n > chunk;
                mPrefetch.push_back({v.stream, std::min(n, chunk)});
            }
        }
    }
    // Opening a decoder reads the file's headers: not under the lock the audio thread needs.
    for (Opening& o : mOpening) {
        std::shared_ptr<StreamBuffer> stream = StreamBuffer::open(*o.sound, o.plan);
        if (!stream) continue;
        std::lock_guard lock(mLock);
        Voice* v = find(o.id);
        if (!v || v->stream) continue;
        v->stream = stream;
        if (std::size_t n = stream->due(v->heardFrames, v->heard)) {
            more = more || n > chunk;
            mPrefetch.push_back({stream, std::min(n, chunk)});
        }
    }
    // Decoding takes the longest; the audio thread goes on meanwhile.
    for (auto& p : mPrefetch) p.stream->decode(p.frames);
    std::lock_guard lock(mLock);
    for (auto& p : mPrefetch) p.stream->commit();
    mPrefetch.clear();
    return more;
}

void Mixer::decodeLoop() {
    std::unique_lock wake(mWakeLock);
    while (!mStopDecoding) {
        wake.unlock();
        const bool more = feedStreams(DECODE_CHUNK, DECODE_LEAST);
        wake.lock();
        if (!more) mWake.wait_for(wake, DECODE_PERIOD, [this] { return mStopDecoding || mWakeAsked; });
        mWakeAsked = false;
    }
}

void Mixer::stopDecoding() {
    if (!mDecoder.joinable()) return;
    {
        std::lock_guard wake(mWakeLock);
        mStopDecoding = true;
    }
    mWake.notify_one();
    mDecoder.join();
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
    stopDecoding();
    std::lock_guard lock(mLock);
    mVoices.clear();
    mEnded.clear();
}

void Mixer::render(float* out, std::size_t frames) {
    for (std::size_t done = 0; done < frames; done += BLOCK) renderBlock(out + 2 * done, std::min(BLOCK, frames - done));
}

void Mixer::renderBlock(float* out, std::size_t frames) {
    std::memset(out, 0, frames * 2 * sizeof(float));
    const bool game = mChain == Chain::Game;
    float* effects = game ? mEffects.data() : out;
    float* front = game ? mFront.data() : out;
    if (game) {
        std::memset(effects, 0, frames * 2 * sizeof(float));
        std::memset(front, 0, frames * 2 * sizeof(float));
    }
    bool ducked = false, effectsMixed = false;
    {
        std::lock_guard lock(mLock);
        shareStacks();
        for (Voice& v : mVoices) {
            if (v.output == Output::Quiet || v.pending) continue;
            ducked = ducked || v.inFront;
            const bool music = v.sound->streamed();
            effectsMixed = effectsMixed || !music;
            mixVoice(v, music ? out : v.inFront ? front : effects, frames);
        }
    }
    if (!game) return;
    // With no effect sounding and the filter's tail died away, the effects bus adds nothing.
    const bool effectsBus = effectsMixed || !mEffectsHighPass.atRest();
    if (ducked || mDuck < 1) {
        // The rest of the mix steps back quickly and returns slowly; the voices in front join
        // the effects bus after it.
        static const float low = fromDb(DUCK_DB);
        const float target = ducked ? low : 1.0f;
        const float step = ducked ? (1 - low) / DUCK_ATTACK_FRAMES : (1 - low) / DUCK_RELEASE_FRAMES;
        for (std::size_t f = 0; f < frames; ++f) {
            mDuck = mDuck > target ? std::max(target, mDuck - step) : std::min(target, mDuck + step);
            for (std::size_t c = 2 * f; c < 2 * f + 2; ++c) {
                out[c] *= mDuck;
                effects[c] = effects[c] * mDuck + front[c];
            }
        }
    } else if (effectsBus) {
        for (std::size_t i = 0; i < 2 * frames; ++i) effects[i] += front[i];
    }
    static const float effectsGain = fromDb(EFFECTS_BUS_DB), masterGain = fromDb(MASTER_DB);
    if (effectsBus) {
        mEffectsHighPass.process(effects, frames);
        for (std::size_t i = 0; i < 2 * frames; ++i) out[i] = (out[i] + effects[i] * effectsGain) * masterGain;
    } else if (masterGain != 1) {
        for (std::size_t i = 0; i < 2 * frames; ++i) out[i] *= masterGain;
    }
    mLimiter.process(out, frames);
}

void Mixer::skip(std::size_t frames) {
    // The stacks only share out gains, which nobody hears: the heard side moves as it would
    // rendered, block by block, in one pass.
    std::lock_guard lock(mLock);
    for (Voice& v : mVoices)
        if (v.output != Output::Quiet && !v.pending) mixVoice(v, nullptr, frames);
}

void Mixer::shareStacks() {
    // Copies of one effect started on the same tick play the same samples: heard all at once
    // they would add up to +6 dB for two, +12 dB for four. Alerts repeating side by side do
    // much the same, a little out of phase. Each stack is carried by its first copy, at the
    // level of all its copies added as if unrelated, but never more than STACK_MAX_DB above
    // its loudest; the other copies play silently beside it, so that any of them can carry
    // the stack on should the first one stop.
    static const float stackMax = fromDb(STACK_MAX_DB);
    for (Voice& v : mVoices) v.grouped = false;
    for (std::size_t i = 0; i < mVoices.size(); ++i) {
        Voice& first = mVoices[i];
        if (first.grouped || first.output != Output::Sounding || first.pending || first.sound->streamed()) continue;
        auto sameStack = [&first](const Voice& o) {
            return o.output == Output::Sounding && !o.pending && o.sound == first.sound &&
                   (first.repeats ? o.repeats
                                  : !o.repeats && o.batch == first.batch && o.startFrame == first.startFrame &&
                                        o.timeline.repeatsLeft == first.timeline.repeatsLeft);
        };
        float sumSquares = 0, loudest = 0;
        bool heard = false;
        Voice* carrier = nullptr;
        for (std::size_t k = i; k < mVoices.size(); ++k) {
            Voice& o = mVoices[k];
            if (o.grouped || !sameStack(o)) continue;
            o.grouped = true;
            const float g = o.level.target;
            sumSquares += g * g;
            heard = heard || o.begun;
            if (!carrier || g > loudest) carrier = &o;
            loudest = std::max(loudest, g);
        }
        const float level = std::min(std::sqrt(sumSquares), stackMax * loudest);
        for (std::size_t k = i; k < mVoices.size(); ++k) {
            Voice& o = mVoices[k];
            if (!o.grouped || !sameStack(o)) continue;
            const float share = &o == carrier ? (loudest > 0 ? level / loudest : 1.0f) : 0.0f;
            // A stack no one has heard yet starts as it should sound; a heard one changes
            // smoothly (a copy joins, the carrier stops), a copy joining it from silence.
            if (!o.begun) {
                o.share.value = heard ? 0.0f : share;
                o.share.to(share, heard ? SHARE_FRAMES : 0);
            } else if (share != o.share.target) {
                o.share.to(share, SHARE_FRAMES);
            }
        }
    }
}

Mixer::Voice* Mixer::find(VoiceId id) {
    if (id == NO_VOICE) return nullptr;
    for (Voice& v : mVoices)
        if (v.id == id && v.life != Life::Gone) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const { return const_cast<Mixer*>(this)->find(id); }

void Mixer::fadeOut(Voice& v, int frames) {
    if (v.output != Output::Sounding) return;
    if (!v.begun) {
        v.output = Output::Quiet;  // never heard: nothing to fade
        return;
    }
    v.output = Output::Fading;
    v.level.to(0, frames > 0 ? frames : v.sound->streamed() ? MUSIC_STOP_FRAMES : EDGE_FRAMES);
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
        } else if (s.decoded()) {
            src = s.samples() + v.heard.frame * static_cast<std::size_t>(s.channels());
        } else if (!s.streamed()) {
            // an effect that was never decoded, nobody having listened when it started
        } else if (silentLevel(v.level.value, v.level.target)) {
            // A silent layer is not decoded: a stretch missing here is no gap, since nothing is
            // heard of it. Raised, it sounds at once, on the frames decoded for it.
            v.cover.to(1, 0);
        } else if (std::size_t held = v.stream ? v.stream->readable(v.heardFrames, src) : 0) {
            n = std::min(n, held);
            if (v.cover.target == 0 && v.cover.left == 0) v.cover.to(1, EDGE_FRAMES);  // back after a gap
            // The decoding fell behind: fade out before the gap rather than click into it.
            const std::size_t ahead = v.stream->heldFrom(v.heardFrames);
            if (ahead < frames - pos && ahead < framesToCome(v.heard, plan(v))) {
                const std::size_t fade = std::min<std::size_t>(ahead, EDGE_FRAMES);
                if (ahead > fade)
                    n = std::min(n, ahead - fade);
                else if (v.cover.target != 0)
                    v.cover.to(0, static_cast<int>(ahead));
            }
        } else {
            v.cover.to(0, 0);  // a gap: silent until the decoding catches up
        }
        // A stream not decoded this far (a stalled decoder) stays silent and moves on: it must
        // not fall behind what the game observes.
        std::size_t sub = n;
        for (const Ramp* r : {&v.level, &v.share, &v.cover})
            if (r->left > 0) sub = std::min(sub, static_cast<std::size_t>(r->left));
        const float from = v.level.value * v.share.value * v.cover.value;
        v.level.move(sub);
        v.share.move(sub);
        v.cover.move(sub);
        const float to = v.level.value * v.share.value * v.cover.value;
        const float step = to == from ? 0.0f : (to - from) / static_cast<float>(sub);
        if (src && s.channels() == 2)
            addFrames<2>(src, out + 2 * pos, sub, from, step);
        else if (src)
            addFrames<1>(src, out + 2 * pos, sub, from, step);
        v.heard.frame += sub;
        v.heardFrames += sub;
        v.begun = true;
        pos += sub;
        if (v.output == Output::Fading && v.level.left == 0) v.output = Output::Quiet;
    }
}

void Mixer::sweep() {
    std::erase_if(mVoices, [](const Voice& v) { return v.life == Life::Gone && v.output == Output::Quiet; });
}

}  // namespace audio
