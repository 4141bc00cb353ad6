// The world backgrounds: one night scene per world (worlds 4 to 7 share the snowy rooftops,
// world 10 and the survival world share the sleeping city). Each is one still frame.
#include "art/Registry.h"
#include "art/worlds/Scenery.h"
#include "art/worlds/Scenes.h"

namespace art {
namespace {

struct Background {
    const char* symbol;
    void (*paint)(cairo_t*);
};

constexpr Background BACKGROUNDS[] = {
    {"SymbolWorldBG", scenes::genericNight},     {"SymbolWorld01BG", scenes::duskHills},
    {"SymbolWorld02BG", scenes::moonRiver},      {"SymbolWorld03BG", scenes::harbour},
    {"SymbolWorld04BG", scenes::auroraRooftops}, {"SymbolWorld08BG", scenes::mistyMarsh},
    {"SymbolWorld09BG", scenes::stormCliffs},    {"SymbolWorld10BG", scenes::sleepingCity},
};

// Glows and clouds may reach past the stage: the picture ends at its edge.
void paintWithinStage(cairo_t* cr, void (*paint)(cairo_t*)) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, scenery::W, scenery::H);
    cairo_clip(cr);
    paint(cr);
    cairo_restore(cr);
}

void addWorldBackgrounds() {
    for (const Background& b : BACKGROUNDS) {
        auto paint = b.paint;
        rt::SymbolCatalog::add({b.symbol,
                                {0, 0, scenery::W, scenery::H},
                                1,
                                [paint](cairo_t* cr, int) { paintWithinStage(cr, paint); },
                                {},
                                {},
                                {}});
    }
}

}  // namespace
ART_SYMBOLS(addWorldBackgrounds)
}  // namespace art
