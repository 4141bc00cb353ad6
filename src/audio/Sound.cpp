/*
 * Turns an audio file into a shared immutable sound, and a failed load into one error line and a
 * silent sound, so callers of the loaders need no null check. The file's content picks the
 * decoder, and the stream flag matters only for Ogg Vorbis.
 */
#include "audio/Sound.h"

#include "audio/FileBytes.h"
#include "audio/WavReader.h"
#include "runtime/Log.h"

namespace audio {
namespace {

SoundPtr failed(const std::string& path, const std::string& error) {
    rt::Log::error("Sound", path + ": " + error + "; it stays silent.");
    return Sound::silent();
}

SoundPtr loadFile(const std::string& path, bool stream) {
    std::string error;
    // A piece that streams reads its file as it plays; everything else is read whole.
    Bytes bytes = stream ? openFileBytes(path, error) : readFileBytes(path, error);
    if (!bytes) return failed(path, error);
    if (VorbisDecoder::looksLikeOgg(*bytes)) {
        if (stream) {
            SoundPtr s = Sound::fromEncoded(std::move(bytes), error);
            return s ? s : failed(path, error);
        }
        auto pcm = VorbisDecoder::decodeAll(std::move(bytes), error);
        return pcm ? Sound::fromSamples(pcm->channels, std::move(pcm->samples)) : failed(path, error);
    }
    if (stream) bytes = readFileBytes(path, error);  // a WAV file is decoded whole
    // Checked again because the second read, made for a streamed WAV, can fail on its own.
    if (!bytes) return failed(path, error);
    auto wav = WavReader::parse(bytes->held(), error);
    return wav ? Sound::fromSamples(wav->channels, std::move(wav->samples)) : failed(path, error);
}

}  // namespace

// mFrames relies on mChannels being declared before it and mSamples after it, since the move
// empties the argument. An incomplete last frame is not counted: 5 stereo samples give 2 frames.
Sound::Sound(int channels, std::vector<std::int16_t> samples)
    : mChannels(channels == 2 ? 2 : 1),
      mFrames(samples.size() / static_cast<std::size_t>(mChannels)),
      mSamples(std::move(samples)) {}

Sound::Sound(int channels, std::size_t frames, Bytes encoded)
    : mChannels(channels == 2 ? 2 : 1), mFrames(frames), mEncoded(std::move(encoded)) {}

SoundPtr Sound::fromSamples(int channels, std::vector<std::int16_t> samples) {
    return std::make_shared<const Sound>(channels, std::move(samples));
}

SoundPtr Sound::fromEncoded(Bytes bytes, std::string& error) {
    // Opened only to check the header and learn the length; the bytes are not moved here because
    // the sound keeps them.
    auto decoder = VorbisDecoder::open(bytes, error);
    if (!decoder) return nullptr;
    return std::make_shared<const Sound>(decoder->channels(), decoder->frames(), std::move(bytes));
}

// With no frames, turnAtEnd() answers Finish even for a looping voice.
SoundPtr Sound::silent() { return fromSamples(2, {}); }

// Null bytes leave both streamed() and decoded() false while frames() still gives the length.
SoundPtr Sound::unheard(int channels, std::size_t frames) { return std::make_shared<const Sound>(channels, frames, nullptr); }

SoundPtr Sound::load(const std::string& path) { return loadFile(path, false); }
SoundPtr Sound::loadStreamed(const std::string& path) { return loadFile(path, true); }

}  // namespace audio
