#pragma once
// The how-to-play strip: the game's manual as a row of illustrated cards, drawn from the game's
// own pieces. The strip is far wider than its frame; the frame's window shows a part of it.
#include <cairo.h>

namespace art::menus {

constexpr double HOW_TO_FRAME_W = 730, HOW_TO_FRAME_H = 610;
constexpr double HOW_TO_STRIP_H = 440;
// The strip is read a page at a time: two cards side by side, a card and the gap after it
// being one stride.
constexpr double HOW_TO_CARD_STRIDE = 304;
constexpr double HOW_TO_CARD_GAP = 14;
constexpr int HOW_TO_CARDS_PER_PAGE = 2;
constexpr int HOW_TO_PAGE_COUNT = 6;
// The row under the window: the page turners either side of the page dots.
constexpr double HOW_TO_TURNER_SIZE = 44;
constexpr double HOW_TO_TURNER_OFFSET = 250;  // from the frame's middle to a turner's middle
constexpr double HOW_TO_PAGE_ROW_Y = 562;     // the middle of the row, in the frame
constexpr double HOW_TO_DOTS_Y = 550;         // the middle of the dots; the hint stands under them
constexpr double HOW_TO_DOT_STEP = 24;

// Paints the part of the strip inside (x, y, w, h), in the strip's own coordinates.
void paintHowToPlay(cairo_t* cr, double x, double y, double w, double h);

}  // namespace art::menus
