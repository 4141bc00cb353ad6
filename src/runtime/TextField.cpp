#include "runtime/TextField.h"

#include <cairo.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "runtime/TextFit.h"
#include "runtime/TextLine.h"

namespace rt {
namespace {
void setColor(cairo_t* cr, std::uint32_t c, double a = 1) {
    cairo_set_source_rgba(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0, a);
}
}  // namespace

TextField::TextField(double boxWidth, double boxHeight, TextStyle style)
    : mBoxW(boxWidth), mBoxH(boxHeight), mStyle(std::move(style)) {
    mouseEnabled = false;
}

std::string TextField::contentKey() const {
    if (mText.empty()) return {};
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

void TextField::paintContent(cairo_t* cr) const {
    cairo_save(cr);
    FontSpec font{mStyle.font, mStyle.size, mStyle.bold};
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(mText);
    while (std::getline(in, line)) lines.push_back(line);
    double natural = 0;
    for (const std::string& l : lines) natural = std::max(natural, TextLine(cr, l, font).advance());
    // A line shrinks until it fits with its glow, which would be cut off at the box's edge.
    const double glow = mStyle.glowRadius * 1.5;
    double scale = 1;
    if (mStyle.shrinkToFit) scale = shrinkScale(natural, mBoxW - 2 * glow);
    font.size *= scale;
    if (lines.empty()) lines.push_back({});
    const TextLine probe(cr, lines.front(), font);
    const double lineH = probe.height();
    const double total = lineH * static_cast<double>(lines.size());
    double y = (mBoxH - total) / 2 + probe.ascent();
    Rect inked;
    for (const std::string& l : lines) {
        const TextLine set(cr, l, font);
        double x = 0;
        if (mStyle.align == TextAlign::Center) x = (mBoxW - set.advance()) / 2;
        if (mStyle.align == TextAlign::Right) x = mBoxW - set.advance();
        inked = inked.united({set.ink().x + x, set.ink().y + y, set.ink().w, set.ink().h});
        cairo_new_path(cr);
        set.addPath(cr, x, y);
        if (mStyle.glowRadius > 0) {
            // A soft outline: wide translucent strokes under a crisp narrow one.
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            for (int pass = 3; pass >= 1; --pass) {
                setColor(cr, mStyle.glowColor, pass == 1 ? 1.0 : 0.35);
                cairo_set_line_width(cr, mStyle.glowRadius * 2 * pass / 2.0);
                cairo_stroke_preserve(cr);
            }
        }
        setColor(cr, mStyle.color);
        cairo_fill(cr);
        y += lineH;
    }
    inked = {inked.x - glow, inked.y - glow, inked.w + 2 * glow, inked.h + 2 * glow};
    if (!mText.empty()) reportTextFit(cr, mText, natural, mBoxW - 2 * glow, scale, inked);
    cairo_restore(cr);
}

}  // namespace rt
