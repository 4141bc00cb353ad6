#pragma once
#include <cstdint>
#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right };

// How a text field looks. Colours are 0xRRGGBB.
struct TextStyle {
    std::string font = "Comic Neue";  // a fontconfig family; DejaVu Sans when it is missing
    double size = 20;
    bool bold = true;
    std::uint32_t color = 0x2B2233;
    TextAlign align = TextAlign::Left;
    // Outline glow around the letters (0: none), e.g. the white edge of the score figures.
    double glowRadius = 0;
    std::uint32_t glowColor = 0xFFFFFF;
    // A line wider than the box is set smaller until it fits (for figures that may grow long).
    bool shrinkToFit = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace rt
