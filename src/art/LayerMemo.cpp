/*
 * Renders a layer into an image once, then paints that image whenever the key, the matrix and the
 * sub-pixel offset match exactly. A miss stores a new entry at the front of a shared list and a
 * hit moves its entry there, so both end at the same paint step. One mutex guards the list, which
 * owns the surfaces.
 */
#include "art/LayerMemo.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <mutex>

namespace art {
namespace {

struct Layer {
    std::string key;
    double xx, yx, xy, yy, fx, fy;  // the matrix, with only the fraction of its translation
    int ox, oy;                     // the layer's corner relative to the whole-pixel translation
    cairo_surface_t* surface;
};

std::mutex gMutex;
std::list<Layer> gLayers;  // most recently painted first

void drop(std::list<Layer>::iterator it) {
    cairo_surface_destroy(it->surface);
    gLayers.erase(it);
}

}  // namespace

void paintMemoLayer(cairo_t* cr, const std::string& key, const rt::Rect& bounds,
                    const std::function<void(cairo_t*)>& draw) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Splitting off whole pixels lets a layer moved by whole pixels still match: -2.25 gives wx =
    // -3 and fx = 0.75, the same fraction as 5.75.
    const double wx = std::floor(m.x0), wy = std::floor(m.y0);
    const double fx = m.x0 - wx, fy = m.y0 - wy;

    // Held while draw runs too, so draw must not call back into these functions: the mutex is not
    // recursive.
    std::lock_guard<std::mutex> lock(gMutex);
    auto it = std::find_if(gLayers.begin(), gLayers.end(), [&](const Layer& l) {
        return l.key == key && l.xx == m.xx && l.yx == m.yx && l.xy == m.xy && l.yy == m.yy && l.fx == fx && l.fy == fy;
    });
    if (it == gLayers.end()) {
        // The layer's device rectangle, from the corners of its bounds, with a pixel to spare
        // for antialiasing.
        cairo_matrix_t frac = m;
        frac.x0 = fx;
        frac.y0 = fy;
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (double cx : {bounds.x, bounds.x + bounds.w})
            for (double cy : {bounds.y, bounds.y + bounds.h}) {
                double px = cx, py = cy;
                cairo_matrix_transform_point(&frac, &px, &py);
                x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
            }
        // Corners from 10.2 to 20.5 give ox = 9 and w = 22 - 9 = 13.
        const int ox = static_cast<int>(std::floor(x0)) - 1, oy = static_cast<int>(std::floor(y0)) - 1;
        const int w = static_cast<int>(std::ceil(x1)) + 1 - ox, h = static_cast<int>(std::ceil(y1)) + 1 - oy;
        // Such a layer goes straight to cr and is not kept, so the next call draws it again.
        if (w <= 0 || h <= 0 || w > 4096 || h > 4096) {
            draw(cr);
            return;
        }
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* lc = cairo_create(s);
        cairo_matrix_t placed = frac;
        placed.x0 -= ox;
        placed.y0 -= oy;
        cairo_set_matrix(lc, &placed);
        draw(lc);
        cairo_destroy(lc);
        cairo_surface_flush(s);
        gLayers.push_front({key, m.xx, m.yx, m.xy, m.yy, fx, fy, ox, oy, s});
        while (static_cast<int>(gLayers.size()) > MEMO_LAYERS) drop(std::prev(gLayers.end()));
        it = gLayers.begin();
    } else if (it != gLayers.begin()) {
        // Relinks the entry without copying it, which keeps the order that eviction from the back
        // relies on.
        gLayers.splice(gLayers.begin(), gLayers, it);
        it = gLayers.begin();
    }
    cairo_save(cr);
    // The image already has the matrix applied, and its whole-pixel offset means that it is not
    // resampled.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, it->surface, wx + it->ox, wy + it->oy);
    cairo_paint(cr);
    cairo_restore(cr);
}

int memoLayersKept() {
    std::lock_guard<std::mutex> lock(gMutex);
    return static_cast<int>(gLayers.size());
}

void clearMemoLayers() {
    std::lock_guard<std::mutex> lock(gMutex);
    while (!gLayers.empty()) drop(gLayers.begin());
}

}  // namespace art
