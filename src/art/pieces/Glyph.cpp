#include "art/pieces/Glyph.h"

namespace art::emblems {

Glyph::Glyph(Pen& pen, const Color& fill) : mPen(pen), mFill(fill) {}

Glyph::~Glyph() {
    for (Part& p : mParts) cairo_path_destroy(p.path);
}

namespace {
// Paths are kept in device space, so that parts built in a turned frame land where they were
// built while the rim and fills are painted in the glyph's own frame.
cairo_path_t* copyDevicePath(cairo_t* cr) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_path_t* p = cairo_copy_path(cr);
    cairo_restore(cr);
    return p;
}
void appendDevicePath(cairo_t* cr, const cairo_path_t* p) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_append_path(cr, p);
    cairo_restore(cr);
}
}  // namespace

Glyph& Glyph::record(Kind kind, const Color& c, double width, bool seam) {
    cairo_t* cr = mPen.cr();
    mParts.push_back({copyDevicePath(cr), kind, c, width, seam});
    cairo_new_path(cr);
    return *this;
}

void Glyph::draw() {
    cairo_t* cr = mPen.cr();
    const Color ink = Color::hex(pal::INK);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_push_group(cr);
    // The rim: every part inked twice as wide as the outline, so that the fills laid over it
    // leave ink only outside the union.
    ink.use(cr);
    for (const Part& p : mParts) {
        if (p.kind == Kind::Hole) continue;
        cairo_new_path(cr);
        appendDevicePath(cr, p.path);
        cairo_set_line_width(cr, p.kind == Kind::Fill ? 2 * OUTLINE : p.width + 2 * OUTLINE);
        cairo_stroke(cr);
    }
    for (const Part& p : mParts) {
        if (p.kind == Kind::Hole) continue;
        cairo_new_path(cr);
        appendDevicePath(cr, p.path);
        p.colour.use(cr);
        if (p.kind == Kind::Fill) {
            cairo_fill_preserve(cr);
            if (p.seam) {
                ink.use(cr);
                cairo_set_line_width(cr, OUTLINE);
                cairo_stroke(cr);
            }
        } else {
            cairo_set_line_width(cr, p.width);
            cairo_stroke_preserve(cr);
            if (p.seam) {
                // a line drawn over other parts keeps its own rim
                cairo_push_group(cr);
                ink.use(cr);
                cairo_set_line_width(cr, p.width + 2 * OUTLINE);
                cairo_stroke_preserve(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                cairo_set_line_width(cr, p.width);
                cairo_stroke(cr);
                cairo_pop_group_to_source(cr);
                cairo_paint(cr);
            }
        }
        cairo_new_path(cr);
    }
    cairo_pattern_t* body = cairo_pop_group(cr);

    bool holes = false;
    for (const Part& p : mParts) holes |= p.kind == Kind::Hole;
    if (!holes) {
        cairo_set_source(cr, body);
        cairo_paint(cr);
    } else {
        cairo_push_group(cr);
        cairo_set_source(cr, body);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        for (const Part& p : mParts) {
            if (p.kind != Kind::Hole) continue;
            cairo_new_path(cr);
            appendDevicePath(cr, p.path);
            cairo_fill(cr);
        }
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // The cut edges are inked only where the figure was, so a bite out of a rim stays open.
        cairo_push_group(cr);
        ink.use(cr);
        cairo_set_line_width(cr, OUTLINE * 1.5);
        for (const Part& p : mParts) {
            if (p.kind != Kind::Hole) continue;
            cairo_new_path(cr);
            appendDevicePath(cr, p.path);
            cairo_stroke(cr);
        }
        cairo_pop_group_to_source(cr);
        cairo_mask(cr, body);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    cairo_pattern_destroy(body);
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace art::emblems
