// Effects decoded when first heard: each file is checked at once, with its error line where the
// game made the set; every sound comes out as it decodes on its own; the set holds on to what
// it decoded only within its budget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioTestSupport.h"
#include "audio/FileBytes.h"
#include "audio/SoundSet.h"
#include "audio/VorbisDecoder.h"
#include "runtime/Log.h"

using audio::Sound;
using audio::SoundSet;
using namespace audiotest;

namespace {

TEST(SoundSetTest, ChecksEveryFileAtOnceAndDecodesWhenAskedFor) {
    auto dir = freshTempDir();
    std::vector<std::int16_t> tone;
    for (int i = 0; i < 30000; ++i) tone.push_back(static_cast<std::int16_t>((i * 37) % 4000 - 2000));
    writeBytes(dir / "a.ogg", oggBytes(tone, 2));
    writeBytes(dir / "b.ogg", wavBytes(tone, 1));           // a WAV under another name: taken as it is
    writeBytes(dir / "broken.ogg", std::vector<std::uint8_t>{'O', 'g', 'g', 'S', 0, 2});
    const std::vector<std::string> paths = {(dir / "a.ogg").string(), (dir / "missing.ogg").string(),
                                            (dir / "b.ogg").string(), (dir / "broken.ogg").string()};
    rt::Log::startCapture();
    SoundSet set(paths);
    auto lines = rt::Log::captured();
    ASSERT_EQ(lines.size(), 2u) << "the two bad files are reported while the set is made, in order";
    EXPECT_EQ(lines[0].rfind("Error : Sound : " + paths[1] + ": ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("Error : Sound : " + paths[3] + ": ", 0), 0u) << lines[1];

    std::string error;
    auto expected = audio::VorbisDecoder::decodeAll(audio::readFileBytes(paths[0], error), error);
    ASSERT_TRUE(expected) << error;
    EXPECT_EQ(set.decodings(), 0u) << "nothing is decoded before it is asked for";
    EXPECT_TRUE(set.get(3)->empty());
    EXPECT_EQ(std::vector<std::int16_t>(set.get(2)->samples(), set.get(2)->samples() + 30000), tone);
    EXPECT_TRUE(set.get(1)->empty());
    auto a = set.get(0);
    ASSERT_EQ(a->frames(), 15000u);
    EXPECT_EQ(std::vector<std::int16_t>(a->samples(), a->samples() + 30000), expected->samples);
    EXPECT_TRUE(set.get(9)->empty());
    EXPECT_EQ(set.get(0), a) << "asked for again, it is the same sound";
    EXPECT_EQ(set.decodings(), 1u);
    EXPECT_EQ(rt::Log::stopCapture().size(), 2u);
    std::filesystem::remove_all(dir);
}

// A run nobody hears decodes nothing: each of the game's effects comes as long as decoding makes
// it (its ends fall on the same ticks), and the decoding starts when a sound is first to be heard.
TEST(SoundSetTest, UnheardEffectsAreAsLongAsDecodedOnesAndDecodeOnlyOnceHeard) {
    std::vector<std::string> paths;
    for (const auto& f : std::filesystem::directory_iterator(std::string(TT_BUILD_DIR) + "/sound/sfx"))
        if (f.path().extension() == ".ogg") paths.push_back(f.path().string());
    ASSERT_GE(paths.size(), 20u) << "the game's effects are built";
    SoundSet set(paths);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        auto unheard = set.get(i, false);
        auto decoded = Sound::load(paths[i]);
        ASSERT_FALSE(decoded->empty()) << paths[i];
        EXPECT_FALSE(unheard->decoded()) << paths[i];
        EXPECT_EQ(unheard->frames(), decoded->frames()) << paths[i];
        EXPECT_EQ(unheard->channels(), decoded->channels()) << paths[i];
    }
    auto heard = set.get(3);
    auto decoded = Sound::load(paths[3]);
    ASSERT_TRUE(heard->decoded());
    EXPECT_EQ(std::vector<std::int16_t>(heard->samples(), heard->samples() + heard->frames() * heard->channels()),
              std::vector<std::int16_t>(decoded->samples(), decoded->samples() + decoded->frames() * decoded->channels()));
    EXPECT_TRUE(set.get(3, false)->decoded()) << "one decoded already comes decoded";
    EXPECT_FALSE(set.get(0, false)->decoded());
    EXPECT_EQ(set.decodings(), 1u);
}

// Three effects of 4,000 frames (16,000 bytes) under a budget of two: the least recently asked
// for is let go, unless a voice still plays it.
TEST(SoundSetTest, HoldsOnToTheRecentlyAskedForWithinItsBudget) {
    auto dir = freshTempDir();
    std::vector<std::string> paths;
    for (int k = 0; k < 3; ++k) {
        std::vector<std::int16_t> tone;
        for (int i = 0; i < 8000; ++i) tone.push_back(static_cast<std::int16_t>((i * (31 + k)) % 3000 - 1500));
        paths.push_back((dir / ("e" + std::to_string(k) + ".ogg")).string());
        writeBytes(paths.back(), oggBytes(tone, 2));
    }
    SoundSet set(paths, 2 * 16000);
    std::weak_ptr<const Sound> first = set.get(0);
    std::vector<std::int16_t> firstSamples(first.lock()->samples(), first.lock()->samples() + 8000);
    set.get(1);
    set.get(0);  // the more recent of the two now
    EXPECT_EQ(set.keptBytes(), 32000u);
    set.get(2);
    EXPECT_EQ(set.keptBytes(), 32000u);
    EXPECT_FALSE(set.get(1, false)->decoded()) << "the least recently asked for was let go";
    EXPECT_FALSE(first.expired());

    audio::SoundPtr playing = set.get(2);  // held by a voice
    set.get(0);
    set.get(1);  // decoded again; 2 is let go by the set, but still plays
    EXPECT_EQ(set.decodings(), 4u);
    EXPECT_EQ(set.get(2), playing) << "a sound still playing is found again, not decoded twice";
    EXPECT_EQ(set.decodings(), 4u);
    EXPECT_EQ(set.keptBytes(), 32000u);
    EXPECT_TRUE(first.expired()) << "let go, and no voice held it: its samples are gone";

    playing.reset();
    auto zero = set.get(0);
    set.get(1);  // 2 is let go, and nothing holds it now
    set.get(2);
    EXPECT_EQ(set.decodings(), 7u);
    EXPECT_EQ(std::vector<std::int16_t>(zero->samples(), zero->samples() + 8000), firstSamples)
        << "decoded again, it is the same sound";
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// The effects' files are read again when they are decoded: one cut short since the set was made
// is silent, with one error line, and the others play on.
TEST(SoundSetTest, AFileCutShortSinceTheStartIsSilentWithOneErrorLine) {
    auto dir = freshTempDir();
    std::vector<std::int16_t> tone;
    for (int i = 0; i < 40000; ++i) tone.push_back(static_cast<std::int16_t>((i * 41) % 4000 - 2000));
    const std::vector<std::string> paths = {(dir / "cut.ogg").string(), (dir / "whole.ogg").string()};
    for (const auto& p : paths) writeBytes(p, oggBytes(tone, 2));
    SoundSet set(paths);
    std::filesystem::resize_file(paths[0], std::filesystem::file_size(paths[0]) / 2);
    rt::Log::startCapture();
    EXPECT_TRUE(set.get(0)->empty());
    EXPECT_TRUE(set.get(0)->empty());
    EXPECT_EQ(set.get(1)->frames(), 20000u);
    auto lines = rt::Log::stopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Error : Sound : " + paths[0] + ": ", 0), 0u) << lines[0];
    std::filesystem::remove_all(dir);
}

}  // namespace
