/*
 * Keeps one table of motions by symbol, where adding a symbol again replaces its motion.
 */
#include "art/films/SceneMotion.h"

#include <unordered_map>

namespace art::films {
namespace {
std::unordered_map<std::string, Motion>& motions() {
    // Built on first use, so even calls during static initialization find it ready.
    static std::unordered_map<std::string, Motion> table;
    return table;
}
}  // namespace

void addMotion(const std::string& symbol, Motion motion) { motions()[symbol] = std::move(motion); }

const Motion* motionOf(const std::string& symbol) {
    auto it = motions().find(symbol);
    // The pointer survives later insertions, since rehashing never moves the map's elements.
    return it == motions().end() ? nullptr : &it->second;
}

}  // namespace art::films
