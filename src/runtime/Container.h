#pragma once
// A display object with ordered children: index 0 is drawn first (at the bottom).
#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"

namespace rt {

class Container : public DisplayObject {
public:
    ~Container() override;

    // --- Children. Adding a child that has a parent moves it (re-parenting).
    void addChild(const DisplayObjectPtr& child);             // on top
    void addChildAt(const DisplayObjectPtr& child, int index);  // 0: at the bottom
    void removeChild(const DisplayObjectPtr& child);           // no-op if not a child
    void removeChild(DisplayObject* child);
    void removeAllChildren();
    bool contains(const DisplayObject* obj) const;            // obj is this or a descendant
    bool hasChild(const DisplayObject* obj) const;            // obj is a direct child
    int childIndex(const DisplayObject* obj) const;            // -1 if not a child
    DisplayObjectPtr getChildByName(const std::string& name) const;
    DisplayObjectPtr childAt(int index) const;
    int numChildren() const { return static_cast<int>(mChildren.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return mChildren; }

    template <class T>
    std::shared_ptr<T> child(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }

    bool mouseChildren = true;  // false: presses on children count as presses on this object

    Rect localBounds() const override;
    bool isContainer() const override { return true; }

private:
    std::vector<DisplayObjectPtr> mChildren;
};

using ContainerPtr = std::shared_ptr<Container>;

}  // namespace rt
