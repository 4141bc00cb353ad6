/*
 * Passes the fit of each reported text to a single replaceable watcher, and works out how far
 * words must shrink to fit a width.
 */
#include "runtime/TextFit.h"

#include <algorithm>

namespace rt {
namespace {
TextFitWatcher gWatcher;
}

void watchTextFit(TextFitWatcher watcher) { gWatcher = std::move(watcher); }

bool textFitWatched() { return static_cast<bool>(gWatcher); }

void reportTextFit(cairo_t* cr, std::string_view text, double natural, double room, double scale, const Rect& inkUser) {
    if (!gWatcher) return;
    double xs[4] = {inkUser.x, inkUser.x + inkUser.w, inkUser.x, inkUser.x + inkUser.w};
    double ys[4] = {inkUser.y, inkUser.y, inkUser.y + inkUser.h, inkUser.y + inkUser.h};
    // All four corners are transformed, since cr may be rotated; the result is the upright box
    // around them.
    double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        l = std::min(l, xs[i]);
        r = std::max(r, xs[i]);
        t = std::min(t, ys[i]);
        b = std::max(b, ys[i]);
    }
    gWatcher({std::string(text), natural, room, scale, {l, t, r - l, b - t}});
}

double shrinkScale(double natural, double room) {
    // Words 300 wide in a room of 150 get 0.5. The scale never exceeds 1, and a room of zero or
    // less leaves the size alone.
    return room > 0 && natural > room ? room / natural : 1.0;
}

}  // namespace rt
