#pragma once
// A text set from code, drawn in a box: font, size, colour, alignment, optional outline glow.
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/TextStyle.h"

namespace rt {

class TextField : public DisplayObject {
public:
    TextField(double boxWidth, double boxHeight, TextStyle style = {});

    void setText(const std::string& t) { mText = t; }
    const std::string& text() const { return mText; }
    TextStyle& style() { return mStyle; }
    const TextStyle& style() const { return mStyle; }
    // A text whose words change often (a clock, a score) is shown from pictures of its glyphs,
    // each drawn once, rather than drawn whole for every new wording. A text of several lines,
    // or with a letter no face has, is still drawn whole.
    void setChangesOften(bool often) { mChangesOften = often; }

    Rect contentBounds() const override { return {0, 0, mBoxW, mBoxH}; }
    std::string contentKey() const override;
    void paintContent(cairo_t* cr) const override;
    const std::vector<DisplayObjectPtr>* shownOver() const override;

private:
    double mBoxW, mBoxH;
    TextStyle mStyle;
    std::string mText;
    bool mChangesOften = false;
    // The key is asked for on every frame; it is put together again only when the text or the
    // style changed since. So are the glyphs.
    mutable std::string mKey, mKeyText;
    mutable TextStyle mKeyStyle;
    mutable bool mKeyMade = false;
    mutable std::vector<DisplayObjectPtr> mGlyphs;
    mutable std::string mGlyphsText;
    mutable TextStyle mGlyphsStyle;
    mutable bool mGlyphsMade = false, mByGlyphs = false;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rt
