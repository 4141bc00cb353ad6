/*
 * Builds a clickable message out of child objects: first a veil, then a heading and up to two
 * smaller lines of text. The veil goes in first so that the text is drawn over it. A click
 * reaching the veil is passed on through the notice's own signal, so whoever made the notice
 * decides what happens next.
 */
#include "maingame/Notice.h"

#include <cairo.h>

#include "runtime/TextField.h"

namespace maingame {
namespace {
// A night-blue veil the size of the stage; it also catches every press.
class Veil : public rt::DisplayObject {
public:
    Veil(double w, double h) : mW(w), mH(h) {}
    rt::Rect contentBounds() const override { return {0, 0, mW, mH}; }
    std::string contentKey() const override { return "notice-veil"; }
    void paintContent(cairo_t* cr) const override {
        cairo_set_source_rgba(cr, 14 / 255.0, 27 / 255.0, 61 / 255.0, 0.6);
        // Painting fills whatever the current clip allows; mW and mH play no part here, only in
        // the bounds.
        cairo_paint(cr);
    }

private:
    double mW, mH;
};
}  // namespace

Notice::Notice(double width, double height, const std::string& title, const std::string& figures,
               const std::string& hint) {
    name = "Notice";
    auto veil = std::make_shared<Veil>(width, height);
    addChild(veil);
    mConnections += veil->onClick.connect([this](const rt::PointerEvent&) { clicked.emit(); });

    rt::TextStyle big;
    big.font = "Quicksand";
    big.size = 64;
    big.color = 0xFFF4C2;
    big.align = rt::TextAlign::Center;
    big.glowRadius = 3;
    big.glowColor = 0x2B2233;
    auto heading = std::make_shared<rt::TextField>(width, 90, big);
    heading->setText(title);
    heading->y = height / 2 - 80;
    addChild(heading);

    rt::TextStyle small = big;
    small.size = 26;
    small.color = 0xF3E9D2;
    double y = height / 2 + 10;
    for (const std::string* line : {&figures, &hint}) {
        // An empty line takes no room: at height 720 the hint stands at 370 when there are no
        // figures, and at 414 below them.
        if (line->empty()) continue;
        auto text = std::make_shared<rt::TextField>(width, 40, small);
        text->setText(*line);
        text->y = y;
        addChild(text);
        y += 44;
    }
}

}  // namespace maingame
