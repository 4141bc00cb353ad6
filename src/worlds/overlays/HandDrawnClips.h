#pragma once
// The hand-inked figures and titles of the result screens: the digits Digit0 … Digit9, the world
// numbers LevelNumber01 … LevelNumber10 and the two titles VictoryTextAnimated and
// EndSurvivalText. Each is a three-frame clip whose frames differ by a pen wobble; the screen
// that shows it steps it once a tick (frames 1, 1, 2, 2, 3, 3, 1, …), so that its lines shimmer.
//
// A digit's clip is three figures wide, the figure standing in its first third: a row of digits
// moves on by a third of the clip, one figure, from digit to digit.
#include <memory>
#include <string>

#include "worlds/AnimatedClip.h"

namespace worlds {

class HandDrawnClip : public AnimatedClip {
public:
    static constexpr int TOTAL_FRAMES = 3;
    static constexpr int TOTAL_SUBFRAMES = 2;

    // A clip of one of the classes above, by class name; its FRAME_WIDTH and FRAME_HEIGHT are
    // those of the class (an unknown name gets 0 × 0 and is still stepped).
    explicit HandDrawnClip(const std::string& className);

    // The class's drawn size, FRAME_WIDTH × FRAME_HEIGHT (0 × 0 for an unknown name).
    static bool frameSize(const std::string& className, double& width, double& height);
};

// The minutes mark of a time row: it plays its own three-frame loop and is never stepped.
class DigitApostrophe : public AnimatedClip {
public:
    static constexpr double FRAME_WIDTH = 11, FRAME_HEIGHT = 12;
    static constexpr int TOTAL_FRAMES = 3, TOTAL_SUBFRAMES = 2;
    DigitApostrophe();
};

// Digit0 … Digit9 for a value: a negative value is made positive, and only its last figure counts.
std::shared_ptr<HandDrawnClip> createDigitClip(int digitValue);
// LevelNumber01 … LevelNumber10 for worlds 1 to 10; none for any other number.
std::shared_ptr<HandDrawnClip> createLevelNumber(int level);

}  // namespace worlds
