#pragma once
// The parts of a frame that changed: a short list of pixel rectangles. Rectangles that overlap
// are joined, and when too many gather the cheapest pairs are joined, so that composing and
// presenting them stays cheap however many small things moved.
#include <vector>

namespace rt {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(w) * h; }
    bool intersects(const PixelRect& o) const {
        return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    PixelRect united(const PixelRect& o) const;
    PixelRect clipped(const PixelRect& bounds) const;
    bool operator==(const PixelRect&) const = default;
};

// Runs of tiles gathered row by row, top to bottom: a run that spans just what the run right
// above it spans continues it, so that a column of tiles becomes one rectangle.
std::vector<PixelRect> stackRowRuns(const std::vector<std::vector<PixelRect>>& rows);

class DamageRegion {
public:
    static constexpr int MAX_RECTS = 32;

    void add(PixelRect r);
    void clear() { mRects.clear(); }
    bool empty() const { return mRects.empty(); }
    const std::vector<PixelRect>& rects() const { return mRects; }
    bool intersects(const PixelRect& r) const;
    long long area() const;

private:
    void joinCheapestPair();
    std::vector<PixelRect> mRects;
};

}  // namespace rt
