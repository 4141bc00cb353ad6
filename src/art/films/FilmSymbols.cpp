// The three films as the editor would hold them: a page the size of the stage with the film's
// scenes placed on it, each under its instance name. The order of placement is the order
// of drawing: in the intermission scene 3 lies under scene 2, so that it shows as scene 2 fades,
// and scenes 5 and 6 stand in front of scene 4.
#include <cstdio>
#include <vector>

#include "art/Registry.h"
#include "art/films/FilmKit.h"
#include "runtime/SymbolCatalog.h"

namespace art::films {
namespace {

void addFilm(const char* symbol, const char* scenePrefix, const std::vector<int>& order) {
    rt::SymbolDef d;
    d.name = symbol;
    d.bounds = {0, 0, W, H};
    // Nothing of its own to draw (the stage's black shows between two scenes), but the whole
    // page takes a click.
    d.hitArea = {0, 0, W, H};
    for (int n : order) {
        char name[48];
        std::snprintf(name, sizeof name, "%s%02d", scenePrefix, n);
        d.children.push_back(rt::placedChild(name, std::string("m") + name));
    }
    rt::SymbolCatalog::add(std::move(d));
}

void addFilms() {
    addFilm("SymbolOpeningFilm", "SymbolOpeningScene", {1, 2, 3, 4, 5});
    addFilm("SymbolIntermissionFilm", "SymbolIntermissionScene", {1, 3, 2, 4, 5, 6});
    addFilm("SymbolFinalFilm", "SymbolFinalScene", {1, 2, 3, 4, 5, 6, 7, 8, 9});
}
ART_SYMBOLS(addFilms)

}  // namespace
}  // namespace art::films
