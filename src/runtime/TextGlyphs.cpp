/*
 * Turns a laid-out line into display objects, one per glyph and coat, and holds the outline and
 * ink painting that whole texts use too. glyphParts takes the glyphs from the line and makes the
 * parts; each part works out its bounds and key once, in its constructor, and paints its glyph at
 * its own origin. Position stays out of the key, so the same glyph standing twice in a line has
 * the same key unless the box cuts it.
 */
#include "runtime/TextGlyphs.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>

namespace rt {
namespace {
constexpr double GLYPH_UNIT = PANGO_SCALE;

void useGlyphColour(cairo_t* cr, std::uint32_t c, double a = 1) {
    cairo_set_source_rgba(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0, a);
}

// Rectangles that only touch along an edge give an empty result.
Rect commonRect(const Rect& a, const Rect& b) {
    const double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    const double r = std::min(a.x + a.w, b.x + b.w), btm = std::min(a.y + a.h, b.y + b.h);
    if (r <= l || btm <= t) return {};
    return {l, t, r - l, btm - t};
}

// The description includes the absolute size, so one glyph number at two sizes gives two names.
std::string faceName(PangoFont* font) {
    PangoFontDescription* d = pango_font_describe_with_absolute_size(font);
    char* s = pango_font_description_to_string(d);
    std::string name(s);
    g_free(s);
    pango_font_description_free(d);
    return name;
}
}  // namespace

void paintOutline(cairo_t* cr, const TextStyle& style) {
    if (style.glowRadius <= 0) return;
    // A soft outline: wide translucent strokes under a crisp narrow one.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Widest first, so the opaque narrow stroke ends on top: a radius of 2 gives widths 6, 4 and
    // 2. The path is kept for the ink that follows.
    for (int pass = 3; pass >= 1; --pass) {
        useGlyphColour(cr, style.glowColor, pass == 1 ? 1.0 : 0.35);
        cairo_set_line_width(cr, style.glowRadius * 2 * pass / 2.0);
        cairo_stroke_preserve(cr);
    }
}

void paintInk(cairo_t* cr, const TextStyle& style) {
    useGlyphColour(cr, style.color);
    cairo_fill(cr);
}

// Takes its own reference to the font, because the placed glyph only borrows the pointer from the
// line's layout and the part may outlive that line.
GlyphPart::GlyphPart(const PlacedGlyph& glyph, Coat coat, const TextStyle& style, const Rect& room)
    : mFont(PANGO_FONT(g_object_ref(glyph.font))), mGlyph(glyph.glyph), mCoat(coat), mStyle(style) {
    mouseEnabled = false;
    PangoRectangle ink;
    pango_font_get_glyph_extents(mFont, mGlyph, &ink, nullptr);
    Rect b{ink.x / GLYPH_UNIT, ink.y / GLYPH_UNIT, ink.width / GLYPH_UNIT, ink.height / GLYPH_UNIT};
    if (b.empty()) return;  // a space
    // The widest stroke reaches half its width past the outline.
    const double reach = coat == Coat::Outline ? style.glowRadius * 1.5 : 0;
    mBounds = commonRect({b.x - reach, b.y - reach, b.w + 2 * reach, b.h + 2 * reach}, room);
    // A glyph wholly outside the room keeps empty bounds and no key, and glyphParts drops it.
    if (mBounds.empty()) return;
    char look[160];
    // The bounds belong in the key because a glyph cut at the box's edge is a different picture
    // from the whole one.
    std::snprintf(look, sizeof look, "|%u|%d|%06X|%g|%06X|%.4f,%.4f,%.4f,%.4f", mGlyph, static_cast<int>(coat),
                  static_cast<unsigned>(style.color), style.glowRadius, static_cast<unsigned>(style.glowColor), mBounds.x,
                  mBounds.y, mBounds.w, mBounds.h);
    mKey = "glyph|" + faceName(mFont) + look;
    mId = contentIdOf(mKey);
}

GlyphPart::~GlyphPart() { g_object_unref(mFont); }

void GlyphPart::paintContent(cairo_t* cr) const {
    cairo_save(cr);
    PangoGlyphString* one = pango_glyph_string_new();
    pango_glyph_string_set_size(one, 1);
    // Zeroed geometry puts the outline exactly at the origin; the glyph's offset in the line is
    // already in the part's x and y.
    one->glyphs[0] = PangoGlyphInfo{};
    one->glyphs[0].glyph = mGlyph;
    one->glyphs[0].attr.is_cluster_start = 1;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    pango_cairo_glyph_string_path(cr, mFont, one);
    pango_glyph_string_free(one);
    if (mCoat == Coat::Outline) {
        paintOutline(cr, mStyle);
        // The outline strokes leave the path in place, and cairo_restore does not reset it, so it
        // is cleared here. The ink's fill clears its own.
        cairo_new_path(cr);
    } else {
        paintInk(cr, mStyle);
    }
    cairo_restore(cr);
}

bool glyphParts(const TextLine& line, double x, double baseline, const TextStyle& style, double boxW, double boxH,
                std::vector<DisplayObjectPtr>& out) {
    out.clear();
    std::vector<PlacedGlyph> glyphs;
    if (!line.glyphs(glyphs)) return false;
    std::vector<GlyphPart::Coat> coats;
    if (style.glowRadius > 0) coats.push_back(GlyphPart::Coat::Outline);
    coats.push_back(GlyphPart::Coat::Ink);
    // Coats are the outer loop, so that no glyph's outline covers its neighbour's ink: "AB" with a
    // glow gives outline A, outline B, ink A, ink B.
    for (GlyphPart::Coat coat : coats)
        for (const PlacedGlyph& g : glyphs) {
            // The pen position also moves the box into the glyph's units: at px 30, a box 100 wide
            // runs from -30 to 70.
            const double px = x + g.x, py = baseline + g.y;
            // What the box holds, as the whole line's drawing is cut at its edges.
            auto part = std::make_shared<GlyphPart>(g, coat, style, Rect{-px, -py, boxW, boxH});
            if (!part->inked()) continue;
            part->x = px;
            part->y = py;
            out.push_back(std::move(part));
        }
    return true;
}

}  // namespace rt
