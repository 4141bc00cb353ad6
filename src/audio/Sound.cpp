#include "audio/Sound.h"

#include "audio/WavReader.h"
#include "runtime/Log.h"

namespace audio {

Sound::Sound(int channels, std::vector<std::int16_t> samples)
    : mChannels(channels == 2 ? 2 : 1),
      mFrames(samples.size() / static_cast<std::size_t>(mChannels)),
      mSamples(std::move(samples)) {}

SoundPtr Sound::fromSamples(int channels, std::vector<std::int16_t> samples) {
    return std::make_shared<const Sound>(channels, std::move(samples));
}

SoundPtr Sound::silent() { return fromSamples(2, {}); }

SoundPtr Sound::load(const std::string& path) {
    std::string error;
    auto wav = WavReader::read(path, error);
    if (!wav) {
        rt::Log::error("Sound", path + ": " + error + "; it stays silent.");
        return silent();
    }
    return fromSamples(wav->channels, std::move(wav->samples));
}

}  // namespace audio
