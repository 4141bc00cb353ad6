#pragma once
// Draws the display tree with cairo. Each drawing is rasterized once per (content, pixel scale)
// and kept in a cache; a frame is composed from cached rasters. The window and the screenshots
// use this same code, so a screenshot is exactly what the window shows.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "runtime/Container.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class Compositor {
public:
    explicit Compositor(std::size_t cacheBytes = 384u << 20);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Draws root onto cr, stage pixel (x, y) landing at device (ox + x * scale, oy + y * scale).
    void render(const DisplayObject& root, cairo_t* cr, double ox, double oy, double scale);
    // A whole stage picture of the given device size (letterboxed), on a black ground.
    cairo_surface_t* renderToSurface(const DisplayObject& root, double stageW, double stageH, int pixelW, int pixelH);
    // The same into an image surface that the caller keeps from frame to frame.
    void renderInto(const DisplayObject& root, double stageW, double stageH, cairo_surface_t* target);
    // Writes the stage at 960 × 720 as PNG; false on failure.
    bool writePng(const DisplayObject& root, double stageW, double stageH, const std::string& file);

    std::size_t cachedBytes() const { return mBytes; }
    std::size_t cachedEntries() const { return mEntries.size(); }
    void clearCache();

private:
    struct Entry {
        cairo_surface_t* surface;
        std::size_t bytes;
        std::list<std::string>::iterator lru;
    };
    void drawNode(const DisplayObject& node, cairo_t* cr, const Transform& parent, double parentAlpha);
    cairo_surface_t* raster(const DisplayObject& node, const std::string& key, double qsx, double qsy);

    std::unordered_map<std::string, Entry> mEntries;
    std::list<std::string> mLru;
    std::size_t mBytes = 0, mBudget;
};

}  // namespace rt
