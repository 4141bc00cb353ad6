#pragma once
// The drawings of the frame-stepped effects of a world, one function per effect, each a pure
// function of the frame (1-based). EffectArt.cpp registers them with their sizes and frames.
#include <cairo.h>

#include "art/effects/Bursts.h"

namespace art::fx {

// Paper stars and confetti bursting from a floor, in DESTRUCTION_VARIANTS variants (Bursts.h).
void drawDestruction(cairo_t* cr, int frame, int variant);
void drawConstellation(cairo_t* cr, int frame);  // the victory: a tower of stars linked in gold
void drawBricksLeft(cairo_t* cr, int frame);     // wall bricks tumbling down a floor's left side
void drawBricksRight(cairo_t* cr, int frame);    // ... and down its right side
void drawExplosion(cairo_t* cr, int frame);      // a bomb's victim: orange puff ringed with ink smoke
void drawBombWick(cairo_t* cr, int frame);       // the little bomb and its fizzing fuse, looping
// The bomb's picture lies left of and above the fuse effect's point (the floor's right edge,
// half-way down), so that it sits on its floor, inside the floor's outline.
constexpr double BOMB_LEFT = -46, BOMB_TOP = -8;

}  // namespace art::fx
