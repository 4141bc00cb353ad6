#include "runtime/Damage.h"

#include <algorithm>
#include <limits>

namespace rt {

PixelRect PixelRect::united(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    int l = std::min(x, o.x), t = std::min(y, o.y);
    int r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
    return {l, t, r - l, b - t};
}

PixelRect PixelRect::clipped(const PixelRect& bounds) const {
    int l = std::max(x, bounds.x), t = std::max(y, bounds.y);
    int r = std::min(x + w, bounds.x + bounds.w), b = std::min(y + h, bounds.y + bounds.h);
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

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
// The parts of r outside e (which it overlaps): up to four rectangles, above, below, left, right.
int cutAround(const PixelRect& r, const PixelRect& e, PixelRect out[4]) {
    int n = 0;
    const int top = std::max(r.y, e.y), bottom = std::min(r.y + r.h, e.y + e.h);
    if (r.y < e.y) out[n++] = {r.x, r.y, r.w, e.y - r.y};
    if (r.y + r.h > e.y + e.h) out[n++] = {r.x, e.y + e.h, r.w, r.y + r.h - (e.y + e.h)};
    if (r.x < e.x) out[n++] = {r.x, top, e.x - r.x, bottom - top};
    if (r.x + r.w > e.x + e.w) out[n++] = {e.x + e.w, top, r.x + r.w - (e.x + e.w), bottom - top};
    return n;
}

bool contains(const PixelRect& e, const PixelRect& r) {
    return r.x >= e.x && r.y >= e.y && r.x + r.w <= e.x + e.w && r.y + r.h <= e.y + e.h;
}
}  // namespace

// The rectangles never overlap, so that every changed pixel is composed once. A rectangle
// added joins one it overlaps when their union costs no more than the two; otherwise only its
// parts outside that one are kept. Past the cap the cheapest pair is joined. Each join takes a
// rectangle out of the list for good, so the work of an add grows with the list, not with its
// square.
void DamageRegion::add(PixelRect r) { place(r, false); }

void DamageRegion::place(PixelRect r, bool absorb) {
    if (r.empty()) return;
    std::vector<PixelRect>& pending = mPending;
    pending.clear();
    pending.push_back(r);
    while (!pending.empty()) {
        PixelRect p = pending.back();
        pending.pop_back();
        bool placed = true;
        for (std::size_t i = 0; i < mRects.size(); ++i) {
            const PixelRect e = mRects[i];
            if (!e.intersects(p)) continue;
            placed = false;
            if (contains(e, p)) break;  // nothing new
            PixelRect u = e.united(p);
            if (absorb || u.area() <= e.area() + p.area()) {
                removeRect(i);
                pending.push_back(u);
            } else {
                PixelRect parts[4];
                int n = cutAround(p, e, parts);
                pending.insert(pending.end(), parts, parts + n);
            }
            break;
        }
        if (placed) pushRect(p);
    }
    while (static_cast<int>(mRects.size()) > MAX_RECTS) joinCheapestPair();
}

// What joining two rectangles adds: the area of their union beyond their own.
long long DamageRegion::growth(std::size_t i, std::size_t j) const {
    const PixelRect &a = mRects[i], &b = mRects[j];
    long long w = std::max(a.x + a.w, b.x + b.w) - std::min(a.x, b.x);
    long long h = std::max(a.y + a.h, b.y + b.h) - std::min(a.y, b.y);
    return w * h - a.area() - b.area();
}

// Every rectangle knows the one it would join most cheaply, kept up to date as rectangles come
// and go: finding the cheapest pair is one pass over the list, not a search of all pairs.
void DamageRegion::findPartner(std::size_t i) {
    mPartner[i] = {i, std::numeric_limits<long long>::max()};
    for (std::size_t j = 0; j < mRects.size(); ++j)
        if (j != i)
            if (long long g = growth(i, j); g < mPartner[i].growth) mPartner[i] = {j, g};
}

void DamageRegion::pushRect(const PixelRect& r) {
    const std::size_t k = mRects.size();
    mRects.push_back(r);
    mPartner.push_back({});
    findPartner(k);
    for (std::size_t i = 0; i < k; ++i)
        if (long long g = growth(i, k); g < mPartner[i].growth) mPartner[i] = {k, g};
}

void DamageRegion::removeRect(std::size_t gone) {
    const std::size_t last = mRects.size() - 1;
    mRects[gone] = mRects[last];
    mPartner[gone] = mPartner[last];
    mRects.pop_back();
    mPartner.pop_back();
    for (std::size_t i = 0; i < mRects.size(); ++i) {
        if (mPartner[i].with == gone) findPartner(i);  // its partner is gone
        else if (mPartner[i].with == last) mPartner[i].with = gone;  // moved into the gap
    }
}

void DamageRegion::joinCheapestPair() {
    std::size_t a = 0;
    for (std::size_t i = 1; i < mRects.size(); ++i)
        if (mPartner[i].growth < mPartner[a].growth) a = i;
    const std::size_t b = mPartner[a].with;
    const PixelRect u = mRects[a].united(mRects[b]);
    removeRect(std::max(a, b));
    removeRect(std::min(a, b));
    place(u, true);  // the union takes in whatever it now overlaps
}

bool DamageRegion::intersects(const PixelRect& r) const {
    return std::any_of(mRects.begin(), mRects.end(), [&](const PixelRect& e) { return e.intersects(r); });
}

long long DamageRegion::area() const {
    long long a = 0;
    for (auto& r : mRects) a += r.area();
    return a;
}

}  // namespace rt
