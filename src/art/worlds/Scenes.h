#pragma once
// The painters of the world backgrounds, one night scene each (960 × 720). WorldBackgrounds.cpp
// registers them under the backgrounds' symbol names.
#include <cairo.h>

namespace art::scenes {

void genericNight(cairo_t* cr);    // any other world: pines and a village under a plain night
void duskHills(cairo_t* cr);       // world 1: a calm dusk over low hills
void moonRiver(cairo_t* cr);       // world 2: a full moon over a river
void harbour(cairo_t* cr);         // world 3: a harbour with its lighthouse
void auroraRooftops(cairo_t* cr);  // worlds 4 to 7: snowy rooftops under an aurora
void mistyMarsh(cairo_t* cr);      // world 8: misty marshes
void stormCliffs(cairo_t* cr);     // world 9: a storm clearing over cliffs
void sleepingCity(cairo_t* cr);    // worlds 10 and 11: a deep starfield over a sleeping city

}  // namespace art::scenes
