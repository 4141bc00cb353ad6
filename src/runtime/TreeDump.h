#pragma once
// The display tree as JSON, for tools and tests that look for a button by name and press its
// centre: {"tick": N, "objects": [...]}, every object under the stage flat in drawing order, each
// {"class", "name", "x", "y", "width", "height", "visible", "mouseEnabled"} plus "text" for text
// fields. Bounds are in stage pixels; "visible" holds only when the object and all its
// ancestors are visible.
#include <cstdint>
#include <string>

namespace rt {

class Stage;

std::string dumpTree(const Stage& stage, std::int64_t tick);
// Writes dumpTree to a file, which takes the old one's place only when complete; false (and the
// reason in error) when it cannot be written.
bool writeTreeDump(const Stage& stage, std::int64_t tick, const std::string& fileName, std::string& error);

}  // namespace rt
