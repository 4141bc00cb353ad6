#pragma once
// The how-to-play strip: far wider than its frame, it shows only through the frame's window (a
// rectangle in its parent's coordinates), and only there does it take a press.
#include "runtime/Clip.h"

namespace titlescreen {

class HowToPlayStrip : public rt::Clip {
public:
    HowToPlayStrip();
    void setWindow(rt::Rect windowInParent) { mWindow = windowInParent; }
    // The whole strip's size, also where the window hides it.
    double stripWidth() const;
    double stripHeight() const;

    rt::Rect contentBounds() const override;
    std::string contentKey() const override;
    std::uint64_t contentId() const override { return rt::contentIdOf(contentKey()); }
    void paintContent(cairo_t* cr) const override;
    bool hitsContent(double lx, double ly) const override;
    rt::Rect localBounds() const override { return contentBounds(); }

private:
    rt::Rect visibleRect() const;  // the window in the strip's own coordinates
    rt::Rect mWindow;
};

}  // namespace titlescreen
