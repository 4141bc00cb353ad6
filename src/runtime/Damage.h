#pragma once
// The parts of a frame that changed: a short list of pixel rectangles that never overlap, so
// that each changed pixel is composed once. Rectangles that overlap are joined where that costs
// nothing and cut apart otherwise, and when too many gather the cheapest pairs are joined, so
// that composing and presenting them stays cheap however many small things moved.
#include <cstddef>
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
    void clear() {
        mRects.clear();
        mPartner.clear();
    }
    bool empty() const { return mRects.empty(); }
    const std::vector<PixelRect>& rects() const { return mRects; }
    bool intersects(const PixelRect& r) const;
    long long area() const;

private:
    struct Partner {
        std::size_t with = 0;
        long long growth = 0;
    };
    void place(PixelRect r, bool absorb);
    long long growth(std::size_t i, std::size_t j) const;
    void findPartner(std::size_t i);
    void pushRect(const PixelRect& r);
    void removeRect(std::size_t i);
    void joinCheapestPair();
    std::vector<PixelRect> mRects;
    std::vector<Partner> mPartner;  // per rectangle: the one it joins most cheaply
    std::vector<PixelRect> mPending;  // kept for its memory
};

}  // namespace rt
