// The 42 floor pictures, one storey each, and the plain floor. Every type has its own façade
// colour and its own glyph; windows, siding and lights vary so that a tower looks like a street
// of different houses stacked up. The glyph alone tells the type (colour is a help, not the key).
#include <cstdio>

#include "art/Registry.h"
#include "art/pieces/Emblems.h"
#include "art/pieces/Facade.h"

namespace art::pieces {
namespace {

using W = Windows;
using S = Siding;
namespace e = emblems;

struct FloorLook {
    Storey storey;
    e::Emblem emblem;
};

// Type n is entry n − 1. Neighbouring types differ in colour and windows, so that a freshly
// built tower never shows two look-alike storeys in a row.
const FloorLook kFloors[42] = {
    {{0x5FA8D3, W::Sash, S::Clapboard, pal::PLUM, LIT_BOTH}, e::star},
    {{0x7A4E7E, W::Arched, S::Stucco, pal::OCHRE, LIT_LEFT}, e::moon},
    {{0xE5989B, W::FlowerBox, S::Boards, pal::TEAL, LIT_BOTH}, e::heart},
    {{0x9B8EC4, W::Balcony, S::Stucco, pal::PLUM, LIT_RIGHT}, e::note},
    {{0x81B29A, W::Shuttered, S::Clapboard, pal::BRICK, LIT_BOTH}, e::leaf},
    {{0x3D8A8A, W::Round, S::Boards, pal::SAND, LIT_BOTH}, e::fish},
    {{0xD4A017, W::DoorLeft, S::Stone, pal::TEAL, LIT_BOTH}, e::key},
    {{0xC8553D, W::Lancets, S::Brick, pal::SAND, LIT_LEFT}, e::crown},
    {{0x6C7A89, W::Round, S::Shingles, pal::BRICK, LIT_BOTH}, e::anchor},
    {{0xF2CC8F, W::Awning, S::Clapboard, pal::BRICK, LIT_BOTH}, e::bell},
    {{0xE07A5F, W::Shuttered, S::Stucco, pal::SAGE, LIT_RIGHT}, e::cup},
    {{0x6B8F3A, W::Arched, S::Boards, pal::SAND, LIT_BOTH}, e::drop},
    {{0xA8473A, W::DoorRight, S::Brick, 0x2F6F70, LIT_LEFT}, e::flame},
    {{0x8FC3E3, W::Sash, S::Stone, pal::SLATE, LIT_RIGHT}, e::gear},
    {{0x9A6F9E, W::Awning, S::Stucco, pal::TEAL, LIT_BOTH}, e::umbrella},
    {{0x6A6FA8, W::Lancets, S::Shingles, pal::OCHRE, LIT_BOTH}, e::feather},
    {{0xE0B270, W::FlowerBox, S::Brick, pal::BRICK, LIT_LEFT}, e::apple},
    {{0x5FA6A2, W::Balcony, S::Clapboard, pal::ROSE, LIT_BOTH}, e::clover},
    {{0xCF7A80, W::Round, S::Stucco, pal::PLUM, LIT_RIGHT}, e::spiral},
    {{0x7E70AE, W::Arched, S::Stone, pal::SAND, LIT_BOTH}, e::diamond},
    {{0x8D99A6, W::DoorLeft, S::Clapboard, pal::TERRACOTTA, LIT_BOTH}, e::sun},
    {{0xE3BC4A, W::Shuttered, S::Boards, pal::SKY, LIT_BOTH}, e::cloud},
    {{0x8AAA55, W::Sash, S::Shingles, pal::PLUM, LIT_LEFT}, e::bolt},
    {{0xEC9A80, W::Lancets, S::Stucco, pal::TEAL, LIT_BOTH}, e::eye},
    {{0x70ADB6, W::FlowerBox, S::Clapboard, pal::ROSE, LIT_RIGHT}, e::hand},
    {{0xECB295, W::Balcony, S::Brick, pal::TEAL, LIT_BOTH}, e::shell},
    {{0xC093B0, W::Awning, S::Shingles, pal::SAGE, LIT_LEFT}, e::flower},
    {{0x548C62, W::DoorRight, S::Boards, pal::BRICK, LIT_BOTH}, e::tree},
    {{0xA1515E, W::Sash, S::Brick, pal::SAND, LIT_BOTH}, e::house},
    {{0x6591AE, W::Round, S::Clapboard, pal::SAND, LIT_LEFT}, e::boat},
    {{0xDA8D3B, W::Arched, S::Shingles, pal::TEAL, LIT_BOTH}, e::bird},
    {{0x56626F, W::Shuttered, S::Stone, pal::TERRACOTTA, LIT_BOTH}, e::cat},
    {{0xBAC094, W::Lancets, S::Boards, pal::PLUM, LIT_RIGHT}, e::mushroom},
    {{0x4A8DBA, W::Balcony, S::Stucco, pal::SAND, LIT_BOTH}, e::snowflake},
    {{0xC4654B, W::FlowerBox, S::Stone, pal::SAGE, LIT_BOTH}, e::hourglass},
    {{0x5F3C63, W::DoorLeft, S::Shingles, pal::OCHRE, LIT_RIGHT}, e::lantern},
    {{0x2F6F70, W::Awning, S::Brick, pal::OCHRE, LIT_BOTH}, e::compass},
    {{0xB8890F, W::Round, S::Stone, pal::BRICK, LIT_BOTH}, e::acorn},
    {{0xB7ADD6, W::Arched, S::Clapboard, pal::PLUM, LIT_RIGHT}, e::butterfly},
    {{0xEEB4B5, W::Shuttered, S::Shingles, pal::TEAL, LIT_BOTH}, e::teapot},
    {{0x567530, W::Sash, S::Boards, pal::OCHRE, LIT_BOTH}, e::kite},
    {{0xA3C8B3, W::DoorRight, S::Stucco, pal::PLUM, LIT_LEFT}, e::candle},
};

// A floor of no known type (the game never deals one from its own data): a quiet storey with
// dark windows and an empty plaque.
const Storey kPlainFloor{pal::PAPER_SHADOW, W::Sash, S::Stucco, pal::SLATE, LIT_NONE};

void addFloors() {
    const rt::Rect bounds{0, 0, FLOOR_W, FLOOR_H};
    for (int type = 1; type <= 42; ++type) {
        char name[16];
        std::snprintf(name, sizeof name, "Floor%02d", type);
        const FloorLook& look = kFloors[type - 1];
        std::string symbol = name;
        rt::SymbolCatalog::add({symbol, bounds, 1,
                                [symbol, look](cairo_t* cr, int) { drawStorey(cr, symbol, look.storey, look.emblem); },
                                {}, {}, {}});
    }
    rt::SymbolCatalog::add(
        {"Floor", bounds, 1, [](cairo_t* cr, int) { drawStorey(cr, "Floor", kPlainFloor, nullptr); }, {}, {}, {}});
}

}  // namespace
ART_SYMBOLS(addFloors)
}  // namespace art::pieces
