#pragma once
// A display object with an ordered list of children; later children draw on top.
// Adding a child that has a parent takes it from that parent first (keeping its name and
// transform); adding a child that is already here moves it to the top. Removing, indexing
// or reordering an object that is not a child raises ScriptError. A container can be held
// (`held`): what is in it stands still.
//
//   layer->addChild(spark);
//   layer->addChildAt(backdrop, 0);
//   auto body = mc->child<rt::MovieClip>("bdmn");   // first child of that name, or none
#include <climits>
#include <memory>
#include <string_view>
#include <vector>

#include "rt/DisplayObject.h"

namespace rt {

class DisplayObjectContainer : public DisplayObject {
public:
    RT_CLASS("rt::DisplayObjectContainer")

    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren(int begin = 0, int end = INT_MAX);
    DisplayObjectPtr getChildAt(int index) const;
    // The first child of that name in child order, or none (a handle: see Ref).
    Ref<DisplayObject> getChildByName(std::string_view childName) const;
    int getChildIndex(const DisplayObjectPtr& child) const;
    void setChildIndex(const DisplayObjectPtr& child, int index);
    void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
    void swapChildrenAt(int i, int j);
    int numChildren() const { return static_cast<int>(children_.size()); }
    // The object itself or any descendant.
    bool contains(const DisplayObject* object) const;
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    template <class T = DisplayObject>
    Ref<T> child(std::string_view childName) const {
        return std::dynamic_pointer_cast<T>(getChildByName(childName));
    }

    // Pointer input reaches the children only while this is set.
    bool mouseChildren = true;
    // A held container stands still until let go: no clip in it (itself included) plays on
    // by itself and none of its objects hears an enter-frame event, while timers, tweens and
    // drawing go on. A frame its owner holds back runs none of its scripts (a LAN device
    // waiting for its peer: the peer never runs that frame).
    bool held = false;
    bool isInteractive() const override { return true; }

    void release() override;

protected:
    Rectangle localBounds() const override;
    // Called after a child joined or left this container.
    virtual void childrenChanged() {}

private:
    int indexOf(const DisplayObject* child) const;
    void attach(const DisplayObjectPtr& child, int index);
    DisplayObjectPtr detach(int index);

    std::vector<DisplayObjectPtr> children_;
};

using ContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}  // namespace rt
