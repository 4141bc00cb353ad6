#pragma once
// The 42 glyphs of the floor plaques. Each glyph alone tells a floor's type, also to a player who
// cannot tell the façade colours apart, so every one has its own silhouette: bold coloured shapes
// ringed in ink, few thin lines.
//
// Each function draws its glyph centred on the origin, within EMBLEM_RADIUS, on the plaque's
// cream face; the caller translates to the plaque centre.
#include "art/Style.h"

namespace art::emblems {

constexpr double EMBLEM_RADIUS = 13.0;
// The plaque face the glyphs are drawn on (holes in a glyph show it).
inline Color face() { return Color::hex(pal::PAPER).lighter(0.35); }

using Emblem = void (*)(Pen& pen);

void star(Pen& pen);
void moon(Pen& pen);
void heart(Pen& pen);
void note(Pen& pen);
void leaf(Pen& pen);
void fish(Pen& pen);
void key(Pen& pen);
void crown(Pen& pen);
void anchor(Pen& pen);
void bell(Pen& pen);
void cup(Pen& pen);
void drop(Pen& pen);
void flame(Pen& pen);
void gear(Pen& pen);
void umbrella(Pen& pen);
void feather(Pen& pen);
void apple(Pen& pen);
void clover(Pen& pen);
void spiral(Pen& pen);
void diamond(Pen& pen);
void sun(Pen& pen);
void cloud(Pen& pen);
void bolt(Pen& pen);
void eye(Pen& pen);
void hand(Pen& pen);
void shell(Pen& pen);
void flower(Pen& pen);
void tree(Pen& pen);
void house(Pen& pen);
void boat(Pen& pen);
void bird(Pen& pen);
void cat(Pen& pen);
void mushroom(Pen& pen);
void snowflake(Pen& pen);
void hourglass(Pen& pen);
void lantern(Pen& pen);
void compass(Pen& pen);
void acorn(Pen& pen);
void butterfly(Pen& pen);
void teapot(Pen& pen);
void kite(Pen& pen);
void candle(Pen& pen);

}  // namespace art::emblems
