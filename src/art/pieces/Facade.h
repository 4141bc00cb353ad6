#pragma once
// One storey of a tower, drawn from a short description: the wall colour and its siding, the
// band of windows or the door, the lights behind them, the cornice that marks where one storey
// ends and the next begins, and the round plaque in the middle that carries the floor's glyph.
//
//   drawStorey(cr, "Floor07", {pal::OCHRE, Windows::Arched, Siding::Stone, pal::TEAL, LIT_BOTH}, emblems::key);
#include <cairo.h>

#include <cstdint>
#include <string_view>

#include "art/Style.h"
#include "art/pieces/Emblems.h"

namespace art::pieces {

// A floor is one storey: stacked floors touch, cornice on top of plinth.
constexpr double FLOOR_W = 128, FLOOR_H = 91;
// The plaque: its centre, the mount's radius and the cream face the glyph sits on.
constexpr double PLAQUE_X = 64, PLAQUE_Y = 47, PLAQUE_R = 19, PLAQUE_FACE_R = 16;

enum class Windows {
    Sash,       // two four-pane windows under lintels
    Shuttered,  // two windows with painted shutters
    Arched,     // two round-headed windows with keystones and fanlights
    Round,      // two portholes in thick rings
    FlowerBox,  // two windows over boxes of flowers
    Awning,     // two windows under striped awnings
    Balcony,    // two tall French windows behind railings
    Lancets,    // two pairs of narrow pointed windows
    DoorLeft,   // a door on the left, a window on the right
    DoorRight,  // a window on the left, a door on the right
};

enum class Siding { Stucco, Clapboard, Brick, Stone, Boards, Shingles };

// Which of the two openings have a lamp lit behind them.
constexpr int LIT_LEFT = 1, LIT_RIGHT = 2, LIT_BOTH = 3, LIT_NONE = 0;

struct Storey {
    std::uint32_t wall;     // façade colour
    Windows windows;
    Siding siding;
    std::uint32_t accent;   // shutters, awnings, doors and curtains
    int lights;             // LIT_… mask
};

// Draws the whole storey in 0..FLOOR_W × 0..FLOOR_H; `emblem` may be null for a blank plaque.
// `seed` keys the ink wobble, so each floor keeps its own hand-drawn lines.
void drawStorey(cairo_t* cr, std::string_view seed, const Storey& storey, emblems::Emblem emblem);

}  // namespace art::pieces
