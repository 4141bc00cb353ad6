#pragma once
// How a text set in a box fits it. The drawing code reports every text it sets; a watcher (the
// test that draws every picture in every language) sees each one and can fail on words wider than
// their box, set too small, or inked outside the drawing that holds them.
#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>

#include "runtime/Geometry.h"

namespace rt {

struct TextFit {
    std::string text;
    double natural = 0;  // the width the words take at the size asked for
    double room = 0;     // the width of their box (0: a text placed with no box)
    double scale = 1;    // the size they were set at over the size asked (below 1: shrunk to fit)
    Rect inkDevice;      // where their ink lands, in device units of the surface drawn on
};

using TextFitWatcher = std::function<void(const TextFit&)>;
// One watcher at a time; an empty one stops watching.
void watchTextFit(TextFitWatcher watcher);
bool textFitWatched();
// Tells the watcher, if any, of a text whose ink covers inkUser (cr's user units).
void reportTextFit(cairo_t* cr, std::string_view text, double natural, double room, double scale, const Rect& inkUser);

// The scale that brings words `natural` wide into `room` (1 when they fit or there is no room).
double shrinkScale(double natural, double room);

}  // namespace rt
