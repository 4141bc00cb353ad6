#pragma once
// A text whose words change often (the clock, the score) shown as its glyphs: each glyph of a
// face, size and look is drawn once, and the compositor places the pictures where the line sets
// them, so the clock's next second draws nothing new. The glyphs are those the whole line is
// shaped into (kerning, the fallback face of letters the family lacks), each painted as the
// whole line paints it: an outlined text shows all its glyphs' outlines under all their ink.
#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/TextLine.h"
#include "runtime/TextStyle.h"

namespace rt {

class GlyphPart : public DisplayObject {
public:
    enum class Coat { Outline, Ink };
    // The glyph with its origin at this object's (0, 0), cut to `room` (this object's units).
    GlyphPart(const PlacedGlyph& glyph, Coat coat, const TextStyle& style, const Rect& room);
    ~GlyphPart() override;

    bool inked() const { return !mBounds.empty(); }
    Rect contentBounds() const override { return mBounds; }
    std::string contentKey() const override { return mKey; }
    std::uint64_t contentId() const override { return mId; }
    void paintContent(cairo_t* cr) const override;
    bool placedFinely() const override { return true; }
    std::string className() const override { return "GlyphPart"; }

private:
    PangoFont* mFont;
    unsigned mGlyph;
    Coat mCoat;
    TextStyle mStyle;
    Rect mBounds;
    std::string mKey;
    std::uint64_t mId = 0;
};

// How a text paints the glyph outlines on cr's path: its outline (the path kept), its ink (the
// path used up).
void paintOutline(cairo_t* cr, const TextStyle& style);
void paintInk(cairo_t* cr, const TextStyle& style);

// The parts that show a line set with its pen at (x, baseline) of a box w × h: outlines first
// when the style has them, then the ink. False (and nothing) when the line has a letter no face
// has, which only the whole line's drawing shows.
bool glyphParts(const TextLine& line, double x, double baseline, const TextStyle& style, double boxW, double boxH,
                std::vector<DisplayObjectPtr>& out);

}  // namespace rt
