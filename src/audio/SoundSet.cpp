#include "audio/SoundSet.h"

#include "audio/FileBytes.h"
#include "audio/VorbisDecoder.h"
#include "audio/WavReader.h"
#include "runtime/Log.h"

namespace audio {
namespace {

void sayFailed(const std::string& path, const std::string& error) {
    rt::Log::error("Sound", path + ": " + error + "; it stays silent.");
}

}  // namespace

SoundSet::SoundSet(const std::vector<std::string>& paths, std::size_t keptBytes)
    : mEntries(paths.size()), mBudget(keptBytes) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
        Entry& e = mEntries[i];
        e.path = paths[i];
        std::string error;
        // An Ogg Vorbis file stays open and is read again whenever it is decoded.
        Bytes bytes = openFileBytes(e.path, error);
        if (bytes && VorbisDecoder::looksLikeOgg(*bytes)) {
            if (auto decoder = VorbisDecoder::open(bytes, error)) {
                e.unheard = Sound::unheard(decoder->channels(), decoder->frames());
                e.encoded = std::move(bytes);
                continue;
            }
        } else if (bytes && (bytes = readFileBytes(e.path, error))) {
            // A WAV file costs no decoding: it is taken as it is.
            if (auto wav = WavReader::parse(bytes->held(), error)) {
                e.sound = Sound::fromSamples(wav->channels, std::move(wav->samples));
                continue;
            }
        }
        sayFailed(e.path, error);
        e.sound = Sound::silent();
    }
}

SoundPtr SoundSet::get(std::size_t i, bool heard) {
    if (i >= mEntries.size()) return Sound::silent();
    Entry& e = mEntries[i];
    if (e.sound) return e.sound;
    e.askedAt = ++mAsks;
    if (e.kept) return e.kept;
    if (SoundPtr playing = e.live.lock()) {
        keep(e, playing);
        return playing;
    }
    if (!heard) return e.unheard;
    return decode(e);
}

SoundPtr SoundSet::decode(Entry& e) {
    std::string error;
    auto pcm = VorbisDecoder::decodeAll(e.encoded, error);
    ++mDecodings;
    // Its length was known from the start (a run nobody hears goes by it): a file that no longer
    // has that length has changed on disk since.
    const bool asLong = pcm && pcm->samples.size() == e.unheard->frames() * static_cast<std::size_t>(e.unheard->channels());
    if (pcm && !asLong) error = "changed since the game started";
    if (!asLong) {
        // The header read but the body does not: it will not decode better the next time.
        sayFailed(e.path, error);
        e.encoded.reset();
        e.sound = Sound::silent();
        return e.sound;
    }
    SoundPtr s = Sound::fromSamples(pcm->channels, std::move(pcm->samples));
    e.live = s;
    keep(e, s);
    return s;
}

void SoundSet::keep(Entry& e, SoundPtr s) {
    mKeptBytes += bytesOf(*s);
    e.kept = std::move(s);
    letGoOverBudget(e);
}

// Lets go of the least recently asked for until the rest fits; the one just asked for stays,
// however large.
void SoundSet::letGoOverBudget(const Entry& asked) {
    while (mKeptBytes > mBudget) {
        Entry* oldest = nullptr;
        for (Entry& e : mEntries)
            if (e.kept && &e != &asked && (!oldest || e.askedAt < oldest->askedAt)) oldest = &e;
        if (!oldest) return;
        mKeptBytes -= bytesOf(*oldest->kept);
        oldest->kept.reset();
    }
}

}  // namespace audio
