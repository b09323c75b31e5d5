/*
 * Keeps the ordered child list of a container and the parent link of each child in step, and tells
 * listeners when a child comes or goes. Adding ends in attach and removing in detach, the two
 * places that send events; moves within the list only reorder it. Since listeners run in the
 * middle of both, indexes found before an event may be stale after it. childrenChanged() follows
 * each edit except the emptying in release().
 */
#include "rt/DisplayObjectContainer.h"

#include <algorithm>

#include "rt/ScriptError.h"
#include "rt/Stage.h"

namespace rt {

namespace {
void sendStageEvent(const DisplayObjectPtr& obj, const char* type) {
    obj->dispatchEvent(std::make_shared<Event>(type));
    if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(obj)) {
        // A copy, because a listener may add or remove children during the walk. The parent hears
        // the event before its children.
        auto kids = c->children();
        for (auto& k : kids) sendStageEvent(k, type);
    }
}
}  // namespace

int DisplayObjectContainer::indexOf(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    return addChildAt(std::move(child), -1);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) throw ScriptError("addChild: the child is none");
    if (child.get() == this) throw ScriptError("addChild: an object cannot be its own child");
    // Such a cycle would make every walk up the parent links endless.
    if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(child); c && c->contains(this))
        throw ScriptError("addChild: an object cannot be added to its own descendant");
    if (index > numChildren() || index < -1) throw ScriptError("addChildAt: index out of range");
    auto old = child->parent();
    if (old.get() == this) {
        int at = indexOf(child.get());
        children_.erase(children_.begin() + at);
        // The child is already out of the list, so the index counts the others. With three
        // children, index 3 passes the check above and becomes 2, the end.
        int to = index < 0 ? numChildren() : std::min(index, numChildren());
        children_.insert(children_.begin() + to, child);
        childrenChanged();
        return child;
    }
    // The old parent sends its removal events before this container sends the added ones.
    if (old) old->removeChild(child);
    attach(child, index < 0 ? numChildren() : index);
    return child;
}

void DisplayObjectContainer::attach(const DisplayObjectPtr& child, int index) {
    children_.insert(children_.begin() + index, child);
    // The link must be set before the events go out: ADDED bubbles, and it reaches this container
    // and those above through it. shared_from_this needs the container itself to be held by a
    // shared pointer.
    child->parent_ = std::static_pointer_cast<DisplayObjectContainer>(shared_from_this());
    childrenChanged();
    child->dispatchEvent(std::make_shared<Event>(Event::ADDED, true));
    if (stage()) sendStageEvent(child, Event::ADDED_TO_STAGE);
}

DisplayObjectPtr DisplayObjectContainer::detach(int index) {
    auto child = children_[index];
    if (child->removing_) return child;  // a removal handler removing it again
    child->removing_ = true;
    // The child is still listed and linked here, so the event bubbles through its ancestors and
    // the stage can still be found.
    child->dispatchEvent(std::make_shared<Event>(Event::REMOVED, true));
    if (stage()) sendStageEvent(child, Event::REMOVED_FROM_STAGE);
    child->removing_ = false;
    // A listener may have moved the child meanwhile.
    int at = indexOf(child.get());
    if (at >= 0) {
        children_.erase(children_.begin() + at);
        child->parent_.reset();
        childrenChanged();
    }
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) {
    int at = child ? indexOf(child.get()) : -1;
    if (at < 0) throw ScriptError("removeChild: the object is not a child of the caller");
    return detach(at);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw ScriptError("removeChildAt: index out of range");
    return detach(index);
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    end = std::min(end, numChildren() - 1);
    // Each removal closes the gap, so the next child to go is again at begin: 1 to 3 detaches
    // index 1 three times. The count is read anew at each step, which ends the loop early if
    // listeners have shortened the list.
    for (int i = end; i >= begin && i < numChildren(); --i) detach(begin);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw ScriptError("getChildAt: index out of range");
    return children_[index];
}

Ref<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view n) const {
    for (auto& c : children_)
        if (c->name == n) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObjectPtr& child) const {
    int at = child ? indexOf(child.get()) : -1;
    if (at < 0) throw ScriptError("getChildIndex: the object is not a child of the caller");
    return at;
}

void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int index) {
    int at = getChildIndex(child);
    if (index < 0 || index >= numChildren()) throw ScriptError("setChildIndex: index out of range");
    // The argument may refer to the very slot that erase overwrites, so the pointer is copied
    // first. The index is the final position: moving A to 2 in A, B, C gives B, C, A.
    auto keep = children_[at];
    children_.erase(children_.begin() + at);
    children_.insert(children_.begin() + index, keep);
    childrenChanged();
}

void DisplayObjectContainer::swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int i, int j) {
    if (i < 0 || j < 0 || i >= numChildren() || j >= numChildren())
        throw ScriptError("swapChildrenAt: index out of range");
    std::swap(children_[i], children_[j]);
    childrenChanged();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // The walk starts at the object itself, so a container contains itself; none gives false.
    for (const DisplayObject* at = object; at; at = at->parent().get())
        if (at == this) return true;
    return false;
}

Rectangle DisplayObjectContainer::localBounds() const {
    Rectangle r = contentBounds();
    for (auto& c : children_) {
        Rectangle b = c->ownBounds();
        // Empty children are left out, so their position does not stretch the union. Each child's
        // bounds are cut by its own scroll window before being mapped into this space.
        if (!b.isEmpty()) r = r.unite(c->matrix().applyRect(b));
    }
    return r;
}

void DisplayObjectContainer::release() {
    // The local list keeps the children alive until the end of the function. They leave without
    // removal events.
    auto kids = std::move(children_);
    children_.clear();
    // Every child has left before any is released: code that runs while one goes (a
    // destructor taking its pictures off) finds the others without a parent too.
    for (auto& k : kids) k->parent_.reset();
    for (auto& k : kids) k->release();
    DisplayObject::release();
}

}  // namespace rt
