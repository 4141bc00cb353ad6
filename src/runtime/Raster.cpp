/*
 * Holds a drawn picture either as one whole surface or, when enough of it is clear, as chunks: one
 * small surface for each run of filled tiles in a tile row. The first constructor scans the tiles
 * and chooses the form; the second rebuilds a raster from what layout() and surfaces() gave,
 * without a scan. mTileChunk leads from a tile to its chunk, or to -1 where the tile is clear, and
 * the painting and pixel calls use it or the chunk list to hide which form is kept. The raster
 * owns its surfaces and destroys them with itself.
 */
#include "runtime/Raster.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace rt {
namespace {
// Tiling pays only for a picture of a good size that is mostly clear.
constexpr int MIN_TILES = 16;
// Of 20 tiles, 11 filled ones are still cut into chunks, while 13 leave the picture whole.
constexpr double MAX_FILLED = 0.6;
constexpr std::size_t SURFACE_COST = 512;  // what a small cairo surface costs besides its pixels

// A pixel is clear only when its whole word is zero, which is how premultiplied ARGB32 stores full
// transparency. The end coordinates are exclusive.
bool clearTile(const unsigned char* data, int stride, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = x0; x < x1; ++x)
            if (row[x]) return false;
    }
    return true;
}

bool opaqueTile(const unsigned char* data, int stride, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = x0; x < x1; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

// The runs of filled tiles along tile row r, as [first column, end column).
std::vector<std::pair<int, int>> filledRuns(const std::vector<int>& filled, int cols, int r) {
    // Filled flags 0 1 1 0 1 give [1, 3) and [4, 5).
    std::vector<std::pair<int, int>> runs;
    for (int c = 0; c < cols;) {
        if (!filled[static_cast<std::size_t>(r * cols + c)]) {
            ++c;
            continue;
        }
        int end = c;
        while (end < cols && filled[static_cast<std::size_t>(r * cols + end)]) ++end;
        runs.emplace_back(c, end);
        c = end;
    }
    return runs;
}
}  // namespace

// Takes over `drawn`: it is either kept as mWhole or destroyed once its filled tiles are copied,
// so the caller must not destroy it as well.
Raster::Raster(cairo_surface_t* drawn, bool sparse)
    : mW(cairo_image_surface_get_width(drawn)), mH(cairo_image_surface_get_height(drawn)) {
    int stride = cairo_image_surface_get_stride(drawn);
    // Rounded up, so a last column only partly inside the picture still counts as a tile.
    mCols = (mW + TILE - 1) / TILE;
    int rows = (mH + TILE - 1) / TILE;
    mDrawn = {{0, 0, mW, mH}};
    // Without a scan mTileOpaque stays empty, and opaqueOver() then answers false for every
    // rectangle.
    if (!sparse) {
        mWhole = drawn;
        mBytes = static_cast<std::size_t>(stride) * mH;
        return;
    }
    const unsigned char* data = cairo_image_surface_get_data(drawn);
    mTileOpaque.assign(static_cast<std::size_t>(mCols * rows), false);
    std::vector<int> filled(static_cast<std::size_t>(mCols * rows), 0);
    int count = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < mCols; ++c) {
            auto t = static_cast<std::size_t>(r * mCols + c);
            // Leaves out the picture's outermost ring of pixels, so a border tile may count as
            // opaque though its edge pixels are not. opaqueOver() allows for this by refusing any
            // rectangle that touches the ring.
            mTileOpaque[t] = opaqueTile(data, stride, std::max(1, c * TILE), std::max(1, r * TILE),
                                        std::min(mW - 1, (c + 1) * TILE), std::min(mH - 1, (r + 1) * TILE));
            filled[t] = !clearTile(data, stride, c * TILE, r * TILE, std::min(mW, (c + 1) * TILE), std::min(mH, (r + 1) * TILE));
            count += filled[t];
        }
    // Cut off at the right and bottom edges: if TILE were 32, the run [2, 4) in a picture 100 wide
    // would start at 64 and be min(100, 128) - 64 = 36 wide.
    auto runRect = [&](int r, std::pair<int, int> run) {
        return PixelRect{run.first * TILE, r * TILE, std::min(mW, run.second * TILE) - run.first * TILE,
                         std::min(mH, (r + 1) * TILE) - r * TILE};
    };
    // Done before the form is chosen, so a picture kept whole also knows which parts are drawn.
    // With every tile filled, the full rectangle set above stands.
    if (count < mCols * rows) {
        std::vector<std::vector<PixelRect>> runs(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r)
            for (auto run : filledRuns(filled, mCols, r)) runs[static_cast<std::size_t>(r)].push_back(runRect(r, run));
        mDrawn = stackRowRuns(runs);
    }
    if (mCols * rows < MIN_TILES || count > MAX_FILLED * mCols * rows) {
        mWhole = drawn;
        mBytes = static_cast<std::size_t>(stride) * mH;
        return;
    }
    mTileChunk.assign(filled.size(), -1);
    for (int r = 0; r < rows; ++r)
        for (auto run : filledRuns(filled, mCols, r)) {
            PixelRect at = runRect(r, run);
            Chunk k{at.x, at.y, at.w, at.h, cairo_image_surface_create(CAIRO_FORMAT_ARGB32, at.w, at.h)};
            unsigned char* to = cairo_image_surface_get_data(k.surface);
            int toStride = cairo_image_surface_get_stride(k.surface);
            for (int y = 0; y < k.h; ++y)
                std::memcpy(to + static_cast<std::size_t>(y) * toStride,
                            data + static_cast<std::size_t>(k.y + y) * stride + static_cast<std::size_t>(k.x) * 4,
                            static_cast<std::size_t>(k.w) * 4);
            // The rows were written straight into the surface's memory, and cairo must be told
            // before it draws from it.
            cairo_surface_mark_dirty(k.surface);
            mBytes += static_cast<std::size_t>(toStride) * k.h + SURFACE_COST;
            // Every tile of the run points to the chunk about to be added, whose index is the
            // present size of mChunks; the push must come after.
            for (int t = run.first; t < run.second; ++t)
                mTileChunk[static_cast<std::size_t>(r * mCols + t)] = static_cast<int>(mChunks.size());
            mChunks.push_back(k);
        }
    // Comes last because `data` points into this surface.
    cairo_surface_destroy(drawn);
}

// Takes over the surfaces, which must stand in the order of layout.chunks, as surfaces() lists
// them. The byte count is worked out as in the scanning constructor, so a raster made again weighs
// the same.
Raster::Raster(Layout layout, const std::vector<cairo_surface_t*>& surfaces)
    : mW(layout.w), mH(layout.h), mTileChunk(std::move(layout.tileChunk)), mTileOpaque(std::move(layout.tileOpaque)),
      mDrawn(std::move(layout.drawn)), mCols((mW + TILE - 1) / TILE) {
    if (layout.whole) {
        mWhole = surfaces.at(0);
        mBytes = static_cast<std::size_t>(cairo_image_surface_get_stride(mWhole)) * mH;
        return;
    }
    mChunks.reserve(layout.chunks.size());
    for (std::size_t i = 0; i < layout.chunks.size(); ++i) {
        const PixelRect& at = layout.chunks[i];
        mChunks.push_back({at.x, at.y, at.w, at.h, surfaces.at(i)});
        mBytes += static_cast<std::size_t>(cairo_image_surface_get_stride(surfaces[i])) * at.h + SURFACE_COST;
    }
}

Raster::Layout Raster::layout() const {
    Layout l{mW, mH, mWhole != nullptr, {}, mTileChunk, mTileOpaque, mDrawn};
    l.chunks.reserve(mChunks.size());
    for (const Chunk& k : mChunks) l.chunks.push_back({k.x, k.y, k.w, k.h});
    return l;
}

// Lends the pointers without adding references: they last only as long as the raster, and the
// caller must not destroy them.
std::vector<cairo_surface_t*> Raster::surfaces() const {
    if (mWhole) return {mWhole};
    std::vector<cairo_surface_t*> out;
    out.reserve(mChunks.size());
    for (const Chunk& k : mChunks) out.push_back(k.surface);
    return out;
}

Raster::~Raster() {
    if (mWhole) cairo_surface_destroy(mWhole);
    for (auto& k : mChunks) cairo_surface_destroy(k.surface);
}

// The picture is drawn at the origin of cr; dx and dy only shift the chunks for the test against
// `area`. multiply wins when replace is set too.
void Raster::paint(cairo_t* cr, double alpha, bool filtered, bool multiply, int dx, int dy, const PixelRect& area,
                   bool replace) const {
    auto one = [&](cairo_surface_t* s, double x, double y) {
        cairo_set_source_surface(cr, s, x, y);
        if (filtered) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        if (multiply) cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        else if (replace) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        if (alpha >= 1) cairo_paint(cr);
        else cairo_paint_with_alpha(cr, alpha);
    };
    // A whole picture is painted without looking at `area`.
    if (mWhole) return one(mWhole, 0, 0);
    for (const Chunk& k : mChunks) {
        if (!area.intersects({dx + k.x, dy + k.y, k.w, k.h})) continue;
        cairo_save(cr);
        // The clip matters most for replace: the SOURCE operator would also clear what lies
        // outside the chunk's surface, wiping its neighbours.
        cairo_rectangle(cr, k.x, k.y, k.w, k.h);
        cairo_clip(cr);
        one(k.surface, k.x, k.y);
        cairo_restore(cr);
    }
}

// The caller gets a reference of its own to destroy in both cases. From a whole raster it is the
// very surface the raster holds, so drawing on it would change the raster; from chunks it is a new
// one, which cairo starts off clear, so the gaps need no filling.
cairo_surface_t* Raster::picture() const {
    if (mWhole) return cairo_surface_reference(mWhole);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mW, mH);
    unsigned char* to = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (const Chunk& k : mChunks) {
        const unsigned char* from = cairo_image_surface_get_data(k.surface);
        const int fromStride = cairo_image_surface_get_stride(k.surface);
        for (int y = 0; y < k.h; ++y)
            std::memcpy(to + static_cast<std::size_t>(k.y + y) * stride + static_cast<std::size_t>(k.x) * 4,
                        from + static_cast<std::size_t>(y) * fromStride, static_cast<std::size_t>(k.w) * 4);
    }
    cairo_surface_mark_dirty(s);
    return s;
}

bool Raster::opaqueOver(const PixelRect& r) const {
    if (mTileOpaque.empty() || r.empty() || r.x < 1 || r.y < 1 || r.x + r.w > mW - 1 || r.y + r.h > mH - 1)
        return false;
    // The last pixel, not the end, picks the last tile: if TILE were 32, x = 32 and w = 32 would
    // end at pixel 63 and ask tile 1 alone.
    for (int ty = r.y / TILE; ty <= (r.y + r.h - 1) / TILE; ++ty)
        for (int tx = r.x / TILE; tx <= (r.x + r.w - 1) / TILE; ++tx)
            if (!mTileOpaque[static_cast<std::size_t>(ty * mCols + tx)]) return false;
    return true;
}

// Null means either outside the picture or in a clear tile. Otherwise the pointer can be read on
// only to the end of its chunk's row, or of the picture's row when whole.
const std::uint32_t* Raster::pixels(int x, int y) const {
    if (x < 0 || y < 0 || x >= mW || y >= mH) return nullptr;
    if (mWhole)
        return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(mWhole) +
                                                      static_cast<std::size_t>(y) * cairo_image_surface_get_stride(mWhole)) +
               x;
    int chunk = mTileChunk[static_cast<std::size_t>((y / TILE) * mCols + x / TILE)];
    if (chunk < 0) return nullptr;
    const Chunk& k = mChunks[static_cast<std::size_t>(chunk)];
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(k.surface) +
                                                  static_cast<std::size_t>(y - k.y) * cairo_image_surface_get_stride(k.surface)) +
           (x - k.x);
}

// Lets a caller walk a row piece by piece, adding count to x each time. Unlike pixels() it checks
// no bounds, so x and y must lie inside the picture.
const std::uint32_t* Raster::run(int x, int y, int& count) const {
    if (mWhole) {
        count = mW - x;
        return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(mWhole) +
                                                      static_cast<std::size_t>(y) * cairo_image_surface_get_stride(mWhole)) +
               x;
    }
    const int chunk = mTileChunk[static_cast<std::size_t>((y / TILE) * mCols + x / TILE)];
    if (chunk < 0) {
        // Reaches to the end of this one tile, even when the next is clear too: if TILE were 32, x
        // = 70 in a picture 100 wide would give min(100, 96) - 70 = 26.
        count = std::min(mW, (x / TILE + 1) * TILE) - x;
        return nullptr;
    }
    const Chunk& k = mChunks[static_cast<std::size_t>(chunk)];
    // A chunk spans a whole run of filled tiles, so the count may cross several of them.
    count = k.x + k.w - x;
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(k.surface) +
                                                  static_cast<std::size_t>(y - k.y) * cairo_image_surface_get_stride(k.surface)) +
           (x - k.x);
}

}  // namespace rt
