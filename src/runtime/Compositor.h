#pragma once
// Draws the display tree with cairo. Each drawing is rasterized once per (content, pixel scale)
// and kept in a cache that holds the most recently used rasters within a memory budget; a frame
// is composed from cached rasters. The window and the screenshots use this same code, so a
// screenshot is exactly what the window shows.
//
// The window keeps its frame from one tick to the next and composes only where something
// changed: every drawing shown is remembered with its raster, placement and alpha, and a
// drawing that moved, changed frame or look, came, went or changed place in the drawing order
// marks its old and new rectangles for drawing again.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Container.h"
#include "runtime/Damage.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class Compositor {
public:
    // Enough for every raster of a world at a large window, with room for the menus' rasters.
    static constexpr std::size_t DEFAULT_CACHE_BYTES = 24u << 20;

    explicit Compositor(std::size_t cacheBytes = DEFAULT_CACHE_BYTES);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Draws root onto cr, stage pixel (x, y) landing at device (ox + x * scale, oy + y * scale).
    void render(const DisplayObject& root, cairo_t* cr, double ox, double oy, double scale);
    // A whole stage picture of the given device size (letterboxed), on a black ground.
    cairo_surface_t* renderToSurface(const DisplayObject& root, double stageW, double stageH, int pixelW, int pixelH);
    // The same into an image surface that the caller keeps from frame to frame.
    void renderInto(const DisplayObject& root, double stageW, double stageH, cairo_surface_t* target);
    // Brings target, which showed the previous call's picture, up to date with root, drawing
    // only the rectangles that changed, and returns them (empty: nothing changed, nothing to
    // show). whole: target's pixels are not that picture (a new surface); it is drawn whole.
    const DamageRegion& composeChanges(const DisplayObject& root, double stageW, double stageH,
                                       cairo_surface_t* target, bool whole);
    // Writes the stage at 960 × 720 as PNG; false on failure.
    bool writePng(const DisplayObject& root, double stageW, double stageH, const std::string& file);

    std::size_t cachedBytes() const { return mBytes; }
    std::size_t cachedEntries() const { return mEntries.size(); }
    std::size_t cacheBudget() const { return mBudget; }
    void clearCache();

private:
    struct Entry {
        cairo_surface_t* surface;
        std::size_t bytes;
        std::list<std::string>::iterator lru;
        std::uint64_t usedInFrame;
    };
    // A drawing as it was last shown.
    struct Shown {
        const DisplayObject* node;
        std::weak_ptr<const DisplayObject> alive;  // tells a node from a later one at the same address
        std::string key;
        double dx, dy, rx, ry, alpha, groupAlpha;
        BlendMode blend;
        PixelRect rect;
        bool sameLook(const Shown& o) const;
    };
    void drawNode(const DisplayObject& node, cairo_t* cr, const Transform& parent, double parentAlpha);
    void collect(const DisplayObject& node, const Transform& parent, double chainAlpha, std::vector<Shown>& out);
    void findDamage(const std::vector<Shown>& now);
    cairo_surface_t* raster(const DisplayObject& node, const std::string& key, double qsx, double qsy);

    std::unordered_map<std::string, Entry> mEntries;
    std::list<std::string> mLru;
    std::size_t mBytes = 0, mBudget;
    std::uint64_t mFrameNo = 0;

    std::vector<Shown> mShown;                 // what the window's frame shows, in drawing order
    const DamageRegion* mCull = nullptr;       // while composing changes: skip what lies outside
    DamageRegion mDamage;
    cairo_surface_t* mLastTarget = nullptr;
    int mLastW = 0, mLastH = 0;
};

}  // namespace rt
