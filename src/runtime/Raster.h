#pragma once
// One drawing rasterized at one scale, as the compositor keeps it. A picture that is mostly
// clear (a sky of stars, a paper frame round an empty middle) keeps only its square tiles that
// hold something, so that it costs a fraction of its full size in memory and in painting.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/Damage.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class Raster {
public:
    static constexpr int TILE = 32;

    // Takes the drawn ARGB32 picture. sparse: it will only be painted pixel for pixel, so it
    // may be kept as tiles (a scaled paint would show seams between them).
    Raster(cairo_surface_t* drawn, bool sparse);
    // What a raster knows of its picture besides its pixels: enough to make it again from its
    // pixels alone, with no scan of its tiles (a raster let go and packed, coming back).
    struct Layout {
        int w = 0, h = 0;
        bool whole = true;
        std::vector<PixelRect> chunks;  // tiled: the runs of tiles kept, in order
        std::vector<int> tileChunk;
        std::vector<bool> tileOpaque;
        std::vector<PixelRect> drawn;
    };
    // Made again from its layout and its ARGB32 surfaces (the whole picture, or one per chunk
    // in the layout's order), which it takes.
    Raster(Layout layout, const std::vector<cairo_surface_t*>& surfaces);
    Layout layout() const;
    // Its surfaces as the layout orders them.
    std::vector<cairo_surface_t*> surfaces() const;
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    int width() const { return mW; }
    int height() const { return mH; }
    std::size_t bytes() const { return mBytes; }
    bool tiled() const { return !mWhole; }
    cairo_surface_t* whole() const { return mWhole; }  // the picture when it is kept whole
    // The whole picture as it was drawn, clear where no tile is kept (the caller destroys it).
    cairo_surface_t* picture() const;

    // Paints with its top-left at device (dx, dy) under cr's transform, which the caller has
    // set (translated there, scaled when not exact); area is the device rectangle being drawn,
    // used to skip tiles outside it when tiled (exact paints only).
    // replace: its pixels take the place of what is there instead of going over it.
    void paint(cairo_t* cr, double alpha, bool filtered, bool multiply, int dx, int dy, const PixelRect& area,
               bool replace = false) const;

    // Whether every pixel of r (raster coordinates) is opaque, so that nothing below it shows
    // there. Known only of pictures painted pixel for pixel; false for the others.
    bool opaqueOver(const PixelRect& r) const;

    // Rectangles (raster coordinates, whole tiles) that hold every pixel that is not clear: all
    // that painting it can change. The whole raster for pictures not kept sparse.
    const std::vector<PixelRect>& drawnRects() const { return mDrawn; }

    // The pixel (x, y) and those after it up to the end of its tile row; null when all of them
    // are clear.
    const std::uint32_t* pixels(int x, int y) const;
    // The pixels from (x, y) along its row that are kept side by side: count of them (at least
    // one), null when they are all clear. (x, y) must lie in the picture.
    const std::uint32_t* run(int x, int y, int& count) const;

private:
    struct Chunk {  // a run of tiles side by side in one tile row
        int x, y, w, h;
        cairo_surface_t* surface;
    };
    int mW = 0, mH = 0;
    std::size_t mBytes = 0;
    cairo_surface_t* mWhole = nullptr;
    std::vector<Chunk> mChunks;
    std::vector<int> mTileChunk;  // per tile: index into mChunks, or -1 when clear
    // Per tile: all of its pixels opaque, leaving out the clear pixel of margin that every
    // raster has round its drawing (exact pictures only; empty otherwise).
    std::vector<bool> mTileOpaque;
    std::vector<PixelRect> mDrawn;
    int mCols = 0;
};

}  // namespace rt
