// The scenes placed in the three films: each is a picture that plays once from its first frame,
// built by its class name like any other placed clip.
#include <cstdio>
#include <memory>
#include <string>

#include "runtime/SymbolCatalog.h"
#include "titlescreen/films/SceneClip.h"

namespace titlescreen {
namespace {

struct SceneFamily {
    const char* prefix;
    int count;
};
constexpr SceneFamily FAMILIES[] = {
    {"SymbolOpeningScene", 5}, {"SymbolIntermissionScene", 6}, {"SymbolFinalScene", 9}};

bool registerScenes() {
    for (const SceneFamily& f : FAMILIES)
        for (int n = 1; n <= f.count; ++n) {
            char name[40];
            std::snprintf(name, sizeof name, "%s%02d", f.prefix, n);
            std::string symbol = name;
            rt::SymbolCatalog::registerClass(symbol, [symbol] { return std::make_shared<SceneClip>(symbol); });
        }
    return true;
}
[[maybe_unused]] const bool registered = registerScenes();

}  // namespace
}  // namespace titlescreen
