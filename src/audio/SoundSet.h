#pragma once
// A set of sounds decoded whole, the decoding done on a worker thread so that start-up does not
// wait for it. Every file is read and checked at once, on the calling thread, so a missing or
// broken one writes its error line then, as if it were decoded there; a sound asked for before
// the worker got to it is waited for.
//
// While nobody listens (a headless run) nothing needs decoding: a sound asked for unheard comes
// as long as it is, without samples, and the worker starts only when a sound is first asked for
// to be heard.
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/Sound.h"

namespace audio {

class SoundSet {
public:
    // `decodeAtOnce`: start decoding now, for a game that will be heard.
    explicit SoundSet(const std::vector<std::string>& paths, bool decodeAtOnce = true);
    ~SoundSet();  // waits for the worker
    SoundSet(const SoundSet&) = delete;
    SoundSet& operator=(const SoundSet&) = delete;

    std::size_t size() const { return mEntries.size(); }
    // The sound of paths[i], decoded (silent if it could not be); waits for the worker if need
    // be. Unheard, it may come undecoded instead: as long, and silent.
    SoundPtr get(std::size_t i, bool heard = true);

private:
    struct Entry {
        std::string path;
        Bytes encoded;      // an Ogg Vorbis file checked and waiting for the worker
        SoundPtr unheard;   // its length, for a mixer nobody hears
        SoundPtr sound;     // set once decoded (or at once for a WAV file or a failure)
        std::string error;  // a decoding failure the worker met, said on the game thread
    };
    void startDecoding();
    void decodeAll();

    std::vector<Entry> mEntries;
    std::mutex mLock;
    std::condition_variable mDecoded;
    std::size_t mDone = 0;  // entries the worker has finished, in order
    std::thread mWorker;
};

}  // namespace audio
