#pragma once
// The decoded stretch of a streaming voice: a ring of about a second and a half that the
// decoding fills ahead of where the voice is heard, and that the audio thread reads from.
//
// Frames are counted along the voice's own sequence (every frame its heard side plays, passes
// and loops included), so a loop's seam is just the next frame. When the heard side gets
// outside what is held (a decoder that fell behind, a device that was not listening), the
// decoder starts again where it is heard: the voice misses a few milliseconds rather than
// sounding late.
//
// Thread use: due() and decode() on whichever thread decodes (one at a time), due() and the
// rest under the mixer's lock, decode() outside it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/PlayCursor.h"
#include "audio/Sound.h"
#include "audio/VorbisDecoder.h"

namespace audio {

class StreamBuffer {
public:
    // Frames held (about 1.5 s) and how far ahead of the heard side they are decoded (1.2 s:
    // more than a stalled second of the game, or of a busy machine).
    static constexpr std::size_t CAPACITY = 65536;
    static constexpr std::size_t AHEAD = 52920;

    // Null when the sound does not stream or its decoder will not open.
    static std::unique_ptr<StreamBuffer> open(const Sound& sound, const PlayPlan& plan);

    // --- Under the mixer's lock
    // Frames held from sequence frame `seq` on that lie in one piece, and where they begin.
    std::size_t readable(std::size_t seq, const std::int16_t*& at) const;
    // Frames held from sequence frame `seq` on, in all (0 when `seq` is not held).
    std::size_t heldFrom(std::size_t seq) const { return seq >= mStart && seq < mEnd ? mEnd - seq : 0; }
    // For a voice heard up to `seq`, standing at `heard` in its asset: how many frames decode()
    // should add. Starts the decoding again at `heard` when `seq` is not held.
    std::size_t due(std::size_t seq, const PlayCursor& heard, std::size_t ahead = AHEAD);
    // Takes what decode() made.
    void commit();

    // --- The decoding thread, unlocked
    // Decodes up to `frames` further frames of the sequence, following the voice's passes.
    void decode(std::size_t frames);

private:
    StreamBuffer(std::unique_ptr<VorbisDecoder> decoder, const PlayPlan& plan);

    std::unique_ptr<VorbisDecoder> mDecoder;
    PlayPlan mPlan;
    int mChannels;
    // The decoding thread's: where the decoder stands, and what it made since the last commit.
    PlayCursor mCursor;
    bool mFresh = true;  // nothing decoded yet: the first due() says where to start
    bool mSeek = true;
    std::size_t mNextSeq = 0;  // sequence frame of the next decoded frame
    std::vector<std::int16_t> mDecoded;
    std::size_t mDecodedFrom = 0;
    // Under the lock: the ring holds sequence frames [mStart, mEnd) at index seq % CAPACITY.
    std::vector<std::int16_t> mRing;
    std::size_t mStart = 0;
    std::size_t mEnd = 0;
};

}  // namespace audio
