#pragma once
// The parts of a frame that changed: a short list of pixel rectangles that never overlap, so
// that each changed pixel is composed once. What is added is marked on a grid of small cells,
// each of which keeps the exact extent of what was marked in it; the rectangles are read off
// the grid as runs of cells along each row, stacked down the rows, and two pieces are joined
// where composing them as one costs less than composing one more rectangle. Adding costs as
// much as the cells it marks, and reading the rectangles as much as the cells they span,
// however many small things moved.
#include <cstddef>
#include <cstdint>
#include <utility>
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
    // Past this many rectangles pieces further apart are joined, until they fit.
    static constexpr int MAX_RECTS = 64;
    // Composing a rectangle costs about what composing this many more pixels does: two pieces
    // whose union adds no more than that are composed as one.
    static constexpr long long RECT_COST = 256;
    static constexpr int CELL = 16;  // pixels a side

    void add(PixelRect r);
    void clear() {
        mAdded.clear();
        mRects.clear();
        mDirty = false;
    }
    // Keeps only what lies within bounds.
    void clip(const PixelRect& bounds);
    bool empty() const { return mAdded.empty(); }
    const std::vector<PixelRect>& rects() const;
    bool intersects(const PixelRect& r) const;
    long long area() const;

private:
    // A cell's marked extent, in pixels from its top-left; none when x1 is 0.
    struct Extent {
        std::int16_t x0, y0, x1, y1;
    };
    // A piece of a row, or a stack of pieces down the rows: its cells [c0, c1) from row r0 to
    // row r1 (inclusive), and the exact extent of what is marked in them.
    struct Piece {
        int c0, c1, r0, r1;
        PixelRect px;
    };
    void resolve() const;
    // Reads the rectangles off cells of that size, joining pieces whose union adds no more than
    // cost, and while that makes more than MAX_RECTS up to tries times with twice the cost;
    // false when they never fit.
    bool readOff(int cell, long long cost, int tries) const;
    std::vector<PixelRect> mAdded;
    mutable std::vector<PixelRect> mRects;
    mutable bool mDirty = false;
    // Kept for their memory from frame to frame.
    mutable std::vector<Extent> mCells;
    mutable std::vector<std::uint8_t> mTaken;
    mutable std::vector<std::size_t> mUsed;        // cells marked in this reading
    mutable std::vector<std::size_t> mTakenCells;  // cells taken by a piece in this attempt
    mutable std::vector<std::pair<int, int>> mSpans;    // per row: the first and last column marked
    mutable std::vector<Piece> mRow, mOpen, mNext;
};

}  // namespace rt
