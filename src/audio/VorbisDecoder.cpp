/*
 * Feeds vorbisfile from bytes in memory through its callbacks, and hands back interleaved 16-bit
 * frames. open() admits a file only after checking its stream count, rate and channels, so that
 * read() and seek() can rely on one fixed frame size. decodeAll() is built on open() and one
 * read() of the full length.
 */
#include "audio/VorbisDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "audio/Sound.h"

namespace audio {

namespace {

// The file's bytes and how far the decoder has read them.
struct MemoryFile {
    Bytes bytes;
    std::size_t pos = 0;
};

// Follows fread: whole items only, and the count of items as the result. With 10 bytes left, size
// 4 and count 5, it asks for 2 items, or 8 bytes.
std::size_t readBytes(void* ptr, std::size_t size, std::size_t count, void* source) {
    auto* impl = static_cast<MemoryFile*>(source);
    const std::size_t have = impl->bytes->size() - impl->pos;
    const std::size_t n = size == 0 ? 0 : std::min(count, have / size);
    const std::size_t got = impl->bytes->copy(impl->pos, ptr, n * size) / (size == 0 ? 1 : size);
    impl->pos += got * size;
    return got;
}

// Follows fseek: 0 on success, -1 with the position unchanged when the target lies outside the
// bytes. Standing exactly at the end is allowed, which vorbisfile uses to learn the length.
int seekBytes(void* source, ogg_int64_t offset, int whence) {
    auto* impl = static_cast<MemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(impl->bytes->size());
    ogg_int64_t base = whence == SEEK_CUR ? static_cast<ogg_int64_t>(impl->pos) : whence == SEEK_END ? size : 0;
    ogg_int64_t to = base + offset;
    if (to < 0 || to > size) return -1;
    impl->pos = static_cast<std::size_t>(to);
    return 0;
}

long tellBytes(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }

// No close callback, since the bytes belong to the MemoryFile and go with it.
const ov_callbacks MEMORY_CALLBACKS = {readBytes, seekBytes, nullptr, tellBytes};

}  // namespace

// vorbisfile keeps the address of `source`, so an Impl must stay where it was allocated. The
// destructor's body runs before the members go, so ov_clear still finds the bytes there.
struct VorbisDecoder::Impl {
    MemoryFile source;
    OggVorbis_File file{};
    bool opened = false;
    ~Impl() {
        if (opened) ov_clear(&file);
    }
};

bool VorbisDecoder::looksLikeOgg(const FileBytes& bytes) { return bytes.startWith("OggS", 4); }

VorbisDecoder::VorbisDecoder(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}
// Defined here because deleting the Impl needs its complete type.
VorbisDecoder::~VorbisDecoder() = default;

std::unique_ptr<VorbisDecoder> VorbisDecoder::open(Bytes bytes, std::string& error) {
    if (!bytes || !looksLikeOgg(*bytes)) {
        error = "not an Ogg file";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->source.bytes = std::move(bytes);
    if (ov_open_callbacks(&impl->source, &impl->file, nullptr, 0, MEMORY_CALLBACKS) != 0) {
        error = "not an Ogg Vorbis file, or a broken one";
        return nullptr;
    }
    impl->opened = true;
    const vorbis_info* info = ov_info(&impl->file, -1);
    const ogg_int64_t total = ov_pcm_total(&impl->file, -1);
    // A chained file could change its rate or channels from one stream to the next, and the checks
    // below look at one only.
    if (!info || ov_streams(&impl->file) != 1 || total < 0) {
        error = "not one plain Vorbis stream";
        return nullptr;
    }
    if (info->rate != Sound::SAMPLE_RATE || (info->channels != 1 && info->channels != 2)) {
        error = "not 44100 Hz mono or stereo (" + std::to_string(info->rate) + " Hz, " +
                std::to_string(info->channels) + " channels)";
        return nullptr;
    }
    std::unique_ptr<VorbisDecoder> d(new VorbisDecoder(std::move(impl)));
    // `info` is still valid: the move above passed on the pointer, not the Impl itself.
    d->mChannels = info->channels;
    d->mFrames = static_cast<std::size_t>(total);
    return d;
}

bool VorbisDecoder::seek(std::size_t frame) {
    return ov_pcm_seek(&mImpl->file, static_cast<ogg_int64_t>(std::min(frame, mFrames))) == 0;
}

std::size_t VorbisDecoder::read(std::int16_t* out, std::size_t frames) {
    const std::size_t frameBytes = static_cast<std::size_t>(mChannels) * 2;
    std::size_t done = 0;
    int holes = 0;
    while (done < frames) {
        // ov_read gives back a packet's worth at most, hence the loop. The cap keeps the length
        // within an int and is a whole number of frames, mono or stereo.
        const std::size_t want = std::min<std::size_t>((frames - done) * frameBytes, 1 << 16);
        int section = 0;
        long got = ov_read(&mImpl->file, reinterpret_cast<char*>(out + done * static_cast<std::size_t>(mChannels)),
                           static_cast<int>(want), 0, 2, 1, &section);
        // The count covers the whole call: 15 holes are passed over, and the 16th ends the read
        // like an error does.
        if (got == OV_HOLE && ++holes < 16) continue;  // a damaged page: the decoder picks up after it
        if (got <= 0) break;
        done += static_cast<std::size_t>(got) / frameBytes;
    }
    return done;
}

std::optional<WavData> VorbisDecoder::decodeAll(Bytes bytes, std::string& error) {
    auto d = open(std::move(bytes), error);
    if (!d) return std::nullopt;
    WavData out;
    out.channels = d->channels();
    out.samples.resize(d->frames() * static_cast<std::size_t>(d->channels()));
    const std::size_t got = d->read(out.samples.data(), d->frames());
    // A short read refuses the whole file; the samples decoded so far are dropped.
    if (got < d->frames()) {
        error = "broken after " + std::to_string(got) + " of " + std::to_string(d->frames()) + " frames";
        return std::nullopt;
    }
    return out;
}

}  // namespace audio
