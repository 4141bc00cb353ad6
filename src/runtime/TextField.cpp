#include "runtime/TextField.h"

#include <cairo.h>

#include <algorithm>
#include <sstream>
#include <vector>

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
    cairo_select_font_face(cr, mStyle.font.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           mStyle.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, mStyle.size);
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(mText);
    while (std::getline(in, line)) lines.push_back(line);
    if (mStyle.shrinkToFit && mBoxW > 0) {
        double widest = 0;
        for (const std::string& l : lines) {
            cairo_text_extents_t te;
            cairo_text_extents(cr, l.c_str(), &te);
            widest = std::max(widest, te.x_advance);
        }
        if (widest > mBoxW) cairo_set_font_size(cr, mStyle.size * mBoxW / widest);
    }
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double lineH = fe.height;
    double total = lineH * static_cast<double>(lines.size());
    double y = (mBoxH - total) / 2 + fe.ascent;

    for (const std::string& l : lines) {
        cairo_text_extents_t te;
        cairo_text_extents(cr, l.c_str(), &te);
        double x = 0;
        if (mStyle.align == TextAlign::Center) x = (mBoxW - te.x_advance) / 2;
        if (mStyle.align == TextAlign::Right) x = mBoxW - te.x_advance;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, l.c_str());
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
    cairo_restore(cr);
}

}  // namespace rt
