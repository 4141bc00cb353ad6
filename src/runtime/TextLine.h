#pragma once
// One line of text laid out by Pango in a fontconfig family: accents, ligatures and Cyrillic come
// out right, and a letter the family lacks is taken from a matching face that has it (DejaVu at
// the last). Measures are in the user units of the cairo context it was made for; the layout does
// not hint its metrics, so a text measures the same at every window size.
#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Geometry.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoFont PangoFont;

namespace rt {

// A glyph of a set line: which face, which glyph of it, and where its origin lies from the pen
// on the baseline.
struct PlacedGlyph {
    PangoFont* font = nullptr;  // the layout's own: valid while the line lives
    unsigned glyph = 0;
    double x = 0, y = 0;
};

struct FontSpec {
    std::string family = "Comic Neue";
    double size = 20;  // the em, in user units (as cairo_set_font_size)
    bool bold = true;
};

class TextLine {
public:
    TextLine(cairo_t* cr, std::string_view text, const FontSpec& font);
    ~TextLine();
    TextLine(const TextLine&) = delete;
    TextLine& operator=(const TextLine&) = delete;

    double advance() const { return mAdvance; }  // how far the pen moves: the width for alignment
    // The inked box relative to the pen on the baseline (y negative above it).
    const Rect& ink() const { return mInk; }
    double ascent() const { return mAscent; }  // from the top of the line to its baseline
    double height() const { return mHeight; }  // from one line to the next

    // The glyph outlines added to cr's path with the pen at (x, baseline).
    void addPath(cairo_t* cr, double x, double baseline) const;
    // The glyphs filled in cr's source with the pen at (x, baseline).
    void show(cairo_t* cr, double x, double baseline) const;
    // The line's glyphs, left to right. False when a letter has no glyph in any
    // face (it shows as a box of its code) and nothing was listed.
    bool glyphs(std::vector<PlacedGlyph>& out) const;

private:
    PangoLayout* mLayout;
    double mAdvance = 0, mAscent = 0, mHeight = 0;
    Rect mInk;
};

}  // namespace rt
