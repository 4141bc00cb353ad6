#include "audio/SoundSet.h"

#include "audio/FileBytes.h"
#include "audio/VorbisDecoder.h"
#include "audio/WavReader.h"
#include "runtime/Log.h"

namespace audio {

SoundSet::SoundSet(const std::vector<std::string>& paths, bool decodeAtOnce) : mEntries(paths.size()) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
        Entry& e = mEntries[i];
        e.path = paths[i];
        std::string error;
        Bytes bytes = readFileBytes(e.path, error);
        if (bytes && VorbisDecoder::looksLikeOgg(*bytes)) {
            if (auto decoder = VorbisDecoder::open(bytes, error)) {
                e.unheard = Sound::unheard(decoder->channels(), decoder->frames());
                e.encoded = std::move(bytes);
                continue;
            }
        } else if (bytes) {
            // A WAV file costs no decoding: it is taken as it is.
            if (auto wav = WavReader::parse(*bytes, error)) {
                e.sound = Sound::fromSamples(wav->channels, std::move(wav->samples));
                continue;
            }
        }
        rt::Log::error("Sound", e.path + ": " + error + "; it stays silent.");
        e.sound = Sound::silent();
    }
    if (decodeAtOnce) startDecoding();
}

void SoundSet::startDecoding() {
    if (!mWorker.joinable()) mWorker = std::thread([this] { decodeAll(); });
}

SoundSet::~SoundSet() {
    if (mWorker.joinable()) mWorker.join();
}

void SoundSet::decodeAll() {
    for (Entry& e : mEntries) {
        if (e.encoded) {
            // Only this thread touches the entry until it is counted done.
            std::string error;
            if (auto pcm = VorbisDecoder::decodeAll(e.encoded, error)) {
                e.sound = Sound::fromSamples(pcm->channels, std::move(pcm->samples));
            } else {
                e.error = error;
                e.sound = Sound::silent();
            }
            e.encoded.reset();
        }
        std::lock_guard lock(mLock);
        ++mDone;
        mDecoded.notify_all();
    }
}

SoundPtr SoundSet::get(std::size_t i, bool heard) {
    if (i >= mEntries.size()) return Sound::silent();
    // Game thread only: the worker is started here or in the constructor, never elsewhere.
    if (!mWorker.joinable()) {
        Entry& e = mEntries[i];
        if (!heard) return e.sound ? e.sound : e.unheard;
        startDecoding();
    }
    std::unique_lock lock(mLock);
    mDecoded.wait(lock, [&] { return mDone > i; });
    Entry& e = mEntries[i];
    if (!e.error.empty()) {
        rt::Log::error("Sound", e.path + ": " + e.error + "; it stays silent.");
        e.error.clear();
    }
    return e.sound;
}

}  // namespace audio
