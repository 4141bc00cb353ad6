#include "runtime/Compositor.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace rt {
namespace {
// Scales are snapped to 1/32 steps so that a squashing floor reuses a few rasters.
double quantize(double s) {
    double q = std::round(std::fabs(s) * 32.0) / 32.0;
    return q < 1.0 / 32 ? 1.0 / 32 : q;
}

// Where a node's raster lands on the device: the raster is drawn at quantized scale (q) with a
// one-pixel margin, then painted at (dx, dy) stretched by (rx, ry) to the node's true scale.
struct Placement {
    double qsx, qsy, dx, dy, rx, ry;
    int w, h;  // raster size
    bool exact;
    PixelRect rect;  // device pixels the paint can touch
};

Placement place(const DisplayObject& node, const Transform& t) {
    Placement p;
    p.qsx = quantize(t.sx);
    p.qsy = quantize(t.sy);
    Rect b = node.contentBounds();
    p.w = static_cast<int>(std::ceil(b.w * p.qsx)) + 2;
    p.h = static_cast<int>(std::ceil(b.h * p.qsy)) + 2;
    p.rx = t.sx / p.qsx;
    p.ry = t.sy / p.qsy;
    p.dx = t.tx + b.x * t.sx - p.rx;
    p.dy = t.ty + b.y * t.sy - p.ry;
    p.exact = std::fabs(p.rx - 1) < 1e-6 && std::fabs(p.ry - 1) < 1e-6;
    if (p.exact) {
        p.dx = std::round(p.dx);
        p.dy = std::round(p.dy);
    }
    // A filtered (scaled) paint may bleed a pixel past the raster's edge.
    double x0 = p.dx, x1 = p.dx + p.w * p.rx, y0 = p.dy, y1 = p.dy + p.h * p.ry;
    int l = static_cast<int>(std::floor(std::min(x0, x1))) - 1, top = static_cast<int>(std::floor(std::min(y0, y1))) - 1;
    int r = static_cast<int>(std::ceil(std::max(x0, x1))) + 1, bot = static_cast<int>(std::ceil(std::max(y0, y1))) + 1;
    p.rect = {l, top, r - l, bot - top};
    return p;
}

// The device rectangle a faded group is drawn within.
PixelRect groupRect(const DisplayObject& node, const Transform& t) {
    Rect b = node.localBounds();
    double x0 = t.tx + b.x * t.sx, x1 = t.tx + (b.x + b.w) * t.sx;
    double y0 = t.ty + b.y * t.sy, y1 = t.ty + (b.y + b.h) * t.sy;
    int l = static_cast<int>(std::floor(std::min(x0, x1))) - 2, top = static_cast<int>(std::floor(std::min(y0, y1))) - 2;
    int r = static_cast<int>(std::ceil(std::max(x0, x1))) + 2, bot = static_cast<int>(std::ceil(std::max(y0, y1))) + 2;
    return {l, top, r - l, bot - top};
}

bool drawn(const DisplayObject& node) {
    return node.visible && node.alpha > 0 && node.scaleX != 0 && node.scaleY != 0;
}

bool isGroup(const DisplayObject& node) {
    return node.isContainer() && node.alpha < 1 && static_cast<const Container&>(node).numChildren() > 0;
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
        it->second.usedInFrame = mFrameNo;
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
    // Rasters of the frame being drawn stay even over budget: evicting them would draw them
    // again on every frame.
    while (mBytes + bytes > mBudget && !mLru.empty()) {
        auto old = mEntries.find(mLru.back());
        if (old->second.usedInFrame == mFrameNo) break;
        mBytes -= old->second.bytes;
        cairo_surface_destroy(old->second.surface);
        mEntries.erase(old);
        mLru.pop_back();
    }
    mLru.push_front(full);
    mEntries[full] = Entry{s, bytes, mLru.begin(), mFrameNo};
    mBytes += bytes;
    return s;
}

void Compositor::drawNode(const DisplayObject& node, cairo_t* cr, const Transform& parent, double parentAlpha) {
    if (!drawn(node)) return;
    Transform t = parent.then(node.x, node.y, node.scaleX, node.scaleY);
    double alpha = std::min(1.0, node.alpha);
    bool group = isGroup(node);
    double ownAlpha = group ? 1.0 : parentAlpha * alpha;
    if (group) {
        // The offscreen group covers only what the container draws, not the whole window: a
        // fading screen would otherwise cost a full-window surface every frame.
        PixelRect g = groupRect(node, t);
        if (mCull && !mCull->intersects(g)) return;
        cairo_save(cr);
        cairo_rectangle(cr, g.x, g.y, g.w, g.h);
        cairo_clip(cr);
        cairo_push_group(cr);
    }

    std::string key = node.contentKey();
    if (!key.empty()) {
        Placement p = place(node, t);
        cairo_surface_t* s = mCull && !mCull->intersects(p.rect) ? nullptr : raster(node, key, p.qsx, p.qsy);
        if (s) {
            cairo_save(cr);
            cairo_translate(cr, p.dx, p.dy);
            if (!p.exact) cairo_scale(cr, p.rx, p.ry);
            cairo_set_source_surface(cr, s, 0, 0);
            if (!p.exact) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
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
    ++mFrameNo;
    // The root's own placement is ignored: it is the stage.
    if (!root.isContainer()) return drawNode(root, cr, base, 1);
    for (auto& c : static_cast<const Container&>(root).children()) drawNode(*c, cr, base, 1);
}

cairo_surface_t* Compositor::renderToSurface(const DisplayObject& root, double stageW, double stageH, int pixelW,
                                             int pixelH) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixelW, pixelH);
    renderInto(root, stageW, stageH, s);
    return s;
}

void Compositor::renderInto(const DisplayObject& root, double stageW, double stageH, cairo_surface_t* target) {
    composeChanges(root, stageW, stageH, target, true);
}

bool Compositor::Shown::sameLook(const Shown& o) const {
    return dx == o.dx && dy == o.dy && rx == o.rx && ry == o.ry && alpha == o.alpha && groupAlpha == o.groupAlpha &&
           blend == o.blend && key == o.key;
}

void Compositor::collect(const DisplayObject& node, const Transform& parent, double chainAlpha,
                         std::vector<Shown>& out) {
    if (!drawn(node)) return;
    Transform t = parent.then(node.x, node.y, node.scaleX, node.scaleY);
    double alpha = std::min(1.0, node.alpha);
    std::string key = node.contentKey();
    if (!key.empty()) {
        Placement p = place(node, t);
        out.push_back(Shown{&node, node.weak_from_this(), std::move(key), p.dx, p.dy, p.rx, p.ry, alpha, chainAlpha,
                            node.blendMode, p.rect});
    }
    if (node.isContainer())
        for (auto& c : static_cast<const Container&>(node).children()) collect(*c, t, chainAlpha * alpha, out);
}

void Compositor::findDamage(const std::vector<Shown>& now) {
    std::unordered_map<const DisplayObject*, std::size_t> before;
    before.reserve(mShown.size());
    for (std::size_t i = 0; i < mShown.size(); ++i) before.emplace(mShown[i].node, i);
    std::vector<bool> kept(mShown.size(), false);
    std::size_t highest = 0;  // drawing order: a drawing now above one it was below must be drawn again
    bool any = false;
    for (const Shown& s : now) {
        auto it = before.find(s.node);
        const Shown* old = nullptr;
        if (it != before.end()) {
            const Shown& o = mShown[it->second];
            bool sameNode = !o.alive.owner_before(s.alive) && !s.alive.owner_before(o.alive);
            if (sameNode) {
                old = &o;
                kept[it->second] = true;
            }
        }
        bool inOrder = old && (!any || it->second > highest);
        if (old) {
            highest = any ? std::max(highest, it->second) : it->second;
            any = true;
        }
        if (old && inOrder && old->sameLook(s)) continue;
        mDamage.add(s.rect);
        if (old) mDamage.add(old->rect);
    }
    for (std::size_t i = 0; i < mShown.size(); ++i)
        if (!kept[i]) mDamage.add(mShown[i].rect);
}

const DamageRegion& Compositor::composeChanges(const DisplayObject& root, double stageW, double stageH,
                                               cairo_surface_t* target, bool whole) {
    int pixelW = cairo_image_surface_get_width(target), pixelH = cairo_image_surface_get_height(target);
    double scale = std::min(pixelW / stageW, pixelH / stageH);
    double ox = std::round((pixelW - stageW * scale) / 2), oy = std::round((pixelH - stageH * scale) / 2);
    whole = whole || target != mLastTarget || pixelW != mLastW || pixelH != mLastH;
    mLastTarget = target;
    mLastW = pixelW;
    mLastH = pixelH;

    std::vector<Shown> now;
    now.reserve(mShown.size() + 16);
    Transform base{ox, oy, scale, scale};
    if (root.isContainer())
        for (auto& c : static_cast<const Container&>(root).children()) collect(*c, base, 1, now);
    else
        collect(root, base, 1, now);

    mDamage.clear();
    PixelRect frame{0, 0, pixelW, pixelH};
    if (whole) mDamage.add(frame);
    else findDamage(now);
    mShown = std::move(now);
    if (mDamage.empty()) return mDamage;

    // Clip every rectangle to the frame; what lies wholly outside is dropped.
    DamageRegion clipped;
    for (const PixelRect& r : mDamage.rects()) clipped.add(r.clipped(frame));
    mDamage = clipped;
    if (mDamage.empty()) return mDamage;

    cairo_t* cr = cairo_create(target);
    for (const PixelRect& r : mDamage.rects()) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_rectangle(cr, ox, oy, stageW * scale, stageH * scale);
    cairo_clip(cr);
    mCull = whole ? nullptr : &mDamage;
    render(root, cr, ox, oy, scale);
    mCull = nullptr;
    cairo_destroy(cr);
    cairo_surface_flush(target);
    return mDamage;
}

bool Compositor::writePng(const DisplayObject& root, double stageW, double stageH, const std::string& file) {
    cairo_surface_t* s = renderToSurface(root, stageW, stageH, static_cast<int>(stageW), static_cast<int>(stageH));
    bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace rt
