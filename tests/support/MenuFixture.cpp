/*
 * Puts a headless game at its title and works its screens by instance name. start() builds the
 * Main that later searches walk, so progress from saveBefore() has to be stored ahead of it.
 * click() looks the object up, maps its middle to the stage and sends the pointer there;
 * clickAndSettle() then lets time run.
 */
#include "support/MenuFixture.h"

#include "runtime/LocalStore.h"

namespace testing_support {
namespace {
rt::DisplayObjectPtr findIn(const rt::DisplayObjectPtr& node, const std::string& name) {
    // A hidden node cuts off its whole branch, so a button in a hidden panel is not found even
    // when its own visible flag is set.
    if (!node || !node->visible) return nullptr;
    if (node->name == name) return node;
    if (auto c = std::dynamic_pointer_cast<rt::Container>(node))
        for (const auto& child : c->children())
            if (auto hit = findIn(child, name)) return hit;
    return nullptr;
}
int countIn(const rt::DisplayObjectPtr& node, const std::string& name) {
    // Hidden objects count here, unlike in findIn(). The node must not be null, so start() has to
    // run first.
    int n = node->name == name ? 1 : 0;
    if (auto c = std::dynamic_pointer_cast<rt::Container>(node))
        for (const auto& child : c->children()) n += countIn(child, name);
    return n;
}
}  // namespace

void MenuFixture::TearDown() {
    main.reset();  // the stage still holds it until the runtime goes
    GameFixture::TearDown();
}

void MenuFixture::saveBefore(int level, bool survival) {
    auto store = rt::LocalStore::open("Brannoway");
    store->setInt("Level", level);
    store->setBool("Survival", survival);
    store->flush();
}

std::shared_ptr<maingame::Main> MenuFixture::start() {
    useAssetDir(TT_SOURCE_DIR "/assets");
    // The shell with no world and nothing up, then the title: where the opening film leads.
    main = std::make_shared<maingame::Main>(1);
    main->setState(maingame::Main::STATE_INVALID);
    runtime->stage().addChild(main);
    main->showTitlescreen(true);
    return main;
}

rt::DisplayObjectPtr MenuFixture::find(const std::string& name) const { return findIn(main, name); }

int MenuFixture::countNamed(const std::string& name) const { return countIn(main, name); }

void MenuFixture::clickAt(double x, double y) {
    runtime->stage().pointerMove(x, y);
    runtime->stage().pointerDown(x, y);
    runtime->stage().pointerUp(x, y);
}

bool MenuFixture::click(const std::string& name) {
    auto obj = find(name);
    if (!obj) return false;
    rt::Rect b = obj->localBounds();
    double x = b.x + b.w / 2, y = b.y + b.h / 2;
    // apply() turns the point from the object's own coordinates into stage ones in place. Bounds
    // with x -10 and w 40 give 10 before it.
    obj->globalTransform().apply(x, y);
    clickAt(x, y);
    return true;
}

bool MenuFixture::clickAndSettle(const std::string& name, int settleTicks) {
    bool found = click(name);
    ticks(settleTicks);
    return found;
}

}  // namespace testing_support
