/*
 * Walks the display tree depth first, each parent before its children, and appends one JSON object
 * per line to a single string. dumpTree() writes the enclosing text and starts the walk from the
 * stage's own transform and visibility, and writeTreeDump() stores the result.
 */
#include "runtime/TreeDump.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "runtime/OutputFile.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace rt {
namespace {

using Json = nlohmann::ordered_json;

void collect(const DisplayObject& obj, const Transform& parentT, bool shown, std::string& out) {
    Transform t = parentT.then(obj.x, obj.y, obj.scaleX, obj.scaleY);
    shown = shown && obj.visible;
    Rect b = obj.localBounds();
    double x0 = b.x, y0 = b.y, x1 = b.x + b.w, y1 = b.y + b.h;
    // Two opposite corners are mapped, and a negative scale swaps them. With obj.x 10, scaleX -1
    // and local bounds 0 to 40 they land on 10 and -30, hence the min and abs below.
    t.apply(x0, y0);
    t.apply(x1, y1);
    Json j;
    j["class"] = obj.className();
    j["name"] = obj.name;
    j["x"] = std::min(x0, x1);
    j["y"] = std::min(y0, y1);
    j["width"] = std::abs(x1 - x0);
    j["height"] = std::abs(y1 - y0);
    j["visible"] = shown;
    j["mouseEnabled"] = obj.mouseEnabled;
    if (auto* text = dynamic_cast<const TextField*>(&obj)) j["text"] = text->text();
    // A "[" at the end marks the first entry, so out must already hold dumpTree()'s header.
    if (out.back() != '[') out += ",";
    // Invalid UTF-8 in a name or text is replaced, where dump() would otherwise throw.
    out += "\n  " + j.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (obj.isContainer())
        for (const auto& child : static_cast<const Container&>(obj).children()) collect(*child, t, shown, out);
}

}  // namespace

std::string dumpTree(const Stage& stage, std::int64_t tick) {
    std::string out = "{\"tick\": " + std::to_string(tick) + ", \"objects\": [";
    Transform root = Transform{}.then(stage.x, stage.y, stage.scaleX, stage.scaleY);
    for (const auto& child : stage.children()) collect(*child, root, stage.visible, out);
    out += "\n]}\n";
    return out;
}

bool writeTreeDump(const Stage& stage, std::int64_t tick, const std::string& fileName, std::string& error) {
    OutputFile file(fileName);
    if (file.write(dumpTree(stage, tick)) && file.commit()) return true;
    error = file.error();
    return false;
}

}  // namespace rt
