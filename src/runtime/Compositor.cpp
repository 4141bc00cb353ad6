#include "runtime/Compositor.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace rt {
namespace {
// Scales are snapped to 1/32 steps so that a squashing floor reuses a few rasters.
double quantize(double s) {
    double q = std::round(std::fabs(s) * 32.0) / 32.0;
    return q < 1.0 / 32 ? 1.0 / 32 : q;
}
}  // namespace

Compositor::Compositor(std::size_t cacheBytes) : mBudget(cacheBytes) {}
Compositor::~Compositor() { clearCache(); }

void Compositor::clearCache() {
    for (auto& [k, e] : mEntries) cairo_surface_destroy(e.surface);
    mEntries.clear();
    mLru.clear();
    mBytes = 0;
}

cairo_surface_t* Compositor::raster(const DisplayObject& node, const std::string& key, double qsx, double qsy) {
    char scale[48];
    std::snprintf(scale, sizeof scale, "@%.5f,%.5f", qsx, qsy);
    std::string full = key + scale;
    if (auto it = mEntries.find(full); it != mEntries.end()) {
        mLru.splice(mLru.begin(), mLru, it->second.lru);
        return it->second.surface;
    }
    Rect b = node.contentBounds();
    int w = static_cast<int>(std::ceil(b.w * qsx)) + 2;
    int h = static_cast<int>(std::ceil(b.h * qsy)) + 2;
    if (w > 8192 || h > 8192) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, 1, 1);
    cairo_scale(cr, qsx, qsy);
    cairo_translate(cr, -b.x, -b.y);
    node.paintContent(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);

    std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(s)) * h;
    while (mBytes + bytes > mBudget && !mLru.empty()) {
        auto old = mEntries.find(mLru.back());
        mBytes -= old->second.bytes;
        cairo_surface_destroy(old->second.surface);
        mEntries.erase(old);
        mLru.pop_back();
    }
    mLru.push_front(full);
    mEntries[full] = Entry{s, bytes, mLru.begin()};
    mBytes += bytes;
    return s;
}

void Compositor::drawNode(const DisplayObject& node, cairo_t* cr, const Transform& parent, double parentAlpha) {
    if (!node.visible || node.alpha <= 0 || node.scaleX == 0 || node.scaleY == 0) return;
    Transform t = parent.then(node.x, node.y, node.scaleX, node.scaleY);
    double alpha = std::min(1.0, node.alpha);
    bool group = node.isContainer() && alpha < 1 && static_cast<const Container&>(node).numChildren() > 0;
    double ownAlpha = group ? 1.0 : parentAlpha * alpha;
    if (group) {
        // The offscreen group covers only what the container draws, not the whole window: a
        // fading screen would otherwise cost a full-window surface every frame.
        Rect b = node.localBounds();
        double x0 = t.tx + b.x * t.sx, x1 = t.tx + (b.x + b.w) * t.sx;
        double y0 = t.ty + b.y * t.sy, y1 = t.ty + (b.y + b.h) * t.sy;
        double l = std::floor(std::min(x0, x1)) - 2, top = std::floor(std::min(y0, y1)) - 2;
        cairo_save(cr);
        cairo_rectangle(cr, l, top, std::ceil(std::max(x0, x1)) + 2 - l, std::ceil(std::max(y0, y1)) + 2 - top);
        cairo_clip(cr);
        cairo_push_group(cr);
    }

    std::string key = node.contentKey();
    if (!key.empty()) {
        double qsx = quantize(t.sx), qsy = quantize(t.sy);
        if (cairo_surface_t* s = raster(node, key, qsx, qsy)) {
            Rect b = node.contentBounds();
            double dx = t.tx + b.x * t.sx - 1 * (t.sx / qsx);
            double dy = t.ty + b.y * t.sy - 1 * (t.sy / qsy);
            cairo_save(cr);
            double rx = t.sx / qsx, ry = t.sy / qsy;
            bool exact = std::fabs(rx - 1) < 1e-6 && std::fabs(ry - 1) < 1e-6;
            if (exact) {
                dx = std::round(dx);
                dy = std::round(dy);
            }
            cairo_translate(cr, dx, dy);
            if (!exact) cairo_scale(cr, rx, ry);
            cairo_set_source_surface(cr, s, 0, 0);
            if (!exact) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            if (node.blendMode == BlendMode::Multiply) cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
            if (ownAlpha >= 1) cairo_paint(cr);
            else cairo_paint_with_alpha(cr, ownAlpha);
            cairo_restore(cr);
        }
    }
    if (node.isContainer())
        for (auto& c : static_cast<const Container&>(node).children()) drawNode(*c, cr, t, ownAlpha);

    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, parentAlpha * alpha);
        cairo_restore(cr);
    }
}

void Compositor::render(const DisplayObject& root, cairo_t* cr, double ox, double oy, double scale) {
    Transform base{ox, oy, scale, scale};
    // The root's own placement is ignored: it is the stage.
    if (!root.isContainer()) return drawNode(root, cr, base, 1);
    std::string key = root.contentKey();
    for (auto& c : static_cast<const Container&>(root).children()) drawNode(*c, cr, base, 1);
}

cairo_surface_t* Compositor::renderToSurface(const DisplayObject& root, double stageW, double stageH, int pixelW,
                                             int pixelH) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixelW, pixelH);
    renderInto(root, stageW, stageH, s);
    return s;
}

void Compositor::renderInto(const DisplayObject& root, double stageW, double stageH, cairo_surface_t* target) {
    int pixelW = cairo_image_surface_get_width(target), pixelH = cairo_image_surface_get_height(target);
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    double scale = std::min(pixelW / stageW, pixelH / stageH);
    double ox = std::round((pixelW - stageW * scale) / 2), oy = std::round((pixelH - stageH * scale) / 2);
    cairo_rectangle(cr, ox, oy, stageW * scale, stageH * scale);
    cairo_clip(cr);
    render(root, cr, ox, oy, scale);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

bool Compositor::writePng(const DisplayObject& root, double stageW, double stageH, const std::string& file) {
    cairo_surface_t* s = renderToSurface(root, stageW, stageH, static_cast<int>(stageW), static_cast<int>(stageH));
    bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace rt
