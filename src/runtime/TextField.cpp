/*
 * Lays a text out in a fixed box and shows it either as one drawing or as separate glyph parts.
 * settle does the layout for both ways. shownOver decides between them, and contentKey asks it
 * first: while glyph parts show the text the key is empty, otherwise the key describes the whole
 * drawing that paintContent makes. Both answers are cached beside copies of the text and style
 * they were made from.
 */
#include "runtime/TextField.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "runtime/TextFit.h"
#include "runtime/TextGlyphs.h"
#include "runtime/TextLine.h"

namespace rt {
namespace {
// Where the lines of a text stand in its box, and the size they are set at.
struct Setting {
    struct Line {
        std::unique_ptr<TextLine> set;
        double x = 0, baseline = 0;
    };
    double natural = 0, scale = 1;
    std::vector<Line> lines;
};

Setting settle(cairo_t* cr, const std::string& text, const TextStyle& style, double boxW, double boxH) {
    Setting out;
    FontSpec font{style.font, style.size, style.bold};
    std::vector<std::string> words;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) words.push_back(line);
    // The widest line sets the scale for the whole text, so all lines keep one size.
    for (const std::string& l : words) out.natural = std::max(out.natural, TextLine(cr, l, font).advance());
    // A line shrinks until it fits with its glow, which would be cut off at the box's edge.
    const double glow = style.glowRadius * 1.5;
    if (style.shrinkToFit) out.scale = shrinkScale(out.natural, boxW - 2 * glow);
    font.size *= out.scale;
    // getline yields nothing for an empty text; one empty line keeps front() below valid.
    if (words.empty()) words.push_back({});
    const TextLine probe(cr, words.front(), font);
    const double lineH = probe.height();
    const double total = lineH * static_cast<double>(words.size());
    // Centres the block of lines by the first line's height: two lines of 15 in a box 40 high
    // start at 5, and the first baseline lies one ascent below that.
    double y = (boxH - total) / 2 + probe.ascent();
    for (const std::string& l : words) {
        auto set = std::make_unique<TextLine>(cr, l, font);
        double x = 0;
        if (style.align == TextAlign::Center) x = (boxW - set->advance()) / 2;
        if (style.align == TextAlign::Right) x = boxW - set->advance();
        out.lines.push_back({std::move(set), x, y});
        y += lineH;
    }
    return out;
}

// A context to lay texts out on when nothing is drawn: measures do not depend on the scale.
cairo_t* measuring() {
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    return cr;
}
}  // namespace

TextField::TextField(double boxWidth, double boxHeight, TextStyle style)
    : mBoxW(boxWidth), mBoxH(boxHeight), mStyle(std::move(style)) {
    mouseEnabled = false;
}

std::string TextField::contentKey() const {
    if (mText.empty() || shownOver()) return {};
    // style() hands out a writable reference, so a change can't be noticed when it is made and the
    // style is compared here instead. The box is fixed at construction and needs no check.
    if (mKeyMade && mKeyText == mText && mKeyStyle == mStyle) return mKey;
    std::ostringstream k;
    k << "text|" << mStyle.font << '|' << mStyle.size << '|' << mStyle.bold << '|' << mStyle.color << '|'
      << static_cast<int>(mStyle.align) << '|' << mStyle.glowRadius << '|' << mStyle.glowColor << '|' << mStyle.shrinkToFit << '|' << mBoxW
      << 'x' << mBoxH << '|' << mText;
    mKey = k.str();
    mKeyText = mText;
    mKeyStyle = mStyle;
    mKeyMade = true;
    return mKey;
}

const std::vector<DisplayObjectPtr>* TextField::shownOver() const {
    if (!mChangesOften || mText.empty()) return nullptr;
    // A refusal is remembered as well: with mGlyphsMade set and mByGlyphs false, a text that can't
    // be split is not laid out again until it or its style changes.
    if (!mGlyphsMade || mGlyphsText != mText || !(mGlyphsStyle == mStyle)) {
        mGlyphsMade = true;
        mGlyphsText = mText;
        mGlyphsStyle = mStyle;
        mGlyphs.clear();
        mByGlyphs = false;
        if (mText.find('\n') == std::string::npos) {
            const Setting s = settle(measuring(), mText, mStyle, mBoxW, mBoxH);
            // A non-empty text without a newline settles into exactly one line.
            const Setting::Line& l = s.lines.front();
            mByGlyphs = glyphParts(*l.set, l.x, l.baseline, mStyle, mBoxW, mBoxH, mGlyphs);
        }
    }
    return mByGlyphs ? &mGlyphs : nullptr;
}

void TextField::paintContent(cairo_t* cr) const {
    cairo_save(cr);
    const Setting s = settle(cr, mText, mStyle, mBoxW, mBoxH);
    Rect inked;
    for (const Setting::Line& l : s.lines) {
        const Rect& ink = l.set->ink();
        // A line's ink is measured from its pen on the baseline, so it is shifted to where the
        // line stands in the box.
        inked = inked.united({ink.x + l.x, ink.y + l.baseline, ink.w, ink.h});
        cairo_new_path(cr);
        l.set->addPath(cr, l.x, l.baseline);
        // The outline must come first: it keeps the path, while the ink's fill uses it up.
        paintOutline(cr, mStyle);
        paintInk(cr, mStyle);
    }
    const double glow = mStyle.glowRadius * 1.5;
    inked = {inked.x - glow, inked.y - glow, inked.w + 2 * glow, inked.h + 2 * glow};
    if (!mText.empty()) reportTextFit(cr, mText, s.natural, mBoxW - 2 * glow, s.scale, inked);
    cairo_restore(cr);
}

}  // namespace rt
