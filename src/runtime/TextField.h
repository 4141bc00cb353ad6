#pragma once
// A text set from code, drawn in a box: font, size, colour, alignment, optional outline glow.
#include <string>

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

    Rect contentBounds() const override { return {0, 0, mBoxW, mBoxH}; }
    std::string contentKey() const override;
    void paintContent(cairo_t* cr) const override;

private:
    double mBoxW, mBoxH;
    TextStyle mStyle;
    std::string mText;
    // The key is asked for on every frame; it is put together again only when the text or the
    // style changed since.
    mutable std::string mKey, mKeyText;
    mutable TextStyle mKeyStyle;
    mutable bool mKeyMade = false;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rt
