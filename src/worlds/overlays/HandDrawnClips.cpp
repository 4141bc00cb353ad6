/*
 * Builds the clips for digits, world numbers and titles from a symbol name. createDigitClip() and
 * createLevelNumber() turn a number into such a name, and the HandDrawnClip constructor looks up
 * its size in one table before it starts the stepping. The minutes mark is apart from this: it has
 * its own size constants and plays by itself.
 */
#include "worlds/overlays/HandDrawnClips.h"

#include <cstdio>
#include <cstdlib>

namespace worlds {
namespace {

struct FrameSize {
    const char* className;
    double width, height;
};

// Names are compared whole, so an entry must match its symbol to the letter.
constexpr FrameSize kSizes[] = {
    {"Digit0", 17, 19},        {"Digit1", 8, 21},         {"Digit2", 17, 19},        {"Digit3", 14, 18},
    {"Digit4", 13, 23},        {"Digit5", 15, 19},        {"Digit6", 15, 21},        {"Digit7", 15, 21},
    {"Digit8", 16, 20},        {"Digit9", 13, 20},        {"LevelNumber01", 28, 56}, {"LevelNumber02", 17, 59},
    {"LevelNumber03", 18, 56}, {"LevelNumber04", 18, 58}, {"LevelNumber05", 16, 61}, {"LevelNumber06", 15, 60},
    {"LevelNumber07", 14, 59}, {"LevelNumber08", 16, 64}, {"LevelNumber09", 14, 61}, {"LevelNumber10", 38, 56},
    {"VictoryTextAnimated", 249, 312},                    {"EndSurvivalText", 249, 354},
    {"EndSurvivalTextGood", 249, 354},                    {"EndSurvivalTextHeld", 249, 354},
    {"EndSurvivalTextGrand", 249, 354},
};

}  // namespace

bool HandDrawnClip::frameSize(const std::string& className, double& width, double& height) {
    for (const FrameSize& s : kSizes)
        if (className == s.className) {
            width = s.width;
            height = s.height;
            return true;
        }
    width = height = 0;
    return false;
}

HandDrawnClip::HandDrawnClip(const std::string& className) : AnimatedClip(className) {
    mouseEnabled = false;
    double w = 0, h = 0;
    // The result can be ignored, since an unknown name sets both sizes to 0.
    frameSize(className, w, h);
    startStepping(w, h, TOTAL_FRAMES, TOTAL_SUBFRAMES, 1);
}

DigitApostrophe::DigitApostrophe() : AnimatedClip("DigitApostrophe") {
    mouseEnabled = false;
    gotoAndPlay(1);
}

// For -37 the sign goes first, then 37 % 10 leaves 7 and the clip is Digit7.
std::shared_ptr<HandDrawnClip> createDigitClip(int digitValue) {
    // Worked in a wider type, so that the most negative value has a positive twin.
    long long v = std::llabs(static_cast<long long>(digitValue)) % 10;
    return std::make_shared<HandDrawnClip>("Digit" + std::to_string(v));
}

std::shared_ptr<HandDrawnClip> createLevelNumber(int level) {
    if (level < 1 || level > 10) return nullptr;
    char symbol[16];
    // Two figures with a leading zero: 7 gives LevelNumber07. The longest name takes 14 characters
    // with its terminator, within the 16 here.
    std::snprintf(symbol, sizeof symbol, "LevelNumber%02d", level);
    return std::make_shared<HandDrawnClip>(symbol);
}

}  // namespace worlds
