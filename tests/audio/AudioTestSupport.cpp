/*
 * Builds audio files in memory, writes them to disk and runs the fixture that the audio tests
 * share. Samples start as interleaved 16-bit values, which are either wrapped in a WAV header or
 * encoded through libvorbis into Ogg pages; the tone writers chain generation, encoding and
 * writing. The fixture ties a game folder, the log capture, a runtime and the headless backend to
 * each test, and takes them down with the backend first and the folder last.
 */
#include "audio/AudioTestSupport.h"

#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <fstream>

#include "audio/AudioBackend.h"
#include "runtime/Log.h"

namespace audiotest {
namespace {
// Low byte first, as WAV wants it: 0x1234 becomes 34 12. Bits above the sixteenth are dropped.
void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Copies exactly four characters without the terminator, so the blank in "fmt " counts.
void tag(std::vector<std::uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }
}  // namespace

std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& samples, int channels, int rate, int bits,
                                   int formatTag) {
    std::vector<std::uint8_t> b;
    // Two bytes per sample whatever `bits` says: the header fields can be varied while the sizes
    // still match the bytes written.
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag(b, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    put32(b, 36 + dataBytes);
    tag(b, "WAVE");
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, static_cast<unsigned>(formatTag));
    put16(b, static_cast<unsigned>(channels));
    put32(b, static_cast<std::uint32_t>(rate));
    // Bytes per second: 44100 Hz, 2 channels and 16 bits give 176400.
    put32(b, static_cast<std::uint32_t>(rate * channels * bits / 8));
    put16(b, static_cast<unsigned>(channels * bits / 8));
    put16(b, static_cast<unsigned>(bits));
    tag(b, "data");
    put32(b, dataBytes);
    for (std::int16_t s : samples) put16(b, static_cast<std::uint16_t>(s));
    return b;
}

void writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be read straight away.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> oggBytes(const std::vector<std::int16_t>& samples, int channels, float quality, int rate) {
    std::vector<std::uint8_t> bytes;
    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, channels, rate, quality);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_page og;
    // A page only points into the stream's own memory, so its bytes are copied out before the next
    // libogg call reuses it.
    auto put = [&](const ogg_page& page) {
        bytes.insert(bytes.end(), page.header, page.header + page.header_len);
        bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, comments, books;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &books);
    // The three header packets come first and are flushed to pages of their own, because Vorbis
    // audio must begin on a fresh page.
    for (ogg_packet* p : {&header, &comments, &books}) ogg_stream_packetin(&os, p);
    while (ogg_stream_flush(&os, &og)) put(og);
    // Moves every block the encoder has ready through analysis and bitrate management into the Ogg
    // stream. Only filled pages are taken out here; a partly filled one waits for more packets or
    // the final flush.
    auto drain = [&] {
        ogg_packet op;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) put(og);
            }
        }
    };
    const std::size_t ch = static_cast<std::size_t>(channels);
    // Whole frames only: samples left over after the last full frame are not encoded.
    const std::size_t frames = samples.size() / ch;
    for (std::size_t done = 0; done < frames;) {
        // Feeds at most 4096 frames at a time, so 10000 frames go in as 4096, 4096 and 1808.
        const std::size_t n = std::min<std::size_t>(4096, frames - done);
        // libvorbis wants one float array per channel, so the samples are split up and scaled,
        // -32768 becoming -1.0.
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t c = 0; c < ch; ++c) buffer[c][i] = samples[(done + i) * ch + c] / 32768.0f;
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
        done += n;
    }
    // Zero frames tells the encoder that the input has ended. The drain after it is needed to get
    // the last blocks out, and the flush to get the last page.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og)) put(og);
    // Cleared in reverse order of set-up, since the block refers to the encoder state and that
    // state to `vi`.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return bytes;
}

namespace {
std::vector<std::int16_t> tone(std::size_t frames, int channels) {
    std::vector<std::int16_t> s(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        // One period is about 200 frames, and the peak of 3000 is under a tenth of full scale.
        // Each channel gets the same value.
        auto v = static_cast<std::int16_t>(std::lround(3000 * std::sin(2 * M_PI * 220.0 * static_cast<double>(i) / 44100)));
        for (int c = 0; c < channels; ++c) s[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = v;
    }
    return s;
}
}  // namespace

void writeTone(const std::filesystem::path& p, std::size_t frames, int channels) {
    writeBytes(p, wavBytes(tone(frames, channels), channels));
}

void writeOggTone(const std::filesystem::path& p, std::size_t frames, int channels) {
    writeBytes(p, oggBytes(tone(frames, channels), channels, 0.0f));
}

std::vector<std::int16_t> constant(std::size_t frames, int channels, std::int16_t value) {
    return std::vector<std::int16_t>(frames * static_cast<std::size_t>(channels), value);
}

std::filesystem::path freshTempDir(const std::string& tag) {
    std::string name = tag;
    if (name.empty()) {
        // There is a current test only while one runs, so a caller outside a test, such as suite
        // set-up, has to pass a tag.
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        name = std::string(info->test_suite_name()) + "-" + info->name();
    }
    // The process id keeps test processes that run at the same time apart. Within one process the
    // same name gives the same folder, and a second call empties it.
    auto dir = std::filesystem::temp_directory_path() / ("tt-audio-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void HeadlessAudioTest::SetUp() {
    gameDir = sharedGameDir();
    // Only a folder made here is removed in TearDown(); a shared one stays for the suite's next
    // test.
    mOwnsGameDir = gameDir.empty();
    if (mOwnsGameDir) gameDir = freshTempDir();
    // Capture starts before the runtime is built, so that count() also sees what is logged during
    // its construction.
    rt::Log::startCapture();
    runtime = std::make_unique<rt::Runtime>(1, gameDir.string());
    audio::installHeadless(*runtime);
}

void HeadlessAudioTest::TearDown() {
    // The backend was installed on this runtime, so it is shut down while the runtime still
    // exists.
    audio::shutdown();
    runtime.reset();
    rt::Log::stopCapture();
    if (mOwnsGameDir) std::filesystem::remove_all(gameDir);
}

void HeadlessAudioTest::ticks(int n) {
    for (int i = 0; i < n; ++i) runtime->runTick();
}

int HeadlessAudioTest::count(const std::string& line) const {
    int n = 0;
    // Counts only lines equal to `line` as a whole; a line that merely contains it does not count.
    for (auto& l : rt::Log::captured()) n += l == line;
    return n;
}

}  // namespace audiotest
