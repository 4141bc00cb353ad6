#pragma once
// A packing of ARGB32 pixels for pictures that are mostly runs: the clear round a drawing, the
// flat fills of its bodies and ink, rows that repeat the row above. Runs and stretches of
// differing pixels take turns, each behind a byte or three that says which and how long. It
// packs and unpacks at about the speed of copying the pixels, which a general packer is far
// from.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

// Appends the packed form of `count` pixels, rows of `width` one after another, to out.
void packPixelRuns(const std::uint32_t* pixels, std::size_t count, std::size_t width, std::vector<unsigned char>& out);
// Unpacks exactly `count` pixels (rows of `width`) from the packed bytes [from, end), and moves
// from past what it read; false when those bytes are not the packed form of such pixels.
bool unpackPixelRuns(const unsigned char*& from, const unsigned char* end, std::uint32_t* pixels, std::size_t count,
                     std::size_t width);

}  // namespace rt
