/*
 * Finds where on the stage an object can be pressed and builds the events of a click there.
 */
#include "bot/Pointer.h"

#include "runtime/Container.h"
#include "runtime/Stage.h"

namespace bot {
namespace {

bool shown(const rt::DisplayObject& o) {
    for (const rt::DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible || p->alpha <= 0) return false;
    return true;
}

// Parents come before their children, and matches inside a match are listed too.
void collect(rt::DisplayObject& node, const std::string& name, std::vector<rt::DisplayObject*>& out) {
    if (node.name == name) out.push_back(&node);
    if (!node.isContainer()) return;
    for (const auto& child : static_cast<rt::Container&>(node).children()) collect(*child, name, out);
}

}  // namespace

// Tries the centre of the target's bounds and nothing else: a target covered there gives no point
// even if its edges are free.
std::optional<std::pair<double, double>> pressPoint(rt::Stage& stage, const rt::DisplayObject& target) {
    if (!shown(target) || target.stage() != &stage) return std::nullopt;
    rt::Rect b = target.localBounds();
    if (b.w <= 0 || b.h <= 0) return std::nullopt;
    // In the target's own coordinates until the transform below: bounds that start at 10 and are
    // 40 wide give x = 30.
    double x = b.x + b.w / 2, y = b.y + b.h / 2;
    target.globalTransform().apply(x, y);
    if (x < 0 || y < 0 || x >= stage.stageWidth() || y >= stage.stageHeight()) return std::nullopt;
    auto hit = stage.hitTest(x, y);
    // The hit may be something inside the target, so its parents are climbed until the target
    // turns up.
    for (const rt::DisplayObject* o = hit.get(); o; o = o->parent())
        if (o == &target) return std::make_pair(x, y);
    return std::nullopt;
}

void click(std::vector<rt::InputEvent>& out, double x, double y) {
    using Kind = rt::InputEvent::Kind;
    out.push_back({0, Kind::Move, x, y});
    out.push_back({0, Kind::Press, x, y});
    out.push_back({0, Kind::Release, x, y});
}

std::vector<rt::DisplayObject*> findByName(rt::DisplayObject& root, const std::string& name) {
    std::vector<rt::DisplayObject*> out;
    collect(root, name, out);
    return out;
}

}  // namespace bot
