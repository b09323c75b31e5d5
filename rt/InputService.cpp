/*
 * Turns raw input into events on display objects, the stage and the input devices. The push
 * methods only append to queue_; once a frame the runtime's Input phase calls deliver(), which
 * hands the entries in order to handle(), and that passes them to the key, pointer and touch
 * senders. Pointer and touch input is aimed by targetAt(), which searches the display tree from
 * front to back. Between entries the service remembers the pointer's place, the object under it,
 * the object pressed and the touches in progress, and from these it derives clicks, taps and over
 * and out events.
 */
#include "rt/InputService.h"

#include <algorithm>

#include "rt/AccelerometerEvent.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/TouchEvent.h"

namespace rt {

namespace {

// What a hit test found in one subtree: nothing, a hit that the nearest interactive
// container takes (a shape or bitmap was hit), or the target itself.
struct Pick {
    bool hit = false;
    DisplayObjectPtr target;
};

// `inParent` is the stage point in the space of the object's parent.
Pick pick(const DisplayObjectPtr& object, const Point& inParent, double x, double y) {
    if (!object->visible) return {};
    // Undoing the object's own matrix takes the point from the parent's space into the object's.
    Point local = object->matrix().inverted().apply(inParent);
    // The scroll rectangle shows part of the content at the object's origin. Points outside the
    // window miss; others shift by its corner: with a rectangle at (100, 0), local (10, 5) means
    // content point (110, 5).
    if (object->scrollRect) {
        if (!Rectangle{0, 0, object->scrollRect->width, object->scrollRect->height}.containsPoint(local)) return {};
        local = local + Point{object->scrollRect->x, object->scrollRect->y};
    }
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object);
    if (!container) {
        // An object with mouseEnabled off counts as not there, so what lies behind it can be hit.
        if (!object->mouseEnabled || !object->hitContent(local)) return {};
        // A hit without a target tells the caller that something was painted here but cannot take
        // the event itself.
        return object->isInteractive() ? Pick{true, object} : Pick{true, nullptr};
    }
    // The children are not searched, as the container answers for its whole subtree. This test
    // takes the stage point, which is why x and y are passed down unchanged beside the local
    // point.
    if (!container->mouseChildren)
        return container->mouseEnabled && container->hitTestPoint(x, y, true) ? Pick{true, object} : Pick{};
    const auto& children = container->children();
    // Later children are drawn on top, so the search runs backwards and the first target found is
    // the top-most.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Pick p = pick(*it, local, x, y);
        if (p.target) return p;
        // The container takes the hit of a child that cannot be a target. With mouseEnabled off it
        // does not, and the search goes on with the children behind.
        if (p.hit && container->mouseEnabled) return {true, object};
    }
    // The container's own content lies behind its children, so it is tested last.
    if (container->mouseEnabled && container->hitContent(local)) return {true, object};
    return {};
}

// `object` and its containers, innermost first.
std::vector<DisplayObjectPtr> chainOf(const DisplayObjectPtr& object) {
    std::vector<DisplayObjectPtr> chain;
    for (DisplayObjectPtr at = object; at; at = at->parent()) chain.push_back(at);
    return chain;
}

bool inChain(const std::vector<DisplayObjectPtr>& chain, const DisplayObjectPtr& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

std::shared_ptr<MouseEvent> mouseEvent(const char* type, bool bubbles, const DisplayObjectPtr& target, double x,
                                       double y, bool buttonDown) {
    // The local point is worked out when the event is made, so it follows the target's position at
    // that moment. `target` must not be null.
    Point local = target->globalToLocal({x, y});
    auto e = std::make_shared<MouseEvent>(type, bubbles, x, y, local.x, local.y);
    e->buttonDown = buttonDown;
    return e;
}

}  // namespace

InputService::InputService(Runtime& runtime)
    : runtime_(runtime), gameInput_(make<GameInput>()), accelerometer_(make<Accelerometer>()) {
    // The callback holds `this`, so the destructor has to remove it with workKey_ before the
    // service goes away.
    workKey_ = runtime_.addWork(Runtime::Phase::Input, [this] { deliver(); });
}

InputService::~InputService() {
    runtime_.removeWork(workKey_);
    gameInput_->release();
    accelerometer_->release();
}

// Nothing is dispatched here; entries wait in arrival order for the next deliver().
void InputService::push(Raw raw) {
    queue_.push_back(std::move(raw));
}

void InputService::pushKeyDown(unsigned keyCode, unsigned charCode) {
    push({.kind = Raw::Kind::KeyDown, .keyCode = keyCode, .charCode = charCode});
}
void InputService::pushKeyUp(unsigned keyCode, unsigned charCode) {
    push({.kind = Raw::Kind::KeyUp, .keyCode = keyCode, .charCode = charCode});
}
void InputService::pushPointerDown(double x, double y) { push({.kind = Raw::Kind::PointerDown, .x = x, .y = y}); }
void InputService::pushPointerUp(double x, double y) { push({.kind = Raw::Kind::PointerUp, .x = x, .y = y}); }
void InputService::pushPointerMove(double x, double y) { push({.kind = Raw::Kind::PointerMove, .x = x, .y = y}); }
void InputService::pushPointerLeave() { push({.kind = Raw::Kind::PointerLeave}); }
void InputService::pushTouchBegin(int id, double x, double y) {
    push({.kind = Raw::Kind::TouchBegin, .id = id, .x = x, .y = y});
}
void InputService::pushTouchMove(int id, double x, double y) {
    push({.kind = Raw::Kind::TouchMove, .id = id, .x = x, .y = y});
}
void InputService::pushTouchEnd(int id, double x, double y) {
    push({.kind = Raw::Kind::TouchEnd, .id = id, .x = x, .y = y});
}
void InputService::pushDeviceAdded(GameInputDevicePtr device) {
    push({.kind = Raw::Kind::DeviceAdded, .device = std::move(device)});
}
void InputService::pushDeviceRemoved(std::string deviceId) {
    push({.kind = Raw::Kind::DeviceRemoved, .deviceId = std::move(deviceId)});
}
void InputService::pushDeviceUnusable(GameInputDevicePtr device) {
    push({.kind = Raw::Kind::DeviceUnusable, .device = std::move(device)});
}
void InputService::pushControlValue(std::string deviceId, int index, double value) {
    // A control reading borrows `id` for the control's index and `x` for its value; handle()
    // unpacks them the same way.
    push({.kind = Raw::Kind::ControlValue, .id = index, .x = value, .deviceId = std::move(deviceId)});
}
void InputService::pushAcceleration(double x, double y, double z) {
    push({.kind = Raw::Kind::Acceleration, .x = x, .y = y, .z = z});
}
void InputService::pushActivate() { push({.kind = Raw::Kind::Activate}); }
void InputService::pushDeactivate() { push({.kind = Raw::Kind::Deactivate}); }
void InputService::pushResize(int w, int h) { push({.kind = Raw::Kind::Resize, .x = double(w), .y = double(h)}); }

DisplayObjectPtr InputService::targetAt(const std::shared_ptr<Stage>& stage, double x, double y) {
    // A stage that blocks input or shuts out its children is the target for every point.
    if (stage->inputBlocked || !stage->mouseChildren) return stage;
    Point inStage = stage->matrix().inverted().apply({x, y});
    const auto& children = stage->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Pick p = pick(*it, inStage, x, y);
        if (p.target) return p.target;
        // A painted object with no taker still covers what is behind it, so the search stops and
        // the stage becomes the target.
        if (p.hit) break;
    }
    return stage;
}

void InputService::deliver() {
    std::vector<Raw> batch;
    // The queue is swapped out first because handlers may push while the loop runs, and growing
    // the vector being walked would invalidate its iterators.
    batch.swap(queue_);
    // Input pushed by a handler waits for the next frame.
    bool moved = false;
    for (const auto& raw : batch) {
        handle(raw);
        // These kinds have already brought the over state up to date in handle(), so the check
        // after the loop is needed only in frames without them. Touches and keys do not count.
        moved = moved || raw.kind == Raw::Kind::PointerDown || raw.kind == Raw::Kind::PointerUp ||
                raw.kind == Raw::Kind::PointerMove || raw.kind == Raw::Kind::PointerLeave;
    }
    // Objects may have moved, shown or gone under a pointer that stood still.
    if (!moved && pointerInside_)
        updateOver(targetAt(runtime_.stage(), pointer_.x, pointer_.y), pointer_.x, pointer_.y);
}

void InputService::handle(const Raw& raw) {
    auto& stage = *runtime_.stage();
    switch (raw.kind) {
    case Raw::Kind::KeyDown:
    case Raw::Kind::KeyUp: sendKey(raw); break;
    case Raw::Kind::PointerDown:
    case Raw::Kind::PointerUp:
    case Raw::Kind::PointerMove: sendPointer(raw); break;
    case Raw::Kind::PointerLeave:
        // A second leave in a row does nothing. Clearing the flag also stops deliver() from
        // checking for objects under a pointer that is gone.
        if (!pointerInside_) break;
        pointerInside_ = false;
        updateOver(nullptr, pointer_.x, pointer_.y);
        stage.dispatchEvent(MouseEvent::MOUSE_LEAVE);
        break;
    case Raw::Kind::TouchBegin:
    case Raw::Kind::TouchMove:
    case Raw::Kind::TouchEnd: sendTouch(raw); break;
    case Raw::Kind::DeviceAdded: gameInput_->connect(raw.device); break;
    case Raw::Kind::DeviceRemoved: gameInput_->disconnect(raw.deviceId); break;
    case Raw::Kind::DeviceUnusable: gameInput_->markUnusable(raw.device); break;
    case Raw::Kind::ControlValue:
        if (auto device = gameInput_->findDevice(raw.deviceId)) device->sample(raw.id, raw.x);
        break;
    case Raw::Kind::Acceleration:
        accelerometer_->dispatchEvent(std::make_shared<AccelerometerEvent>(runtime_.now(), raw.x, raw.y, raw.z));
        break;
    case Raw::Kind::Activate: stage.dispatchEvent(Event::ACTIVATE); break;
    case Raw::Kind::Deactivate: stage.dispatchEvent(Event::DEACTIVATE); break;
    case Raw::Kind::Resize:
        // The new size is stored before the event goes out, so resize handlers can already read
        // it.
        stage.fullScreenWidth = static_cast<int>(raw.x);
        stage.fullScreenHeight = static_cast<int>(raw.y);
        stage.dispatchEvent(Event::RESIZE);
        break;
    }
}

void InputService::sendKey(const Raw& raw) {
    const auto& stage = runtime_.stage();
    DisplayObjectPtr target = stage;
    // A focus object that has been taken off the stage is passed over, and the stage gets the key.
    if (auto focus = stage->focus(); focus && focus->stage() == stage) target = focus;
    bool down = raw.kind == Raw::Kind::KeyDown;
    auto event = std::make_shared<KeyboardEvent>(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, raw.keyCode,
                                                 raw.charCode);
    // dispatchEvent() returns false when a handler prevented the default; the hook below wants the
    // opposite sense, hence the negation. It runs after the dispatch because only then is the
    // answer known.
    bool notPrevented = target->dispatchEvent(event);
    if (down && raw.keyCode == Keyboard::BACK && onBackKey) onBackKey(!notPrevented);
}

// The target is picked once, before any event, and over and out events go first, so an object
// hears that the pointer is over it before it hears the press. Those events still carry the button
// state from before this entry.
void InputService::sendPointer(const Raw& raw) {
    auto target = targetAt(runtime_.stage(), raw.x, raw.y);
    pointerInside_ = true;
    pointer_ = {raw.x, raw.y};
    updateOver(target, raw.x, raw.y);
    switch (raw.kind) {
    case Raw::Kind::PointerDown:
        buttonDown_ = true;
        // Held weakly, so a press does not keep a removed object alive; if it is gone by the
        // release, lock() gives null and no click follows.
        pressed_ = target;
        target->dispatchEvent(mouseEvent(MouseEvent::MOUSE_DOWN, true, target, raw.x, raw.y, true));
        break;
    case Raw::Kind::PointerUp: {
        buttonDown_ = false;
        auto pressed = pressed_.lock();
        // Cleared before the events, so one press yields at most one click. Down on A and up on B
        // sends mouseUp to B and no click.
        pressed_.reset();
        target->dispatchEvent(mouseEvent(MouseEvent::MOUSE_UP, true, target, raw.x, raw.y, false));
        if (pressed == target) target->dispatchEvent(mouseEvent(MouseEvent::CLICK, true, target, raw.x, raw.y, false));
        break;
    }
    default: target->dispatchEvent(mouseEvent(MouseEvent::MOUSE_MOVE, true, target, raw.x, raw.y, buttonDown_)); break;
    }
}

// Compares the container chains of the old and new objects, so roll events reach only the
// containers really left or entered. Going from A to B inside one panel, A gets out and roll-out,
// B gets over and roll-over, and the panel gets no roll event.
void InputService::updateOver(const DisplayObjectPtr& now, double x, double y) {
    auto old = over_.lock();
    if (old == now) return;
    over_ = now;
    // Both chains are taken before any event is sent, so handlers that rearrange the display list
    // do not change who is told.
    auto oldChain = old ? chainOf(old) : std::vector<DisplayObjectPtr>{};
    auto newChain = now ? chainOf(now) : std::vector<DisplayObjectPtr>{};
    if (old) {
        auto out = mouseEvent(MouseEvent::MOUSE_OUT, true, old, x, y, buttonDown_);
        out->relatedObject = now;
        old->dispatchEvent(out);
        for (auto& o : oldChain)
            if (!inChain(newChain, o)) {
                // Roll events do not bubble; each object left gets its own, innermost first.
                auto e = mouseEvent(MouseEvent::ROLL_OUT, false, o, x, y, buttonDown_);
                e->relatedObject = now;
                o->dispatchEvent(e);
            }
    }
    if (!now) return;
    auto over = mouseEvent(MouseEvent::MOUSE_OVER, true, now, x, y, buttonDown_);
    over->relatedObject = old;
    now->dispatchEvent(over);
    // Walked backwards, so the outermost container entered hears first and the object itself last.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!inChain(oldChain, *it)) {
            auto e = mouseEvent(MouseEvent::ROLL_OVER, false, *it, x, y, buttonDown_);
            e->relatedObject = old;
            (*it)->dispatchEvent(e);
        }
}

// The target is looked up anew for each entry, so moves and ends go to whatever is under the
// finger now, not to the object the touch began on.
void InputService::sendTouch(const Raw& raw) {
    auto target = targetAt(runtime_.stage(), raw.x, raw.y);
    Point local = target->globalToLocal({raw.x, raw.y});
    auto event = [&](const char* type, bool primary) {
        auto e = std::make_shared<TouchEvent>(type, raw.id, raw.x, raw.y, local.x, local.y);
        e->isPrimaryTouchPoint = primary;
        return e;
    };
    switch (raw.kind) {
    case Raw::Kind::TouchBegin: {
        // A touch is primary only if no other was down when it began. If touch 0 ends while touch
        // 1 stays down, a new touch 2 is not primary.
        bool primary = touches_.empty();
        touches_[raw.id] = {target, primary};
        target->dispatchEvent(event(TouchEvent::TOUCH_BEGIN, primary));
        break;
    }
    case Raw::Kind::TouchMove: {
        auto it = touches_.find(raw.id);
        // A move for an id that never began is still sent, as not primary.
        target->dispatchEvent(event(TouchEvent::TOUCH_MOVE, it != touches_.end() && it->second.primary));
        break;
    }
    default: {
        auto it = touches_.find(raw.id);
        // The entry is copied because it is erased before the events go out. An unknown id gets an
        // empty `began`, which matches no target, so it ends without a tap.
        Touch touch = it != touches_.end() ? it->second : Touch{{}, false};
        if (it != touches_.end()) touches_.erase(it);
        target->dispatchEvent(event(TouchEvent::TOUCH_END, touch.primary));
        if (touch.began.lock() == target) target->dispatchEvent(event(TouchEvent::TOUCH_TAP, touch.primary));
        break;
    }
    }
}

}  // namespace rt
