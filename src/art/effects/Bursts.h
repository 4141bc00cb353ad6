#pragma once
// The burst of a destroyed floor comes in several drawings, so that a batch up a tower varies:
// variant 0 is "VisualEffectDestruction", variant k the same name followed by k + 1.
#include <string>

namespace art::fx {

constexpr int DESTRUCTION_VARIANTS = 4;
// The symbol of a burst variant; any number is taken round the variants.
std::string destructionSymbol(int variant);

}  // namespace art::fx
