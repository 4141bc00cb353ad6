#include "runtime/TextLine.h"

#include <pango/pangocairo.h>

#include <map>
#include <utility>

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
// The face fontconfig gives for a family, kept for the run of the game.
PangoFont* faceOf(const std::string& family, bool bold) {
    static std::map<std::pair<std::string, bool>, PangoFont*> faces;
    auto key = std::make_pair(family, bold);
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    static PangoContext* ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, family.c_str());
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(desc, 20 * UNIT);
    PangoFont* face = pango_context_load_font(ctx, desc);
    pango_font_description_free(desc);
    return faces[key] = face;
}

// Whether the family's own face has every letter of the text. A line with letters it lacks
// (Cyrillic in the game's Latin faces) is set wholly in the fallback, so that its words never mix
// two faces; a sign or a dash it lacks is taken from the fallback alone.
bool familyCovers(const std::string& family, bool bold, std::string_view text) {
    PangoFont* face = faceOf(family, bold);
    if (!face) return false;
    const std::string s(text);
    for (const char* p = s.c_str(); *p; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (g_unichar_isalpha(c) && !pango_font_has_char(face, c)) return false;
    }
    return true;
}
// Every word of the line in the fallback face; figures and the signs between them stay in the
// family's, as the figures of the HUD and the times are in every language.
void setWordsInFallback(PangoLayout* layout, std::string_view text) {
    PangoAttrList* attrs = pango_attr_list_new();
    std::size_t runStart = 0;
    bool inWords = false;
    auto close = [&](std::size_t end) {
        if (!inWords || end <= runStart) return;
        PangoAttribute* a = pango_attr_family_new("DejaVu Sans");
        a->start_index = static_cast<guint>(runStart);
        a->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attrs, a);
    };
    const char* begin = text.data();
    const char* end = begin + text.size();
    for (const char* p = begin; p < end; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        const bool word = g_unichar_isalpha(c);
        const bool between = !word && !g_unichar_isdigit(c);
        if (word && !inWords) {
            runStart = static_cast<std::size_t>(p - begin);
            inWords = true;
        } else if (!word && !between && inWords) {
            close(static_cast<std::size_t>(p - begin));
            inWords = false;
        }
    }
    close(text.size());
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
}
}  // namespace

TextLine::TextLine(cairo_t* cr, std::string_view text, const FontSpec& font) : mLayout(pango_cairo_create_layout(cr)) {
    unhint(pango_layout_get_context(mLayout));
    pango_layout_context_changed(mLayout);
    PangoFontDescription* desc = pango_font_description_new();
    // The family, else the game's fallback; fontconfig fills in any letter both lack.
    pango_font_description_set_family(desc, (font.family + ",DejaVu Sans").c_str());
    pango_font_description_set_weight(desc, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(desc, font.size * UNIT);
    pango_layout_set_font_description(mLayout, desc);
    pango_font_description_free(desc);
    pango_layout_set_single_paragraph_mode(mLayout, TRUE);
    pango_layout_set_text(mLayout, text.data(), static_cast<int>(text.size()));
    if (!familyCovers(font.family, font.bold, text)) setWordsInFallback(mLayout, text);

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

bool TextLine::glyphs(std::vector<PlacedGlyph>& out) const {
    out.clear();
    PangoLayoutLine* line = pango_layout_get_line_readonly(mLayout, 0);
    if (!line) return true;
    int pen = 0;
    for (GSList* r = line->runs; r; r = r->next) {  // in the order they are shown
        const auto* run = static_cast<const PangoGlyphItem*>(r->data);
        const PangoGlyphString* set = run->glyphs;
        for (int i = 0; i < set->num_glyphs; ++i) {
            const PangoGlyphInfo& g = set->glyphs[i];
            if (g.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                out.clear();
                return false;
            }
            if (g.glyph != PANGO_GLYPH_EMPTY)
                out.push_back({run->item->analysis.font, g.glyph, (pen + g.geometry.x_offset) / UNIT,
                               g.geometry.y_offset / UNIT});
            pen += g.geometry.width;
        }
    }
    return true;
}

void TextLine::show(cairo_t* cr, double x, double baseline) const {
    cairo_move_to(cr, x, baseline - mAscent);
    pango_cairo_show_layout(cr, mLayout);
    cairo_new_path(cr);
}

}  // namespace rt
