#pragma once
// The drawings of the frame-stepped effects of a world, one function per effect, each a pure
// function of the frame (1-based). EffectArt.cpp registers them with their sizes and frames.
#include <cairo.h>

namespace art::fx {

void drawDestruction(cairo_t* cr, int frame);    // paper stars and confetti bursting from a floor
void drawConstellation(cairo_t* cr, int frame);  // the victory: a tower of stars linked in gold
void drawBricksLeft(cairo_t* cr, int frame);     // wall bricks tumbling down a floor's left side
void drawBricksRight(cairo_t* cr, int frame);    // ... and down its right side
void drawExplosion(cairo_t* cr, int frame);      // a bomb's victim: orange puff ringed with ink smoke
void drawBombWick(cairo_t* cr, int frame);       // the little bomb and its fizzing fuse, looping

}  // namespace art::fx
