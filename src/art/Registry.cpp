/*
 * Collects registrars while static objects are being initialised and runs them later, sorted by
 * name.
 */
#include "art/Registry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace art {
namespace {
// Built on first use, so it exists whichever file's initialiser adds first.
std::vector<std::pair<std::string, Registrar>>& registrars() {
    static std::vector<std::pair<std::string, Registrar>> r;
    return r;
}
}  // namespace

bool addRegistrar(const char* name, Registrar fn) {
    registrars().emplace_back(name, fn);
    return true;
}

void registerAll() {
    static bool done = false;
    if (done) return;
    done = true;
    auto list = registrars();
    std::sort(list.begin(), list.end());
    for (auto& [name, fn] : list) fn();
}

}  // namespace art
