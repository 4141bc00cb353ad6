#include "runtime/TurnedPaint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TT_EIGHT_AT_ONCE 1  // built in, and taken where the processor has AVX2
#endif

namespace rt {
namespace {

constexpr int WEIGHT_BITS = 7;  // the rasterizer's own bilinear precision

// The four pixels round a point, weighted by how near it lies to each (dx, dy: 0..256 across),
// channel by channel on premultiplied pixels.
inline std::uint32_t blend4(std::uint32_t tl, std::uint32_t tr, std::uint32_t bl, std::uint32_t br, std::uint32_t dx,
                            std::uint32_t dy) {
    const std::uint32_t wbr = dx * dy, wtr = (dx << 8) - wbr, wbl = (dy << 8) - wbr;
    const std::uint32_t wtl = 65536 - (dx << 8) - (dy << 8) + wbr;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t f = ((tl >> shift) & 255) * wtl + ((tr >> shift) & 255) * wtr + ((bl >> shift) & 255) * wbl +
                          ((br >> shift) & 255) * wbr;
        out |= ((f >> 16) & 255) << shift;
    }
    return out;
}

#ifdef __SSE2__
// The same sum, four channels at once: each pair of rows weighted first (in 128ths, which keeps
// every product within a signed 16-bit lane), then the two columns.
inline std::uint32_t blend4(std::uint64_t top, std::uint64_t bottom, std::uint32_t dx, std::uint32_t dy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    const __m128i wy = _mm_set1_epi16(static_cast<short>(dy >> 1)), wiy = _mm_set1_epi16(static_cast<short>(128 - (dy >> 1)));
    const __m128i rows = _mm_add_epi16(_mm_mullo_epi16(t, wiy), _mm_mullo_epi16(b, wy));  // left 4, right 4
    const __m128i pairs = _mm_unpacklo_epi16(rows, _mm_srli_si128(rows, 8));           // l0 r0 l1 r1 ...
    const int wx = static_cast<int>(dx >> 1);
    const __m128i wxs = _mm_set1_epi32((wx << 16) | (128 - wx));
    const __m128i sum = _mm_srli_epi32(_mm_madd_epi16(pairs, wxs), 14);
    const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(sum, zero), zero);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(packed));
}
#endif

// A premultiplied pixel painted over another, rounded as the rasterizer rounds it.
inline std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t a = src >> 24;
    if (a == 255) return src;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(dst)), zero);
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, _mm_set1_epi16(static_cast<short>(255 - a))), _mm_set1_epi16(0x80));
    t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    const __m128i kept = _mm_packus_epi16(t, zero);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_adds_epu8(kept, _mm_cvtsi32_si128(static_cast<int>(src)))));
#else
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t t = ((dst >> shift) & 255) * (255 - a) + 0x80;
        const std::uint32_t v = (((t >> 8) + t) >> 8) + ((src >> shift) & 255);
        out |= (v > 255 ? 255 : v) << shift;
    }
    return out;
#endif
}

// The image surface cr draws straight onto, and the one rectangle its clip leaves of `within`;
// null when it draws through a group or onto another kind of surface.
cairo_surface_t* directTarget(cairo_t* cr, PixelRect& within) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (target != cairo_get_target(cr) || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
    const cairo_format_t f = cairo_image_surface_get_format(target);
    if (f != CAIRO_FORMAT_ARGB32 && f != CAIRO_FORMAT_RGB24) return nullptr;
    double ox = 0, oy = 0;
    cairo_surface_get_device_offset(target, &ox, &oy);
    if (ox != 0 || oy != 0) return nullptr;
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    const bool one = clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles == 1;
    PixelRect kept{};
    if (one) {
        const cairo_rectangle_t& r = clip->rectangles[0];
        kept = {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
        // Whole pixels only: a clip through a pixel is cairo's to blend.
        if (kept.x != r.x || kept.y != r.y || kept.w != r.width || kept.h != r.height) kept = {};
    }
    cairo_rectangle_list_destroy(clip);
    if (kept.empty()) return nullptr;
    within = within.clipped(kept).clipped({0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)});
    return target;
}

struct Picture {
    const std::uint32_t* px;
    long w, h, stride;
    // Which of its outermost columns and rows are clear (as a raster's margin is): LEFT, RIGHT,
    // TOP, BOTTOM. A pixel whose four reach past the picture has those on it along every side
    // it reaches past: past one clear side, it shows nothing.
    enum : unsigned { LEFT = 1, RIGHT = 2, TOP = 4, BOTTOM = 8 };
    unsigned clearSides = 0;

    std::uint32_t at(long x, long y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0u : px[y * stride + x]; }

    void findClearSides() {
        clearSides = LEFT | RIGHT | TOP | BOTTOM;
        if (w <= 0 || h <= 0) return;
        for (long x = 0; x < w; ++x) {
            if (px[x]) clearSides &= ~TOP;
            if (px[(h - 1) * stride + x]) clearSides &= ~BOTTOM;
        }
        for (long y = 0; y < h; ++y) {
            if (px[y * stride]) clearSides &= ~LEFT;
            if (px[y * stride + w - 1]) clearSides &= ~RIGHT;
        }
    }
    // The sides past which a pixel's four starting at (x0, y0) reach.
    unsigned reached(long x0, long y0) const {
        return (x0 < 0 ? LEFT : 0u) | (x0 + 1 >= w ? RIGHT : 0u) | (y0 < 0 ? TOP : 0u) | (y0 + 1 >= h ? BOTTOM : 0u);
    }
};

// A row of device pixels: where its first pixel's four lie on the picture (16.16, less half a
// pixel) and the step from one pixel to the next.
struct Row {
    std::int64_t u, v, stepU, stepV;
    long x0(int x) const { return static_cast<long>((u + x * stepU) >> 16); }
    long y0(int x) const { return static_cast<long>((v + x * stepV) >> 16); }
};

// Whether all four pixels round device pixel x lie on the picture.
bool inside(const Picture& p, const Row& r, int x) {
    const long x0 = r.x0(x), y0 = r.y0(x);
    return x0 >= 0 && y0 >= 0 && x0 + 1 < p.w && y0 + 1 < p.h;
}

// The run of the row's pixels [lo, hi) whose four all lie on the picture: one run, as the row
// is a straight line across it. Found by the measures in floating point, then moved to the
// exact pixels.
void insideRun(const Picture& p, const Row& r, int w, int& lo, int& hi) {
    double from = 0, to = w;
    auto limit = [&](double start, double step, double below) {  // 0 <= start + x step < below
        if (step == 0) {
            if (start < 0 || start >= below) from = to;
            return;
        }
        double a = -start / step, b = (below - start) / step;
        if (a > b) std::swap(a, b);
        from = std::max(from, a);
        to = std::min(to, b);
    };
    limit(static_cast<double>(r.u), static_cast<double>(r.stepU), static_cast<double>((p.w - 1) << 16));
    limit(static_cast<double>(r.v), static_cast<double>(r.stepV), static_cast<double>((p.h - 1) << 16));
    lo = static_cast<int>(std::clamp(std::ceil(from), 0.0, static_cast<double>(w)));
    hi = static_cast<int>(std::clamp(std::floor(to) + 1, static_cast<double>(lo), static_cast<double>(w)));
    while (lo < hi && !inside(p, r, lo)) ++lo;
    while (lo > 0 && inside(p, r, lo - 1)) --lo;
    while (hi > lo && !inside(p, r, hi - 1)) --hi;
    while (hi < w && hi > lo && inside(p, r, hi)) ++hi;
    if (hi <= lo) lo = hi = 0;
}

template <bool Over>
inline void put(std::uint32_t& at, std::uint32_t v) {
    at = Over ? over(v, at) : v;
}

inline std::uint32_t weight(std::int64_t t) {
    return static_cast<std::uint32_t>((t >> (16 - WEIGHT_BITS)) & ((1 << WEIGHT_BITS) - 1)) << (8 - WEIGHT_BITS);
}

// The row's pixels [from, to) whose four may lie partly off the picture (outside it: none).
template <bool Over>
void paintEdge(const Picture& p, const Row& r, std::uint32_t* out, int from, int to) {
    for (int x = from; x < to; ++x) {
        const std::int64_t u = r.u + x * r.stepU, v = r.v + x * r.stepV;
        const long x0 = static_cast<long>(u >> 16), y0 = static_cast<long>(v >> 16);
        if (x0 < -1 || y0 < -1 || x0 >= p.w || y0 >= p.h) continue;
        if (p.reached(x0, y0) & p.clearSides) continue;
        const std::uint32_t tl = p.at(x0, y0), tr = p.at(x0 + 1, y0), bl = p.at(x0, y0 + 1), br = p.at(x0 + 1, y0 + 1);
        if ((tl | tr | bl | br) == 0) continue;
        put<Over>(out[x], blend4(tl, tr, bl, br, weight(u), weight(v)));
    }
}

// The run's pixels [from, to), one by one, all four of each on the picture.
template <bool Over>
void paintEach(const Picture& p, const Row& r, std::uint32_t* out, int from, int to) {
    std::int64_t u = r.u + from * r.stepU, v = r.v + from * r.stepV;
    for (int x = from; x < to; ++x, u += r.stepU, v += r.stepV) {
        const std::uint32_t* q = p.px + (v >> 16) * p.stride + (u >> 16);
#ifdef __SSE2__
        std::uint64_t top, bottom;
        std::memcpy(&top, q, 8);
        std::memcpy(&bottom, q + p.stride, 8);
        if (top | bottom) put<Over>(out[x], blend4(top, bottom, weight(u), weight(v)));
#else
        const std::uint32_t tl = q[0], tr = q[1], bl = q[p.stride], br = q[p.stride + 1];
        if (tl | tr | bl | br) put<Over>(out[x], blend4(tl, tr, bl, br, weight(u), weight(v)));
#endif
    }
}

#ifdef __SSE2__
// Four device pixels of a row turned at once, where each lies one picture pixel on from the last
// on the same two picture rows (the sign turns by little: nearly every run of four does): one
// load brings all four pixels' left neighbours of a row, one more their right ones. The sums are
// the same integers as blend4's, in another order, so the pixels come out the same.
class FourAtOnce {
public:
    FourAtOnce(const Row& r, int x)
        // Only each coordinate's fraction makes a weight, so its lanes may wrap in 32 bits.
        : mU(_mm_add_epi32(_mm_set1_epi32(static_cast<int>(r.u + x * r.stepU)), lanes(r.stepU))),
          mV(_mm_add_epi32(_mm_set1_epi32(static_cast<int>(r.v + x * r.stepV)), lanes(r.stepV))),
          mStepU(_mm_set1_epi32(static_cast<int>(r.stepU * 4))),
          mStepV(_mm_set1_epi32(static_cast<int>(r.stepV * 4))) {}

    void next() {
        mU = _mm_add_epi32(mU, mStepU);
        mV = _mm_add_epi32(mV, mStepV);
    }

    // Which of the four lie on picture row y (lanes all ones), as long as their lanes do not
    // wrap (a run on the picture).
    __m128i onRow(long y) const { return _mm_cmpeq_epi32(_mm_srai_epi32(mV, 16), _mm_set1_epi32(static_cast<int>(y))); }

    // The four turned pixels whose left neighbours lie side by side from q on (and on at
    // q + stride), for the coordinates this run of four stands at; false, and out clear, when
    // all sixteen neighbours are clear.
    bool blend(const std::uint32_t* q, long stride, __m128i& out) const {
        const auto load = [](const std::uint32_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
        const __m128i tl = load(q), tr = load(q + 1), bl = load(q + stride), br = load(q + stride + 1);
        const __m128i zero = _mm_setzero_si128();
        const __m128i any = _mm_or_si128(_mm_or_si128(tl, tr), _mm_or_si128(bl, br));
        out = zero;
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) == 0xFFFF) return false;
        const __m128i mask = _mm_set1_epi32(127);
        // Row weights in 128ths, each pixel's across its eight lanes.
        const __m128i wy = _mm_and_si128(_mm_srli_epi32(mV, 16 - WEIGHT_BITS), mask);
        const __m128i wy16 = _mm_packs_epi32(wy, wy);
        const __m128i wyPairs = _mm_unpacklo_epi16(wy16, wy16);
        const __m128i wy01 = _mm_unpacklo_epi32(wyPairs, wyPairs), wy23 = _mm_unpackhi_epi32(wyPairs, wyPairs);
        // Column weights: the left one in the low half of each pixel's lane, the right one above.
        const __m128i wx = _mm_and_si128(_mm_srli_epi32(mU, 16 - WEIGHT_BITS), mask);
        const __m128i wxs = _mm_or_si128(_mm_slli_epi32(wx, 16), _mm_sub_epi32(_mm_set1_epi32(128), wx));
        // top × 128 + (bottom − top) × wy: within a signed 16-bit lane, as its true value is.
        const auto rows = [](__m128i top, __m128i bottom, __m128i w) {
            return _mm_add_epi16(_mm_slli_epi16(top, 7), _mm_mullo_epi16(_mm_sub_epi16(bottom, top), w));
        };
        const __m128i l01 = rows(_mm_unpacklo_epi8(tl, zero), _mm_unpacklo_epi8(bl, zero), wy01);
        const __m128i r01 = rows(_mm_unpacklo_epi8(tr, zero), _mm_unpacklo_epi8(br, zero), wy01);
        const __m128i l23 = rows(_mm_unpackhi_epi8(tl, zero), _mm_unpackhi_epi8(bl, zero), wy23);
        const __m128i r23 = rows(_mm_unpackhi_epi8(tr, zero), _mm_unpackhi_epi8(br, zero), wy23);
        const auto columns = [](__m128i pairs, __m128i w) { return _mm_srli_epi32(_mm_madd_epi16(pairs, w), 14); };
        const __m128i p0 = columns(_mm_unpacklo_epi16(l01, r01), _mm_shuffle_epi32(wxs, 0x00));
        const __m128i p1 = columns(_mm_unpackhi_epi16(l01, r01), _mm_shuffle_epi32(wxs, 0x55));
        const __m128i p2 = columns(_mm_unpacklo_epi16(l23, r23), _mm_shuffle_epi32(wxs, 0xAA));
        const __m128i p3 = columns(_mm_unpackhi_epi16(l23, r23), _mm_shuffle_epi32(wxs, 0xFF));
        out = _mm_packus_epi16(_mm_packs_epi32(p0, p1), _mm_packs_epi32(p2, p3));
        return true;
    }

private:
    static __m128i lanes(std::int64_t step) {
        const int s = static_cast<int>(step);
        return _mm_setr_epi32(0, s, 2 * s, 3 * s);
    }
    __m128i mU, mV, mStepU, mStepV;
};

// Four premultiplied pixels painted over four others, each as over() paints it.
inline __m128i over4(__m128i src, __m128i dst) {
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, opaque), opaque)) == 0xFFFF) return src;
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(0x80);
    const auto kept = [&](__m128i s, __m128i d) {  // two pixels' 16-bit lanes
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    const __m128i lo = kept(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i hi = kept(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
    return _mm_adds_epu8(_mm_packus_epi16(lo, hi), src);
}
#endif

#ifdef TT_EIGHT_AT_ONCE
// Eight pixels at once on processors with AVX2: the sums of FourAtOnce::blend, lane for lane (each
// half of a 256-bit register holds four pixels as FourAtOnce holds them), so the same pixels.
#define TT_WIDE __attribute__((target("avx2")))

TT_WIDE inline __m256i rows8(__m256i top, __m256i bottom, __m256i w) {
    return _mm256_add_epi16(_mm256_slli_epi16(top, 7), _mm256_mullo_epi16(_mm256_sub_epi16(bottom, top), w));
}

TT_WIDE inline __m256i columns8(__m256i pairs, __m256i w) { return _mm256_srli_epi32(_mm256_madd_epi16(pairs, w), 14); }

TT_WIDE inline __m256i kept8(__m256i s, __m256i d) {  // four pixels' 16-bit lanes: what shows of d under s
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a)),
                                       _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Eight premultiplied pixels painted over eight others, each as over() paints it.
TT_WIDE inline __m256i over8(__m256i src, __m256i dst) {
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(src, opaque), opaque)) == -1) return src;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = kept8(_mm256_unpacklo_epi8(src, zero), _mm256_unpacklo_epi8(dst, zero));
    const __m256i hi = kept8(_mm256_unpackhi_epi8(src, zero), _mm256_unpackhi_epi8(dst, zero));
    return _mm256_adds_epu8(_mm256_packus_epi16(lo, hi), src);
}

// The eight turned pixels whose left neighbours lie side by side from q on (and on at q + stride),
// for coordinates u and v, lane by lane; false, and px clear, when all their neighbours are.
TT_WIDE inline bool blendEight(const std::uint32_t* q, long stride, __m256i u, __m256i v, __m256i& px) {
    const auto* at = reinterpret_cast<const __m256i*>(q);
    const __m256i tl = _mm256_loadu_si256(at), tr = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 1));
    const __m256i bl = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + stride));
    const __m256i br = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + stride + 1));
    const __m256i any = _mm256_or_si256(_mm256_or_si256(tl, tr), _mm256_or_si256(bl, br));
    const __m256i zero = _mm256_setzero_si256(), mask = _mm256_set1_epi32(127);
    px = zero;
    if (_mm256_testz_si256(any, any)) return false;
    const __m256i wy = _mm256_and_si256(_mm256_srli_epi32(v, 16 - WEIGHT_BITS), mask);
    const __m256i wy16 = _mm256_packs_epi32(wy, wy);
    const __m256i wyPairs = _mm256_unpacklo_epi16(wy16, wy16);
    const __m256i wy01 = _mm256_unpacklo_epi32(wyPairs, wyPairs), wy23 = _mm256_unpackhi_epi32(wyPairs, wyPairs);
    const __m256i wx = _mm256_and_si256(_mm256_srli_epi32(u, 16 - WEIGHT_BITS), mask);
    const __m256i wxs = _mm256_or_si256(_mm256_slli_epi32(wx, 16), _mm256_sub_epi32(_mm256_set1_epi32(128), wx));
    const __m256i l01 = rows8(_mm256_unpacklo_epi8(tl, zero), _mm256_unpacklo_epi8(bl, zero), wy01);
    const __m256i r01 = rows8(_mm256_unpacklo_epi8(tr, zero), _mm256_unpacklo_epi8(br, zero), wy01);
    const __m256i l23 = rows8(_mm256_unpackhi_epi8(tl, zero), _mm256_unpackhi_epi8(bl, zero), wy23);
    const __m256i r23 = rows8(_mm256_unpackhi_epi8(tr, zero), _mm256_unpackhi_epi8(br, zero), wy23);
    const __m256i p0 = columns8(_mm256_unpacklo_epi16(l01, r01), _mm256_shuffle_epi32(wxs, 0x00));
    const __m256i p1 = columns8(_mm256_unpackhi_epi16(l01, r01), _mm256_shuffle_epi32(wxs, 0x55));
    const __m256i p2 = columns8(_mm256_unpacklo_epi16(l23, r23), _mm256_shuffle_epi32(wxs, 0xAA));
    const __m256i p3 = columns8(_mm256_unpackhi_epi16(l23, r23), _mm256_shuffle_epi32(wxs, 0xFF));
    px = _mm256_packus_epi16(_mm256_packs_epi32(p0, p1), _mm256_packs_epi32(p2, p3));
    return true;
}

template <bool Over>
void paintFour(const Picture& p, const Row& r, std::uint32_t* out, int from, int to);

// The run's pixels [x, to) eight at a time where they lie side by side on the picture, four at a
// time where they do not; returns where it stopped (fewer than eight left). The row is steady.
template <bool Over>
TT_WIDE int paintEight(const Picture& p, const Row& r, std::uint32_t* out, int x, int to) {
    std::int64_t u = r.u + x * r.stepU, v = r.v + x * r.stepV;
    const int su = static_cast<int>(r.stepU), sv = static_cast<int>(r.stepV);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i uu = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(u)), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(su)));
    __m256i vv = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(v)), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(sv)));
    const __m256i stepU = _mm256_set1_epi32(su * 8), stepV = _mm256_set1_epi32(sv * 8);
    for (; x + 8 <= to; x += 8, u += 8 * r.stepU, v += 8 * r.stepV, uu = _mm256_add_epi32(uu, stepU), vv = _mm256_add_epi32(vv, stepV)) {
        const long x0 = static_cast<long>(u >> 16), y0 = static_cast<long>(v >> 16);
        if (((u + 7 * r.stepU) >> 16) != x0 + 7) {
            paintFour<Over>(p, r, out, x, x + 8);
            continue;
        }
        __m256i px;
        bool any = blendEight(p.px + y0 * p.stride + x0, p.stride, uu, vv, px);
        if (const long last = static_cast<long>((v + 7 * r.stepV) >> 16); last != y0) {
            // The eight cross onto the next picture row: those beyond, from that row on. Their
            // lanes never wrap, as the run lies on the picture.
            __m256i beyond;
            any = blendEight(p.px + last * p.stride + x0, p.stride, uu, vv, beyond) || any;
            const __m256i there = _mm256_cmpeq_epi32(_mm256_srai_epi32(vv, 16), _mm256_set1_epi32(static_cast<int>(last)));
            px = _mm256_blendv_epi8(px, beyond, there);
        }
        if (!any) continue;
        auto* at = reinterpret_cast<__m256i*>(out + x);
        _mm256_storeu_si256(at, Over ? over8(px, _mm256_loadu_si256(at)) : px);
    }
    return x;
}

bool gEightAllowed = true;

bool eightAtOnce() {
    static const bool can = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return can && gEightAllowed;
}
#endif

// Whether a row's pixels lie one picture pixel apart wherever the first and last of a run of
// them lie as many apart on the same picture rows, as steps of this size keep them, and cross to
// the next picture row seldom enough for runs to pay.
bool steady(const Row& r) { return r.stepU > 32768 && r.stepU < 131072 && r.stepV > -8192 && r.stepV < 8192; }

// The run's pixels [from, to), all four of each on the picture, in a steady row: four at a time
// where they lie side by side on the picture, else (and for the last few) one by one.
template <bool Over>
void paintFour(const Picture& p, const Row& r, std::uint32_t* out, int from, int to) {
    int x = from;
#ifdef __SSE2__
    std::int64_t u = r.u + x * r.stepU, v = r.v + x * r.stepV;
    if (to - from >= 4) {
        FourAtOnce four(r, x);
        for (; x + 4 <= to; x += 4, u += 4 * r.stepU, v += 4 * r.stepV, four.next()) {
            const long x0 = static_cast<long>(u >> 16), y0 = static_cast<long>(v >> 16);
            if (((u + 3 * r.stepU) >> 16) != x0 + 3) {
                paintEach<Over>(p, r, out, x, x + 4);
                continue;
            }
            __m128i px;
            bool any = four.blend(p.px + y0 * p.stride + x0, p.stride, px);
            if (const long last = static_cast<long>((v + 3 * r.stepV) >> 16); last != y0) {
                // The four cross onto the next picture row: those beyond, from that row on.
                __m128i beyond;
                any = four.blend(p.px + last * p.stride + x0, p.stride, beyond) || any;
                const __m128i there = four.onRow(last);
                px = _mm_or_si128(_mm_andnot_si128(there, px), _mm_and_si128(there, beyond));
            }
            if (!any) continue;
            auto* at = reinterpret_cast<__m128i*>(out + x);
            _mm_storeu_si128(at, Over ? over4(px, _mm_loadu_si128(at)) : px);
        }
    }
#endif
    paintEach<Over>(p, r, out, x, to);
}

// The run's pixels [from, to), all four of each on the picture.
template <bool Over>
void paintInside(const Picture& p, const Row& r, std::uint32_t* out, int from, int to) {
    if (!steady(r)) return paintEach<Over>(p, r, out, from, to);
#ifdef TT_EIGHT_AT_ONCE
    if (to - from >= 8 && eightAtOnce()) from = paintEight<Over>(p, r, out, from, to);
#endif
    paintFour<Over>(p, r, out, from, to);
}

template <bool Over>
void paintRow(const Picture& p, const Row& r, std::uint32_t* out, int w) {
    int lo = 0, hi = 0;
    insideRun(p, r, w, lo, hi);
    paintEdge<Over>(p, r, out, 0, lo);
    paintInside<Over>(p, r, out, lo, hi);
    paintEdge<Over>(p, r, out, hi, w);
}

}  // namespace

void TurnedPainter::allowEightAtOnce(bool allow) {
#ifdef TT_EIGHT_AT_ONCE
    gEightAllowed = allow;
#else
    (void)allow;
#endif
}

void TurnedPainter::paint(cairo_t* cr, cairo_surface_t* picture, const double toDevice[6], double alpha,
                          const PixelRect& within) {
    if (within.empty() || alpha <= 0) return;
    cairo_matrix_t back;
    cairo_matrix_init(&back, toDevice[0], toDevice[1], toDevice[2], toDevice[3], toDevice[4], toDevice[5]);
    if (cairo_matrix_invert(&back) != CAIRO_STATUS_SUCCESS) return;
    cairo_surface_flush(picture);
    const int pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
    const int pstride = cairo_image_surface_get_stride(picture) / 4;
    const auto* src = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture));

    // Unfaded, straight onto the frame's pixels; otherwise into a scratch picture painted over.
    PixelRect area = within;
    cairo_surface_t* direct = alpha >= 1 ? directTarget(cr, area) : nullptr;
    if (direct && area.empty()) return;
    if (!direct) area = within;
    const int w = area.w, h = area.h;
    int stride = 0;
    std::uint32_t* base = nullptr;
    if (direct) {
        cairo_surface_flush(direct);
        stride = cairo_image_surface_get_stride(direct) / 4;
        base = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(direct)) +
               static_cast<std::size_t>(area.y) * stride + area.x;
    } else {
        stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w) / 4;
        mScratch.assign(static_cast<std::size_t>(stride) * h, 0);
        base = mScratch.data();
    }
    Picture pic{src, pw, ph, pstride};
    pic.findClearSides();
    // 16.16 fixed point along each row, as the rasterizer steps it.
    const auto fixed = [](double v) { return static_cast<std::int64_t>(std::llround(v * 65536.0)); };
    const std::int64_t stepU = fixed(back.xx), stepV = fixed(back.yx);
    for (int y = 0; y < h; ++y) {
        const double cx = area.x + 0.5, cy = area.y + y + 0.5;
        // The pixel's centre on the picture, less half a pixel: the top-left of its four.
        const Row row{fixed(back.xx * cx + back.xy * cy + back.x0) - 32768, fixed(back.yx * cx + back.yy * cy + back.y0) - 32768,
                      stepU, stepV};
        std::uint32_t* out = base + static_cast<std::size_t>(y) * stride;
        if (direct) paintRow<true>(pic, row, out, w);
        else paintRow<false>(pic, row, out, w);
    }
    if (direct) {
        cairo_surface_mark_dirty_rectangle(direct, area.x, area.y, w, h);
        return;
    }
    cairo_surface_t* turned = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(mScratch.data()),
                                                                   CAIRO_FORMAT_ARGB32, w, h, stride * 4);
    cairo_set_source_surface(cr, turned, area.x, area.y);
    if (alpha >= 1) cairo_paint(cr);
    else cairo_paint_with_alpha(cr, alpha);
    cairo_set_source_rgb(cr, 0, 0, 0);  // lets go of the scratch picture before it is freed
    cairo_surface_destroy(turned);
}

}  // namespace rt
