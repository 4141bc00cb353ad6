/*
 * Keeps two process-wide tables keyed by name, one of symbol definitions and one of factories.
 * Definitions go in through add and come back through find or names. create looks only at the
 * factories and the name's prefix, so it builds an object whether or not a definition of that name
 * exists.
 */
#include "runtime/SymbolCatalog.h"

#include <algorithm>

#include "runtime/Button.h"
#include "runtime/Clip.h"

namespace rt {
namespace {
// Built on first use, so a call made while other static objects are still being set up finds a
// live table.
std::unordered_map<std::string, SymbolDef>& defs() {
    static std::unordered_map<std::string, SymbolDef> d;
    return d;
}
std::unordered_map<std::string, SymbolCatalog::Factory>& factories() {
    static std::unordered_map<std::string, SymbolCatalog::Factory> f;
    return f;
}
}  // namespace

void SymbolCatalog::add(SymbolDef def) {
    if (def.frames < 1) def.frames = 1;
    // Copied out first, because def is moved into the table under this key.
    std::string key = def.name;
    defs()[key] = std::move(def);
}

// The pointer outlives later additions, since unordered_map never moves its elements, but adding
// the same name again overwrites what it points at.
const SymbolDef* SymbolCatalog::find(const std::string& name) {
    auto it = defs().find(name);
    return it == defs().end() ? nullptr : &it->second;
}

std::vector<std::string> SymbolCatalog::names() {
    std::vector<std::string> out;
    for (auto& [k, v] : defs()) out.push_back(k);
    std::sort(out.begin(), out.end());
    return out;
}

void SymbolCatalog::registerClass(const std::string& className, Factory f) { factories()[className] = std::move(f); }

std::shared_ptr<DisplayObject> SymbolCatalog::create(const std::string& className) {
    auto it = factories().find(className);
    if (it != factories().end()) return it->second();
    // Only the start of the name counts: "ButtonPlay" gives a Button, "MyButton" a Clip.
    if (className.rfind("Button", 0) == 0) return std::make_shared<Button>(className);
    return std::make_shared<Clip>(className);
}

ChildPlacement placedChild(std::string className, std::string instance, double x, double y) {
    ChildPlacement p;
    p.className = std::move(className);
    p.instanceName = std::move(instance);
    p.x = x;
    p.y = y;
    return p;
}

ChildPlacement placedText(std::string instance, double x, double y, double width, double height, TextStyle style,
                          std::string initialText) {
    ChildPlacement p;
    p.instanceName = std::move(instance);
    p.x = x;
    p.y = y;
    p.isText = true;
    p.width = width;
    p.height = height;
    p.text = std::move(style);
    p.initialText = std::move(initialText);
    return p;
}

}  // namespace rt
