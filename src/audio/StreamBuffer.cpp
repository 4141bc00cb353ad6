/*
 * Keeps a ring of decoded frames filled in three steps: due() works out how many frames are
 * missing, decode() writes them to mDecoded, and commit() copies them into the ring for readable()
 * to hand out. Between decode() and commit(), mNextSeq runs ahead of mEnd. The slow decoding thus
 * touches neither the ring nor its bounds.
 */
#include "audio/StreamBuffer.h"

#include <algorithm>
#include <string>

namespace audio {

std::unique_ptr<StreamBuffer> StreamBuffer::open(const Sound& sound, const PlayPlan& plan) {
    if (!sound.streamed()) return nullptr;
    std::string error;
    auto decoder = VorbisDecoder::open(sound.encoded(), error);
    if (!decoder) return nullptr;
    return std::unique_ptr<StreamBuffer>(new StreamBuffer(std::move(decoder), plan));
}

StreamBuffer::StreamBuffer(std::unique_ptr<VorbisDecoder> decoder, const PlayPlan& plan)
    : mDecoder(std::move(decoder)),
      mPlan(plan),
      mChannels(mDecoder->channels()),
      mRing(CAPACITY * static_cast<std::size_t>(mChannels)) {}

std::size_t StreamBuffer::readable(std::size_t seq, const std::int16_t*& at) const {
    // With 0 returned, `at` is left as it was.
    if (seq < mStart || seq >= mEnd) return 0;
    const std::size_t index = seq % CAPACITY;
    at = mRing.data() + index * static_cast<std::size_t>(mChannels);
    // Stops at the ring's last slot: with seq 65530 and mEnd 65600 this gives 6, and asking again
    // from 65536 gives the other 64.
    return std::min(mEnd - seq, CAPACITY - index);
}

std::size_t StreamBuffer::due(std::size_t seq, const PlayCursor& heard, std::size_t ahead) {
    // seq == mEnd is no restart: the decoder already stands at that frame.
    if (mFresh || seq < mStart || seq > mEnd) {
        mFresh = false;
        mStart = mEnd = mNextSeq = seq;
        mCursor = heard;
        mSeek = true;
    }
    // Capped at CAPACITY so that new frames cannot overwrite the one at seq.
    const std::size_t want = seq + std::min(ahead, CAPACITY);
    return want > mEnd ? want - mEnd : 0;
}

void StreamBuffer::decode(std::size_t frames) {
    const auto ch = static_cast<std::size_t>(mChannels);
    mDecodedFrom = mNextSeq;
    mDecoded.resize(frames * ch);
    std::size_t done = 0;
    while (done < frames) {
        if (mCursor.frame >= mPlan.length) {
            if (turnAtEnd(mPlan, mCursor) == Turn::Finish) break;
            mSeek = true;
            continue;
        }
        bool positioned = true;
        if (mSeek) {
            mSeek = false;
            positioned = mDecoder->seek(mCursor.frame);
        }
        // Stops at the end of the pass, where turnAtEnd() has to decide.
        const std::size_t n = std::min(frames - done, mPlan.length - mCursor.frame);
        std::int16_t* out = mDecoded.data() + done * ch;
        const std::size_t got = positioned ? mDecoder->read(out, n) : 0;
        // What the file cannot give (a damaged end) stays silent, so the passes keep their length.
        std::fill(out + got * ch, out + n * ch, std::int16_t{0});
        // The cursor moves on by n regardless, so the decoder must be sought back in step with it.
        if (got < n) mSeek = true;
        mCursor.frame += n;
        done += n;
    }
    mDecoded.resize(done * ch);
    mNextSeq += done;
}

void StreamBuffer::commit() {
    const auto ch = static_cast<std::size_t>(mChannels);
    const std::size_t frames = mDecoded.size() / ch;
    if (mDecodedFrom != mEnd) return;  // made for a stretch that has been given up since
    for (std::size_t i = 0; i < frames;) {
        const std::size_t index = (mEnd + i) % CAPACITY;
        const std::size_t n = std::min(frames - i, CAPACITY - index);
        std::copy_n(mDecoded.data() + i * ch, n * ch, mRing.data() + index * ch);
        i += n;
    }
    mEnd += frames;
    // The oldest frames were overwritten: mEnd 70000 leaves mStart at 4464 or later.
    mStart = std::max(mStart, mEnd > CAPACITY ? mEnd - CAPACITY : 0);
    mDecoded.clear();
}

}  // namespace audio
