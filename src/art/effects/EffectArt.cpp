// The frame-stepped effects of a world and the shooting star of its sky. The game steps their
// frames itself and centres each on a point by its frame size, so the size of every drawing is
// the size the game centres, and each picture keeps its subject in the middle of it.
#include "art/Registry.h"
#include "art/effects/EffectDrawings.h"

namespace art::fx {
namespace {

struct EffectSymbol {
    const char* name;
    double width, height;
    int frames;
    void (*draw)(cairo_t*, int);
    double left = 0, top = 0;  // where the picture lies from the effect's own point
};

// The destruction, bricks, explosion and fuse sizes and frame counts are the ones the effect
// classes step and centre; the constellation is stepped as a destruction and shares its frame.
// The fuse stands at its floor's right edge, half-way down, and draws its bomb back inside the
// floor.
constexpr EffectSymbol kEffects[] = {
    {"VisualEffectDestruction", 418, 417, 7, [](cairo_t* cr, int f) { drawDestruction(cr, f, 0); }},
    {"VisualEffectConstellation", 418, 417, 7, drawConstellation},
    {"VisualEffectBricksLeft", 134, 600, 13, drawBricksLeft},
    {"VisualEffectBricksRight", 134, 600, 13, drawBricksRight},
    {"VisualEffectExplosion", 277, 335, 9, drawExplosion},
    {"VisualEffectBombWick", 44, 50, 6, drawBombWick, BOMB_LEFT, BOMB_TOP},
};

void addEffects() {
    for (const EffectSymbol& e : kEffects)
        rt::SymbolCatalog::add({e.name, {e.left, e.top, e.width, e.height}, e.frames, e.draw, {}, {}, {}});
    const EffectSymbol& burst = kEffects[0];
    for (int v = 1; v < DESTRUCTION_VARIANTS; ++v)
        rt::SymbolCatalog::add({destructionSymbol(v),
                                {0, 0, burst.width, burst.height},
                                burst.frames,
                                [v](cairo_t* cr, int f) { drawDestruction(cr, f, v); },
                                {},
                                {},
                                {}});
}

}  // namespace
ART_SYMBOLS(addEffects)
}  // namespace art::fx
