// Music that streams: the Vorbis decoder, and voices that decode a little ahead of where they
// are heard, which must sound sample for sample like the same piece decoded whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/AudioTestSupport.h"
#include "audio/Mixer.h"
#include "audio/Sound.h"
#include "audio/StreamBuffer.h"
#include "audio/VorbisDecoder.h"

using audio::Mixer;
using audio::Sound;
using audio::SoundPtr;
using audio::VorbisDecoder;
using namespace audiotest;

namespace {

// A chord that changes every few hundred milliseconds, so that any frame out of place shows.
std::vector<std::int16_t> music(std::size_t frames, int channels) {
    std::vector<std::int16_t> s(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / 44100;
        double f = 220 * (1 + static_cast<double>(i / 9000 % 5) / 4);
        for (int c = 0; c < channels; ++c)
            s[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                static_cast<std::int16_t>(6000 * std::sin(2 * M_PI * f * t * (1 + 0.5 * c)) + 3000 * std::sin(2 * M_PI * 3 * f * t));
    }
    return s;
}

audio::Bytes shared(std::vector<std::uint8_t> bytes) { return std::make_shared<const audio::FileBytes>(std::move(bytes)); }

// The same piece twice: streaming from its encoded bytes, and decoded whole (twice over, for two
// voices that must not be taken for copies of one effect).
struct Piece {
    SoundPtr streamed;
    SoundPtr whole;
    SoundPtr wholeAgain;
    explicit Piece(std::size_t frames, int channels = 2) {
        auto bytes = shared(oggBytes(music(frames, channels), channels));
        std::string error;
        streamed = Sound::fromEncoded(bytes, error);
        auto pcm = VorbisDecoder::decodeAll(bytes, error);
        EXPECT_TRUE(streamed && pcm) << error;
        if (pcm) whole = Sound::fromSamples(pcm->channels, pcm->samples);
        if (pcm) wholeAgain = Sound::fromSamples(pcm->channels, std::move(pcm->samples));
    }
};

// A tick as the device backend runs it: the card pulls 1024-frame buffers, the timeline moves
// on (and the streams decode ahead).
std::vector<float> tick(Mixer& m, std::int64_t t, std::size_t& pulled, std::size_t& due) {
    std::vector<float> heard;
    due += static_cast<std::size_t>(audio::framesInTick(t));
    std::vector<float> buffer(2048);
    while (pulled + 1024 <= due) {
        m.render(buffer.data(), 1024);
        heard.insert(heard.end(), buffer.begin(), buffer.end());
        pulled += 1024;
    }
    m.advance(static_cast<std::size_t>(audio::framesInTick(t)));
    m.deliverEnded();
    return heard;
}

TEST(VorbisDecoderTest, DecodesEveryFrameAndSeeksToAnyOfThem) {
    const auto source = music(100000, 2);
    auto bytes = shared(oggBytes(source, 2));
    std::string error;
    auto whole = VorbisDecoder::decodeAll(bytes, error);
    ASSERT_TRUE(whole) << error;
    ASSERT_EQ(whole->channels, 2);
    ASSERT_EQ(whole->samples.size(), source.size());  // not a frame more or less
    double err = 0, sig = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        err += std::pow(whole->samples[i] - source[i], 2);
        sig += std::pow(source[i], 2);
    }
    EXPECT_GT(10 * std::log10(sig / err), 20) << "the decoded piece is not the piece";

    auto d = VorbisDecoder::open(bytes, error);
    ASSERT_TRUE(d) << error;
    for (std::size_t at : {std::size_t{0}, std::size_t{1}, std::size_t{44100}, std::size_t{99000}}) {
        std::vector<std::int16_t> got(2000, 1);
        ASSERT_TRUE(d->seek(at));
        std::size_t n = d->read(got.data(), 1000);
        EXPECT_EQ(n, std::min<std::size_t>(1000, 100000 - at)) << at;
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + static_cast<long>(2 * n), whole->samples.begin() + static_cast<long>(2 * at)))
            << "seeking to " << at << " gives other samples than decoding up to it";
    }
}

TEST(VorbisDecoderTest, RefusesWhatIsNotTheGamesVorbis) {
    auto good = oggBytes(music(5000, 1), 1);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"a WAV file", wavBytes(music(100, 2))},
        {"headers cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 60)},
        {"22050 Hz", oggBytes(music(5000, 1), 1, 0.4f, 22050)},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(VorbisDecoder::open(shared(c.bytes), error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_FALSE(Sound::fromEncoded(shared(c.bytes), error)) << c.name;
    }
}

// Repeats from a start point, a loop's seam, device buffers that straddle ticks: a voice that
// streams sounds exactly like the same piece decoded whole, and the game sees the same voice.
TEST(MixerStreamTest, AStreamSoundsAsThePieceDecodedWhole) {
    Piece piece(30000);
    Mixer streaming(Mixer::Chain::Voices), reference(Mixer::Chain::Voices);
    for (Mixer* m : {&streaming, &reference}) {
        const bool streams = m == &streaming;
        m->play(streams ? piece.streamed : piece.whole, 300, 2, 0.8);             // from frame 13230, three passes
        m->playLooping(streams ? piece.streamed : piece.wholeAgain, 500, 0.6);  // from frame 22050, then from 0 for ever
    }
    EXPECT_EQ(streaming.openStreams(), 2u);
    EXPECT_EQ(reference.openStreams(), 0u);
    std::size_t pulledS = 0, dueS = 0, pulledR = 0, dueR = 0;
    for (std::int64_t t = 0; t < 96; ++t) {  // 4 s: every pass, several seams
        auto heard = tick(streaming, t, pulledS, dueS);
        ASSERT_EQ(heard, tick(reference, t, pulledR, dueR)) << "tick " << t;
        if (t == 20) {
            EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](float v) { return v != 0; }));
        }
    }
    EXPECT_EQ(streaming.activeVoices(), 1u);  // the loop
    EXPECT_EQ(streaming.openStreams(), 1u);   // the finished voice let go of its decoder
}

// Headless nobody listens: nothing is decoded. When a device starts listening, or when the
// decoding fell behind and the device ran past what was decoded, the voice fades out at the gap
// rather than clicking, is silent rather than late, and then fades in from where it is heard.
TEST(MixerStreamTest, UndecodedStretchesFadeAndTheStreamPicksUpWhereItIsHeard) {
    Piece piece(160000);
    Mixer streaming(Mixer::Chain::Voices), reference(Mixer::Chain::Voices);
    streaming.setListening(false);
    streaming.play(piece.streamed, 0, 0, 1);
    reference.play(piece.whole, 0, 0, 1);
    for (Mixer* m : {&streaming, &reference}) {
        m->skip(20000);
        m->advance(20000);
    }
    EXPECT_EQ(streaming.openStreams(), 0u);
    std::vector<float> a(2 * 1024), b(2 * 1024);
    streaming.render(a.data(), 1024);  // listening now, but nothing decoded yet
    reference.render(b.data(), 1024);
    EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](float v) { return v == 0; }));
    streaming.setListening(true);
    for (Mixer* m : {&streaming, &reference}) m->advance(1024);  // the tick decodes from frame 21024
    EXPECT_EQ(streaming.openStreams(), 1u);
    streaming.render(a.data(), 1024);
    reference.render(b.data(), 1024);
    const long edge = 2 * Mixer::EDGE_FRAMES;
    EXPECT_LT(std::fabs(a[0]), 0.01f);  // fades in
    EXPECT_TRUE(std::equal(a.begin() + edge, a.end(), b.begin() + edge));

    // The device pulls 1.5 s while nothing decodes: what was decoded ahead plays, then fades.
    const std::size_t stall = 66150, held = audio::StreamBuffer::AHEAD - 1024;
    std::vector<float> s(2 * stall), r(2 * stall);
    streaming.render(s.data(), stall);
    reference.render(r.data(), stall);
    EXPECT_TRUE(std::equal(s.begin(), s.begin() + static_cast<long>(2 * held) - edge, r.begin()));
    float step = 0;
    for (std::size_t i = held - Mixer::EDGE_FRAMES; i < held + 16; ++i) step = std::max(step, std::fabs(s[2 * i] - s[2 * i - 2]));
    EXPECT_LT(step, 0.05f) << "a click at the gap";
    EXPECT_TRUE(std::all_of(s.begin() + static_cast<long>(2 * held), s.end(), [](float v) { return v == 0; }));
    for (Mixer* m : {&streaming, &reference}) m->advance(1837);
    streaming.render(a.data(), 1024);
    reference.render(b.data(), 1024);
    EXPECT_LT(std::fabs(a[0]), 0.01f);
    EXPECT_TRUE(std::equal(a.begin() + edge, a.end(), b.begin() + edge));
}

// A layer held at silence is not decoded, but its place is kept: raised at once or step by step
// as the game fades it in, from a silent start or after it was heard and faded away for longer
// than its stream holds, it sounds on every sample as the same piece decoded all along.
TEST(MixerStreamTest, ASilentLayerRaisedComesInOnTheSameSampleAsOneDecodedAllAlong) {
    struct Case {
        const char* name;
        double startVolume;
        int silentTicks;  // ticks held at silence before the raise
        double step;      // volume added a tick while raised (1: at once)
    };
    const Case cases[] = {
        {"silent from its start, raised at once", 0, 48, 1},
        {"silent from its start, faded in", 0, 30, 0.01},
        {"heard, faded out, silent for longer than its stream holds, faded in", 1, 96, 0.01},
    };
    Piece piece(120000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer streaming(Mixer::Chain::Voices), reference(Mixer::Chain::Voices);
        std::size_t pulledS = 0, dueS = 0, pulledR = 0, dueR = 0;
        const audio::VoiceId s = streaming.playLooping(piece.streamed, 0, c.startVolume);
        const audio::VoiceId r = reference.playLooping(piece.whole, 0, c.startVolume);
        if (c.startVolume == 0) {
            EXPECT_EQ(streaming.openStreams(), 0u) << "a layer silent from its start opened its decoder";
        }
        std::int64_t t = 0;
        double volume = c.startVolume;
        auto both = [&](int ticks, double step) {
            for (int i = 0; i < ticks && !::testing::Test::HasFatalFailure(); ++i, ++t) {
                if (step != 0) {
                    volume = std::clamp(volume + step, 0.0, 1.0);
                    streaming.setVolume(s, volume);
                    reference.setVolume(r, volume);
                }
                ASSERT_EQ(tick(streaming, t, pulledS, dueS), tick(reference, t, pulledR, dueR)) << "tick " << t;
            }
        };
        if (c.startVolume > 0) both(24, 0);
        both(c.startVolume > 0 ? 110 : 0, -0.01);  // down to silence
        both(c.silentTicks, 0);
        both(c.step == 1 ? 1 : 110, c.step);
        both(48, 0);
        EXPECT_EQ(volume, 1.0);
    }
}

}  // namespace
