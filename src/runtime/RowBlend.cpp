/*
 * Blends rows of pixels with integer arithmetic. Where SSE2 is available, four pixels go at a time
 * and the scalar loops finish the rest; otherwise the scalar loops do it all. Both ways round
 * alike, so a pixel's result does not depend on its place in the row. A faded row has its source
 * weighted first and then goes through the same over step.
 */
#include "runtime/RowBlend.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace rt {
namespace {
// Two channels at once, one in each 16-bit half of 0x00ff00ff: times w / 255, to the nearest.
inline std::uint32_t mulPair(std::uint32_t x, std::uint32_t w) {
    // The largest product, 255 * 255 + 128 = 65153, fits in 16 bits, so no half spills into the
    // other. For 200 at weight 128: 25728, plus 100, shifted down gives 100.
    const std::uint32_t t = (x & 0x00ff00ffu) * w + 0x00800080u;
    return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// Two channels added, each held at 255.
inline std::uint32_t addPair(std::uint32_t x, std::uint32_t y) {
    std::uint32_t t = x + y;
    // A sum above 255 sets bit 8 of its half, which turns the subtraction into 0xff in the low
    // byte: 200 + 100 gives 255. Without that carry the low byte is 0 and the sum stands.
    t |= 0x10000100u - ((t >> 8) & 0x00ff00ffu);
    return t & 0x00ff00ffu;
}

inline std::uint32_t fade(std::uint32_t s, std::uint32_t w) { return mulPair(s, w) | (mulPair(s >> 8, w) << 8); }

inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t ia = 255 - (s >> 24);
    return addPair(mulPair(d, ia), s & 0x00ff00ffu) | (addPair(mulPair(d >> 8, ia), (s >> 8) & 0x00ff00ffu) << 8);
}

#ifdef __SSE2__
// Four pixels at a time, a channel in each 16-bit lane.
inline __m128i mulLanes(__m128i x, __m128i w) {
    // The high half of t * 0x101 equals (t + (t >> 8)) >> 8, the scalar rounding, without needing
    // more than 16 bits per lane.
    return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(x, w), _mm_set1_epi16(0x80)), _mm_set1_epi16(0x101));
}

inline __m128i alphaLanes(__m128i x) {
    // Spreads each pixel's alpha, its fourth lane, over all four of its lanes.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

inline __m128i over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(0xff);
    // For a value of at most 255, the exclusive or with 0xff is 255 minus it.
    const __m128i lo = mulLanes(_mm_unpacklo_epi8(d, zero), _mm_xor_si128(alphaLanes(_mm_unpacklo_epi8(s, zero)), full));
    const __m128i hi = mulLanes(_mm_unpackhi_epi8(d, zero), _mm_xor_si128(alphaLanes(_mm_unpackhi_epi8(s, zero)), full));
    return _mm_adds_epu8(_mm_packus_epi16(lo, hi), s);
}

inline __m128i fade4(__m128i s, __m128i w) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(mulLanes(_mm_unpacklo_epi8(s, zero), w), mulLanes(_mm_unpackhi_epi8(s, zero), w));
}

inline bool allClear(__m128i s) { return _mm_movemask_epi8(_mm_cmpeq_epi32(s, _mm_setzero_si128())) == 0xffff; }

inline bool allOpaque(__m128i s) {
    const __m128i ones = _mm_set1_epi32(-1);
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(s, _mm_set1_epi32(0x00ffffff)), ones)) == 0xffff;
}
#endif
}  // namespace

std::uint8_t fadeWeight(double alpha) {
    if (alpha >= static_cast<double>(0xff00) / 0xffff) return 255;
    // Written as a negation so that NaN gives 0 as well. An alpha of 0.5 goes to 32768 below,
    // whose top byte is 128.
    if (!(alpha > 0)) return 0;
    // Taken to 16 bits to the nearest, then its top byte.
    return static_cast<std::uint8_t>(static_cast<unsigned>(alpha * 65535.0 + 0.5) >> 8);
}

void overRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
#ifdef __SSE2__
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (allClear(s)) continue;
        auto* at = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(at, allOpaque(s) ? s : over4(s, _mm_loadu_si128(at)));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t s = src[i];
        // From 0xff000000 up the alpha is 255, so the source replaces the pixel; a clear source
        // leaves it alone.
        if (s >= 0xff000000u) dst[i] = s;
        else if (s) dst[i] = over(s, dst[i]);
    }
}

void overRowFaded(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint8_t weight) {
    if (weight == 255) return overRow(dst, src, n);
    if (weight == 0) return;
    int i = 0;
#ifdef __SSE2__
    const __m128i w = _mm_set1_epi16(weight);
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (allClear(s)) continue;
        auto* at = reinterpret_cast<__m128i*>(dst + i);
        // No shortcut for opaque pixels here: with a weight below 255 even they let some of the
        // destination through.
        _mm_storeu_si128(at, over4(fade4(s, w), _mm_loadu_si128(at)));
    }
#endif
    for (; i < n; ++i)
        if (const std::uint32_t s = src[i]) dst[i] = over(fade(s, weight), dst[i]);
}

}  // namespace rt
