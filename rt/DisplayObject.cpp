/*
 * Works out where a display object lies, how large it is and whether a point hits it, afresh at
 * each call from its plain transform fields and parent links. Space conversions multiply matrices
 * up to the top of the chain and come down through an inverse; bounds, sizes and hit tests build
 * on them. Events travel the same parent chain, and enter-frame listeners put the object on the
 * runtime's frame list, which frameListed_ records.
 */
#include "rt/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "rt/DisplayObjectContainer.h"
#include "rt/Movie.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"

namespace rt {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // Listed but never owned: the list holds only its address.
    if (frameListed_)
        if (auto* rt = Runtime::current()) rt->unlistenFrames(this);
}

Ref<Stage> DisplayObject::stage() const {
    return std::dynamic_pointer_cast<Stage>(top());
}

Ref<DisplayObject> DisplayObject::top() const {
    // While no shared pointer holds the object, as in its constructor, the result is none, and so
    // is stage().
    auto self = std::const_pointer_cast<DisplayObject>(
        std::static_pointer_cast<const DisplayObject>(weak_from_this().lock()));
    DisplayObjectPtr at = self;
    while (at) {
        auto p = at->parent();
        if (!p) break;
        at = p;
    }
    return at;
}

bool DisplayObject::standsStill() const {
    if (auto* self = dynamic_cast<const DisplayObjectContainer*>(this); self && self->held) return true;
    for (auto p = parent_.lock(); p; p = p->parent_.lock())
        if (p->held) return true;
    return false;
}

void DisplayObject::setMatrix(const Matrix& m) {
    x = m.tx;
    y = m.ty;
    scaleX = std::hypot(m.a, m.b);
    scaleY = std::hypot(m.c, m.d);
    // The fields hold no skew, and a mirrored matrix puts its sign on scaleY: a = -1, d = 1 gives
    // scaleX 1, scaleY -1 and rotation 180, which shows the same as scaleX -1.
    if (m.a * m.d - m.b * m.c < 0) scaleY = -scaleY;
    rotation = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    for (auto p = parent(); p; p = p->parent()) m = m.concat(p->matrix());
    return m;
}

Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    Matrix toTop = concatenatedMatrix();
    if (!space) return toTop;
    if (space == this) return Matrix{};
    // Up to the top, then down through the inverse of the other chain; the result has meaning only
    // when both objects share a top.
    return toTop.concat(space->concatenatedMatrix().inverted());
}

Rectangle DisplayObject::ownBounds() const {
    Rectangle local = localBounds();
    if (!scrollRect) return local;
    // With content from 0 to 100 across and a window at x 30 that is 50 wide, the content shifts
    // to -30..70 and the cut leaves 0..50.
    Rectangle shifted{local.x - scrollRect->x, local.y - scrollRect->y, local.width, local.height};
    return Rectangle{0, 0, scrollRect->width, scrollRect->height}.intersection(shifted);
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    Rectangle local = ownBounds();
    if (space == this) return local;
    Matrix m = transformTo(space);
    // An empty object still has a place: one at x 10, y 20 gives a zero-sized rectangle at 10, 20
    // in its parent's space.
    if (local.isEmpty()) {
        Point o = m.apply({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return m.applyRect(local);
}

double DisplayObject::width() const {
    Rectangle b = ownBounds();
    return b.isEmpty() ? 0 : matrix().applyRect(b).width;
}

double DisplayObject::height() const {
    Rectangle b = ownBounds();
    return b.isEmpty() ? 0 : matrix().applyRect(b).height;
}

void DisplayObject::setWidth(double w) {
    double cur = width();
    // A width of 0 offers no ratio, so scaleX stays as it is. Otherwise 50 set to 100 doubles it.
    if (cur == 0) return;
    scaleX *= w / cur;
}

void DisplayObject::setHeight(double h) {
    double cur = height();
    if (cur == 0) return;
    scaleY *= h / cur;
}

Point DisplayObject::localToGlobal(const Point& p) const { return concatenatedMatrix().apply(p); }

Point DisplayObject::globalToLocal(const Point& p) const { return concatenatedMatrix().inverted().apply(p); }

bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag) const {
    if (!shapeFlag) return getBounds(nullptr).contains(sx, sy);
    Point local = globalToLocal({sx, sy});
    if (hitContent(local)) return true;
    if (auto c = dynamic_cast<const DisplayObjectContainer*>(this))
        for (auto& ch : c->children())
            if (ch->visible && ch->hitTestPoint(sx, sy, true)) return true;
    return false;
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

void DisplayObject::addEventListener(std::string_view type, Listener listener, bool useCapture, int priority) {
    EventDispatcher::addEventListener(type, std::move(listener), useCapture, priority);
}

void DisplayObject::owned() {
    if (!frameListed_) return;
    if (auto* rt = Runtime::current()) rt->listenFrames(std::static_pointer_cast<DisplayObject>(shared_from_this()));
}

std::shared_ptr<Movie> DisplayObject::scriptMovie() const {
    auto m = movie_.lock();
    return m && !m->unloaded() ? m : nullptr;
}

void DisplayObject::onListenersChanged(std::string_view type) {
    if (type != Event::ENTER_FRAME) return;
    bool want = hasEventListener(Event::ENTER_FRAME);
    // Only the first enter-frame listener and the removal of the last one reach the list; a second
    // listener changes nothing.
    if (want == frameListed_) return;
    auto* rt = Runtime::current();
    if (!rt) return;
    frameListed_ = want;
    if (!want) return rt->unlistenFrames(this);
    // In a constructor there is no shared pointer to hand over yet, so the list gets the bare
    // address until owned() passes the pointer.
    if (auto self = std::static_pointer_cast<DisplayObject>(weak_from_this().lock()))
        rt->listenFrames(self);
    else
        rt->listenFramesOnceOwned(this);
}

bool DisplayObject::dispatchEvent(const EventPtr& event) {
    if (!event) return true;
    // Listeners may remove or drop objects, so the route is fixed before the first delivery and
    // its pointers keep the ancestors alive. It runs from the parent outwards: capturing reads it
    // backwards, bubbling forwards.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (auto p = parent(); p; p = p->parent()) chain.push_back(p);
    auto keep = weak_from_this().lock();
    event->target_ = keep;
    event->stopped_ = event->stoppedNow_ = false;
    for (auto it = chain.rbegin(); it != chain.rend() && !event->stopped_; ++it)
        (*it)->deliver(*event, Event::Phase::Capturing);
    if (!event->stopped_) deliver(*event, Event::Phase::AtTarget);
    if (event->bubbles())
        for (auto it = chain.begin(); it != chain.end() && !event->stopped_; ++it)
            (*it)->deliver(*event, Event::Phase::Bubbling);
    event->phase_ = Event::Phase::None;
    return !event->isDefaultPrevented();
}

}  // namespace rt
