#include "runtime/TextLine.h"

#include <pango/pangocairo.h>

namespace rt {
namespace {
constexpr double UNIT = PANGO_SCALE;

// Unhinted metrics: the same words take the same room at every pixel scale, so a drawing laid out
// at the stage's size keeps its layout in any window.
void unhint(PangoContext* ctx) {
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(ctx, fo);
    cairo_font_options_destroy(fo);
    pango_context_set_round_glyph_positions(ctx, FALSE);
}
}  // namespace

TextLine::TextLine(cairo_t* cr, std::string_view text, const FontSpec& font) : mLayout(pango_cairo_create_layout(cr)) {
    unhint(pango_layout_get_context(mLayout));
    pango_layout_context_changed(mLayout);
    PangoFontDescription* desc = pango_font_description_new();
    // The family first, then the game's fallback; fontconfig fills in any letter both lack.
    pango_font_description_set_family(desc, (font.family + ",DejaVu Sans").c_str());
    pango_font_description_set_weight(desc, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(desc, font.size * UNIT);
    pango_layout_set_font_description(mLayout, desc);
    pango_font_description_free(desc);
    pango_layout_set_single_paragraph_mode(mLayout, TRUE);
    pango_layout_set_text(mLayout, text.data(), static_cast<int>(text.size()));

    PangoRectangle ink, logical;
    pango_layout_get_extents(mLayout, &ink, &logical);
    mAscent = pango_layout_get_baseline(mLayout) / UNIT;
    mAdvance = logical.width / UNIT;
    mHeight = logical.height / UNIT;
    mInk = {ink.x / UNIT, ink.y / UNIT - mAscent, ink.width / UNIT, ink.height / UNIT};
}

TextLine::~TextLine() { g_object_unref(mLayout); }

void TextLine::addPath(cairo_t* cr, double x, double baseline) const {
    cairo_move_to(cr, x, baseline - mAscent);
    pango_cairo_layout_path(cr, mLayout);
}

void TextLine::show(cairo_t* cr, double x, double baseline) const {
    cairo_move_to(cr, x, baseline - mAscent);
    pango_cairo_show_layout(cr, mLayout);
    cairo_new_path(cr);
}

}  // namespace rt
