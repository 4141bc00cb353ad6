/*
 * Gathers rectangles of changed pixels and turns them into a short list of rectangles to redraw,
 * weighing the pixels redrawn needlessly against the number of pieces. Adding and clipping touch
 * only the raw list and mark it dirty; the first question asked afterwards resolves it and keeps
 * the answer until the next change. Resolving sorts the raw rectangles into a grid of cells, reads
 * runs of marked cells row by row and stacks them into pieces, joining more freely until the count
 * fits. The grid buffers are kept between readings, so a reading must leave them cleared.
 */
#include "runtime/Damage.h"

#include <algorithm>

namespace rt {

// An empty operand gives back the other one, so a union can start from an empty rectangle without
// stretching to its position.
PixelRect PixelRect::united(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    int l = std::min(x, o.x), t = std::min(y, o.y);
    int r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
    return {l, t, r - l, b - t};
}

// Rectangles that only touch at an edge have nothing in common and give the empty rectangle.
PixelRect PixelRect::clipped(const PixelRect& bounds) const {
    int l = std::max(x, bounds.x), t = std::max(y, bounds.y);
    int r = std::min(x + w, bounds.x + bounds.w), b = std::min(y + h, bounds.y + bounds.h);
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

// Rows must come from top to bottom. A run grows the rectangle above only when x and width are
// equal and the two touch: (0,0,4,1) and (0,1,4,1) become (0,0,4,2). Whatever the next row does
// not continue is finished, so the result is ordered by where rectangles end.
std::vector<PixelRect> stackRowRuns(const std::vector<std::vector<PixelRect>>& rows) {
    std::vector<PixelRect> out, above;
    for (const auto& row : rows) {
        std::vector<PixelRect> next;
        for (PixelRect r : row) {
            auto same = std::find_if(above.begin(), above.end(), [&](const PixelRect& u) {
                return u.x == r.x && u.w == r.w && u.y + u.h == r.y;
            });
            if (same != above.end()) {
                r = {same->x, same->y, same->w, same->h + r.h};
                above.erase(same);
            }
            next.push_back(r);
        }
        out.insert(out.end(), above.begin(), above.end());
        above = std::move(next);
    }
    out.insert(out.end(), above.begin(), above.end());
    return out;
}

namespace {
// Rounds down for negative coordinates too, where plain division would round towards zero: with b
// = 16, -1 gives -1 and -17 gives -2. b must be positive.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// What composing a and b as one adds: the area of their union beyond their own.
long long growth(const PixelRect& a, const PixelRect& b) { return a.united(b).area() - a.area() - b.area(); }
}  // namespace

void DamageRegion::add(PixelRect r) {
    if (r.empty()) return;
    mAdded.push_back(r);
    mDirty = true;
}

void DamageRegion::clip(const PixelRect& bounds) {
    std::size_t kept = 0;
    // Compacts in place: kept never passes the element being read, so nothing unread is
    // overwritten.
    for (const PixelRect& r : mAdded)
        if (PixelRect c = r.clipped(bounds); !c.empty()) mAdded[kept++] = c;
    mAdded.resize(kept);
    mDirty = true;
}

const std::vector<PixelRect>& DamageRegion::rects() const {
    if (mDirty) resolve();
    return mRects;
}

bool DamageRegion::intersects(const PixelRect& r) const {
    const auto& all = rects();
    return std::any_of(all.begin(), all.end(), [&](const PixelRect& e) { return e.intersects(r); });
}

// The resolved pieces share no cells, so no pixel is counted twice.
long long DamageRegion::area() const {
    long long a = 0;
    for (auto& r : rects()) a += r.area();
    return a;
}

void DamageRegion::resolve() const {
    mDirty = false;
    mRects.clear();
    // A single rectangle stays exact, and the grid reading below can count on a non-empty extent.
    if (mAdded.size() <= 1) {
        mRects = mAdded;
        return;
    }
    // Too many pieces: pieces further apart are joined, then the cells grow.
    if (readOff(CELL, RECT_COST, 16)) return;
    for (int cell = 2 * CELL; cell <= 4096; cell *= 2)
        if (readOff(cell, 1 << 20, 1)) return;
    PixelRect all;  // cells this large would not fit their extents: one rectangle round it all
    for (const PixelRect& r : mAdded) all = all.united(r);
    mRects = {all};
}

bool DamageRegion::readOff(int cell, long long cost, int tries) const {
    // Returns false when the pieces are still too many after the last try; mRects is then
    // incomplete and the caller must replace it.
    mRects.clear();
    PixelRect all;
    for (const PixelRect& r : mAdded) all = all.united(r);
    // The grid starts at the cell holding the top left changed pixel. With cells of 16, x = -5 and
    // w = 30 run from cell -1 to cell 1, so cols is 3.
    const int gx = floorDiv(all.x, cell), gy = floorDiv(all.y, cell);
    const int cols = floorDiv(all.x + all.w - 1, cell) - gx + 1, rows = floorDiv(all.y + all.h - 1, cell) - gy + 1;
    const auto at = [cols](int c, int r) { return static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c); };
    // The grid is clear between two readings: only the cells used are cleared after one, and
    // only the columns marked in each row are read.
    if (const auto cells = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows); mCells.size() < cells) {
        mCells.resize(cells, Extent{0, 0, 0, 0});
        mTaken.resize(cells, 0);
    }
    mUsed.clear();
    // An empty span, first beyond last, makes the reading loop skip a row with no marks.
    mSpans.assign(static_cast<std::size_t>(rows), {cols, -1});
    for (const PixelRect& r : mAdded) {
        const int c0 = floorDiv(r.x, cell) - gx, c1 = floorDiv(r.x + r.w - 1, cell) - gx;
        const int r0 = floorDiv(r.y, cell) - gy, r1 = floorDiv(r.y + r.h - 1, cell) - gy;
        for (int row = r0; row <= r1; ++row) {
            // Extents are kept relative to their cell: with cells of 16, y = 20 and h = 20 give 4
            // to 16 in row 1 and 0 to 8 in row 2. Even the largest cell, 4096, fits 16 bits.
            const int top = (gy + row) * cell;
            const auto y0 = static_cast<std::int16_t>(std::max(r.y, top) - top);
            const auto y1 = static_cast<std::int16_t>(std::min(r.y + r.h, top + cell) - top);
            auto& span = mSpans[static_cast<std::size_t>(row)];
            span = {std::min(span.first, c0), std::max(span.second, c1)};
            for (int col = c0; col <= c1; ++col) {
                const int left = (gx + col) * cell;
                const auto x0 = static_cast<std::int16_t>(std::max(r.x, left) - left);
                const auto x1 = static_cast<std::int16_t>(std::min(r.x + r.w, left + cell) - left);
                Extent& e = mCells[at(col, row)];
                // The right edge is exclusive, so a used cell has at least 1 here and 0 means
                // untouched.
                if (e.x1 == 0) {
                    e = {x0, y0, x1, y1};
                    mUsed.push_back(at(col, row));
                } else {
                    e.x0 = std::min(e.x0, x0), e.y0 = std::min(e.y0, y0);
                    e.x1 = std::max(e.x1, x1), e.y1 = std::max(e.y1, y1);
                }
            }
        }
    }
    // Whether the cells of columns [c0, c1) but outside [k0, k1), rows r0 to r1, belong to no
    // piece; then the piece growing over them takes them.
    const auto takeFree = [&](int c0, int c1, int k0, int k1, int r0, int r1, bool take) {
        const auto one = [&](int col, int row) {
            std::uint8_t& t = mTaken[at(col, row)];
            if (!take) return !t;
            if (!t) mTakenCells.push_back(at(col, row));
            t = 1;
            return true;
        };
        for (int row = r0; row <= r1; ++row) {
            for (int col = c0; col < std::min(c1, k0); ++col)
                if (!one(col, row)) return false;
            for (int col = std::max(c0, k1); col < c1; ++col)
                if (!one(col, row)) return false;
        }
        return true;
    };
    bool fits = false;
    // A failed try is repeated on the same extents with twice the cost, which lets wider gaps be
    // bridged.
    for (int attempt = 0; attempt < tries && !fits; ++attempt, cost *= 2) {
        for (std::size_t i : mTakenCells) mTaken[i] = 0;
        mTakenCells.clear();
        mRects.clear();
        mOpen.clear();
        std::vector<bool> used;
        fits = true;
        for (int row = 0; row < rows && fits; ++row) {
            // The runs of marked cells along the row; a run goes on over a gap that costs less to
            // compose than a rectangle of its own.
            mRow.clear();
            for (int col = mSpans[static_cast<std::size_t>(row)].first; col <= mSpans[static_cast<std::size_t>(row)].second; ++col) {
                const Extent& e = mCells[at(col, row)];
                if (e.x1 == 0) continue;
                const PixelRect px{(gx + col) * cell + e.x0, (gy + row) * cell + e.y0, e.x1 - e.x0, e.y1 - e.y0};
                // Neighbouring cells join whatever the cost. Across a gap, 16 × 16 extents at x =
                // 0 and x = 48 would add 1024 - 512 = 512 pixels, so they join only if cost is at
                // least 512.
                if (!mRow.empty() && (mRow.back().c1 == col || growth(mRow.back().px, px) <= cost)) {
                    mRow.back().c1 = col + 1;
                    mRow.back().px = mRow.back().px.united(px);
                } else {
                    mRow.push_back({col, col + 1, row, row, px});
                }
            }
            // All runs of the row are marked before any is matched, so a piece widened for one run
            // cannot swallow the cells of a later one.
            for (const Piece& p : mRow) takeFree(p.c0, p.c1, p.c1, p.c1, row, row, true);
            // Each run continues the piece above it that it joins most cheaply, when that costs
            // less than a rectangle and the cells the union spans belong to no other piece.
            mNext.clear();
            used.assign(mOpen.size(), false);
            // Runs and open pieces both go from left to right, so a piece ending before this run
            // cannot meet a later run either.
            std::size_t from = 0;
            for (const Piece& run : mRow) {
                while (from < mOpen.size() && mOpen[from].c1 <= run.c0) ++from;
                std::size_t best = mOpen.size();
                // One above cost, so that a growth of exactly cost still joins; on a tie the
                // leftmost piece wins.
                long long cheapest = cost + 1;
                for (std::size_t k = from; k < mOpen.size() && mOpen[k].c0 < run.c1; ++k)
                    if (long long g = growth(mOpen[k].px, run.px); !used[k] && g < cheapest) {
                        best = k;
                        cheapest = g;
                    }
                if (best < mOpen.size()) {
                    const Piece& up = mOpen[best];
                    const int c0 = std::min(up.c0, run.c0), c1 = std::max(up.c1, run.c1);
                    // Both areas are tested before either is taken, so a refusal leaves no marks
                    // behind and the run starts a piece of its own.
                    if (takeFree(c0, c1, up.c0, up.c1, up.r0, row - 1, false) && takeFree(c0, c1, run.c0, run.c1, row, row, false)) {
                        takeFree(c0, c1, up.c0, up.c1, up.r0, row - 1, true);
                        takeFree(c0, c1, run.c0, run.c1, row, row, true);
                        used[best] = true;
                        mNext.push_back({c0, c1, up.r0, row, up.px.united(run.px)});
                        continue;
                    }
                }
                mNext.push_back(run);
            }
            for (std::size_t k = 0; k < mOpen.size(); ++k)
                if (!used[k]) mRects.push_back(mOpen[k].px);
            std::swap(mOpen, mNext);
            // An open piece is either continued by one run or finished, so this sum never falls
            // from row to row and a try over the limit can stop early.
            fits = mRects.size() + mOpen.size() <= static_cast<std::size_t>(MAX_RECTS);
        }
        for (const Piece& p : mOpen) mRects.push_back(p.px);
    }
    for (std::size_t i : mTakenCells) mTaken[i] = 0;
    mTakenCells.clear();
    // The next reading may have another number of columns, which maps the same index to another
    // cell, so leftovers would show up as false marks.
    for (std::size_t i : mUsed) mCells[i] = {0, 0, 0, 0};
    return fits;
}

}  // namespace rt
