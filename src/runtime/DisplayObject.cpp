/*
 * Implements the size, naming and tree links of display objects, together with the child list of
 * Container. A link has two halves, the shared pointer in the parent's mChildren and the raw
 * mParent in the child, and the methods that add or remove children change both. Walks up the tree
 * (stage, globalTransform, contains) follow mParent, while bounds are gathered downwards through
 * the children.
 */
#include "runtime/DisplayObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "runtime/Container.h"
#include "runtime/Stage.h"

namespace rt {

double DisplayObject::width() const { return localBounds().w * scaleX; }
double DisplayObject::height() const { return localBounds().h * scaleY; }

// Bounds 50 wide set to 100 give scaleX 2. With nothing to measure the scale stays as it is, since
// no factor could reach the width and the division would be by zero.
void DisplayObject::setWidth(double w) {
    double base = localBounds().w;
    if (base > 0) scaleX = w / base;
}
void DisplayObject::setHeight(double h) {
    double base = localBounds().h;
    if (base > 0) scaleY = h / base;
}

std::string DisplayObject::className() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    // The demangled name is allocated with malloc, so it is copied into a string and then freed;
    // "rt::World" ends up as "World".
    char* readable = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string full = status == 0 && readable ? readable : raw;
    std::free(readable);
    std::size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->mParent) o = o->mParent;
    // The topmost ancestor need not be a Stage: in a detached subtree the cast gives null.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

void DisplayObject::removeFromParent() {
    if (mParent) mParent->removeChild(this);
}

Transform DisplayObject::globalTransform() const {
    if (!mParent) return Transform{}.then(x, y, scaleX, scaleY);
    return mParent->globalTransform().then(x, y, scaleX, scaleY);
}

Container::~Container() {
    // Children can outlive the container through other shared pointers, so their raw back pointers
    // must be cleared here.
    for (auto& c : mChildren) c->mParent = nullptr;
}

void Container::addChild(const DisplayObjectPtr& child) { addChildAt(child, numChildren()); }

void Container::addChildAt(const DisplayObjectPtr& child, int index) {
    if (!child || child.get() == this) return;
    // Adding an ancestor below its own descendant would close a loop, and the walks along mParent
    // would never end.
    if (child->isContainer() && static_cast<Container*>(child.get())->contains(this)) return;
    DisplayObjectPtr keep = child;  // the old parent may hold the last reference
    if (child->mParent) child->mParent->removeChild(child.get());
    // Clamped only after the removal, which may have shortened this same list: with A, B, C here,
    // addChild(A) asks for index 3, two children remain, and A goes in at 2.
    index = std::clamp(index, 0, numChildren());
    mChildren.insert(mChildren.begin() + index, keep);
    keep->mParent = this;
}

void Container::removeChild(const DisplayObjectPtr& child) { removeChild(child.get()); }

void Container::removeChild(DisplayObject* child) {
    for (auto it = mChildren.begin(); it != mChildren.end(); ++it) {
        if (it->get() == child) {
            // Holds the child across the erase, which may drop the last other reference, so that
            // mParent can still be written.
            DisplayObjectPtr keep = *it;
            mChildren.erase(it);
            keep->mParent = nullptr;
            return;
        }
    }
}

void Container::removeAllChildren() {
    auto old = std::move(mChildren);
    mChildren.clear();
    for (auto& c : old) c->mParent = nullptr;
}

// An object counts as containing itself; null is contained in nothing.
bool Container::contains(const DisplayObject* obj) const {
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (o == this) return true;
    return false;
}

bool Container::hasChild(const DisplayObject* obj) const { return obj && obj->parent() == this; }

int Container::childIndex(const DisplayObject* obj) const {
    for (int i = 0; i < numChildren(); ++i)
        if (mChildren[i].get() == obj) return i;
    return -1;
}

DisplayObjectPtr Container::getChildByName(const std::string& n) const {
    for (auto& c : mChildren)
        if (c->name == n) return c;
    return nullptr;
}

DisplayObjectPtr Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return mChildren[index];
}

Rect Container::localBounds() const {
    Rect r = contentBounds();
    for (auto& c : mChildren) {
        Rect b = c->localBounds();
        if (b.empty()) continue;
        // Child bounds are scaled and then shifted into this object's coordinates: a child at x 5
        // with scale 2 and bounds from 3, 10 wide, covers 11 to 31. Hidden children count too.
        r = r.united({c->x + b.x * c->scaleX, c->y + b.y * c->scaleY, b.w * c->scaleX, b.h * c->scaleY});
    }
    return r;
}

}  // namespace rt
