#pragma once
// Every family of drawings registers its symbols into the catalog through ART_SYMBOLS; the game
// calls art::registerAll() once at start-up.
//
//   static void addFloors() { rt::SymbolCatalog::add({...}); }
//   ART_SYMBOLS(addFloors)
#include <string>

#include "runtime/SymbolCatalog.h"

namespace art {

using Registrar = void (*)();
bool addRegistrar(const char* name, Registrar fn);
// Runs every registrar once, in name order, so the catalog is the same in every run.
void registerAll();

}  // namespace art

#define ART_SYMBOLS(fn) \
    static const bool fn##_art_registered = ::art::addRegistrar(#fn, &fn);
