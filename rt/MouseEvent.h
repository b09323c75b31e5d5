#pragma once
// Pointer events sent through the display list by the input service. The target is the
// top-most object under the pointer that takes pointer input; click, down, up, move, over
// and out bubble to its containers, roll-over and roll-out do not (each object of the
// chain the pointer entered or left gets its own).
//
//   button->addEventListener(rt::MouseEvent::CLICK, [](rt::Event& e) {
//       auto& m = static_cast<rt::MouseEvent&>(e);
//       rt::Log::trace("clicked at " + std::to_string(m.stageX));
//   });
#include <memory>

#include "rt/DisplayObject.h"
#include "rt/Event.h"

namespace rt {

class MouseEvent : public Event {
public:
    RT_CLASS("rt::MouseEvent")
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    // A plain event on the stage when the pointer leaves the window.
    static constexpr const char* MOUSE_LEAVE = "mouseLeave";

    MouseEvent(std::string type, bool bubbles, double sx, double sy, double lx, double ly)
        : Event(std::move(type), bubbles), stageX(sx), stageY(sy), localX(lx), localY(ly) {}
    std::shared_ptr<Event> clone() const override {
        auto e = std::make_shared<MouseEvent>(type(), bubbles(), stageX, stageY, localX, localY);
        e->buttonDown = buttonDown;
        e->relatedObject = relatedObject;
        return e;
    }

    // Where the pointer was, on the stage and in the target's own space.
    double stageX;
    double stageY;
    double localX;
    double localY;
    bool buttonDown = false;
    // For over and out: the object the pointer came from or went to, if any.
    std::weak_ptr<DisplayObject> relatedObject;
};

}  // namespace rt
