#pragma once
// The game's effects, each decoded when it is first to be heard and let go again when it has
// not been asked for in a while. Every file is opened and checked at once, so a missing or
// broken one writes its error line where the set is made; the Ogg Vorbis files stay open and are
// read again whenever they are decoded.
//
// An effect is decoded on the spot, on the thread that asks for it, so it starts on the very
// tick it was asked for (about a millisecond for a short effect, ten for the longest jingle).
// The decoded effects the set holds on to are kept under a budget, the least recently asked for
// let go first; a voice still playing one keeps it alive, and the set finds it again if it is
// asked for meanwhile.
//
// While nobody listens (a headless run) nothing is decoded: a sound asked for unheard comes as
// long as it is, without samples.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/Sound.h"

namespace audio {

class SoundSet {
public:
    // Decoded bytes the set holds on to: every effect of a world's play at once.
    static constexpr std::size_t KEPT_BYTES = 1536u << 10;

    explicit SoundSet(const std::vector<std::string>& paths, std::size_t keptBytes = KEPT_BYTES);
    SoundSet(const SoundSet&) = delete;
    SoundSet& operator=(const SoundSet&) = delete;

    std::size_t size() const { return mEntries.size(); }
    // The sound of paths[i], decoded (silent if it could not be). Unheard, it comes undecoded
    // instead (as long, and silent) unless it is decoded already.
    SoundPtr get(std::size_t i, bool heard = true);

    // Decoded bytes the set holds on to now, and how many decodings it has done.
    std::size_t keptBytes() const { return mKeptBytes; }
    std::uint64_t decodings() const { return mDecodings; }

private:
    struct Entry {
        std::string path;
        Bytes encoded;                 // an Ogg Vorbis file, open and checked, decoded when heard
        SoundPtr unheard;              // its length, for a mixer nobody hears
        SoundPtr sound;                // a WAV file or a failure: there for good
        SoundPtr kept;                 // decoded, held by the set
        std::weak_ptr<const Sound> live;  // decoded, perhaps still held by a voice
        std::uint64_t askedAt = 0;     // when it was last asked for, in asks
    };
    static std::size_t bytesOf(const Sound& s) { return s.frames() * static_cast<std::size_t>(s.channels()) * 2; }
    SoundPtr decode(Entry& e);
    void keep(Entry& e, SoundPtr s);
    void letGoOverBudget(const Entry& asked);

    std::vector<Entry> mEntries;
    std::size_t mBudget;
    std::size_t mKeptBytes = 0;
    std::uint64_t mAsks = 0;
    std::uint64_t mDecodings = 0;
};

}  // namespace audio
