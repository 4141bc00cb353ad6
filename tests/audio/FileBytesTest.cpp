// The bytes of an audio file, held in memory or read from the file as they are needed: both
// give the same bytes, and a piece of music streams from its file as it decodes whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/AudioTestSupport.h"
#include "audio/FileBytes.h"
#include "audio/Sound.h"
#include "audio/VorbisDecoder.h"

using namespace audiotest;

namespace {

TEST(FileBytesTest, FromTheFileAsFromMemoryToItsEndAndNoFurther) {
    auto dir = freshTempDir();
    std::vector<std::uint8_t> content(70000);
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i * 7 + i / 300);
    writeBytes(dir / "f.bin", content);
    std::string error;
    audio::Bytes held = audio::readFileBytes((dir / "f.bin").string(), error);
    audio::Bytes open = audio::openFileBytes((dir / "f.bin").string(), error);
    ASSERT_TRUE(held && open) << error;
    EXPECT_EQ(held->held(), content);
    EXPECT_TRUE(open->held().empty()) << "nothing of the file is held";
    EXPECT_EQ(open->size(), content.size());
    struct Case {
        std::size_t pos, n, expected;
    };
    for (const Case& c : {Case{0, 4, 4}, Case{65530, 100, 100}, Case{69990, 100, 10}, Case{70000, 5, 0}, Case{90000, 5, 0}}) {
        for (const audio::Bytes& b : {held, open}) {
            std::vector<std::uint8_t> got(c.n, 0xEE);
            ASSERT_EQ(b->copy(c.pos, got.data(), c.n), c.expected) << c.pos;
            got.resize(c.expected);
            EXPECT_TRUE(std::equal(got.begin(), got.end(), content.begin() + static_cast<std::ptrdiff_t>(std::min(c.pos, content.size()))))
                << c.pos;
        }
    }
    // A file cut short while it is open reads as far as it now goes.
    std::filesystem::resize_file(dir / "f.bin", 1000);
    std::vector<std::uint8_t> got(100);
    EXPECT_EQ(open->copy(950, got.data(), 100), 50u);
    EXPECT_EQ(open->copy(2000, got.data(), 100), 0u);

    EXPECT_FALSE(audio::openFileBytes((dir / "missing.ogg").string(), error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    EXPECT_FALSE(audio::openFileBytes(dir.string(), error)) << "a folder is no file";
    std::filesystem::remove_all(dir);
}

// A piece loaded to stream holds none of its file, and its voice's decoder reads from the file
// the same frames a whole decoding gives; a piece cut short on disk while it plays decodes what
// is left, and nothing breaks.
TEST(FileBytesTest, APieceStreamsFromItsFile) {
    auto dir = freshTempDir();
    std::vector<std::int16_t> tone;
    for (int i = 0; i < 2 * 60000; ++i) tone.push_back(static_cast<std::int16_t>((i * 53) % 5000 - 2500));
    const auto path = (dir / "piece.ogg").string();
    writeBytes(path, oggBytes(tone, 2));
    audio::SoundPtr piece = audio::Sound::loadStreamed(path);
    ASSERT_TRUE(piece->streamed());
    EXPECT_TRUE(piece->encoded()->held().empty());

    std::string error;
    auto whole = audio::VorbisDecoder::decodeAll(audio::readFileBytes(path, error), error);
    ASSERT_TRUE(whole) << error;
    auto decoder = audio::VorbisDecoder::open(piece->encoded(), error);
    ASSERT_TRUE(decoder) << error;
    std::vector<std::int16_t> streamed(whole->samples.size());
    ASSERT_EQ(decoder->read(streamed.data(), piece->frames()), piece->frames());
    EXPECT_EQ(streamed, whole->samples);

    auto cut = audio::VorbisDecoder::open(piece->encoded(), error);
    ASSERT_TRUE(cut) << error;
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    const std::size_t got = cut->read(streamed.data(), piece->frames());
    EXPECT_GT(got, 0u);
    EXPECT_LT(got, piece->frames());
    std::filesystem::remove_all(dir);
}

}  // namespace
