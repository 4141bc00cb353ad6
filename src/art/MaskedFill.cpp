#include "art/MaskedFill.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// The device rectangle that the clip leaves to draw in, when the clip is nothing but whole pixels
// (or nothing at all); false when an edge of it cuts through pixels, where a mask would round
// the edge of the shape otherwise than a straight fill.
bool wholePixelClip(cairo_t* cr, int& x0, int& y0, int& x1, int& y1) {
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    bool whole = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1;
    if (whole) {
        const cairo_rectangle_t& r = list->rectangles[0];
        x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
        x1 = static_cast<int>(r.x + r.width), y1 = static_cast<int>(r.y + r.height);
        whole = x0 == r.x && y0 == r.y && x1 == r.x + r.width && y1 == r.y + r.height;
    }
    cairo_rectangle_list_destroy(list);
    return whole;
}

bool fillThroughMask(cairo_t* cr) {
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_pattern_get_type(cairo_get_source(cr)) == CAIRO_PATTERN_TYPE_SOLID || target != cairo_get_group_target(cr))
        return false;
    double ox, oy;
    cairo_surface_get_device_offset(target, &ox, &oy);
    if (ox != 0 || oy != 0) return false;

    // The path and the clip in device pixels.
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    cairo_identity_matrix(cr);
    int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    if (!wholePixelClip(cr, cx0, cy0, cx1, cy1)) {
        cairo_set_matrix(cr, &user);
        return false;
    }
    double ex0, ey0, ex1, ey1;
    cairo_path_extents(cr, &ex0, &ey0, &ex1, &ey1);  // what a fill covers lies within its points
    int x0 = std::max(cx0, static_cast<int>(std::floor(ex0))), y0 = std::max(cy0, static_cast<int>(std::floor(ey0)));
    int x1 = std::min(cx1, static_cast<int>(std::ceil(ex1))), y1 = std::min(cy1, static_cast<int>(std::ceil(ey1)));
    if (x1 <= x0 || y1 <= y0) {
        cairo_set_matrix(cr, &user);
        return true;  // nothing of the shape shows
    }
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, x1 - x0, y1 - y0);
    cairo_t* m = cairo_create(mask);
    cairo_translate(m, -x0, -y0);  // whole pixels: every point lands where it lay
    cairo_set_fill_rule(m, cairo_get_fill_rule(cr));
    cairo_set_antialias(m, cairo_get_antialias(cr));
    cairo_set_tolerance(m, cairo_get_tolerance(cr));
    cairo_append_path(m, path);
    cairo_fill(m);
    cairo_destroy(m);
    cairo_path_destroy(path);
    // The source keeps the user space it was set in.
    cairo_mask_surface(cr, mask, x0, y0);
    cairo_surface_destroy(mask);
    cairo_set_matrix(cr, &user);
    return true;
}

}  // namespace

void fillPreserve(cairo_t* cr) {
    if (!fillThroughMask(cr)) cairo_fill_preserve(cr);
}

}  // namespace art
