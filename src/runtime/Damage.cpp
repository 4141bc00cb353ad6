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

void DamageRegion::add(PixelRect r) {
    if (r.empty()) return;
    // Joining with an overlapping rectangle that the union barely grows keeps the list short;
    // a joined rectangle may now overlap others, so look again.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < mRects.size(); ++i) {
            const PixelRect& e = mRects[i];
            if (!e.intersects(r)) continue;
            PixelRect u = e.united(r);
            if (u.area() <= e.area() + r.area()) {
                r = u;
                mRects.erase(mRects.begin() + static_cast<long>(i));
                joined = true;
                break;
            }
        }
    }
    mRects.push_back(r);
    while (static_cast<int>(mRects.size()) > MAX_RECTS) joinCheapestPair();
}

void DamageRegion::joinCheapestPair() {
    // Called for every rectangle past the cap (the list is then one over it), so kept tight:
    // each area is taken once, and a union is measured without being built.
    const std::size_t n = std::min(mRects.size(), static_cast<std::size_t>(MAX_RECTS + 1));
    long long areas[MAX_RECTS + 1];
    for (std::size_t i = 0; i < n; ++i) areas[i] = mRects[i].area();
    std::size_t bi = 0, bj = 1;
    long long best = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < n; ++i) {
        const PixelRect& a = mRects[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            const PixelRect& b = mRects[j];
            long long w = std::max(a.x + a.w, b.x + b.w) - std::min(a.x, b.x);
            long long h = std::max(a.y + a.h, b.y + b.h) - std::min(a.y, b.y);
            long long growth = w * h - areas[i] - areas[j];
            if (growth < best) best = growth, bi = i, bj = j;
        }
    }
    mRects[bi] = mRects[bi].united(mRects[bj]);
    mRects.erase(mRects.begin() + static_cast<long>(bj));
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
