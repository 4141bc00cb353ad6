#pragma once
// The how-to-play strip: the game's manual as a row of illustrated cards, drawn from the game's
// own pieces. The strip is far wider than its frame; the frame's window shows a part of it.
#include <cairo.h>

namespace art::menus {

constexpr double HOW_TO_FRAME_W = 730, HOW_TO_FRAME_H = 610;
constexpr double HOW_TO_STRIP_H = 440;

// Paints the part of the strip inside (x, y, w, h), in the strip's own coordinates.
void paintHowToPlay(cairo_t* cr, double x, double y, double w, double h);

}  // namespace art::menus
