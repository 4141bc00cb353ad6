#pragma once
// What the game needs to know of the HUD's drawings.
namespace art::hud {

// The objective meter's gauge has this many frames: 1 empty, the last full.
constexpr int OBJECTIVE_FILL_FRAMES = 21;

}  // namespace art::hud
