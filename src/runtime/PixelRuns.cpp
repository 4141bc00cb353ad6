#include "runtime/PixelRuns.h"

#include <algorithm>
#include <cstring>

namespace rt {
namespace {
// A token's byte: its kind in the top two bits, its length less one below them (the longest
// kept in the byte itself is RUNS_SHORT; past that, two more bytes hold the length).
constexpr unsigned char RUNS_STRETCH = 0x00, RUNS_CLEAR = 0x40, RUNS_SAME = 0x80, RUNS_ABOVE = 0xC0;
constexpr std::size_t RUNS_SHORT = 63, RUNS_LONGEST = 65535 + RUNS_SHORT + 1;

void token(std::vector<unsigned char>& out, unsigned char kind, std::size_t n) {
    if (n <= RUNS_SHORT) {
        out.push_back(static_cast<unsigned char>(kind | (n - 1)));
        return;
    }
    const std::size_t more = n - RUNS_SHORT - 1;
    out.push_back(static_cast<unsigned char>(kind | 0x3F));
    out.push_back(static_cast<unsigned char>(more & 0xFF));
    out.push_back(static_cast<unsigned char>(more >> 8));
}

// A run of one kind, cut into tokens no longer than the longest (pixel: the run's pixel, for
// a run of one pixel).
void run(std::vector<unsigned char>& out, unsigned char kind, std::size_t n, const std::uint32_t* pixel) {
    while (n > 0) {
        const std::size_t k = std::min(n, RUNS_LONGEST);
        token(out, kind, k);
        if (pixel) {
            const std::size_t at = out.size();
            out.resize(at + 4);
            std::memcpy(out.data() + at, pixel, 4);
        }
        n -= k;
    }
}

void stretch(std::vector<unsigned char>& out, const std::uint32_t* p, std::size_t n) {
    while (n > 0) {
        const std::size_t k = std::min(n, RUNS_LONGEST);
        token(out, RUNS_STRETCH, k);
        const std::size_t at = out.size();
        out.resize(at + k * 4);
        std::memcpy(out.data() + at, p, k * 4);
        p += k;
        n -= k;
    }
}
}  // namespace

void packPixelRuns(const std::uint32_t* pixels, std::size_t count, std::size_t width, std::vector<unsigned char>& out) {
    std::size_t i = 0, start = 0;  // [start, i): differing pixels not written yet
    while (i < count) {
        const std::uint32_t v = pixels[i];
        std::size_t same = i + 1;
        while (same < count && pixels[same] == v) ++same;
        // A run pays for its token only when it is longer than a pixel or two (clear and the
        // row above cost no pixel bytes at all). Where the pixels differ, they may still be
        // the row above's.
        const bool sameRun = same - i >= (v == 0 ? 1u : 3u);
        std::size_t above = i;
        if (!sameRun && i >= width)
            while (above < count && pixels[above] == pixels[above - width]) ++above;
        if (sameRun || above - i >= 2) {
            stretch(out, pixels + start, i - start);
            if (sameRun) run(out, v == 0 ? RUNS_CLEAR : RUNS_SAME, same - i, v == 0 ? nullptr : &v);
            else run(out, RUNS_ABOVE, above - i, nullptr);
            i = start = sameRun ? same : above;
        } else {
            ++i;
        }
    }
    stretch(out, pixels + start, count - start);
}

bool unpackPixelRuns(const unsigned char*& from, const unsigned char* end, std::uint32_t* pixels, std::size_t count,
                     std::size_t width) {
    const unsigned char* p = from;
    std::size_t done = 0;
    while (done < count) {
        if (p >= end) return false;
        const unsigned char kind = *p & 0xC0;
        std::size_t n = (*p & 0x3F) + 1u;
        ++p;
        if (n == RUNS_SHORT + 1) {
            if (end - p < 2) return false;
            n = RUNS_SHORT + 1 + (p[0] | static_cast<std::size_t>(p[1]) << 8);
            p += 2;
        }
        if (n > count - done) return false;
        std::uint32_t* to = pixels + done;
        if (kind == RUNS_STRETCH) {
            if (static_cast<std::size_t>(end - p) < n * 4) return false;
            std::memcpy(to, p, n * 4);
            p += n * 4;
        } else if (kind == RUNS_CLEAR) {
            std::memset(to, 0, n * 4);
        } else if (kind == RUNS_SAME) {
            if (end - p < 4) return false;
            std::uint32_t v;
            std::memcpy(&v, p, 4);
            p += 4;
            std::fill(to, to + n, v);
        } else {
            if (done < width || width == 0) return false;
            // A row at most at a time: the copy never reads what it writes.
            for (std::size_t left = n; left > 0;) {
                const std::size_t k = std::min(left, width);
                std::memcpy(to, to - width, k * 4);
                to += k;
                left -= k;
            }
        }
        done += n;
    }
    from = p;
    return true;
}

}  // namespace rt
