#include "runtime/Compositor.h"

#include "runtime/Translate.h"

#include <cairo.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "runtime/Clock.h"
#include "runtime/RasterDiff.h"
#include "runtime/RowBlend.h"

namespace rt {
namespace {
// Scales are snapped to 1/32 steps so that a squashing floor reuses a few rasters.
double quantize(double s) {
    double q = std::round(std::fabs(s) * 32.0) / 32.0;
    return q < 1.0 / 32 ? 1.0 / 32 : q;
}

PixelRect outward(double x0, double y0, double x1, double y1, int margin) {
    int l = static_cast<int>(std::floor(std::min(x0, x1))) - margin;
    int t = static_cast<int>(std::floor(std::min(y0, y1))) - margin;
    int r = static_cast<int>(std::ceil(std::max(x0, x1))) + margin;
    int b = static_cast<int>(std::ceil(std::max(y0, y1))) + margin;
    return {l, t, r - l, b - t};
}

// The device rectangle a faded group is drawn within.
PixelRect groupRect(const DisplayObject& node, const Transform& t) {
    Rect b = node.localBounds();
    return outward(t.tx + b.x * t.sx, t.ty + b.y * t.sy, t.tx + (b.x + b.w) * t.sx, t.ty + (b.y + b.h) * t.sy, 2);
}

bool drawn(const DisplayObject& node) {
    return node.visible && node.alpha > 0 && node.scaleX != 0 && node.scaleY != 0;
}

// Whether the scale is one the rasters are drawn at, so that they are painted pixel for pixel.
bool exactScale(double scale, double quantized) { return std::fabs(scale / quantized - 1) < 1e-6; }

bool isGroup(const DisplayObject& node) {
    if (node.alpha >= 1) return false;
    // A faded text of glyphs fades as one picture: its ink does not show its outline through.
    if (const auto* over = node.shownOver(); over && !over->empty()) return true;
    return node.isContainer() && static_cast<const Container&>(node).numChildren() > 0;
}
}  // namespace

Compositor::Compositor(std::size_t cacheBytes, std::size_t packedBytes)
    : mBudget(cacheBytes), mBaseBudget(cacheBytes), mBasePacked(packedBytes), mPacked(packedBytes) {}

std::size_t Compositor::scaledBudget(std::size_t bytes, double scale) {
    const double area = scale * scale;
    return area <= 1 ? bytes : static_cast<std::size_t>(static_cast<double>(bytes) * area);
}
std::size_t Compositor::packedBudget(std::size_t bytes, double scale) {
    return scale <= 1 ? bytes : static_cast<std::size_t>(static_cast<double>(bytes) * scale);
}

Compositor::~Compositor() { clearCache(); }

void Compositor::dropPending() {
    if (mPending.picture) cairo_surface_destroy(mPending.picture);
    mPending = {};
}

void Compositor::clearCache() {
    dropPending();
    mEntries.clear();
    mLru.clear();
    mDiffs.clear();
    mMoves.clear();
    mPacked.clear();
    mBytes = 0;
}

// A raster painted pixel for pixel may be tiled, one painted scaled may not: they are kept apart.
std::uint64_t Compositor::rasterKeyOf(const Shown& s) {
    // Scales are whole 32nds (see quantize): the key counts them.
    auto sx = static_cast<std::uint64_t>(std::lround(s.qsx * 32)), sy = static_cast<std::uint64_t>(std::lround(s.qsy * 32));
    return combineIds(s.key, ((sx << 33) | (sy << 1) | (s.exact ? 0 : 1)) ^ (std::uint64_t{s.phase} << 58));
}

void Compositor::rasterSize(const DisplayObject& node, double qsx, double qsy, int& w, int& h) {
    const Rect b = node.contentBounds();
    const int room = node.placedFinely() ? 3 : 2;
    w = static_cast<int>(std::ceil(b.w * qsx)) + room;
    h = static_cast<int>(std::ceil(b.h * qsy)) + room;
}

const Raster* Compositor::raster(const Shown& shown) {
    const std::uint64_t full = shown.rasterKey;
    if (auto it = mEntries.find(full); it != mEntries.end()) {
        mLru.splice(mLru.begin(), mLru, it->second.lru);
        it->second.usedInFrame = mFrameNo;
        return it->second.raster.get();
    }
    const DisplayObject& node = *shown.node;
    int w = 0, h = 0;
    rasterSize(node, shown.qsx, shown.qsy, w, h);
    if (w > 8192 || h > 8192) return nullptr;
    if (std::unique_ptr<Raster> back = mPacked.unpack(full)) {
        ++mUnpacked;
        return keep(full, std::move(back));
    }
    cairo_surface_t* s = nullptr;
    if (mPending.picture && mPending.key == full) {
        // Shown before it was all prepared: the rest of its parts now.
        s = mPending.picture;
        paintParts(node, shown.qsx, shown.qsy, shown.phase, s, mPending.next, mPending.parts);
        mPending = {};
    } else {
        s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        ++mRasterized;
        mEverRasterized.insert(full);
        paintParts(node, shown.qsx, shown.qsy, shown.phase, s, 0, node.contentParts());
    }
    return keep(full, s, shown.exact);
}

void Compositor::paintParts(const DisplayObject& node, double qsx, double qsy, int phase, cairo_surface_t* s, int from,
                            int to) {
    Rect b = node.contentBounds();
    for (int part = from; part < to; ++part) {
        cairo_t* cr = cairo_create(s);
        cairo_translate(cr, 1 + (phase & 3) / 4.0, 1 + (phase >> 2) / 4.0);
        cairo_scale(cr, qsx, qsy);
        cairo_translate(cr, -b.x, -b.y);
        if (to - from == 1 && node.contentParts() == 1) node.paintContent(cr);
        else node.paintContentPart(cr, part);
        cairo_destroy(cr);
    }
    cairo_surface_flush(s);
}

const Raster* Compositor::keep(std::uint64_t full, cairo_surface_t* s, bool exact) {
    return keep(full, std::make_unique<Raster>(s, exact));
}

const Raster* Compositor::keep(std::uint64_t full, std::unique_ptr<Raster> raster) {
    std::size_t bytes = raster->bytes();
    // Rasters shown in the last two seconds stay even over budget, up to half as much again:
    // evicting them would unpack or draw them again on every round of a short loop (the stars,
    // a breath). Past that only the rasters of the frame being drawn stay.
    while (mBytes + bytes > mBudget && !mLru.empty()) {
        auto old = mEntries.find(mLru.back());
        const std::uint64_t keep = 2 * (mBytes + bytes) > 3 * mBudget ? 1 : RECENT_FRAMES;
        if (old->second.usedInFrame + keep > mFrameNo) break;
        letGo(old->first, *old->second.raster);
        mEntries.erase(old);
        mLru.pop_back();
    }
    mLru.push_front(full);
    const Raster* kept = raster.get();
    mEntries[full] = Entry{std::move(raster), mLru.begin(), mFrameNo};
    mBytes += bytes;
    return kept;
}

bool Compositor::packable(const Raster& r) const {
    return static_cast<std::size_t>(r.width()) * static_cast<std::size_t>(r.height()) * 4 <= mPackableBytes;
}

// A raster leaving the cache is packed on its way out (a still screen never pays for packing).
void Compositor::letGo(std::uint64_t key, const Raster& r) {
    if (packable(r) && !mPacked.contains(key)) mPacked.pack(key, r);
    mBytes -= r.bytes();
    mDroppedBytes += r.bytes();
}

void Compositor::dropStale() {
    // From the least recently shown up: past the first one shown within the packed span, none
    // is stale (the list is in order of use).
    for (auto it = mLru.end(); it != mLru.begin();) {
        --it;
        auto old = mEntries.find(*it);
        const std::uint64_t shown = old->second.usedInFrame;
        if (shown + STALE_PACKED_FRAMES >= mFrameNo) break;
        const Raster& r = *old->second.raster;
        if (shown + STALE_FRAMES >= mFrameNo && (!packable(r) || r.bytes() <= SMALL_BYTES)) continue;
        letGo(old->first, *old->second.raster);
        mEntries.erase(old);
        it = mLru.erase(it);
    }
#ifdef __GLIBC__
    // The small rasters of a screen gone (twinkles, badges) leave holes all through the heap;
    // once they add up, their pages go back to the system too.
    if (mDroppedBytes >= TRIM_BYTES) {
        malloc_trim(0);
        mDroppedBytes = 0;
    }
#endif
}

Compositor::Shown Compositor::placed(const DisplayObject& node, std::uint64_t key, const Transform& t, double stretchX,
                                    double stretchY) {
    Shown s{&node, node.weak_from_this(), key};
    s.qsx = quantize(t.sx / stretchX);
    s.qsy = quantize(t.sy / stretchY);
    Rect b = node.contentBounds();
    s.rx = t.sx / s.qsx;
    s.ry = t.sy / s.qsy;
    s.dx = t.tx + b.x * t.sx - s.rx;
    s.dy = t.ty + b.y * t.sy - s.ry;
    s.exact = std::fabs(s.rx - 1) < 1e-6 && std::fabs(s.ry - 1) < 1e-6;
    return s;
}

void Compositor::collectHidden(const DisplayObject& node, const Transform& parent) {
    if (node.scaleX == 0 || node.scaleY == 0) return;
    Transform t = parent.then(node.x, node.y, node.scaleX, node.scaleY);
    if (std::uint64_t key = node.contentId(); key && !node.contentTurn() && !node.paintsDirect()) {
        Shown s = placed(node, key, t);
        s.rasterKey = rasterKeyOf(s);
        if (auto it = mEntries.find(s.rasterKey); it != mEntries.end()) {
            if (it->second.ahead) {  // prepared for a scene still to come: it stays
                it->second.usedInFrame = mFrameNo;
                mLru.splice(mLru.begin(), mLru, it->second.lru);
            }
        } else if (!mEverRasterized.count(s.rasterKey) || (mPending.picture && s.rasterKey == mPending.key)) {
            mHidden.push_back(std::move(s));
        }
    }
    if (node.isContainer())
        for (auto& c : static_cast<const Container&>(node).children()) collectHidden(*c, t);
}

// The first hidden drawing of the frame that fits in the cache without pushing out a picture
// shown in the last two seconds (a scene gone makes room for the next).
void Compositor::prepareOneHidden() {
    if (mPending.picture) {
        // The drawing in parts being prepared: its next part, while it is still hidden as it was.
        auto it = std::find_if(mHidden.begin(), mHidden.end(), [&](const Shown& s) { return s.rasterKey == mPending.key; });
        if (it == mHidden.end()) return dropPending();
        paintParts(*it->node, mPending.qsx, mPending.qsy, 0, mPending.picture, mPending.next, mPending.next + 1);
        if (++mPending.next < mPending.parts) return;
        cairo_surface_t* done = mPending.picture;
        const std::uint64_t key = mPending.key;
        const bool exact = mPending.exact;
        mPending = {};
        keep(key, done, exact);
        mEntries.find(key)->second.ahead = true;
        return;
    }
    if (mHidden.empty()) return;
    std::size_t room = mBudget > mBytes ? mBudget - mBytes : 0;
    for (auto it = mLru.rbegin(); it != mLru.rend(); ++it) {
        const Entry& e = mEntries.find(*it)->second;
        if (e.usedInFrame + RECENT_FRAMES > mFrameNo) break;
        room += e.raster->bytes();
    }
    for (const Shown& s : mHidden) {
        if (mEverRasterized.count(s.rasterKey) || mEntries.count(s.rasterKey)) continue;
        Rect b = s.node->contentBounds();
        const double w = std::ceil(b.w * s.qsx) + 2, h = std::ceil(b.h * s.qsy) + 2;
        if (w > 8192 || h > 8192 || w * h * 4 > static_cast<double>(room)) continue;
        ++mPreparedAhead;
        if (const int parts = s.node->contentParts(); parts > 1) {
            // Too slow for one frame: a part now, the others in the frames after.
            mPending = {s.rasterKey, s.node->weak_from_this(),
                        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h)),
                        1, parts, s.qsx, s.qsy, s.exact};
            ++mRasterized;
            mEverRasterized.insert(s.rasterKey);
            paintParts(*s.node, s.qsx, s.qsy, 0, mPending.picture, 0, 1);
            return;
        }
        const std::uint64_t before = mRasterized;
        raster(s);
        if (mRasterized == before) {
            --mPreparedAhead;
            return;
        }
        mEntries.find(s.rasterKey)->second.ahead = true;
        return;
    }
}

void Compositor::collect(const DisplayObject& node, const Transform& parent, double chainAlpha, double paintAlpha) {
    if (!drawn(node)) {
        if (mPreparing > 0 || node.prepareHidden) collectHidden(node, parent);
        return;
    }
    Transform t = parent.then(node.x, node.y, node.scaleX, node.scaleY);
    if (node.prepareHidden) ++mPreparing;
    const double stretchX = mStretchX, stretchY = mStretchY;
    if (node.stretchesPicture) {
        mStretchX *= node.scaleX;
        mStretchY *= node.scaleY;
    }
    double alpha = std::min(1.0, node.alpha);
    bool group = isGroup(node);
    double ownAlpha = group ? 1.0 : paintAlpha * alpha;
    std::size_t open = mSteps.size();
    if (group) {
        // The offscreen group covers only what the container draws, not the whole window: a
        // fading screen would otherwise cost a full-window surface every frame.
        mSteps.push_back({Step::Open, 0, groupRect(node, t)});
        mOpenGroups.push_back(open);
    }

    if (std::uint64_t key = node.contentId()) {
        // The raster is drawn at the quantized scale with a one-pixel margin, then painted
        // stretched to the node's true scale.
        Shown s = placed(node, key, t, mStretchX, mStretchY);
        int w = 0, h = 0;
        rasterSize(node, s.qsx, s.qsy, w, h);
        std::optional<Turn> turn = node.contentTurn();
        // A turned drawing is filtered, and never tiled: a turned tile would show its seams.
        s.direct = node.paintsDirect() && !turn;
        s.place = t;
        s.exact = s.exact && !turn && !s.direct;
        if (s.exact && node.placedFinely()) {
            // To the nearest quarter: the raster at the pixel below, the picture shifted in it.
            const int qx = static_cast<int>(std::lround((s.dx - std::floor(s.dx)) * 4));
            const int qy = static_cast<int>(std::lround((s.dy - std::floor(s.dy)) * 4));
            s.dx = std::floor(s.dx) + (qx == 4 ? 1 : 0);
            s.dy = std::floor(s.dy) + (qy == 4 ? 1 : 0);
            s.phase = static_cast<std::uint8_t>((qx & 3) | (qy & 3) << 2);
        } else if (s.exact) {
            s.dx = std::round(s.dx);
            s.dy = std::round(s.dy);
        }
        s.alpha = alpha;
        s.groupAlpha = chainAlpha;
        s.paintAlpha = ownAlpha;
        s.blend = node.blendMode;
        // A filtered (scaled) paint may bleed a pixel past the raster's edge.
        s.rect = outward(s.dx, s.dy, s.dx + w * s.rx, s.dy + h * s.ry, s.exact ? 0 : 1);
        if (turn) placeTurned(s, *turn, t, w, h);
        // A turned drawing may reach past its group's unturned bounds.
        if (s.turned)
            for (std::size_t g : mOpenGroups) mSteps[g].rect = mSteps[g].rect.united(s.rect);
        s.rasterKey = rasterKeyOf(s);
        // Shown counts as used, painted again or not: a still background must not go stale.
        if (auto it = mEntries.find(s.rasterKey); it != mEntries.end()) {
            it->second.usedInFrame = mFrameNo;
            it->second.ahead = false;
            mLru.splice(mLru.begin(), mLru, it->second.lru);
        }
        mSteps.push_back({Step::Paint, mShown.size()});
        mShown.push_back(std::move(s));
    }
    if (const auto* over = node.shownOver()) {
        Transform at = t;
        if (exactScale(t.sx, quantize(t.sx)) && exactScale(t.sy, quantize(t.sy))) {
            at.tx = std::round(at.tx);
            at.ty = std::round(at.ty);
        }
        for (auto& p : *over) collect(*p, at, chainAlpha * alpha, ownAlpha);
    }
    if (node.isContainer())
        for (auto& c : static_cast<const Container&>(node).children()) collect(*c, t, chainAlpha * alpha, ownAlpha);

    if (group) {
        mOpenGroups.pop_back();
        mSteps[open].close = mSteps.size();
        mSteps.push_back({Step::Close, 0, {}, paintAlpha * alpha});
    }
    if (node.prepareHidden) --mPreparing;
    mStretchX = stretchX;
    mStretchY = stretchY;
}

// The turn in device pixels: about the pivot's device point, by the angle as the node's own
// (possibly unequal or mirrored) scale shows it: T(p) · S · R · S⁻¹ · T(−p).
void Compositor::placeTurned(Shown& s, const Turn& turn, const Transform& t, int w, int h) {
    double c = std::cos(turn.angle), n = std::sin(turn.angle);
    double xx = c, xy = -n * t.sx / t.sy, yx = n * t.sy / t.sx, yy = c;
    double px = t.tx + turn.px * t.sx, py = t.ty + turn.py * t.sy;
    s.turned = true;
    double m[6] = {xx, yx, xy, yy, px - xx * px - xy * py, py - yx * px - yy * py};
    std::copy(m, m + 6, s.turn);
    double l = 1e300, top = 1e300, r = -1e300, b = -1e300;
    for (double cx : {s.dx, s.dx + w * s.rx})
        for (double cy : {s.dy, s.dy + h * s.ry}) {
            double X = m[0] * cx + m[2] * cy + m[4], Y = m[1] * cx + m[3] * cy + m[5];
            l = std::min(l, X), r = std::max(r, X), top = std::min(top, Y), b = std::max(b, Y);
        }
    s.rect = outward(l, top, r, b, 1);
}

// The last step, outside any faded group, whose drawing is opaque over all of the area: what
// lies below it is hidden there, so the area is drawn from it on. mSteps.size() when none is.
std::size_t Compositor::coveringStep(const PixelRect& area, const Rect& stage) {
    const std::size_t none = mSteps.size();
    if (area.x < stage.x || area.y < stage.y || area.x + area.w > stage.x + stage.w || area.y + area.h > stage.y + stage.h)
        return none;  // the bars beside the stage stay black
    int depth = 0;
    for (std::size_t i = mSteps.size(); i-- > 0;) {
        const Step& step = mSteps[i];
        if (step.kind == Step::Close) ++depth;
        else if (step.kind == Step::Open) --depth;
        else if (depth == 0) {
            const Shown& s = mShown[step.shown];
            if (!s.exact || s.turned || s.paintAlpha < 1 || s.blend != BlendMode::Normal || !s.rect.intersects(area))
                continue;
            const Raster* r = raster(s);
            int x = static_cast<int>(s.dx), y = static_cast<int>(s.dy);
            if (r && r->opaqueOver({area.x - x, area.y - y, area.w, area.h})) return i;
        }
    }
    return none;
}

void Compositor::play(cairo_t* cr, const PixelRect& area, const Rect& stage) {
    const std::size_t cover = coveringStep(area, stage), none = mSteps.size();
    // The drawings painted pixel for pixel outside faded groups are composed in rows of our own;
    // the others (scaled, turned, multiplying, painted straight, in a faded group) by the
    // rasterizer, in their turn. Rows need the stage's edges on whole pixels.
    const bool wholeStage = stage.x == std::floor(stage.x) && stage.y == std::floor(stage.y) &&
                            stage.w == std::floor(stage.w) && stage.h == std::floor(stage.h);
    const PixelRect inner = area.clipped({static_cast<int>(stage.x), static_cast<int>(stage.y),
                                          static_cast<int>(stage.w), static_cast<int>(stage.h)});
    const bool rows = wholeStage && !inner.empty() && mRows.begin(cairo_get_target(cr), inner);
    bool clipped = false;  // cr is clipped to the area within the stage
    auto byRasterizer = [&] {
        if (rows) mRows.compose();
        if (clipped) return;
        cairo_save(cr);
        cairo_rectangle(cr, area.x, area.y, area.w, area.h);
        cairo_clip(cr);
        cairo_rectangle(cr, stage.x, stage.y, stage.w, stage.h);
        cairo_clip(cr);
        clipped = true;
    };
    if (cover == none) {
        cairo_save(cr);
        cairo_rectangle(cr, area.x, area.y, area.w, area.h);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);  // the ground, and the bars beside the stage
        cairo_paint(cr);
        cairo_restore(cr);
    }
    for (std::size_t i = cover == none ? 0 : cover; i < none; ++i) {
        const Step& step = mSteps[i];
        if (step.kind == Step::Open) {
            if (!step.rect.intersects(area)) {
                i = step.close;  // nothing of the group lies here
                continue;
            }
            if (rows && groupInRows(i, area)) {
                mRows.openGroup(step.rect);  // its drawings follow, up to its close
                continue;
            }
            // The whole group, up to its close, is the rasterizer's.
            byRasterizer();
            paintStep(cr, i, area, cover);
            for (const std::size_t close = step.close; ++i <= close;) {
                const Step& in = mSteps[i];
                if (in.kind == Step::Open && !in.rect.intersects(area)) i = in.close;
                else paintStep(cr, i, area, cover);
            }
            --i;
            continue;
        }
        if (step.kind == Step::Close) {
            mRows.closeGroup(fadeWeight(step.alpha));  // of a group composed in rows
            continue;
        }
        const Shown& s = mShown[step.shown];
        if (!s.rect.intersects(area)) continue;
        if (rows && inRows(s)) {
            if (const Raster* r = raster(s))
                mRows.add(*r, static_cast<int>(s.dx), static_cast<int>(s.dy), fadeWeight(s.paintAlpha), i == cover);
            continue;
        }
        byRasterizer();
        paintStep(cr, i, area, cover);
    }
    if (rows) mRows.compose();
    if (clipped) cairo_restore(cr);
}

bool Compositor::inRows(const Shown& s) { return s.exact && !s.turned && !s.direct && s.blend == BlendMode::Normal; }

// Whether every drawing of the faded group opened at step open that paints in area can be
// composed in rows.
bool Compositor::groupInRows(std::size_t open, const PixelRect& area) const {
    for (std::size_t i = open + 1; i < mSteps[open].close; ++i) {
        const Step& step = mSteps[i];
        if (step.kind == Step::Open && !step.rect.intersects(area)) i = step.close;
        else if (step.kind == Step::Paint && mShown[step.shown].rect.intersects(area) && !inRows(mShown[step.shown]))
            return false;
    }
    return true;
}

// One step painted by the rasterizer, within cr's clip.
void Compositor::paintStep(cairo_t* cr, std::size_t i, const PixelRect& area, std::size_t cover) {
    const Step& step = mSteps[i];
    if (step.kind == Step::Open) {
        cairo_save(cr);
        cairo_rectangle(cr, step.rect.x, step.rect.y, step.rect.w, step.rect.h);
        cairo_clip(cr);
        cairo_push_group(cr);
        return;
    }
    if (step.kind == Step::Close) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, step.alpha);
        cairo_restore(cr);
        return;
    }
    const Shown& s = mShown[step.shown];
    if (!s.rect.intersects(area)) return;
    if (s.direct) return paintDirect(cr, s);
    const Raster* r = raster(s);
    if (!r) return;
    if (s.turned && s.blend == BlendMode::Normal && r->whole()) {
        // The turn after the placement: picture pixels to device pixels in one matrix.
        const double* t = s.turn;
        const double m[6] = {t[0] * s.rx, t[1] * s.rx, t[2] * s.ry, t[3] * s.ry,
                             t[0] * s.dx + t[2] * s.dy + t[4], t[1] * s.dx + t[3] * s.dy + t[5]};
        PixelRect within = area.clipped(s.rect);
        mTurned.paint(cr, r->whole(), m, s.paintAlpha, within);
        return;
    }
    cairo_save(cr);
    if (s.turned) {
        cairo_matrix_t m;
        cairo_matrix_init(&m, s.turn[0], s.turn[1], s.turn[2], s.turn[3], s.turn[4], s.turn[5]);
        cairo_transform(cr, &m);
    }
    cairo_translate(cr, s.dx, s.dy);
    if (!s.exact) cairo_scale(cr, s.rx, s.ry);
    // The covering drawing replaces what was there; painted over it, its opaque pixels
    // would come out the same.
    r->paint(cr, s.paintAlpha, !s.exact, s.blend == BlendMode::Multiply, static_cast<int>(s.dx), static_cast<int>(s.dy),
             area, i == cover);
    cairo_restore(cr);
}

// A plain fill or gradient painted where it lies, within its bounds, as its raster would show.
void Compositor::paintDirect(cairo_t* cr, const Shown& s) {
    cairo_save(cr);
    cairo_translate(cr, s.place.tx, s.place.ty);
    cairo_scale(cr, s.place.sx, s.place.sy);
    Rect b = s.node->contentBounds();
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
    const bool plain = s.paintAlpha >= 1 && s.blend == BlendMode::Normal;
    if (!plain) cairo_push_group(cr);
    s.node->paintContent(cr);
    if (!plain) {
        cairo_pop_group_to_source(cr);
        if (s.blend == BlendMode::Multiply) cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_paint_with_alpha(cr, s.paintAlpha);
    }
    cairo_restore(cr);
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

bool Compositor::Shown::samePlace(const Shown& o) const {
    return dx == o.dx && dy == o.dy && phase == o.phase && rx == o.rx && ry == o.ry && qsx == o.qsx && qsy == o.qsy && alpha == o.alpha &&
           groupAlpha == o.groupAlpha && paintAlpha == o.paintAlpha && blend == o.blend && turned == o.turned &&
           std::equal(turn, turn + 6, o.turn);
}

bool Compositor::Shown::movedOnly(const Shown& o, int& mx, int& my) const {
    if (!exact || !o.exact || turned || o.turned || direct || o.direct || rasterKey != o.rasterKey) return false;
    if (alpha != o.alpha || groupAlpha != o.groupAlpha || paintAlpha != o.paintAlpha || blend != o.blend) return false;
    // Placed exactly, a drawing lies on whole pixels.
    const double ddx = dx - o.dx, ddy = dy - o.dy;
    if (std::fabs(ddx) > MAX_SPOTTED_MOVE || std::fabs(ddy) > MAX_SPOTTED_MOVE) return false;
    mx = static_cast<int>(ddx);
    my = static_cast<int>(ddy);
    return mx == ddx && my == ddy && (mx || my);
}

// A drawing moved on by a few whole pixels changes the frame only where its picture differs
// from itself shifted by the move; the same drawing drifts by the same step tick after tick.
bool Compositor::addMovedSpots(const Shown& now, int mx, int my) {
    const std::uint64_t move = combineIds(now.rasterKey, static_cast<std::uint64_t>((mx + 64) << 8 | (my + 64)));
    auto known = mMoves.find(move);
    if (known == mMoves.end()) {
        const Raster* r = raster(now);  // drawn this frame in any case
        if (!r) return false;
        if (mMoves.size() >= MAX_MOVES) mMoves.clear();
        known = mMoves.emplace(move, movedSpots(*r, mx, my)).first;
    }
    int ox = static_cast<int>(now.dx), oy = static_cast<int>(now.dy);
    for (const PixelRect& r : known->second) mDamage.add({r.x + ox, r.y + oy, r.w, r.h});
    return true;
}

bool Compositor::addChangedSpots(const Shown& old, const Shown& now) {
    if (!now.exact) return false;
    const std::uint64_t from = old.rasterKey, to = now.rasterKey;
    std::pair<std::uint64_t, std::uint64_t> pair{from, to};
    auto known = mDiffs.find(pair);
    if (known == mDiffs.end()) {
        const Raster* b = raster(now);  // drawn this frame in any case
        auto a = mEntries.find(from);
        if (!b || a == mEntries.end()) return false;
        std::optional<std::vector<PixelRect>> spots = changedTiles(*a->second.raster, *b);
        if (!spots) return false;
        if (mDiffs.size() >= MAX_DIFFS) mDiffs.clear();
        known = mDiffs.emplace(pair, std::move(*spots)).first;
    }
    int ox = static_cast<int>(now.dx), oy = static_cast<int>(now.dy);
    for (const PixelRect& r : known->second) mDamage.add({r.x + ox, r.y + oy, r.w, r.h});
    return true;
}

void Compositor::findDamage(const std::vector<Shown>& before) {
    // The drawings of the frame before, by node (kept from frame to frame for its memory).
    auto& index = mBeforeIndex;
    index.clear();
    index.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) index.emplace(before[i].node, i);
    std::vector<bool> kept(before.size(), false);
    std::size_t highest = 0;  // drawing order: a drawing now above one it was below is drawn again
    bool any = false;
    for (const Shown& s : mShown) {
        auto it = index.find(s.node);
        const Shown* old = nullptr;
        if (it != index.end()) {
            const Shown& o = before[it->second];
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
        if (old && inOrder && old->samePlace(s)) {
            if (old->key == s.key) continue;
            // Another picture of a drawing that stayed put: only where the pictures differ.
            if (addChangedSpots(*old, s)) continue;
        }
        int mx = 0, my = 0;
        if (old && inOrder && s.movedOnly(*old, mx, my) && addMovedSpots(s, mx, my)) continue;
        addDrawn(s, true);
        if (old) addDrawn(*old, false);
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!kept[i]) addDrawn(before[i], false);
}

const std::vector<PixelRect>& Compositor::drawnSpotsOf(const Shown& s, const Raster& r) {
    // Kept with the moves, under a key no move has.
    const std::uint64_t key = combineIds(s.rasterKey, 0xD7A3);
    auto known = mMoves.find(key);
    if (known == mMoves.end()) {
        if (mMoves.size() >= MAX_MOVES) mMoves.clear();
        known = mMoves.emplace(key, drawnSpots(r)).first;
    }
    return known->second;
}

// Where a drawing that came, went or moved paints: the pixels of its picture that hold
// something, when the picture is at hand (a cloud drifting by leaves the sky round its puffs
// alone, a selection frame its middle), else all of its rectangle.
void Compositor::addDrawn(const Shown& s, bool current) {
    const Raster* r = nullptr;
    if (s.exact && s.rect.intersects({0, 0, mLastW, mLastH})) {
        if (current) r = raster(s);  // it is painted this frame in any case
        else if (auto it = mEntries.find(s.rasterKey); it != mEntries.end()) r = it->second.raster.get();
    }
    if (!r) return mDamage.add(s.rect);
    int ox = static_cast<int>(s.dx), oy = static_cast<int>(s.dy);
    for (const PixelRect& d : drawnSpotsOf(s, *r)) mDamage.add({d.x + ox, d.y + oy, d.w, d.h});
}

const DamageRegion& Compositor::composeChanges(const DisplayObject& root, double stageW, double stageH,
                                               cairo_surface_t* target, bool whole) {
    int pixelW = cairo_image_surface_get_width(target), pixelH = cairo_image_surface_get_height(target);
    double scale = std::min(pixelW / stageW, pixelH / stageH);
    double ox = std::round((pixelW - stageW * scale) / 2), oy = std::round((pixelH - stageH * scale) / 2);
    whole = whole || target != mLastTarget || pixelW != mLastW || pixelH != mLastH;
    if (wordsEdition() != mWordsEdition) {
        // The player chose another language: every raster of words is out of date.
        mWordsEdition = wordsEdition();
        clearCache();
        whole = true;
    }
    if (scale != mScale) {
        // A world's full-screen layers alone are a few MiB at twice the stage's pixels: budgets
        // made for the stage's own size would turn its pictures over on every round of a loop.
        mScale = scale;
        mBudget = scaledBudget(mBaseBudget, scale);
        mPackableBytes = scaledBudget(PackedRasters::MAX_PICTURE_BYTES, scale);
        mPacked.setMaxPicture(mPackableBytes);
        mPacked.setBudget(packedBudget(mBasePacked, scale));
    }
    mLastTarget = target;
    mLastW = pixelW;
    mLastH = pixelH;
    ++mFrameNo;

    std::vector<Shown> before = std::move(mShown);
    mShown.clear();
    mShown.reserve(before.size() + 16);
    mSteps.clear();
    mHidden.clear();
    Transform base{ox, oy, scale, scale};
    // The root's own placement is ignored: it is the stage.
    if (root.isContainer())
        for (auto& c : static_cast<const Container&>(root).children()) collect(*c, base, 1, 1);
    else
        collect(root, base, 1, 1);

    if (mFrameNo % Clock::TICKS_PER_SECOND == 0) dropStale();
    mDamage.clear();
    PixelRect frame{0, 0, pixelW, pixelH};
    if (whole) mDamage.add(frame);
    else findDamage(before);
    before.clear();
    if (mDamage.empty()) {
        prepareOneHidden();
        return mDamage;
    }

    mDamage.clip(frame);

    cairo_t* cr = cairo_create(target);
    // Each rectangle on its own: a faded group then needs no bigger offscreen picture than it.
    Rect stage{ox, oy, stageW * scale, stageH * scale};
    for (const PixelRect& r : mDamage.rects()) play(cr, r, stage);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    prepareOneHidden();
    return mDamage;
}

bool Compositor::writePng(const DisplayObject& root, double stageW, double stageH, const std::string& file) {
    cairo_surface_t* s = renderToSurface(root, stageW, stageH, static_cast<int>(stageW), static_cast<int>(stageH));
    bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace rt
