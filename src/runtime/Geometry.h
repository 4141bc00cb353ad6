#pragma once
#include <algorithm>

namespace rt {

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
        return {l, t, r - l, b - t};
    }
};

// A drawing turned about a point of its own coordinates (px, py) by angle radians, clockwise on
// the screen (y points down).
struct Turn {
    double angle = 0, px = 0, py = 0;
};

// Position and scale of a node relative to the stage: stage = local * scale + offset.
struct Transform {
    double tx = 0, ty = 0, sx = 1, sy = 1;
    Transform then(double x, double y, double scaleX, double scaleY) const {
        return {tx + x * sx, ty + y * sy, sx * scaleX, sy * scaleY};
    }
    void apply(double& px, double& py) const {
        px = tx + px * sx;
        py = ty + py * sy;
    }
    bool invert(double& px, double& py) const {
        if (sx == 0 || sy == 0) return false;
        px = (px - tx) / sx;
        py = (py - ty) / sy;
        return true;
    }
};

}  // namespace rt
