#pragma once
// Where the menus' pads stand: the pictures under them draw their badges in the same places.
namespace art::menus::layout {

constexpr double PAD_W = 240, PAD_H = 68;
constexpr int PAD_FRAMES = 12;
constexpr double TITLE_PLAY_X = 360, TITLE_PLAY_Y = 262;  // hung under the sign

// The main menu's entries, top to bottom: play, how to play, options, survival.
constexpr double MENU_PAD_X = 360;
constexpr double MENU_PAD_Y[] = {286, 376, 466, 556};

}  // namespace art::menus::layout
